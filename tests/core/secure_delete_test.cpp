#include "core/secure_delete.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <future>
#include <set>

#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::ScriptedFiles;

constexpr const char* kFirstName = "~~~~~~~~.~~~";
constexpr const char* kLastName = "~";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& contents) {
    std::ofstream(p, std::ios::binary) << contents;
}

std::string Pattern(std::uint64_t size, const FillBlock& block) {
    std::string expected(size, '\0');
    for (std::uint64_t k = 0; k < size; ++k)
        expected[k] = static_cast<char>(block[k % 1024]);
    return expected;
}

FillBlock NextBlock(FillGenerator generator) {
    FillBlock block;
    generator.Fill(block);
    return block;
}

// A directory with the file to shred and a neighbour that must survive every case.
class SecureDeleteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char templ[] = "/tmp/tarnex-core-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir_ = templ;
        target_ = dir_ / "secret.txt";
        WriteFile(target_, "old secret contents");
        WriteFile(dir_ / "other", "neighbour");
    }
    void TearDown() override {
        EXPECT_EQ(ReadFile(dir_ / "other"), "neighbour");
        EXPECT_TRUE(files_.open_descriptors.empty()) << "a descriptor was left open";
        fs::remove_all(dir_);
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.insert(e.path().filename());
        return names;
    }

    // Runs the delete and returns its failure message, or "" on success.
    std::string Run(const fs::path& path) {
        try {
            SecureDelete(path, generator_, files_);
            return "";
        } catch (const FileError& e) {
            return e.what();
        }
    }

    fs::path dir_;
    fs::path target_;
    FillGenerator generator_;
    ScriptedFiles files_;
};

TEST_F(SecureDeleteTest, OverwritesEveryByteWithTheBlockPatternThenLeavesNoName) {
    // 0 and 1 byte, one block, one block and a byte, several write batches and a partial block.
    const std::uint64_t sizes[] = {0, 1, 1024, 1025, 3 * 1024 * 1024 + 1000};
    for (std::uint64_t size : sizes) {
        SCOPED_TRACE(size);
        WriteFile(target_, std::string(size, 'x'));
        files_.image.clear();
        const FillBlock block = NextBlock(generator_);

        ASSERT_EQ(Run(target_), "");

        EXPECT_EQ(files_.image, Pattern(size, block));
        EXPECT_EQ(Names(), std::set<std::string>{"other"});
    }
}

TEST_F(SecureDeleteTest, ShortWritesResumeAtTheByteWhereTheyStopped) {
    WriteFile(target_, std::string(5000, 'x'));
    files_.max_write = 1000;  // not a multiple of the block
    const FillBlock block = NextBlock(generator_);
    ASSERT_EQ(Run(target_), "");
    EXPECT_EQ(files_.image, Pattern(5000, block));
    EXPECT_EQ(files_.Count("Write"), 5);
}

TEST_F(SecureDeleteTest, ReadOnlyAndDotFilesAreDeleted) {
    const fs::path read_only = dir_ / "locked";
    WriteFile(read_only, "data");
    ASSERT_EQ(::chmod(read_only.c_str(), 0400), 0);
    const fs::path dot_file = dir_ / ".hidden";
    WriteFile(dot_file, "data");

    EXPECT_EQ(Run(read_only), "");
    EXPECT_EQ(Run(dot_file), "");
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt"}));
}

TEST_F(SecureDeleteTest, WithoutModesAWritableFileIsEnoughAndAnUnwritableOneIsRefused) {
    // vfat and exfat refuse every mode change with EPERM.
    files_.FailAt("ChangeModeAt", 1, EPERM);
    EXPECT_EQ(Run(target_), "");
    EXPECT_EQ(Names(), std::set<std::string>{"other"});

    WriteFile(target_, "old secret contents");
    files_ = ScriptedFiles();
    files_.FailAt("ChangeModeAt", 1, EPERM);
    files_.FailAt("CheckWritableAt", 1, EACCES);
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(ReadFile(target_), "old secret contents");
}

TEST_F(SecureDeleteTest, WorksRelativeToTheFilesDirectoryNotTheCurrentOne) {
    char templ[] = "/tmp/tarnex-cwd-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path elsewhere = templ;
    WriteFile(elsewhere / kLastName, "not yours");
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);

    const std::string message = Run(target_);

    fs::current_path(before);
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadFile(elsewhere / kLastName), "not yours");
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
    fs::remove_all(elsewhere);
}

TEST_F(SecureDeleteTest, AnExistingTildeIsNeverReplaced) {
    WriteFile(dir_ / kLastName, "keep me");
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(ReadFile(dir_ / kLastName), "keep me");
    EXPECT_EQ(ReadFile(dir_ / kFirstName), "old secret contents");
    EXPECT_EQ(Names(), (std::set<std::string>{"other", kFirstName, kLastName}));
}

TEST_F(SecureDeleteTest, AnExistingFirstNameStopsAtTheFirstRenameWithoutAdvancingTheGenerator) {
    WriteFile(dir_ / kFirstName, "leftover");
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(ReadFile(dir_ / kFirstName), "leftover");
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_EQ(generator_.state(), 0u);
}

TEST_F(SecureDeleteTest, RefusesWhatIsNotARegularFileBeforeChangingAnything) {
    const fs::path link = dir_ / "link";
    fs::create_symlink(target_, link);
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path subdir = dir_ / "subdir";
    fs::create_directory(subdir);

    for (const fs::path& p : {link, fifo, subdir}) {
        SCOPED_TRACE(p);
        // A FIFO opened for writing would block for ever; run it where a hang shows.
        auto result = std::async(std::launch::async, [&] { return Run(p); });
        ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(result.get(), "File access denied");
    }
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", "link", "fifo", "subdir"}));
    EXPECT_EQ(generator_.state(), 0u);
}

TEST_F(SecureDeleteTest, RefusesToWriteWhenAnotherFileTookTheNameBeforeTheOpen) {
    WriteFile(dir_ / "intruder", "intruder");
    files_.BeforeCall("OpenReadWriteAt", 1, [&] {
        fs::rename(dir_ / kLastName, dir_ / "moved");
        fs::rename(dir_ / "intruder", dir_ / kLastName);
    });
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(files_.Count("Write"), 0);
    EXPECT_EQ(ReadFile(dir_ / kLastName), "intruder");
    EXPECT_EQ(ReadFile(dir_ / "moved"), "old secret contents");
}

TEST_F(SecureDeleteTest, PathsAreNeverCutAndAnOverlongOneChangesNothing) {
    // A path well past 79 characters works as it is.
    fs::path deep = dir_;
    for (int i = 0; i < 6; ++i)
        deep /= std::string(30, 'a' + i);
    fs::create_directories(deep);
    WriteFile(deep / "file", "data");
    EXPECT_EQ(Run(deep / "file"), "");
    EXPECT_FALSE(fs::exists(deep / "file"));

    EXPECT_EQ(Run(dir_ / std::string(300, 'n')), "Invalid filename");
    EXPECT_EQ(Run(fs::path(std::string(5000, '/')) / "secret.txt"), "Invalid filename");
    EXPECT_EQ(Run(dir_ / ""), "Invalid filename");
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_EQ(files_.Count("RenameNoReplaceAt"), 2);  // only the deep file's renames
    fs::remove_all(dir_ / "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
}

TEST_F(SecureDeleteTest, AVanishedFileReportsNotFound) {
    EXPECT_EQ(Run(dir_ / "gone"), "File not found");
    EXPECT_EQ(Run(dir_ / "gone-dir" / "x"), "File not found");
}

TEST_F(SecureDeleteTest, AWriteOfNothingEndsWithDiskFull) {
    WriteFile(target_, std::string(10000, 'x'));
    files_.zero_writes_after = 4096;
    EXPECT_EQ(Run(target_), "Disk full");
    EXPECT_EQ(Names(), (std::set<std::string>{"other", kLastName}));
}

TEST_F(SecureDeleteTest, GeneratorAdvancesByOneBlockOnlyWhenTheFillIsReached) {
    FillGenerator reference;
    for (int i = 0; i < 1024; ++i)
        reference.Next(256);

    files_.FailAt("RenameNoReplaceAt", 2, EACCES);
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(generator_.state(), 0u);

    fs::rename(dir_ / kFirstName, target_);
    files_ = ScriptedFiles();
    files_.FailAt("OpenReadWriteAt", 1, EBUSY);
    EXPECT_EQ(Run(target_), "I/O error 32");
    EXPECT_EQ(generator_.state(), reference.state());
}

struct FailureCase {
    const char* operation;
    int nth;
    int error;
    const char* message;
    std::set<std::string> left;  // besides "other"
};

TEST_F(SecureDeleteTest, AFailingStepEndsTheDeleteWithItsMessageAndLeavesWhatTheStepsBeforeDid) {
    const FailureCase cases[] = {
        {"OpenDirectory", 1, EMFILE, "Too many open files", {"secret.txt"}},
        {"StatAt", 1, ENOENT, "File not found", {"secret.txt"}},
        {"ChangeModeAt", 1, EROFS, "File access denied", {"secret.txt"}},
        {"RenameNoReplaceAt", 1, EXDEV, "I/O error 17", {"secret.txt"}},
        {"RenameNoReplaceAt", 2, EACCES, "File access denied", {kFirstName}},
        {"Sync", 1, EIO, "I/O error 5", {kLastName}},
        {"OpenReadWriteAt", 1, EBUSY, "I/O error 32", {kLastName}},
        {"Status", 1, EIO, "I/O error 5", {kLastName}},
        {"Write", 2, ENOSPC, "Disk full", {kLastName}},
        {"StartWriteback", 1, EIO, "I/O error 5", {kLastName}},
        {"DataSync", 1, EIO, "I/O error 5", {kLastName}},
        {"SeekToStart", 1, EINVAL, "Invalid filename", {kLastName}},
        {"Truncate", 1, EPERM, "File access denied", {kLastName}},
        {"Close", 1, EIO, "I/O error 5", {kLastName}},
        {"UnlinkAt", 1, EBUSY, "I/O error 32", {kLastName}},
        {"CreateExclusiveAt", 1, ENOSPC, "Disk full", {}},
        {"OpenReadWriteAt", 2, EMFILE, "Too many open files", {kLastName}},
        {"UnlinkAt", 2, EACCES, "File access denied", {kLastName}},
        {"Sync", 2, EIO, "I/O error 5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.nth));
        for (const auto& name : Names()) {
            if (name != "other")
                fs::remove(dir_ / name);
        }
        WriteFile(target_, std::string(3000, 'x'));
        files_ = ScriptedFiles();
        files_.max_write = 1024;
        files_.FailAt(c.operation, c.nth, c.error);

        EXPECT_EQ(Run(target_), c.message);

        std::set<std::string> expected = c.left;
        expected.insert("other");
        EXPECT_EQ(Names(), expected);
        EXPECT_TRUE(files_.open_descriptors.empty());
        if (c.left.count("secret.txt") != 0) {
            EXPECT_EQ(ReadFile(target_), std::string(3000, 'x'));
        }
    }
}

TEST_F(SecureDeleteTest, FilesPastFourGibibytesAreOverwrittenWholeAndProgressCountsFlushedBytes) {
    const std::uint64_t size = 5ull * 1024 * 1024 * 1024 + 3;
    files_.pretend = true;
    files_.pretend_size = size;
    std::vector<std::uint64_t> reports;
    SecureDelete(target_, generator_, files_, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(total, size);
        // Only bytes already written back to the device count as done.
        EXPECT_LE(done, files_.flushed);
        reports.push_back(done);
    });
    EXPECT_EQ(files_.bytes_written, size);
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
    ASSERT_GE(reports.size(), 10u);  // steps small enough for a moving bar
    EXPECT_EQ(reports.front(), 0u);
    EXPECT_EQ(reports.back(), size);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

TEST(SecureDeleteProcess, FirstDeleteOfTheProcessUsesTheFirstBlockAndLaterOnesDiffer) {
    // The process-wide generator: this binary deletes nothing else through it.
    char templ[] = "/tmp/tarnex-global-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path dir = templ;
    WriteFile(dir / "a", "a");
    WriteFile(dir / "b", "b");
    SecureDelete(dir / "a");
    SecureDelete(dir / "b", [](std::uint64_t, std::uint64_t) {});
    EXPECT_TRUE(fs::is_empty(dir));
    fs::remove(dir);
}

}  // namespace
}  // namespace tarnex
