#include "core/delete_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <set>

#include "tests/core/scratch_dir.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::Names;
using testing::ReadFile;
using testing::ScratchDir;
using testing::ScriptedFiles;
using testing::WriteFile;

constexpr std::uint64_t kMiB = 1024 * 1024;
// Distinctive enough that finding it in a record can only mean the name leaked. The first test
// also searches for the fragment "diary", so a new value has to keep that part.
const std::string kSecretName = "TARNEX-SECRET-NAME-diary.db";

// A directory of files to delete ("data", whose name has a byte the record
// must keep exactly) and a journal that does not exist yet.
class DeleteJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(data_);
        journal_ = DeleteJournal(root_ / "state" / "tarnex");
    }

    // Starts the delete of `name` pretending it is `size` bytes long (it is,
    // sparse after its first bytes, since the record keeps the size); the
    // nth write fails, leaving the file as "~" and its record behind.
    void Interrupt(const std::string& name, std::uint64_t size, int failing_write) {
        WriteFile(data_ / name, "old");
        fs::resize_file(data_ / name, size);
        ScriptedFiles files;
        files.pretend = true;
        files.pretend_size = size;
        files.FailAt("Write", failing_write, EIO);
        JournalRecorder recorder(journal_, PosixFileServices());
        EXPECT_THROW(SecureDelete(data_ / name, generator_, files, {}, nullptr, &recorder),
                     FileError);
        ASSERT_EQ(Names(data_), std::set<std::string>{"~"});
    }

    // Counts every entry in the journal directory, readable as a record or not, so an empty result
    // means nothing at all was left there. The order is sorted, as it comes from a set.
    std::vector<std::string> RecordFiles() const {
        std::vector<std::string> names;
        for (const std::string& name : Names(journal_.directory()))
            names.push_back(name);
        return names;
    }

    ScratchDir scratch_{"journal"};
    const fs::path root_ = scratch_.path();
    const fs::path data_ = root_ / "da ta\n%";
    DeleteJournal journal_{""};
    FillGenerator generator_;
};

TEST_F(DeleteJournalTest, ALongDeleteIsRecordedWithoutItsNameWhileItRunsAndNotAfterItsErase) {
    WriteFile(data_ / kSecretName, std::string(3 * kMiB, 's'));
    struct stat before {};
    ASSERT_EQ(::stat((data_ / kSecretName).c_str(), &before), 0);
    ScriptedFiles files;
    JournalRecorder recorder(journal_, PosixFileServices());
    std::string record;
    std::vector<std::string> listed_while_running;
    FinishOutcome taken_up = FinishOutcome::kFinished;
    files.BeforeCall("Write", 1, [&] {
        const std::vector<std::string> records = RecordFiles();
        ASSERT_EQ(records.size(), 1u);
        record = ReadFile(journal_.directory() / records[0]);
        for (const JournalRecord& r : journal_.Interrupted(PosixFileServices()))
            listed_while_running.push_back(r.id);
        FillGenerator another;
        taken_up = FinishInterruptedDelete(journal_, records[0], another, PosixFileServices());
    });
    SecureDelete(data_ / kSecretName, generator_, files, {}, nullptr, &recorder);

    EXPECT_EQ(record.find(kSecretName), std::string::npos) << record;
    EXPECT_EQ(record.find("diary"), std::string::npos);
    EXPECT_NE(record.find("inode " + std::to_string(before.st_ino) + '\n'), std::string::npos);
    EXPECT_NE(record.find("size 3145728\n"), std::string::npos);
    EXPECT_NE(record.find("directory " + root_.string() + "/da%20ta%0A%25\n"), std::string::npos)
        << record;
    // A record its delete holds is neither offered nor taken up elsewhere.
    EXPECT_TRUE(listed_while_running.empty());
    EXPECT_EQ(taken_up, FinishOutcome::kUnderWay);

    EXPECT_TRUE(RecordFiles().empty());
    EXPECT_TRUE(Names(data_).empty());
    struct stat journal_dir {};
    ASSERT_EQ(::stat(journal_.directory().c_str(), &journal_dir), 0);
    EXPECT_EQ(journal_dir.st_mode & 07777, 0700u);
    ASSERT_EQ(::stat(journal_.directory().parent_path().c_str(), &journal_dir), 0);
    EXPECT_EQ(journal_dir.st_mode & 07777, 0700u);
}

// Every look at the journal (another window's survey, a delete dropping the
// stale records of its file) holds a record for a moment: a finish asked
// meanwhile waits for the look, and only a running delete makes it "under
// way".
TEST_F(DeleteJournalTest, AFinishWaitsForALookAtItsRecordButNotForARun) {
    Interrupt("big", 5 * kMiB, 2);
    const std::vector<std::string> records = RecordFiles();
    ASSERT_EQ(records.size(), 1u);
    struct stat record {};
    ASSERT_EQ(::stat((journal_.directory() / records[0]).c_str(), &record), 0);
    const int look = ::open((journal_.directory() / records[0]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(look, 0);
    ASSERT_EQ(::flock(look, LOCK_SH), 0);
    auto finish = std::async(std::launch::async, [&] {
        FillGenerator another;
        return FinishInterruptedDelete(journal_, records[0], another, PosixFileServices());
    });
    // The kernel lists a lock's waiter with "->": the finish is seen waiting,
    // or it has already answered.
    const std::string inode = ":" + std::to_string(record.st_ino) + " ";
    const auto waiting = [&] {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (finish.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready &&
           !waiting() && std::chrono::steady_clock::now() < until) {
    }
    ::close(look);
    EXPECT_EQ(finish.get(), FinishOutcome::kFinished);
    EXPECT_TRUE(RecordFiles().empty());
    EXPECT_TRUE(Names(data_).empty());
}

TEST_F(DeleteJournalTest, AShortDeleteIsNotRecorded) {
    WriteFile(data_ / "small", std::string(kLongPass, 's'));
    ScriptedFiles files;
    JournalRecorder recorder(journal_, PosixFileServices());
    bool recorded = true;
    files.BeforeCall("Write", 1, [&] { recorded = recorder.recording(); });
    SecureDelete(data_ / "small", generator_, files, {}, nullptr, &recorder);
    EXPECT_FALSE(recorded);
    EXPECT_TRUE(RecordFiles().empty());
}

TEST_F(DeleteJournalTest, ADeleteWhoseRecordCannotBeWrittenGoesOnWithoutIt) {
    WriteFile(root_ / "state", "a file where the journal's directory should be");
    WriteFile(data_ / kSecretName, std::string(2 * kMiB, 's'));
    ScriptedFiles files;
    JournalRecorder recorder(journal_, PosixFileServices());
    SecureDelete(data_ / kSecretName, generator_, files, {}, nullptr, &recorder);
    EXPECT_EQ(recorder.failure(), ENOTDIR);
    EXPECT_TRUE(Names(data_).empty());
    EXPECT_EQ(ReadFile(root_ / "state"), "a file where the journal's directory should be");
}

// The pass writes 1 MiB a call and is flushed in steps of 64 MiB. Failing
// in the fourth step, three steps are written and two known flushed; the
// record, one step behind, says 64 MiB.
TEST_F(DeleteJournalTest, AnInterruptedPassIsFinishedFromTheRecordedOffset) {
    const std::uint64_t size = 300 * kMiB;
    Interrupt(kSecretName, size, 3 * 64 + 5);
    const std::vector<JournalRecord> records = journal_.Interrupted(PosixFileServices());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].directory, data_.string());
    EXPECT_EQ(records[0].name, "~");
    EXPECT_EQ(records[0].size, size);
    EXPECT_EQ(records[0].flushed, 64 * kMiB);

    ScriptedFiles files;
    files.pretend = true;
    files.pretend_size = size;
    std::vector<std::uint64_t> progress;
    EXPECT_EQ(FinishInterruptedDelete(
                  journal_, records[0].id, generator_, files,
                  [&](std::uint64_t done, std::uint64_t) { progress.push_back(done); }),
              FinishOutcome::kFinished);
    EXPECT_EQ(files.bytes_written, size - 64 * kMiB);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 64 * kMiB);
    EXPECT_EQ(progress.back(), size);
    EXPECT_TRUE(Names(data_).empty());
    EXPECT_TRUE(RecordFiles().empty());
}

// A file of 4 GiB is recorded every 256 MiB, a sixteenth of it: failing in
// its twenty-first step, twenty are written, nineteen known flushed, and of
// those the record has the last whole sixteenth.
TEST_F(DeleteJournalTest, ALongFilesRecordMovesInSixteenthsOfIt) {
    Interrupt(kSecretName, 4096 * kMiB, 20 * 64 + 5);
    const std::vector<JournalRecord> records = journal_.Interrupted(PosixFileServices());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].flushed, 4 * 256 * kMiB);
}

TEST_F(DeleteJournalTest, ARunThatFinishesARecordAndFailsAgainLeavesItWithItsProgress) {
    const std::uint64_t size = 300 * kMiB;
    Interrupt(kSecretName, size, 3);
    std::vector<JournalRecord> records = journal_.Interrupted(PosixFileServices());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].flushed, 0u);

    ScriptedFiles files;
    files.pretend = true;
    files.pretend_size = size;
    files.FailAt("Write", 4 * 64 + 1, EIO);
    try {
        FinishInterruptedDelete(journal_, records[0].id, generator_, files);
        FAIL() << "the failing write was not reported";
    } catch (const FileError& failure) {
        EXPECT_EQ(failure.step(), DeleteStep::kOverwrite);
        EXPECT_EQ(failure.state(), FileState::kNamedLastPartlyOverwritten);
    }
    records = journal_.Interrupted(PosixFileServices());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].flushed, 2 * 64 * kMiB);
    EXPECT_EQ(Names(data_), std::set<std::string>{"~"});
}

// What may have become of the file between the interruption and the run
// that finishes it.
TEST_F(DeleteJournalTest, OnlyTheRecordedFileIsFinishedAndRecordsWhoseFileIsGoneAreDropped) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& data)> change;
        std::set<std::string> left;  // in the directory, after finishing
        bool listed;
    };
    const Case cases[] = {
        {"untouched", [](const fs::path&) {}, {}, true},
        {"erased by hand", [](const fs::path& d) { fs::remove(d / "~"); }, {}, false},
        {"replaced by another file under the same name",
         [](const fs::path& d) {
             // Made before the old one goes, so that it cannot get its inode number.
             WriteFile(d / "new", "someone else's");
             fs::rename(d / "new", d / "~");
         },
         {"~"},
         false},
        {"back under the first throwaway name",
         [](const fs::path& d) { fs::rename(d / "~", d / "~~~~~~~~.~~~"); },
         {},
         true},
        {"under another name",
         [](const fs::path& d) { fs::rename(d / "~", d / "renamed"); },
         {"renamed"},
         false},
        {"directory gone", [](const fs::path& d) { fs::remove_all(d); }, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(journal_.directory());
        fs::remove_all(data_);
        fs::create_directory(data_);
        Interrupt("big", 5 * kMiB, 2);
        ASSERT_EQ(RecordFiles().size(), 1u);
        const std::string id = RecordFiles()[0];
        c.change(data_);

        EXPECT_EQ(journal_.Interrupted(PosixFileServices()).size(), c.listed ? 1u : 0u);
        EXPECT_EQ(FinishInterruptedDelete(journal_, id, generator_, PosixFileServices()),
                  c.listed ? FinishOutcome::kFinished : FinishOutcome::kGone);
        EXPECT_EQ(Names(data_), c.left);
        EXPECT_TRUE(RecordFiles().empty());
        if (c.left.count("~") != 0) {
            EXPECT_EQ(ReadFile(data_ / "~"), "someone else's");
        }
    }
}

// A record that cannot be read as one (another version's, or not ours) is
// never acted on, and never removed either.
TEST_F(DeleteJournalTest, ARecordThatCannotBeReadIsLeftAlone) {
    Interrupt("big", 5 * kMiB, 2);
    const std::string good = ReadFile(journal_.directory() / RecordFiles()[0]);
    const std::string bad_cases[] = {
        "",
        "not a record at all\n",
        good.substr(0, good.size() - 1),  // no line end after the last field
        good.substr(0, good.find("name ")) + "name secret.txt\n" +
            good.substr(good.find("directory ")),
        good.substr(0, good.find("inode ")) + "inode twelve\n" +
            good.substr(good.find("filesystem ")),
    };
    fs::remove(journal_.directory() / RecordFiles()[0]);
    int n = 0;
    for (const std::string& bad : bad_cases)
        WriteFile(journal_.directory() / ("bad" + std::to_string(++n) + ".delete"), bad);

    EXPECT_TRUE(journal_.Interrupted(PosixFileServices()).empty());
    for (int i = 1; i <= n; ++i) {
        const std::string id = "bad" + std::to_string(i) + ".delete";
        EXPECT_THROW(FinishInterruptedDelete(journal_, id, generator_, PosixFileServices()),
                     FileError)
            << id;
        EXPECT_TRUE(fs::exists(journal_.directory() / id)) << id;
    }
    EXPECT_EQ(Names(data_), std::set<std::string>{"~"});
}

// Replaces the line of `key` in a record's text.
std::string WithField(const std::string& record, const std::string& key, const std::string& value) {
    const std::size_t start = record.find('\n' + key + ' ') + 1;
    const std::size_t end = record.find('\n', start);
    return record.substr(0, start) + key + ' ' + value + record.substr(end);
}

// The record's inode number is under "~", but what the record says of its
// file does not fit: another file got the number once the recorded one was
// gone (removed by hand, say). It is shown, never touched, and the record,
// whose file is gone, goes. A record of the first version, without a birth,
// is still read, and matches by its size.
TEST_F(DeleteJournalTest, AFileThatGotTheRecordedInodeNumberIsLeftAsItIs) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string& record, const struct statx& file)> edit;
        bool other_file;
    };
    const Case cases[] = {
        {"as recorded", [](const std::string& r, const struct statx&) { return r; }, false},
        {"born at another time",
         [](const std::string& r, const struct statx& f) {
             const std::int64_t birth = f.stx_btime.tv_sec * 1000000000LL + f.stx_btime.tv_nsec;
             return WithField(r, "birth", std::to_string(birth + 1));
         },
         true},
        {"of another size",
         [](const std::string& r, const struct statx&) { return WithField(r, "size", "5242881"); },
         true},
        {"first version, as recorded",
         [](const std::string& r, const struct statx&) {
             std::string v1 = WithField(r, "birth", "0");
             v1.erase(v1.find("birth 0\n"), 8);
             return v1.replace(v1.find(" 2\n"), 3, " 1\n");
         },
         false},
        {"first version, of another size",
         [](const std::string& r, const struct statx&) {
             std::string v1 = WithField(r, "size", "4096");
             v1.erase(v1.find("birth "), v1.find('\n', v1.find("birth ")) - v1.find("birth ") + 1);
             return v1.replace(v1.find(" 2\n"), 3, " 1\n");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(journal_.directory());
        fs::remove_all(data_);
        fs::create_directory(data_);
        Interrupt("big", 5 * kMiB, 2);
        const std::string id = RecordFiles()[0];
        struct statx file {};
        ASSERT_EQ(::statx(AT_FDCWD, (data_ / "~").c_str(), 0, STATX_BTIME, &file), 0);
        const std::string record = ReadFile(journal_.directory() / id);
        ASSERT_NE(record.find("birth "), std::string::npos) << record;
        WriteFile(journal_.directory() / id, c.edit(record, file));

        const std::vector<JournalRecord> listed = journal_.Interrupted(PosixFileServices());
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].other_file, c.other_file);
        EXPECT_EQ(listed[0].name, "~");
        EXPECT_EQ(FinishInterruptedDelete(journal_, id, generator_, PosixFileServices()),
                  c.other_file ? FinishOutcome::kNotTheFile : FinishOutcome::kFinished);
        EXPECT_TRUE(RecordFiles().empty());
        if (c.other_file) {
            ASSERT_EQ(Names(data_), std::set<std::string>{"~"});
            EXPECT_EQ(ReadFile(data_ / "~").substr(0, 3), "old");
            EXPECT_EQ(fs::file_size(data_ / "~"), 5 * kMiB);
        } else {
            EXPECT_TRUE(Names(data_).empty());
        }
    }
}

// What an interrupted delete left, deleted again any way in, long or short:
// its old record goes with it, and none is left for a later run to apply
// to whatever file gets the inode next.
TEST_F(DeleteJournalTest, ADeleteOfARecordedFileTakesItsRecordOver) {
    for (const std::uint64_t size : {3 * kMiB, std::uint64_t{4096}}) {
        SCOPED_TRACE(size);
        fs::remove_all(journal_.directory());
        Interrupt("big", 300 * kMiB, 3 * 64 + 5);
        fs::resize_file(data_ / "~", size);
        ScriptedFiles files;
        JournalRecorder recorder(journal_, PosixFileServices());
        std::vector<std::string> while_running;
        files.BeforeCall("Write", 1, [&] { while_running = RecordFiles(); });
        SecureDelete(data_ / "~", generator_, files, {}, nullptr, &recorder);
        // The long one has a record of its own while it runs, and only that.
        EXPECT_EQ(while_running.size(), size > kLongPass ? 1u : 0u);
        EXPECT_TRUE(RecordFiles().empty());
        EXPECT_TRUE(Names(data_).empty());
    }
}

// A run's deletes share one listing of the journal: a record left by an
// ended run is dropped by the delete of its file however late in the run
// it came, once the listing is kept for the files between as well.
TEST_F(DeleteJournalTest, ARunsListingOfTheJournalSeesTheRecordsMadeSince) {
    const fs::path left = root_ / "left";
    fs::create_directory(left);
    JournalListing listing(journal_.directory());
    const auto delete_small = [&](const fs::path& path) {
        if (fs::exists(path)) {
            fs::resize_file(path, 4096);
        } else {
            WriteFile(path, "small");
        }
        JournalRecorder recorder(journal_, PosixFileServices(), &listing);
        SecureDelete(path, generator_, PosixFileServices(), {}, nullptr, &recorder);
        EXPECT_FALSE(fs::exists(path));
    };
    delete_small(data_ / "before any journal");
    Interrupt("big", 300 * kMiB, 3 * 64 + 5);
    fs::rename(data_ / "~", left / "first");
    delete_small(data_ / "x");
    // Past the clock's tick of the journal's last change: the next look keeps
    // its listing, which only a change to the journal makes it read again.
    struct stat journal_status {};
    ASSERT_EQ(::stat(journal_.directory().c_str(), &journal_status), 0);
    const auto coarse_now = [] {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        return std::pair(now.tv_sec, now.tv_nsec);
    };
    const auto changed = std::pair(journal_status.st_ctim.tv_sec, journal_status.st_ctim.tv_nsec);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (coarse_now() <= changed && std::chrono::steady_clock::now() < deadline) {
    }
    delete_small(data_ / "y");
    delete_small(data_ / "z");
    Interrupt("big", 300 * kMiB, 3 * 64 + 5);
    fs::rename(data_ / "~", left / "second");
    ASSERT_EQ(RecordFiles().size(), 2u);
    delete_small(left / "second");
    EXPECT_EQ(RecordFiles().size(), 1u);
    delete_small(left / "first");
    EXPECT_TRUE(RecordFiles().empty());
    EXPECT_TRUE(Names(data_).empty());
    EXPECT_TRUE(Names(left).empty());
}

// The directory's path is a list of names: a record, however it goes, is
// overwritten with zeros and flushed before it loses its name, so its
// blocks go back to the free space without the path.
TEST_F(DeleteJournalTest, ARecordIsZeroedBeforeItIsRemoved) {
    struct Case {
        const char* what;
        std::function<void(const std::string& id)> drop;
    };
    const Case cases[] = {
        {"finished",
         [this](const std::string& id) {
             EXPECT_EQ(FinishInterruptedDelete(journal_, id, generator_, PosixFileServices()),
                       FinishOutcome::kFinished);
         }},
        {"its file removed by hand",
         [this](const std::string&) {
             fs::remove(data_ / "~");
             EXPECT_TRUE(journal_.Interrupted(PosixFileServices()).empty());
         }},
        {"its file deleted again",
         [this](const std::string&) {
             JournalRecorder recorder(journal_, PosixFileServices());
             SecureDelete(data_ / "~", generator_, PosixFileServices(), {}, nullptr, &recorder);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(journal_.directory());
        Interrupt("big", 5 * kMiB, 2);
        const std::string id = RecordFiles()[0];
        const fs::path path = journal_.directory() / id;
        const std::size_t length = ReadFile(path).size();
        std::ifstream kept(path, std::ios::binary);  // still reads it once it has no name
        c.drop(id);
        EXPECT_TRUE(RecordFiles().empty());
        const std::string left{std::istreambuf_iterator<char>(kept),
                               std::istreambuf_iterator<char>()};
        EXPECT_EQ(left, std::string(length, '\0'));
    }

    // And so is the record of a delete that ends as it should.
    WriteFile(data_ / kSecretName, std::string(2 * kMiB, 's'));
    ScriptedFiles files;
    JournalRecorder recorder(journal_, PosixFileServices());
    std::unique_ptr<std::ifstream> kept;
    files.BeforeCall("Write", 1, [&] {
        kept = std::make_unique<std::ifstream>(journal_.directory() / RecordFiles().at(0),
                                               std::ios::binary);
    });
    SecureDelete(data_ / kSecretName, generator_, files, {}, nullptr, &recorder);
    ASSERT_TRUE(kept);
    const std::string left{std::istreambuf_iterator<char>(*kept), std::istreambuf_iterator<char>()};
    EXPECT_FALSE(left.empty());
    EXPECT_EQ(left.find_first_not_of('\0'), std::string::npos);

    // One zeroed and then cut short before its removal goes at the next look.
    WriteFile(journal_.directory() / "zeroed.delete", std::string(200, '\0'));
    EXPECT_TRUE(journal_.Interrupted(PosixFileServices()).empty());
    EXPECT_TRUE(RecordFiles().empty());
}

// An overlay copies a file of its lower layer up when it is opened for
// writing, and the copy has a new birth: the record keeps the birth the
// file has from then on, so that its own "~" is finished, not left.
TEST(DeleteJournalOverlayTest, AFileCopiedUpByTheOpenIsStillTheRecordedFile) {
    testing::ScratchMounts mounts;
    const fs::path lower = mounts.dir() / "lower";
    fs::create_directories(lower / "d");
    WriteFile(lower / "d" / "big", std::string(5 * kMiB, 'o'));
    std::string why_not;
    const fs::path mounted = mounts.MountOverlay(lower, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const DeleteJournal journal(mounts.dir() / "state" / "tarnex");
    FillGenerator generator;
    {
        ScriptedFiles files;
        files.FailAt("Write", 2, EIO);
        JournalRecorder recorder(journal, PosixFileServices());  // holds the record while it lives
        EXPECT_THROW(SecureDelete(mounted / "d" / "big", generator, files, {}, nullptr, &recorder),
                     FileError);
    }
    const std::vector<JournalRecord> records = journal.Interrupted(PosixFileServices());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].other_file);
    EXPECT_EQ(FinishInterruptedDelete(journal, records[0].id, generator, PosixFileServices()),
              FinishOutcome::kFinished);
    EXPECT_TRUE(Names(mounted / "d").empty());
    ASSERT_TRUE(mounts.UnmountAll());
}

// Sees which descriptors are flushed, by the file they are open on.
class SyncWatch : public ScriptedFiles {
  public:
    std::vector<std::pair<dev_t, ino_t>> synced;
    int Sync(int fd) override {
        struct stat status {};
        if (::fstat(fd, &status) == 0) {
            synced.emplace_back(status.st_dev, status.st_ino);
        }
        return ScriptedFiles::Sync(fd);
    }
};

// A new record is visible only once it is locked and on the disk, and its
// name is on the disk before the file loses its own.
TEST_F(DeleteJournalTest, ARecordIsWholeAndDurableBeforeTheFirstRename) {
    WriteFile(data_ / kSecretName, std::string(2 * kMiB, 's'));
    SyncWatch files;
    JournalRecorder recorder(journal_, files);
    std::vector<std::string> while_written;
    files.BeforeCall("Sync", 1, [&] { while_written = RecordFiles(); });
    bool journal_synced = false;
    files.BeforeCall("RenameNoReplaceAt", 1, [&] {
        struct stat journal {};
        ASSERT_EQ(::stat(journal_.directory().c_str(), &journal), 0);
        for (const auto& [device, inode] : files.synced)
            journal_synced =
                journal_synced || (device == journal.st_dev && inode == journal.st_ino);
    });
    SecureDelete(data_ / kSecretName, generator_, files, {}, nullptr, &recorder);
    EXPECT_EQ(recorder.failure(), 0);
    EXPECT_TRUE(while_written.empty()) << while_written.front();
    EXPECT_TRUE(journal_synced);
}

TEST_F(DeleteJournalTest, TheJournalLivesInTheStateDirectoryOfTheUser) {
    const char* saved_state = std::getenv("XDG_STATE_HOME");
    // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
    // Afterwards that pointer is only compared with null.
    const std::string saved = saved_state != nullptr ? saved_state : "";
    const char* saved_home_value = std::getenv("HOME");
    const std::string saved_home = saved_home_value != nullptr ? saved_home_value : "";

    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    // EXPECT and not ASSERT throughout, so that a failure still reaches the code that restores the
    // environment, which the whole process shares.
    EXPECT_EQ(DefaultJournalDirectory(), fs::path("/somewhere/state/tarnex"));
    // A relative value is to be ignored, as for every XDG directory.
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DefaultJournalDirectory(), fs::path("/home/someone/.local/state/tarnex"));
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(DefaultJournalDirectory(), fs::path("/home/someone/.local/state/tarnex"));

    ::setenv("HOME", saved_home.c_str(), 1);
    if (saved_state != nullptr) {
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    }
}

}  // namespace
}  // namespace tarnex
