// The run of confirmed deletes: its records survive any bytes a name holds,
// stops and failures end it where they say, and the worker process behaves
// as the run on a thread does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "app/delete_events.h"
#include "app/delete_run.h"
#include "app/delete_tally.h"
#include "app/interrupted_deletes.h"
#include "app/texts/delete_texts.h"
#include "app/texts/resume_text.h"
#include "app/worker_protocol.h"
#include "core/folder_walk.h"
#include "tests/core/race_tries.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using Kind = DeleteEvent::Kind;

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "tarnex-pipeline-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchDir() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    std::string path() const { return path_.string(); }

  private:
    fs::path path_;
};

// Replaces what the file held, as opening an ofstream truncates it. The stream is a temporary and
// closes at the end of the statement, so the contents can be read by another process once this
// returns.
void Write(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// A file that cannot be opened reads as an empty string. Comparing the result with text that is
// not empty therefore also checks that the file is still there.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(WorkerProtocolTest, RecordsCarryEveryByteAndRefuseWhatIsNotARecord) {
    std::string every_byte;
    for (int b = 0; b < 256; ++b)
        every_byte += char(b);
    for (const std::string& bytes :
         {std::string(), std::string("a"), std::string("ab"), std::string("abc"), every_byte,
          std::string("name\nstarted 0 1 2 3"), std::string("\xff\xfe with spaces ")}) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const std::string encoded = Base64Encode(bytes);
        EXPECT_EQ(encoded.find_first_of(" \n"), std::string::npos);
        EXPECT_EQ(Base64Decode(encoded), bytes);

        DeleteEvent failed;
        failed.kind = Kind::kFinished;
        failed.entry = 7;
        failed.outcome = EntryOutcome::kFailed;
        failed.error_code = 5;
        failed.message = bytes;
        failed.operation = bytes;
        failed.step = DeleteStep::kCleanUp;
        failed.system_error = 28;
        failed.fact = FailureFact::kNotAName;
        failed.file_type = 0140000;
        failed.state = FileState::kNamedLastPartlyOverwritten;
        failed.name_now = bytes;
        const std::string line = EncodeEvent(failed);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const std::optional<DeleteEvent> back = DecodeEvent(line);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->kind, Kind::kFinished);
        EXPECT_EQ(back->entry, 7u);
        EXPECT_EQ(back->outcome, EntryOutcome::kFailed);
        EXPECT_EQ(back->error_code, 5);
        EXPECT_EQ(back->message, bytes);
        EXPECT_EQ(back->operation, bytes);
        EXPECT_EQ(back->step, DeleteStep::kCleanUp);
        EXPECT_EQ(back->system_error, 28);
        EXPECT_EQ(back->fact, FailureFact::kNotAName);
        EXPECT_EQ(back->file_type, 0140000u);
        EXPECT_EQ(back->state, FileState::kNamedLastPartlyOverwritten);
        EXPECT_EQ(back->name_now, bytes);
        EXPECT_EQ(FailureOf(*back).name_now(), bytes);
    }
    DeleteEvent deleted;
    deleted.kind = Kind::kFinished;
    deleted.facts.verification = Verification{};
    deleted.facts.verification->verdict = Verdict::kNotOverwritten;
    deleted.facts.verification->method = VerifyMethod::kDevice;
    deleted.facts.verification->mode = VerifyMode::kFull;
    deleted.facts.verification->bytes_checked = 1ull << 36;
    deleted.facts.verification->bytes_total = (1ull << 40) + 1;
    deleted.facts.verification->bytes_not_overwritten = 4096;
    deleted.facts.verification->reason = VerifyReason::kNone;
    deleted.facts.verification->device = "/dev/odd name\n";
    deleted.facts.findings = {FindingKind::kJournal, FindingKind::kAttributes};
    deleted.facts.storage =
        StorageFacts{{"/dev/sda1", "Disk \xff", "", false}, {"ext4", "/", "x y"}};
    deleted.facts.started_ms = 1766484840123;
    deleted.facts.ended_ms = 1766484841000;
    deleted.facts.new_file_under_name = true;
    const std::optional<DeleteEvent> verified = DecodeEvent(EncodeEvent(deleted));
    ASSERT_TRUE(verified && verified->facts.verification);
    EXPECT_EQ(verified->facts.verification->verdict, Verdict::kNotOverwritten);
    EXPECT_EQ(verified->facts.verification->method, VerifyMethod::kDevice);
    EXPECT_EQ(verified->facts.verification->mode, VerifyMode::kFull);
    EXPECT_EQ(verified->facts.verification->bytes_checked, 1ull << 36);
    EXPECT_EQ(verified->facts.verification->bytes_total, (1ull << 40) + 1);
    EXPECT_EQ(verified->facts.verification->bytes_not_overwritten, 4096u);
    EXPECT_EQ(verified->facts.verification->reason, VerifyReason::kNone);
    EXPECT_EQ(verified->facts.verification->device, "/dev/odd name\n");
    EXPECT_EQ(verified->facts.findings, deleted.facts.findings);
    ASSERT_TRUE(verified->facts.storage);
    EXPECT_EQ(verified->facts.storage->device.model, "Disk \xff");
    EXPECT_EQ(verified->facts.storage->device.serial, "");
    EXPECT_EQ(verified->facts.storage->device.rotational, false);
    EXPECT_EQ(verified->facts.storage->filesystem.source, "x y");
    EXPECT_EQ(verified->facts.started_ms, 1766484840123);
    EXPECT_EQ(verified->facts.ended_ms, 1766484841000);
    EXPECT_TRUE(verified->facts.new_file_under_name);
    // The last reason the verifier knows crosses as well as the first.
    deleted.facts.verification->reason = VerifyReason::kJournalledData;
    const std::optional<DeleteEvent> journalled = DecodeEvent(EncodeEvent(deleted));
    ASSERT_TRUE(journalled && journalled->facts.verification);
    EXPECT_EQ(journalled->facts.verification->reason, VerifyReason::kJournalledData);
    deleted.facts = {};
    const std::optional<DeleteEvent> unverified = DecodeEvent(EncodeEvent(deleted));
    ASSERT_TRUE(unverified);
    EXPECT_FALSE(unverified->facts.verification);
    EXPECT_TRUE(unverified->facts.findings.empty());
    EXPECT_FALSE(unverified->facts.storage);
    EXPECT_FALSE(unverified->facts.new_file_under_name);

    DeleteEvent started;
    started.kind = Kind::kStarted;
    started.entry = 2;
    started.entries = 3;
    started.entry_bytes = 1ull << 40;
    started.run_bytes = (1ull << 41) + 5;
    const std::optional<DeleteEvent> back = DecodeEvent(EncodeEvent(started));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->entry_bytes, started.entry_bytes);
    EXPECT_EQ(back->run_bytes, started.run_bytes);

    EXPECT_TRUE(
        DecodeEvent("finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 "
                    "0 0 - 0 0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -"));
    for (const char* line :
         {"", "started 1 2 3", "started 1 2 3 4 5", "progress -1 0 0",
          // A verification read in a mode there is none of.
          "finished 0 1 0 0 - - 0 0 0 0 1 0 0 0 0 0 0 3 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 9 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 99 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 abc - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 99 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 99 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 2 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 1 9 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - 2 - - - 0 0 0 0 0 0 0 - 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - x 0 0 0 0 0 0 - 0 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - 99 0 - - - -1 - - - 0 0 0 0 0 0 0 - 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 1 99 0 - 0 "
          "0 0 0 0 0 0 0 0 0 0 0 0 0 - 0 - 0 -",
          "finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0 0 0 1 0 0 - "
          "2:YQ== 0 0",
          "finished 0 1 0 0 - - 0 0 0 0 0 0 0 0 0 0 0 0 0 - - 0 - - - -1 - - - 0 0",
          "finished 0 1 0 0 - -", "stopped 12", "ended now", "bogus"}) {
        EXPECT_FALSE(DecodeEvent(line)) << line;
    }
    for (const char* text : {"abc", "ab=c", "a===", "@@@@"}) {
        EXPECT_FALSE(Base64Decode(text)) << text;
    }

    // A file's request carries its look whole, whether its descriptor comes
    // along, and what the confirmation's check found of it; a record with a
    // part missing or out of range is refused.
    DeleteJob file{"doc\nbin \xff", std::nullopt, FileStatus{}, nullptr};
    file.confirmed->device = 66306;
    file.confirmed->inode = 1ull << 40;
    file.confirmed->birth_ns = 1766484840123456789;
    file.confirmed->size = 5;
    file.confirmed->change_ns = -1;
    file.confirmed->mode = 0100644;
    bool held = true;
    const std::optional<DeleteJob> read = ReadPathRequest(PathRequest(file), &held);
    ASSERT_TRUE(read && read->confirmed);
    EXPECT_EQ(read->path, file.path);
    EXPECT_TRUE(SameFile(read->confirmed->AsFileStatus(), file.confirmed->AsFileStatus()));
    EXPECT_EQ(read->confirmed->birth_ns, file.confirmed->birth_ns);
    EXPECT_EQ(read->confirmed->size, 5u);
    EXPECT_EQ(read->confirmed->change_ns, -1);
    EXPECT_EQ(read->confirmed->mode, 0100644u);
    EXPECT_FALSE(held);
    EXPECT_FALSE(read->confirmed_findings);
    for (const std::vector<FindingKind>& kinds :
         {std::vector<FindingKind>{},
          {FindingKind::kCannotDelete, FindingKind::kJournal, FindingKind::kAttributes}}) {
        file.confirmed_findings = kinds;
        const std::optional<DeleteJob> checked = ReadPathRequest(PathRequest(file));
        ASSERT_TRUE(checked && checked->confirmed_findings);
        EXPECT_EQ(*checked->confirmed_findings, kinds);
    }
    ASSERT_TRUE(ReadPathRequest("path YQ==", &held));
    EXPECT_FALSE(ReadPathRequest("path YQ==", &held)->confirmed);
    EXPECT_TRUE(ReadPathRequest("path YQ== 1 2 3 4 5 6 1", &held) && held);
    for (const char* line :
         {"path", "path -", "path YQ== 1 2 3 4 5 6", "path YQ== 1 2 3 4 5 6 2",
          "path YQ== 1 2 3 x 5 6 0", "path YQ== 1 2 3 4 5 6 0 99", "path YQ== 1 2 3 4 5 6 0 1,x",
          "path YQ== 1 2 3 4 5 6 0 - 7", "file YQ=="}) {
        EXPECT_FALSE(ReadPathRequest(line)) << line;
    }
}

// Records a run's events and what each delete was asked for.
struct Recorder {
    // Guards the events and the tally while the sink runs, which for a worker run can be on
    // another thread than the test's. The tests read both without the lock, so they must do so
    // only after the run has returned or Wait has.
    std::mutex mutex;
    std::vector<DeleteEvent> events;
    // Room for three entries, the most that a test using this recorder puts in one run.
    DeleteTally tally{3};
    // The sink keeps a pointer to this recorder, so the recorder has to be declared before the run
    // and outlive it.
    EventSink Sink() {
        return [this](const DeleteEvent& event) {
            const std::lock_guard lock(mutex);
            events.push_back(event);
            tally.Apply(event);
        };
    }
    // Progress events are left out because their number depends on the file's size and the pace of
    // the run. What remains has a fixed order that a test can compare as a whole.
    std::vector<Kind> Kinds() {
        std::vector<Kind> kinds;
        for (const DeleteEvent& event : events) {
            if (event.kind != Kind::kProgress)
                kinds.push_back(event.kind);
        }
        return kinds;
    }
};

// Runs the list in this process over scripted file calls, so that the stop or the write error
// falls inside the second file's pass. Each case then compares the events, the tally and what is
// left in the directory.
TEST(DeleteListTest, StopsAndFailuresEndTheRunWhereTheySay) {
    struct Case {
        const char* what;
        // Acts during the delete of file 1 (from 0), at its first progress
        // past the start.
        std::function<void(StopControl&)> during_second;
        int fail_at_write;  // of the second file; 0 for none
        std::vector<Kind> kinds;
        std::vector<std::string> left;  // names in the directory after the run
        // kUnknown means here that the second file was deleted and no entry was interrupted. The
        // checks of the tally rely on that: two files deleted for kUnknown, one for the other
        // states.
        FileState second_state;
    };
    // Only the first case has a kPhase for the second file, since the other two end inside its
    // overwrite. They leave it under its last name "~", while the first case leaves just "c". A
    // failure ends the run without a kStopped, as nobody asked for a stop.
    const Case cases[] = {
        {"stop after the file under way",
         [](StopControl& stop) { stop.RequestStop(StopReason::kRequested); },
         0,
         {Kind::kStarted, Kind::kPhase, Kind::kFinished, Kind::kStarted, Kind::kPhase,
          Kind::kFinished, Kind::kStopped, Kind::kEnded},
         {"c"},
         FileState::kUnknown},
        {"stop at once",
         [](StopControl& stop) { stop.RequestStopNow(); },
         0,
         {Kind::kStarted, Kind::kPhase, Kind::kFinished, Kind::kStarted, Kind::kFinished,
          Kind::kStopped, Kind::kEnded},
         {"c", "~"},
         FileState::kNamedLastPartlyOverwritten},
        {"a failure",
         [](StopControl&) {},
         3,
         {Kind::kStarted, Kind::kPhase, Kind::kFinished, Kind::kStarted, Kind::kFinished,
          Kind::kEnded},
         {"c", "~"},
         FileState::kNamedLastPartlyOverwritten},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::vector<std::string> paths = {dir / "a", dir / "b", dir / "c"};
        for (const std::string& path : paths)
            Write(path, "contents");
        // Gives the third file contents of its own, so that the check at the end can tell it was
        // never written to.
        Write(paths[2], "stays");
        // One scripted object serves the whole run, so its count of writes goes on from the first
        // file into the second: a failure at the third write of the second file is write 200 + 3 =
        // 203. The files on disk hold a few bytes; the size is pretended to make the pass long
        // enough to be interrupted.
        testing::ScriptedFiles files;
        files.pretend = true;
        files.pretend_size = 200ull << 20;  // three flush steps and more
        if (c.fail_at_write) {
            // The first file takes 200 writes; the second's third fails.
            files.FailAt("Write", 200 + c.fail_at_write, EIO);
        }
        FillGenerator generator;
        StopControl stop;
        Recorder recorder;
        // Counts the deletes started. It is raised before each one, so the value 2 inside the
        // progress callback means that the second file is under way.
        std::size_t calls = 0;
        RunDeleteList(
            paths,
            [&](const fs::path& path, const ProgressCallback& progress, EntryFacts&) {
                ++calls;
                SecureDelete(path, generator, files, [&](std::uint64_t done, std::uint64_t total) {
                    // The bounds keep the request inside the pass: at 0 nothing is written yet,
                    // and at the total the pass is over and a stop at once no longer cuts it. The
                    // condition holds at each report in between, so the same request may be made
                    // more than once.
                    if (calls == 2 && done > 0 && done < total)
                        c.during_second(stop);
                    // SecureDelete is given no StopControl, so a stop at once can reach it only
                    // through this call. It follows the request so that the same report already
                    // acts on it.
                    progress(done, total);
                });
            },
            stop, recorder.Sink());

        EXPECT_EQ(recorder.Kinds(), c.kinds);
        EXPECT_EQ(calls, 2u) << "the third file was started";
        EXPECT_EQ(recorder.tally.Deleted(), c.second_state == FileState::kUnknown ? 2u : 1u);
        // The tally gives null when no entry was cut short, which the next line turns into
        // kUnknown to match the case.
        const DeleteEvent* interrupted = recorder.tally.Interrupted();
        EXPECT_EQ(interrupted ? interrupted->state : FileState::kUnknown, c.second_state);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(fs::path(paths[0]).parent_path())) {
            left.push_back(entry.path().filename());
        }
        // A directory is listed in no particular order. Sorted by byte, "c" comes before "~", as
        // the cases list them.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(Read(paths[2]), "stays");
        // The scripted object tracks what was opened, so a descriptor left open on the stopped or
        // failed path would show here.
        EXPECT_TRUE(files.open_descriptors.empty());
    }
}

// Uses a stand-alone delete callback in place of SecureDelete, which lets the test place the stop
// exactly between the last write and the removal of the file.
TEST(DeleteListTest, AStopAtOnceAfterThePassFinishesTheFileAndStartsNoOther) {
    ScratchDir dir;
    const std::vector<std::string> paths = {dir / "a", dir / "b"};
    Write(paths[0], "first");
    Write(paths[1], "second");
    StopControl stop;
    Recorder recorder;
    std::vector<std::string> removed;
    RunDeleteList(
        paths,
        [&](const fs::path& path, const ProgressCallback& progress, EntryFacts&) {
            removed.push_back(path.string());
            progress(0, 5);
            // Pressed while the file is being erased: its pass is over.
            stop.RequestStopNow();
            // Reports 5 of 5 bytes, the length of "first", with the stop already requested. This
            // call has to return normally: if it threw, the removal below would be skipped and the
            // file would count as interrupted although its contents were gone.
            progress(5, 5);
            fs::remove(path);
        },
        stop, recorder.Sink());
    EXPECT_EQ(removed, std::vector<std::string>{paths[0]});
    EXPECT_EQ(recorder.tally.Deleted(), 1u);
    EXPECT_EQ(recorder.tally.stopped, StopReason::kStoppedNow);
    EXPECT_EQ(Read(paths[1]), "second");
    EXPECT_FALSE(fs::exists(dir / "~"));
}

// Enough files for the looks to be shared among threads, from directories in
// turns: each job has its own path's look, the first `hold` are held open
// and no other, and a file missing among them has its reason alone.
TEST(DeleteListTest, LooksAtALargeSelectionFileByFileInItsOrder) {
    ScratchDir dir;
    fs::create_directory(dir / "one");
    fs::create_directory(dir / "two");
    std::vector<std::string> paths;
    for (int i = 0; i < 50000; ++i) {
        paths.push_back(dir / ((i % 5000 < 2500 ? "one/f" : "two/f") + std::to_string(i)));
        const int fd = ::open(paths.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0) << paths.back();
        ::close(fd);
    }
    const std::size_t missing = 31000;
    fs::remove(paths[missing]);
    const std::size_t hold = 200;
    const std::vector<DeleteJob> jobs = LookedAtFiles(PosixFileServices(), paths, hold);
    ASSERT_EQ(jobs.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_EQ(jobs[i].path, paths[i]);
        EXPECT_FALSE(jobs[i].folder);
        if (i == missing) {
            EXPECT_EQ(jobs[i].look_error, ENOENT);
            EXPECT_FALSE(jobs[i].confirmed);
            continue;
        }
        struct stat st {};
        ASSERT_EQ(::stat(paths[i].c_str(), &st), 0);
        ASSERT_TRUE(jobs[i].confirmed);
        EXPECT_EQ(jobs[i].confirmed->inode, st.st_ino);
        EXPECT_EQ(jobs[i].held != nullptr, i < hold);
    }
}

// Feeds the tally events by hand and compares the whole message. The paths need not exist, as only
// their names are put into the text.
TEST(DeleteTextsTest, AStopSaysWhatIsWhere) {
    const std::vector<std::string> paths = {"/d/a", "/d/b", "/d/c"};
    DeleteTally after_first(3);
    // Sets the kind alone: the defaults of the other fields stand for entry 0, deleted, which the
    // message shows as /d/a.
    DeleteEvent deleted;
    deleted.kind = Kind::kFinished;
    after_first.Apply(deleted);
    DeleteEvent stopped;
    stopped.kind = Kind::kStopped;
    after_first.Apply(stopped);
    std::optional<DeleteOutcome> outcome = DescribeOutcome(paths, after_first);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, DeleteOutcome::Kind::kStopped);
    EXPECT_EQ(outcome->message.toStdString(),
              "Stopped after 1 file of 3.\nDeleted: /d/a\nNot started, left as they were: /d/b, "
              "/d/c");

    // The copy already holds the deleted first file and the stop, so only the second file's events
    // are added. The message is made from the state the tally has reached.
    DeleteTally midway = after_first;
    DeleteEvent started;
    started.kind = Kind::kStarted;
    started.entry = 1;
    started.entries = 3;
    started.entry_bytes = 300ull << 20;
    midway.Apply(started);
    DeleteEvent progress;
    progress.kind = Kind::kProgress;
    progress.entry = 1;
    // The final event below carries no size, so the message takes "64.00 MiB" from this last
    // progress and "300.00 MiB" from the start event.
    progress.entry_bytes = 64ull << 20;
    midway.Apply(progress);
    DeleteEvent cut;
    cut.kind = Kind::kFinished;
    cut.entry = 1;
    cut.outcome = EntryOutcome::kStopped;
    cut.state = FileState::kNamedLastPartlyOverwritten;
    midway.Apply(cut);
    outcome = DescribeOutcome(paths, midway);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(
        outcome->message.toStdString(),
        "Stopped during the overwrite of /d/b.\nIt is left in its directory as \"~\", "
        "partly overwritten: 64.00 MiB of 300.00 MiB are on the disk. Run \"tarnex --resume\" "
        "or delete \"~\" to finish it.\nDeleted: /d/a\nNot started, left as they were: /d/c");
}

// The real worker process, as the window and the command line start it: the
// worker program, and the program's own worker mode where there is none.
class WorkerProcessTest : public ::testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(Programs, WorkerProcessTest,
                         ::testing::Values(TARNEX_WORKER, TARNEX_PROGRAM));

TEST_P(WorkerProcessTest, DeletesTheListAndReportsAsTheThreadDoes) {
    ScratchDir dir;
    // The second name holds a line break and a byte that is not UTF-8, to test the way into the
    // worker as well as the way back. The third file is never created, so its delete fails.
    const std::vector<std::string> paths = {dir / "plain", dir / "odd\n\xff name", dir / "gone"};
    Write(paths[0], std::string(5000, 'p'));
    Write(paths[1], "odd");
    Recorder recorder;
    std::unique_ptr<DeleteRun> run =
        DeleteRun::InWorker(paths, recorder.Sink(), {GetParam(), VerifyMode::kSample, true});
    run->Wait();
    EXPECT_EQ(recorder.Kinds(), (std::vector<Kind>{Kind::kStarted, Kind::kPhase, Kind::kFinished,
                                                   Kind::kStarted, Kind::kPhase, Kind::kFinished,
                                                   Kind::kStarted, Kind::kFinished, Kind::kEnded}));
    EXPECT_EQ(recorder.tally.Deleted(), 2u);
    // 5000 bytes and the 3 of "odd"; the missing file adds nothing.
    EXPECT_EQ(recorder.tally.run_bytes, 5003u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Checks only that a verification was made and not its verdict, which depends on the file
        // system that holds the temporary directory.
        EXPECT_TRUE(recorder.tally.finished[i]->facts.verification)
            << "file " << i << " unverified";
        EXPECT_TRUE(recorder.tally.finished[i]->facts.storage);
        // A short delete can start and end within the same millisecond, so equal times are
        // allowed.
        EXPECT_LE(recorder.tally.finished[i]->facts.started_ms,
                  recorder.tally.finished[i]->facts.ended_ms);
    }
    ASSERT_TRUE(recorder.tally.Interrupted());
    EXPECT_EQ(recorder.tally.Interrupted()->message, "File not found");
    EXPECT_EQ(recorder.tally.Interrupted()->state, FileState::kUnchanged);
    EXPECT_FALSE(fs::exists(paths[0]) || fs::exists(paths[1]) || fs::exists(dir / "~"));
}

// A report's record of each file is what the worker tells of it: where the
// file was, the verdict, the steps done, and how a failure ended.
TEST(WorkerRecordTest, ARecordKeepsWhereTheFileWasAndHowItEnded) {
    testing::ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    const std::uint64_t size = (5 << 20) + 123;
    const std::vector<std::string> paths = {mounted / "secret", mounted / "missing"};
    Write(paths[0], std::string(size, 's'));
    ASSERT_TRUE(testing::RunQuietly({"sync", "-f", paths[0]}));
    Recorder recorder;
    DeleteRun::InWorker(paths, recorder.Sink(), {TARNEX_WORKER, VerifyMode::kSample, true})->Wait();
    ASSERT_TRUE(recorder.tally.finished[0] && recorder.tally.finished[1]);

    const DeleteRecord done = RecordOf(paths[0], size, *recorder.tally.finished[0]);
    EXPECT_TRUE(done.deleted) << done.error;
    EXPECT_EQ(done.storage.filesystem.type, "ext4");
    EXPECT_EQ(done.storage.filesystem.mount, mounted.string());
    EXPECT_TRUE(done.storage.device.node.starts_with("/dev/loop")) << done.storage.device.node;
    EXPECT_EQ(done.verification.verdict, Verdict::kVerifiedOnDevice);
    EXPECT_EQ(done.steps.size(), 8u);
    EXPECT_LE(done.started, done.ended);
    EXPECT_FALSE(fs::exists(paths[0]));

    const DeleteRecord failed = RecordOf(paths[1], 0, *recorder.tally.finished[1]);
    EXPECT_FALSE(failed.deleted);
    EXPECT_NE(failed.error, "");
    EXPECT_EQ(failed.state, FileState::kUnchanged);
    EXPECT_TRUE(failed.steps.empty());
    EXPECT_EQ(failed.verification.verdict, Verdict::kUnverifiable);
    EXPECT_EQ(testing::SortedNames(mounted), std::vector<std::string>{"lost+found"});
}

// The worker's check before each delete stands on what the confirmation's
// found of a file still as it was looked at (a journal the scratch storage
// has none of shows that it stands), looks again at who has it open, and
// checks anew a file changed since, whether its look came with the worker's
// list (the command's jobs) or apart from the paths (the window's).
TEST_P(WorkerProcessTest, TheCheckBeforeADeleteStandsOnTheConfirmationsForAFileAsLookedAt) {
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "apart" : "with the list");
        ScratchDir dir;
        const std::vector<std::string> paths = {dir / "as-looked-at", dir / "opened",
                                                dir / "changed"};
        for (const std::string& path : paths) {
            Write(path, std::string(2000, 'o'));
        }
        const std::vector<Finding> before = {Finding(FindingKind::kJournal)};
        FileLooks looks;
        std::vector<DeleteJob> jobs;
        if (apart) {
            looks = LooksOfFiles(PosixFileServices(), paths);
            looks.findings = FileFindings({before, before, before});
        } else {
            jobs = LookedAtFiles(PosixFileServices(), paths, 0);
            for (DeleteJob& job : jobs) {
                job.confirmed_findings = std::vector<FindingKind>{FindingKind::kJournal};
            }
        }
        const UniqueFd reader(::open(paths[1].c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(reader);
        fs::permissions(paths[2], fs::perms::owner_read);
        Recorder recorder;
        (apart ? DeleteRun::InWorker(paths, looks, recorder.Sink(), {GetParam()})
               : DeleteRun::InWorker(jobs, recorder.Sink(), {GetParam()}))
            ->Wait();
        ASSERT_EQ(recorder.tally.Deleted(), 3u);
        const auto found = [&](std::size_t i, FindingKind kind) {
            const std::vector<FindingKind>& kinds = recorder.tally.finished[i]->facts.findings;
            return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        };
        EXPECT_TRUE(found(0, FindingKind::kJournal));
        EXPECT_FALSE(found(0, FindingKind::kOpenElsewhere));
        EXPECT_TRUE(found(1, FindingKind::kJournal));
        EXPECT_TRUE(found(1, FindingKind::kOpenElsewhere));
        EXPECT_FALSE(found(2, FindingKind::kJournal));
    }
}

// The run deletes the files as they were looked at before the question; an
// editor saves over the second name meanwhile, and the new version is left
// as it is in every case, the run stopping there with the file after it not
// started. Held open since the look (and passed to the worker with its
// record), the file confirmed is destroyed all the same; a file with its
// look alone (past the files a run holds) is refused, and the refusal offers
// the free-space wipe, the file confirmed being in the free blocks now. The
// window's looks leave the paths to its own list, and the run takes both.
TEST_P(WorkerProcessTest, AFileSavedOverAfterTheLookKeepsItsNewVersion) {
    struct Case {
        std::size_t hold;
        bool paths_apart;
    };
    for (const Case& c : {Case{3, false}, Case{0, false}, Case{FilesToHold(), true}}) {
        const std::size_t hold = c.hold;
        SCOPED_TRACE(::testing::Message() << hold << (c.paths_apart ? " apart" : ""));
        ScratchDir dir;
        const std::vector<std::string> paths = {dir / "kept", dir / "doc\nbin", dir / "after"};
        for (const std::string& path : paths) {
            Write(path, std::string(2000, 'o'));
        }
        FileLooks looks;
        std::vector<DeleteJob> jobs;
        if (c.paths_apart) {
            looks = LooksOfFiles(PosixFileServices(), paths);
        } else {
            jobs = LookedAtFiles(PosixFileServices(), paths, hold);
        }
        const DeleteJob second = c.paths_apart ? looks.JobOf(1, paths[1]) : jobs[1];
        ASSERT_TRUE(second.confirmed);
        EXPECT_EQ(second.held != nullptr, hold > 0);
        EXPECT_EQ(PathRequest(second).find('\n'), std::string::npos);
        // What becomes of the file confirmed, seen through a descriptor of the test's own.
        const UniqueFd watch(::open(paths[1].c_str(), O_PATH | O_CLOEXEC));
        ASSERT_TRUE(watch);
        Write(dir / ".doc.new", "the new version");
        fs::rename(dir / ".doc.new", paths[1]);

        Recorder recorder;
        (c.paths_apart ? DeleteRun::InWorker(paths, looks, recorder.Sink(), {GetParam()})
                       : DeleteRun::InWorker(jobs, recorder.Sink(), {GetParam()}))
            ->Wait();
        EXPECT_EQ(recorder.tally.Deleted(), 1u);
        EXPECT_FALSE(fs::exists(paths[0]));
        const DeleteEvent* failed = recorder.tally.Interrupted();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->entry, 1u);
        EXPECT_EQ(failed->fact,
                  hold > 0 ? FailureFact::kSavedOver : FailureFact::kNotTheFileConfirmed);
        EXPECT_EQ(failed->state, hold > 0 ? FileState::kLostDestroyed : FileState::kUnchanged);
        EXPECT_EQ(Read(paths[1]), "the new version");
        EXPECT_EQ(Read(paths[2]), std::string(2000, 'o'));
        EXPECT_FALSE(fs::exists(dir / "~") || fs::exists(dir / "~~~~~~~~.~~~"));
        FileStatus confirmed;
        ASSERT_EQ(PosixFileServices().Status(watch.get(), confirmed), 0);
        EXPECT_EQ(confirmed.size, hold > 0 ? 0u : 2000u);
        // Handed over to the worker, the file is no longer held here.
        EXPECT_TRUE(!second.held || !*second.held);
        const std::optional<DeleteOutcome> outcome = DescribeOutcome(paths, recorder.tally);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->wipe_directory, hold > 0 ? std::string() : dir.path());
    }
}

// A folder is a job of the same run: counted again in the worker and deleted
// only when it is still what was confirmed, its files told one by one.
TEST_P(WorkerProcessTest, AFolderGoesOnlyAsItWasCountedAndEachFileIsTold) {
    ScratchDir dir;
    const std::string tree = dir / "tree\n\xff";
    fs::create_directories(tree + "/sub");
    Write(tree + "/a", std::string(3000, 'a'));
    Write(tree + "/sub/b\nc", "bb");
    const FolderPlan plan = PlanFolderDelete(tree, PlanOptions{}, PosixFileServices());
    ASSERT_FALSE(plan.refused());
    FolderJob counted = JobOfPlan(plan, PlanOptions{});
    const std::string line = FolderRequest(tree, counted);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<DeleteJob> read = ReadFolderRequest(line);
    ASSERT_TRUE(read && read->folder);
    EXPECT_EQ(read->path, tree);
    EXPECT_EQ(read->folder->bytes, 3002u);

    // A file added after the count: nothing of the folder is touched.
    Write(tree + "/late", "l");
    Recorder changed;
    DeleteRun::InWorker({DeleteJob{tree, counted, std::nullopt, nullptr}}, changed.Sink(),
                        {GetParam()})
        ->Wait();
    ASSERT_TRUE(changed.tally.Interrupted());
    EXPECT_EQ(changed.tally.Interrupted()->operation, "recount");
    EXPECT_EQ(changed.tally.Interrupted()->state, FileState::kUnchanged);
    EXPECT_EQ(Read(tree + "/a"), std::string(3000, 'a'));
    EXPECT_EQ(Read(tree + "/sub/b\nc"), "bb");

    fs::remove(tree + "/late");
    Recorder recorder;
    DeleteRun::InWorker({DeleteJob{tree, counted, std::nullopt, nullptr}}, recorder.Sink(),
                        {GetParam()})
        ->Wait();
    EXPECT_EQ(recorder.tally.Deleted(), 1u);
    EXPECT_FALSE(fs::exists(tree));
    EXPECT_EQ(recorder.tally.run_bytes, 3002u);
    std::vector<std::string> items, verified;
    for (const DeleteEvent& event : recorder.events) {
        if (event.kind == Kind::kItem) {
            EXPECT_EQ(event.items, 2u);
            EXPECT_EQ(event.item, items.size() + 1);
            items.push_back(event.item_path);
        } else if (event.kind == Kind::kItemVerified) {
            EXPECT_TRUE(event.facts.verification);
            verified.push_back(event.item_path);
        }
    }
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<std::string>{tree + "/a", tree + "/sub/b\nc"}));
    std::sort(verified.begin(), verified.end());
    EXPECT_EQ(verified, items);
    const DeleteEvent& finished = *recorder.tally.finished[0];
    ASSERT_TRUE(finished.facts.folder);
    EXPECT_TRUE(finished.facts.folder->completed);
    EXPECT_EQ(finished.facts.folder->files_destroyed, 2u);
    EXPECT_EQ(finished.facts.folder->folders_removed, 2u);
}

// A folder's file that fails is told with the failure, never as destroyed.
TEST(WorkerFolderTest, AFileThatFailsIsNotToldAsDestroyed) {
    ScratchDir dir;
    const std::string tree = dir / "tree";
    fs::create_directories(tree + "/locked");
    Write(tree + "/locked/f", "ff");
    const FolderPlan plan = PlanFolderDelete(tree, PlanOptions{}, PosixFileServices());
    ASSERT_FALSE(plan.refused());
    if (std::system(("chattr +a '" + tree + "/locked' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "chattr +a is not supported here";
    }
    Recorder recorder;
    DeleteRun::InWorker({DeleteJob{tree, JobOfPlan(plan, PlanOptions{}), std::nullopt, nullptr}},
                        recorder.Sink(), {TARNEX_WORKER})
        ->Wait();
    EXPECT_EQ(std::system(("chattr -a '" + tree + "/locked'").c_str()), 0);
    EXPECT_EQ(Read(tree + "/locked/f"), "ff");
    ASSERT_TRUE(recorder.tally.Interrupted());
    const DeleteEvent& failed = *recorder.tally.Interrupted();
    ASSERT_TRUE(failed.facts.folder);
    EXPECT_EQ(failed.facts.folder->failed_path, tree + "/locked/f");
    EXPECT_EQ(failed.facts.folder->files_destroyed, 0u);
    for (const DeleteEvent& event : recorder.events) {
        EXPECT_NE(event.kind, Kind::kItemVerified) << event.item_path;
    }
}

TEST(WorkerStartTest, AWorkerKilledMidFileIsAFailureThatSaysWhereTheFileMayBe) {
    ScratchDir dir;
    Write(dir / "a", "kept");
    Recorder recorder;
    // Reads the list, says the first file has started, and dies as SIGKILL
    // would leave it.
    const std::string script = dir / "dies.sh";
    Write(script,
          "#!/bin/sh\nwhile read -r line && [ \"$line\" != run ]; do :; done\n"
          "echo 'started 0 1 4 4'\nkill -KILL $$\n");
    fs::permissions(script, fs::perms::owner_all);
    DeleteRun::InWorker({dir / "a"}, recorder.Sink(), {script})->Wait();
    EXPECT_EQ(recorder.Kinds(), (std::vector<Kind>{Kind::kStarted, Kind::kFinished, Kind::kEnded}));
    ASSERT_TRUE(recorder.tally.Interrupted());
    EXPECT_EQ(recorder.tally.Interrupted()->outcome, EntryOutcome::kFailed);
    EXPECT_EQ(recorder.tally.Interrupted()->message,
              "The deleting process was ended by signal 9 (Killed); the file may be left in its "
              "directory as \"~~~~~~~~.~~~\" or \"~\", partly overwritten: \"tarnex --resume\" "
              "finishes it, or a delete of that name");
}

// A line from the worker that does not decode could have been a file's
// outcome: the file it may have been about fails with an outcome not known,
// whatever the worker says after it, and the worker is asked to stop after
// the file under way.
TEST(WorkerStartTest, ALineThatDoesNotDecodeIsAFailureOfTheRun) {
    DeleteEvent deleted;
    deleted.kind = Kind::kFinished;
    deleted.entry = 0;
    deleted.outcome = EntryOutcome::kDeleted;
    DeleteEvent ended;
    ended.kind = Kind::kEnded;
    ended.entry = 1;
    const struct {
        const char* what;
        std::string before;  // what the worker says before the line
    } cases[] = {
        {"during the file", "echo 'started 0 1 4 4'\n"},
        {"before any file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        Write(dir / "a", "kept");
        Recorder recorder;
        const std::string script = dir / "garbles.sh";
        Write(script, "#!/bin/sh\nwhile read -r line && [ \"$line\" != run ]; do :; done\n" +
                          c.before + "echo 'no event at all'\nread -r asked\necho \"$asked\" >'" +
                          (dir / "asked") + "'\necho '" + EncodeEvent(deleted) + "'\necho '" +
                          EncodeEvent(ended) + "'\n");
        fs::permissions(script, fs::perms::owner_all);
        DeleteRun::InWorker({dir / "a"}, recorder.Sink(), {script})->Wait();
        EXPECT_EQ(recorder.Kinds(),
                  (std::vector<Kind>{Kind::kStarted, Kind::kFinished, Kind::kEnded}));
        EXPECT_EQ(recorder.tally.Deleted(), 0u);
        ASSERT_TRUE(recorder.tally.Interrupted());
        EXPECT_EQ(recorder.tally.Interrupted()->outcome, EntryOutcome::kFailed);
        EXPECT_NE(recorder.tally.Interrupted()->message.find("could not be read"),
                  std::string::npos);
        EXPECT_EQ(Read(dir / "asked"), "stop\n");
    }
}

TEST(WorkerStartTest, AProgramThatIsNoWorkerIsAFailureNotAHang) {
    ScratchDir dir;
    Write(dir / "a", "kept");
    Recorder recorder;
    // /bin/true exits at once and reports nothing. With no start event no file counts as touched,
    // so the run ends with kEnded alone.
    std::unique_ptr<DeleteRun> run =
        DeleteRun::InWorker({dir / "a"}, recorder.Sink(), {"/bin/true"});
    run->Wait();
    EXPECT_EQ(recorder.Kinds(), std::vector<Kind>{Kind::kEnded});
    EXPECT_EQ(recorder.tally.Deleted(), 0u);
    EXPECT_EQ(Read(dir / "a"), "kept");
    // A program that cannot be started is reported by an exception from InWorker itself and not
    // through the sink, so the caller learns of it before there is a run to wait for.
    try {
        DeleteRun::InWorker({dir / "a"}, recorder.Sink(), {"/no/such/program"});
        ADD_FAILURE() << "a program that is not there was started";
    } catch (const WorkerStartError& error) {
        EXPECT_EQ(error.call(), "posix_spawn");
        EXPECT_EQ(error.error(), ENOENT);
        EXPECT_STREQ(error.what(),
                     "Could not start the deleting process: No such file or directory");
    }
}

}  // namespace
}  // namespace tarnex

namespace tarnex {
namespace {

// SIGTERM to the worker at any moment of a run: the file under way is
// finished, those after it are left untouched, and the events say exactly
// which is which. Counted over many runs, each signalled at another event.
TEST(WorkerProcessTest, SigtermAtAnyMomentFinishesTheFileUnderWayAndTouchesNoOther) {
    // Every moment six times at least, and up to 150 runs while five
    // seconds last: each run starts a worker process.
    const testing::RaceTries tries(6 * 8, 150, std::chrono::seconds(5));
    constexpr std::size_t kFiles = 3;
    int stopped_runs = 0;
    int attempt = 0;
    for (; tries.Due(attempt); ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        ScratchDir dir;
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < kFiles; ++i) {
            paths.push_back(dir / ("f" + std::to_string(i)));
            Write(paths.back(), std::string(4096 + i, char('a' + i)));
        }
        // Signalled at the nth event the run reports (from 1), so every
        // moment from the first start to the last end gets its turn.
        const int signal_at = 1 + attempt % 8;
        std::mutex mutex;
        DeleteTally tally(kFiles);
        int events = 0;
        std::atomic<int> pid{-1};
        std::unique_ptr<DeleteRun> run = DeleteRun::InWorker(paths,
                                                             [&](const DeleteEvent& event) {
                                                                 // The id is known once the start
                                                                 // returns, which can be after the
                                                                 // first event.
                                                                 while (pid.load() < 0) {
                                                                     std::this_thread::yield();
                                                                 }
                                                                 const std::lock_guard lock(mutex);
                                                                 tally.Apply(event);
                                                                 if (++events == signal_at) {
                                                                     ::kill(pid.load(), SIGTERM);
                                                                 }
                                                             },
                                                             {TARNEX_WORKER});
        pid = run->ProcessId();
        run->Wait();

        ASSERT_TRUE(tally.ended);
        stopped_runs += tally.stopped.has_value();
        for (std::size_t i = 0; i < kFiles; ++i) {
            const bool deleted =
                tally.finished[i] && tally.finished[i]->outcome == EntryOutcome::kDeleted;
            if (deleted) {
                EXPECT_FALSE(fs::exists(paths[i])) << paths[i];
            } else {
                EXPECT_FALSE(tally.finished[i]) << "file " << i << " ended without being deleted";
                EXPECT_EQ(Read(paths[i]), std::string(4096 + i, char('a' + i))) << paths[i];
            }
        }
        EXPECT_FALSE(fs::exists(dir / "~") || fs::exists(dir / "~~~~~~~~.~~~"));
        // Files are run in order: nothing is deleted after one left alone.
        for (std::size_t i = 1; i < kFiles; ++i) {
            EXPECT_FALSE(tally.finished[i] && !tally.finished[i - 1]);
        }
    }
    // Most signals come while files are left: the stop must have happened.
    EXPECT_GT(stopped_runs, attempt / 2);
}

}  // namespace
}  // namespace tarnex

namespace tarnex {
namespace {

// Stop from the caller reaches the worker process: after the file under
// way, or at once during a long pass, which leaves that file as "~".
TEST(WorkerProcessTest, StopRequestsReachTheWorker) {
    for (const bool at_once : {false, true}) {
        SCOPED_TRACE(at_once ? "stop at once" : "stop after the file");
        ScratchDir dir;
        const std::vector<std::string> paths = {dir / "big", dir / "later"};
        Write(paths[0], std::string(200u << 20, 'x'));
        Write(paths[1], "later");
        std::mutex mutex;
        DeleteTally tally(2);
        std::atomic<DeleteRun*> run{nullptr};
        bool asked = false;
        std::unique_ptr<DeleteRun> owned = DeleteRun::InWorker(
            paths,
            [&](const DeleteEvent& event) {
                // The run is known once the start returns, which can be after
                // the first event.
                while (run.load() == nullptr) {
                    std::this_thread::yield();
                }
                const std::lock_guard lock(mutex);
                tally.Apply(event);
                // The first flush of the pass is on the disk.
                if (!asked && event.kind == Kind::kProgress && event.entry_bytes > 0) {
                    asked = true;
                    at_once ? run.load()->StopNow() : run.load()->StopAfterFile();
                }
            },
            {TARNEX_WORKER});
        run = owned.get();
        owned->Wait();

        ASSERT_TRUE(asked);
        EXPECT_EQ(Read(paths[1]), "later");
        EXPECT_FALSE(tally.finished[1]);
        EXPECT_FALSE(fs::exists(paths[0]));
        ASSERT_TRUE(tally.finished[0]);
        if (at_once) {
            EXPECT_EQ(tally.finished[0]->outcome, EntryOutcome::kStopped);
            EXPECT_EQ(tally.finished[0]->state, FileState::kNamedLastPartlyOverwritten);
            EXPECT_EQ(tally.stopped, StopReason::kStoppedNow);
            EXPECT_EQ(fs::file_size(dir / "~"), 200u << 20);
        } else {
            EXPECT_EQ(tally.finished[0]->outcome, EntryOutcome::kDeleted);
            EXPECT_EQ(tally.stopped, StopReason::kRequested);
            EXPECT_FALSE(fs::exists(dir / "~"));
        }
        // The worker's journal keeps the file a stop at once left, and
        // nothing of a file it finished; finishing the one leaves no "~".
        RunServices& services = UserRunServices();
        const std::vector<JournalRecord> records = InterruptedIn(services, dir / ".");
        ASSERT_EQ(records.size(), at_once ? 1u : 0u);
        if (at_once) {
            EXPECT_EQ(FinishInterruptedDelete(services, records[0].id), FinishOutcome::kFinished);
            EXPECT_FALSE(fs::exists(dir / "~"));
        }
    }
}

}  // namespace
}  // namespace tarnex
