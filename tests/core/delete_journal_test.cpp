#include "core/delete_journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedFiles;

constexpr std::uint64_t kMiB = 1024 * 1024;
const std::string kSecretName = "TARNEX-SECRET-NAME-diary.db";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& contents) {
    std::ofstream(p, std::ios::binary) << contents;
}

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    if (fs::exists(dir)) {
        for (const auto& e : fs::directory_iterator(dir))
            names.insert(e.path().filename());
    }
    return names;
}

// A directory of files to delete ("data", whose name has a byte the record
// must keep exactly) and a journal that does not exist yet.
class DeleteJournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char templ[] = "/tmp/tarnex-journal-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        root_ = templ;
        data_ = root_ / "da ta\n%";
        fs::create_directory(data_);
        journal_ = DeleteJournal(root_ / "state" / "tarnex");
    }
    void TearDown() override { fs::remove_all(root_); }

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
        JournalRecorder recorder(journal_);
        EXPECT_THROW(SecureDelete(data_ / name, generator_, files, {}, nullptr, &recorder),
                     FileError);
        ASSERT_EQ(Names(data_), std::set<std::string>{"~"});
    }

    std::vector<std::string> RecordFiles() const {
        std::vector<std::string> names;
        for (const std::string& name : Names(journal_.directory()))
            names.push_back(name);
        return names;
    }

    fs::path root_;
    fs::path data_;
    DeleteJournal journal_{""};
    FillGenerator generator_;
};

TEST_F(DeleteJournalTest, ALongDeleteIsRecordedWithoutItsNameWhileItRunsAndNotAfterItsErase) {
    WriteFile(data_ / kSecretName, std::string(3 * kMiB, 's'));
    struct stat before {};
    ASSERT_EQ(::stat((data_ / kSecretName).c_str(), &before), 0);
    ScriptedFiles files;
    JournalRecorder recorder(journal_);
    std::string record;
    std::vector<std::string> listed_while_running;
    FinishOutcome taken_up = FinishOutcome::kFinished;
    files.BeforeCall("Write", 1, [&] {
        const std::vector<std::string> records = RecordFiles();
        ASSERT_EQ(records.size(), 1u);
        record = ReadFile(journal_.directory() / records[0]);
        for (const JournalRecord& r : journal_.Interrupted())
            listed_while_running.push_back(r.id);
        taken_up = FinishInterruptedDelete(journal_, records[0]);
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

TEST_F(DeleteJournalTest, AShortDeleteIsNotRecorded) {
    WriteFile(data_ / "small", std::string(kLongPass, 's'));
    ScriptedFiles files;
    JournalRecorder recorder(journal_);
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
    JournalRecorder recorder(journal_);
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
    const std::vector<JournalRecord> records = journal_.Interrupted();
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

TEST_F(DeleteJournalTest, ARunThatFinishesARecordAndFailsAgainLeavesItWithItsProgress) {
    const std::uint64_t size = 300 * kMiB;
    Interrupt(kSecretName, size, 3);
    std::vector<JournalRecord> records = journal_.Interrupted();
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
    records = journal_.Interrupted();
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

        EXPECT_EQ(journal_.Interrupted().size(), c.listed ? 1u : 0u);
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

    EXPECT_TRUE(journal_.Interrupted().empty());
    for (int i = 1; i <= n; ++i) {
        const std::string id = "bad" + std::to_string(i) + ".delete";
        EXPECT_THROW(FinishInterruptedDelete(journal_, id, generator_, PosixFileServices()),
                     FileError)
            << id;
        EXPECT_TRUE(fs::exists(journal_.directory() / id)) << id;
    }
    EXPECT_EQ(Names(data_), std::set<std::string>{"~"});
}

TEST_F(DeleteJournalTest, TheJournalLivesInTheStateDirectoryOfTheUser) {
    const char* saved_state = std::getenv("XDG_STATE_HOME");
    const std::string saved = saved_state != nullptr ? saved_state : "";
    const char* saved_home_value = std::getenv("HOME");
    const std::string saved_home = saved_home_value != nullptr ? saved_home_value : "";

    ::setenv("XDG_STATE_HOME", "/somewhere/state", 1);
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
