#include "core/secure_delete.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <set>

#include "tests/core/scratch_dir.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

extern char** environ;

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScratchDir;
using testing::ScriptedFiles;
using testing::WriteFile;

constexpr const char* kFirstName = "~~~~~~~~.~~~";
constexpr const char* kLastName = "~";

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
        WriteFile(target_, "old secret contents");
        WriteFile(dir_ / "other", "neighbour");
    }
    void TearDown() override {
        EXPECT_EQ(ReadFile(dir_ / "other"), "neighbour");
        EXPECT_TRUE(files_.open_descriptors.empty()) << "a descriptor was left open";
    }

    std::set<std::string> Names() const { return testing::Names(dir_); }

    // Runs the delete and returns its failure message, or "" on success.
    // The failure's state goes to state_.
    std::string Run(const fs::path& path) {
        state_ = FileState::kUnknown;
        step_ = DeleteStep::kNone;
        system_error_ = 0;
        fact_ = FailureFact::kSystemError;
        file_type_ = 0;
        name_now_.clear();
        try {
            SecureDelete(path, generator_, files_);
            return "";
        } catch (const FileError& e) {
            state_ = e.state();
            step_ = e.step();
            system_error_ = e.system_error();
            fact_ = e.fact();
            file_type_ = e.file_type();
            name_now_ = e.name_now();
            return e.what();
        }
    }

    ScratchDir scratch_{"core"};
    const fs::path dir_ = scratch_.path();
    const fs::path target_ = dir_ / "secret.txt";
    FillGenerator generator_;
    ScriptedFiles files_;
    FileState state_ = FileState::kUnknown;
    DeleteStep step_ = DeleteStep::kNone;
    int system_error_ = 0;
    FailureFact fact_ = FailureFact::kSystemError;
    unsigned file_type_ = 0;
    std::string name_now_;
};

// The name a failure says the file is under: the one name left beside the
// neighbour where the state is one of a name, none where it is not.
std::string NameLeft(FileState state, const std::set<std::string>& left) {
    const FilePlace place = RowOf(state).place;
    const bool named = place == FilePlace::kOwnName || place == FilePlace::kFirstName ||
                       place == FilePlace::kLastName;
    return named && left.size() == 1 ? *left.begin() : std::string();
}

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

// The pass as the seam records it, against the pattern made byte by byte,
// at the edges of the block, of one write and of one flush step, and past
// them; whole writes and short ones that cut blocks. The page cache is only
// worth the advice from one flush step on: a smaller file leaves it at the
// truncate anyway.
TEST_F(SecureDeleteTest, EveryPassWritesTheBlockPatternWhateverTheSizeAndTheWrites) {
    constexpr std::uint64_t kMiB = 1 << 20;
    const std::uint64_t sizes[] = {0,
                                   1,
                                   1023,
                                   1024,
                                   4096,
                                   65536,
                                   kMiB - 1,
                                   kMiB,
                                   kMiB + 1,
                                   3 * kMiB + 1000,
                                   64 * kMiB - 1,
                                   64 * kMiB,
                                   64 * kMiB + 1,
                                   70'000'000};
    for (const std::size_t max_write : {SIZE_MAX, std::size_t{999'999}}) {
        for (const std::uint64_t size : sizes) {
            SCOPED_TRACE(std::to_string(size) + " bytes, writes of at most " +
                         std::to_string(max_write));
            WriteFile(target_, "x");
            files_ = ScriptedFiles();
            files_.pretend = true;
            files_.record_pretended = true;
            files_.pretend_size = size;
            files_.max_write = max_write;
            const FillBlock block = NextBlock(generator_);

            ASSERT_EQ(Run(target_), "");

            ASSERT_EQ(files_.image.size(), size);
            EXPECT_TRUE(files_.image == Pattern(size, block)) << "the bytes written differ";
            EXPECT_EQ(files_.Count("DropCachedRange") > 0, size >= 64 * kMiB);
        }
    }
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
}

// A file of several MiB on a loop image read through the page cache, where
// the pass goes past the file's own cache: writes cut short at a page (the
// pass goes on past the cache), at a sector but not a page (through the
// cache up to the next page, then past it again) and at neither (refused
// past the cache, so through it from there on) each leave the pattern whole.
TEST_F(SecureDeleteTest, ALargePassCutShortAnywhereResumesAtTheByteWhereItStopped) {
    testing::ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage("pass", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    ASSERT_TRUE(testing::ScratchMounts::SetLoopDirectIo(mounted, false, why)) << why;
    constexpr std::uint64_t kSize = (9 << 20) + 1000;
    const fs::path large = mounted / "d" / "large";
    fs::create_directory(large.parent_path());
    for (const std::size_t max_write :
         {std::size_t{512 << 10}, std::size_t{410'112}, std::size_t{999'999}}) {
        SCOPED_TRACE(max_write);
        WriteFile(large, std::string(kSize, 'x'));
        files_ = ScriptedFiles();
        files_.max_write = max_write;
        const FillBlock block = NextBlock(generator_);

        ASSERT_EQ(Run(large), "");

        EXPECT_GT(files_.Count("SetDirectWrites"), 0);
        EXPECT_TRUE(files_.image == Pattern(kSize, block)) << "the bytes written differ";
        EXPECT_TRUE(testing::Names(large.parent_path()).empty());
    }
    ASSERT_TRUE(mounts.UnmountAll());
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

mode_t Mode(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

TEST_F(SecureDeleteTest, TheModeChangesOnlyWhenTheFileCannotBeWrittenAndOnlyByTheOwnersBits) {
    // Root may write any file, so "cannot be written" comes from the seam.
    ASSERT_EQ(::chmod(target_.c_str(), 0444), 0);
    files_.FailAt("ReopenReadWrite", 1, EACCES);
    files_.BeforeCall("ReopenReadWrite", 2, [&] { EXPECT_EQ(Mode(dir_ / "secret.txt"), 0644); });
    EXPECT_EQ(Run(target_), "");
    EXPECT_EQ(files_.Count("ChangeMode"), 1);
    EXPECT_EQ(Names(), std::set<std::string>{"other"});

    // A writable file keeps its mode, whatever it is.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the rest needs root, who may write a file of mode 0";
    WriteFile(target_, "old secret contents");
    ASSERT_EQ(::chmod(target_.c_str(), 0), 0);
    files_ = ScriptedFiles();
    EXPECT_EQ(Run(target_), "");
    EXPECT_EQ(files_.Count("ChangeMode"), 0);
}

TEST_F(SecureDeleteTest, AFileThatCannotBeMadeWritableIsLeftAsItWas) {
    ASSERT_EQ(::chmod(target_.c_str(), 0444), 0);
    // Not the owner, or vfat and exfat, which refuse every mode change.
    files_.FailAt("ReopenReadWrite", 1, EACCES);
    files_.FailAt("ChangeMode", 1, EPERM);
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(state_, FileState::kUnchanged);
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_EQ(Mode(target_), 0444);
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt"}));
}

// An access ACL as the kernel stores it: owner rw-, user `uid` rwx, group r--, mask rwx, other ---.
std::string AccessAcl(uid_t uid) {
    std::string acl;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            acl.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        put32(tag | (std::uint32_t{perm} << 16));
        put32(id);
    };
    put32(2);  // version
    entry(0x01, 6, ~0u);
    entry(0x02, 7, uid);
    entry(0x04, 4, ~0u);
    entry(0x10, 7, ~0u);
    entry(0x20, 0, ~0u);
    return acl;
}

std::string ReadAccessAcl(const fs::path& p) {
    char buffer[256];
    const ssize_t n = ::lgetxattr(p.c_str(), "system.posix_acl_access", buffer, sizeof buffer);
    return n < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(n));
}

TEST_F(SecureDeleteTest, ARefusedDeleteLeavesTheModeAndTheAclAsTheyWere) {
    const fs::path with_acl = dir_ / "shared";
    WriteFile(with_acl, "shared data");
    const std::string acl = AccessAcl(65534);
    if (::lsetxattr(with_acl.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
        GTEST_SKIP() << "no ACLs on this file system: " << std::strerror(errno);
    }
    const std::string acl_before = ReadAccessAcl(with_acl);
    ASSERT_EQ(::chmod(target_.c_str(), 0755), 0);
    const fs::path read_only = dir_ / "locked";
    WriteFile(read_only, "locked data");
    ASSERT_EQ(::chmod(read_only.c_str(), 0444), 0);
    // The leftover of an earlier failure is in the way of the first rename:
    // refused before the mode is touched.
    WriteFile(dir_ / kFirstName, "leftover");
    files_.FailAt("ReopenReadWrite", 1, EACCES);
    EXPECT_EQ(Run(read_only), "File access denied");
    EXPECT_EQ(system_error_, EEXIST);
    EXPECT_EQ(state_, FileState::kUnchanged);
    EXPECT_EQ(files_.Count("ChangeMode"), 0);
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(Run(with_acl), "File access denied");
    fs::remove(dir_ / kFirstName);

    // The owner's write permission had to be added, and is taken back when
    // the directory refuses the first rename, and when the second fails.
    for (int rename : {1, 2}) {
        SCOPED_TRACE(rename);
        files_ = ScriptedFiles();
        files_.FailAt("ReopenReadWrite", 1, EACCES);
        files_.FailAt("RenameNoReplaceAt", rename, EACCES);
        EXPECT_EQ(Run(read_only), "File access denied");
        EXPECT_EQ(state_, FileState::kUnchanged);
        EXPECT_EQ(Mode(read_only), 0444);
        EXPECT_EQ(ReadFile(read_only), "locked data");
    }
    EXPECT_EQ(Mode(target_), 0755);
    EXPECT_EQ(ReadAccessAcl(with_acl), acl_before);

    // When the mode cannot be put back, the state says so.
    files_ = ScriptedFiles();
    files_.FailAt("ReopenReadWrite", 1, EACCES);
    files_.FailAt("RenameNoReplaceAt", 1, EACCES);
    files_.FailAt("ChangeMode", 2, EIO);
    EXPECT_EQ(Run(read_only), "File access denied");
    EXPECT_EQ(state_, FileState::kModeWidened);
    EXPECT_EQ(Mode(read_only), 0644);
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", "shared", "locked"}));
}

TEST_F(SecureDeleteTest, WorksRelativeToTheFilesDirectoryNotTheCurrentOne) {
    const ScratchDir scratch("cwd");
    const fs::path& elsewhere = scratch.path();
    WriteFile(elsewhere / kLastName, "not yours");
    const fs::path before = fs::current_path();
    fs::current_path(elsewhere);

    const std::string message = Run(target_);

    fs::current_path(before);
    EXPECT_EQ(message, "");
    EXPECT_EQ(ReadFile(elsewhere / kLastName), "not yours");
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
}

// Found before anything changes, or, when it appears during the wait for
// the file, undone: the file is left under its own name.
TEST_F(SecureDeleteTest, AnExistingTildeIsNeverReplacedAndTheFileKeepsItsName) {
    for (const char* moment : {"", "RenameNoReplaceAt"}) {
        SCOPED_TRACE(moment);
        files_ = ScriptedFiles();
        if (*moment == '\0') {
            WriteFile(dir_ / kLastName, "keep me");
        } else {
            files_.BeforeCall(moment, 2, [&] { WriteFile(dir_ / kLastName, "keep me"); });
        }
        EXPECT_EQ(Run(target_), "File access denied");
        EXPECT_EQ(system_error_, EEXIST);
        EXPECT_EQ(state_, FileState::kUnchanged);
        EXPECT_EQ(ReadFile(dir_ / kLastName), "keep me");
        EXPECT_EQ(ReadFile(target_), "old secret contents");
        EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", kLastName}));
        fs::remove(dir_ / kLastName);
    }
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

    const std::pair<fs::path, unsigned> cases[] = {
        {link, S_IFLNK}, {fifo, S_IFIFO}, {subdir, S_IFDIR}};
    for (const auto& [p, type] : cases) {
        SCOPED_TRACE(p);
        // A FIFO opened for writing would block for ever; run it where a hang shows.
        auto result = std::async(std::launch::async, [&] { return Run(p); });
        ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready);
        EXPECT_EQ(result.get(), "File access denied");
        // The reason line says what the name holds.
        EXPECT_EQ(fact_, FailureFact::kNotRegularFile);
        EXPECT_EQ(file_type_, type);
        EXPECT_EQ(step_, DeleteStep::kLook);
    }
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", "link", "fifo", "subdir"}));
    EXPECT_EQ(generator_.state(), 0u);
}

TEST_F(SecureDeleteTest, ALinkSwappedInAfterTheLookChangesNothingOutsideTheDirectory) {
    const ScratchDir scratch("outside");
    const fs::path outside = scratch.path() / "passwd";
    // Before the mode change (for a file that needs one) and before the open.
    for (const char* moment : {"ChangeMode", "ReopenReadWrite"}) {
        SCOPED_TRACE(moment);
        WriteFile(outside, "someone else's");
        ASSERT_EQ(::chmod(outside.c_str(), 0644), 0);
        WriteFile(target_, "old secret contents");
        ASSERT_EQ(::chmod(target_.c_str(), 0444), 0);
        files_ = ScriptedFiles();
        files_.FailAt("ReopenReadWrite", 1, EACCES);
        files_.BeforeCall(moment, 1, [&] {
            fs::rename(target_, dir_ / "moved");
            fs::create_symlink(outside, target_);
        });

        EXPECT_EQ(Run(target_), "File access denied");
        EXPECT_EQ(Mode(outside), 0644);
        EXPECT_EQ(ReadFile(outside), "someone else's");
        // The file chosen is overwritten wherever it went; the link is not
        // renamed, and the mode is set back.
        EXPECT_EQ(state_, FileState::kMovedEmptied);
        EXPECT_EQ(ReadFile(dir_ / "moved"), "");
        EXPECT_EQ(Mode(dir_ / "moved"), 0444);
        EXPECT_TRUE(fs::is_symlink(target_));
        EXPECT_EQ(Names(), (std::set<std::string>{"other", "moved", "secret.txt"}));
        fs::remove(target_);
        fs::remove(dir_ / "moved");
    }
}

// Another program swaps its own file in for "~" right before the look
// that precedes each erase (then nothing is erased), or right after it (then
// its file is, and the failure says so): never "ok".
TEST_F(SecureDeleteTest, AnEntryThatIsNoLongerTheFileIsNeverErasedUnnoticed) {
    struct Case {
        const char* operation;
        int nth;
        FailureFact fact;
        FileState state;
    };
    const Case cases[] = {
        {"StatAt", 6, FailureFact::kNameTakenOver, FileState::kMovedEmptied},
        {"UnlinkAt", 1, FailureFact::kOtherEntryErased, FileState::kMovedEmptied},
        {"StatAt", 7, FailureFact::kNameTakenOver, FileState::kDestroyed},
        {"UnlinkAt", 2, FailureFact::kOtherEntryErased, FileState::kDestroyed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.nth));
        WriteFile(target_, "old secret contents");
        files_ = ScriptedFiles();
        files_.BeforeCall(c.operation, c.nth, [&] {
            fs::rename(dir_ / kLastName, dir_ / "moved");
            WriteFile(dir_ / kLastName, "saved by another program");
        });

        EXPECT_EQ(Run(target_), "File access denied");
        EXPECT_EQ(state_, c.state);
        EXPECT_EQ(fact_, c.fact);
        EXPECT_EQ(ReadFile(dir_ / "moved"), "");  // overwritten and cut, or the empty one
        std::set<std::string> left{"other", "moved"};
        if (c.fact == FailureFact::kNameTakenOver) {
            EXPECT_EQ(ReadFile(dir_ / kLastName), "saved by another program");
            left.insert(kLastName);
        }
        EXPECT_EQ(Names(), left);
        fs::remove(dir_ / kLastName);
        fs::remove(dir_ / "moved");
    }
}

TEST_F(SecureDeleteTest, ARunningProgramCannotBeOpenedForWritingAndIsLeftAsItWas) {
    const fs::path program = dir_ / "sleeper";
    fs::copy_file("/bin/sleep", program);
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    std::string name = "sleeper";
    std::string seconds = "600";
    char* argv[] = {name.data(), seconds.data(), nullptr};
    pid_t pid = 0;
    // Returns once the program runs.
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);

    const std::string message = Run(program);

    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(message, "I/O error 32");
    EXPECT_EQ(system_error_, ETXTBSY);
    EXPECT_EQ(step_, DeleteStep::kOpenForWriting);
    EXPECT_EQ(state_, FileState::kUnchanged);
    EXPECT_EQ(Mode(program), 0755);
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", "sleeper"}));
}

// A library a running program has mapped as code is refused as a running
// program is, under its own name, before anything changes: overwritten, it
// would crash the program.
TEST_F(SecureDeleteTest, ALibraryARunningProgramUsesIsRefusedUnderItsOwnName) {
    const fs::path library = dir_ / "libsecret.so";
    std::error_code copy_error;
    fs::copy_file("/lib/x86_64-linux-gnu/libz.so.1", library, copy_error);
    if (copy_error)
        GTEST_SKIP() << "no library to map here: " << copy_error.message();
    int to_child[2], from_child[2];
    ASSERT_EQ(::pipe2(to_child, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(from_child, O_CLOEXEC), 0);
    const std::string preload = "LD_PRELOAD=" + library.string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The loader maps the library before the shell says it is there.
        ::dup2(to_child[0], 0);
        ::dup2(from_child[1], 1);
        char* const env[] = {const_cast<char*>(preload.c_str()), nullptr};
        ::execle("/bin/sh", "sh", "-c", "echo ready; read line", nullptr, env);
        ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    char ready[6] = {};
    const bool started = ::read(from_child[0], ready, 5) == 5;
    const std::string before = ReadFile(library);

    const std::string message = Run(library);

    ::close(to_child[1]);
    ::close(from_child[0]);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(started);
    EXPECT_EQ(message, "I/O error 32");
    EXPECT_EQ(fact_, FailureFact::kCannotDelete);
    EXPECT_EQ(state_, FileState::kUnchanged);
    EXPECT_TRUE(ReadFile(library) == before);
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", "libsecret.so"}));
}

int lease_fd = -1;

TEST_F(SecureDeleteTest, AProgramHoldingALeaseIsGivenTheTimeToLetGo) {
    int ready[2];
    ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
    const char* path = target_.c_str();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls here: the parent has threads.
        struct sigaction let_go {};
        let_go.sa_handler = [](int) {
            ::fcntl(lease_fd, F_SETLEASE, F_UNLCK);
            ::_exit(0);
        };
        ::sigaction(SIGIO, &let_go, nullptr);
        lease_fd = ::open(path, O_RDONLY);
        if (lease_fd < 0 || ::fcntl(lease_fd, F_SETLEASE, F_RDLCK) != 0 ||
            ::write(ready[1], "r", 1) != 1) {
            ::_exit(1);
        }
        for (;;)
            ::pause();
    }
    ASSERT_GT(pid, 0);
    ::close(ready[1]);
    char byte = 0;
    const bool leased = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    if (!leased) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        GTEST_SKIP() << "no leases here";
    }

    EXPECT_EQ(Run(target_), "");

    int status = 0;
    ::kill(pid, SIGKILL);  // in case the delete never reached it
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the lease was never broken";
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
}

TEST_F(SecureDeleteTest, TheLeftoversOfAFailedDeleteAreDeletedLikeAnyOtherFile) {
    for (const char* name : {kFirstName, kLastName}) {
        SCOPED_TRACE(name);
        WriteFile(dir_ / name, std::string(2000, 'x'));
        files_.image.clear();
        const FillBlock block = NextBlock(generator_);
        EXPECT_EQ(Run(dir_ / name), "");
        EXPECT_EQ(files_.image, Pattern(2000, block));
        EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt"}));
    }
}

TEST_F(SecureDeleteTest, OnlyTheDataOfASparseFileIsOverwritten) {
    // data, a hole of 8 MiB, data; and a file that is one hole.
    {
        const int fd = ::open(target_.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        const std::string data(4096, 'd');
        ASSERT_EQ(::pwrite(fd, data.data(), data.size(), 0), 4096);
        ASSERT_EQ(::pwrite(fd, data.data(), 100, 4096 + (8 << 20)), 100);
        ::close(fd);
    }
    const fs::path hole = dir_ / "hole";
    WriteFile(hole, "");
    fs::resize_file(hole, 1ull << 31);
    const FillBlock block = NextBlock(generator_);

    EXPECT_EQ(Run(target_), "");

    const std::uint64_t tail = 4096 + (8 << 20);
    if (files_.bytes_written != 4096 + 100) {
        GTEST_SKIP() << "no holes on this file system";
    }
    const std::string pattern = Pattern(tail + 100, block);
    EXPECT_EQ(files_.image.substr(0, 4096), pattern.substr(0, 4096));
    EXPECT_EQ(files_.image.substr(tail), pattern.substr(tail));

    files_ = ScriptedFiles();
    EXPECT_EQ(Run(hole), "");
    EXPECT_EQ(files_.bytes_written, 0u);
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
}

TEST_F(SecureDeleteTest, AWriterThatHadTheFileOpenHasWhatItAddedOverwrittenToo) {
    WriteFile(target_, std::string(3000, 'x'));
    // Open elsewhere, the file gets no lease; the writer appends during the pass.
    std::ofstream writer(target_, std::ios::binary | std::ios::app);
    files_.BeforeCall("DataSync", 1, [&] { writer << std::string(5000, 'y') << std::flush; });
    const FillBlock block = NextBlock(generator_);

    EXPECT_EQ(Run(target_), "");

    EXPECT_EQ(files_.image, Pattern(8000, block));
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
}

// A writer that keeps appending: each look after a flushed pass finds it
// `rounds` times larger. The pass goes on until a look finds the size it
// began with; a writer that never stops leaves the file uncut and unerased.
TEST_F(SecureDeleteTest, ThePassRepeatsUntilTheFileStopsGrowingOrTheDeleteFails) {
    struct Case {
        int rounds;
        bool deleted;
    };
    for (const Case c : {Case{3, true}, Case{15, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.rounds);
        for (const auto& name : Names()) {
            if (name != "other")
                fs::remove(dir_ / name);
        }
        WriteFile(target_, std::string(3000, 'x'));
        files_ = ScriptedFiles();
        std::ofstream writer(target_, std::ios::binary | std::ios::app);
        int grown = 0;
        for (int nth = 1; nth < 400; ++nth) {
            files_.BeforeCall("DataSync", nth, [&] {
                if (grown < c.rounds) {
                    writer << std::string(1000, 'y') << std::flush;
                    ++grown;
                }
            });
        }
        const FillBlock block = NextBlock(generator_);
        const std::string message = Run(target_);
        writer.close();
        if (c.deleted) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(files_.Count("DataSync"), c.rounds + 1);
            EXPECT_EQ(files_.image, Pattern(3000 + 1000 * c.rounds, block));
            EXPECT_EQ(Names(), std::set<std::string>{"other"});
            continue;
        }
        EXPECT_EQ(message, "File access denied");
        EXPECT_EQ(fact_, FailureFact::kKeptGrowing);
        EXPECT_EQ(state_, FileState::kNamedLastPartlyOverwritten);
        EXPECT_EQ(step_, DeleteStep::kOverwrite);
        // Never cut: what the last round did not reach is still the writer's.
        EXPECT_EQ(Names(), (std::set<std::string>{"other", kLastName}));
        const std::string left = ReadFile(dir_ / kLastName);
        ASSERT_EQ(left.size(), 3000u + 1000u * static_cast<unsigned>(grown));
        EXPECT_EQ(left.substr(0, left.size() - 1000), files_.image.substr(0, left.size() - 1000));
        EXPECT_EQ(left.substr(left.size() - 1000), std::string(1000, 'y'));
        EXPECT_EQ(files_.Count("Truncate"), 0);
    }
}

// The lease lasts only the kernel's lease-break time once another program
// opens the file; after that, and without a lease, another writer may change
// what the pass already did. A broken lease, or a change seen after the pass,
// gets the whole file overwritten once more.
TEST_F(SecureDeleteTest, AFileChangedUnderThePassIsOverwrittenAgain) {
    WriteFile(target_, std::string(3000, 'x'));
    files_.lease_broken = true;
    const FillBlock block = NextBlock(generator_);
    EXPECT_EQ(Run(target_), "");
    EXPECT_EQ(files_.bytes_written, 6000u);
    EXPECT_EQ(files_.image, Pattern(3000, block));

    // Open elsewhere, so no lease: the writer changes a byte in place after the pass.
    WriteFile(target_, std::string(3000, 'x'));
    const int writer = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    files_ = ScriptedFiles();
    files_.BeforeCall("Status", 4, [&] { EXPECT_EQ(::pwrite(writer, "old", 3, 100), 3); });
    EXPECT_EQ(Run(target_), "");
    ::close(writer);
    EXPECT_EQ(files_.Count("DataSync"), 2);
    EXPECT_EQ(files_.bytes_written, 6000u);
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
}

TEST_F(SecureDeleteTest, DuringThePassTheLeaseKeepsOtherWritersOutWithoutEndingTheProgram) {
    int opened = 0;
    int error = 0;
    files_.BeforeCall("DataSync", 1, [&] {
        opened = ::open((dir_ / kLastName).c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        error = errno;
    });
    EXPECT_EQ(Run(target_), "");
    // The lease break signalled this process, which must still be here.
    EXPECT_EQ(opened, -1);
    EXPECT_EQ(error, EWOULDBLOCK);
    EXPECT_EQ(Names(), std::set<std::string>{"other"});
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
    EXPECT_EQ(fact_, FailureFact::kNotAName);
    EXPECT_EQ(step_, DeleteStep::kName);
    EXPECT_EQ(Run(fs::path(std::string(5000, '/')) / "secret.txt"), "Invalid filename");
    EXPECT_EQ(Run(dir_ / "."), "Invalid filename");
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_EQ(files_.Count("RenameNoReplaceAt"), 2);  // only the deep file's renames
    fs::remove_all(dir_ / "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
}

// A slash after a name asks for a directory, which is never deleted: the
// system's ENOTDIR for a file, the refusal of any non-file for a directory.
TEST_F(SecureDeleteTest, ATrailingSlashIsRefusedAsTheSystemRefusesIt) {
    fs::create_directory(dir_ / "subdir");
    fs::create_symlink(target_, dir_ / "link");
    const std::pair<std::string, const char*> cases[] = {
        {"secret.txt/", "Invalid filename"}, {"secret.txt//", "Invalid filename"},
        {"link/", "Invalid filename"},       {"subdir/", "File access denied"},
        {"", "File access denied"},  // the directory itself
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(Run(dir_.native() + "/" + name), message) << name;
        EXPECT_EQ(state_, FileState::kUnchanged) << name;
    }
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt", "subdir", "link"}));
}

TEST_F(SecureDeleteTest, AnEntryOfAnOpenDirectoryIsDeletedThereAndTheDirectoryStaysOpen) {
    const int dir_fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(dir_fd, 0);
    // Moved away after it was opened: the delete follows the descriptor.
    const fs::path moved = dir_.native() + "-moved";
    fs::rename(dir_, moved);
    fs::create_directory(dir_);
    WriteFile(dir_ / "other", "neighbour");
    WriteFile(dir_ / "secret.txt", "decoy");
    WriteFile(moved / "sub", "");
    const FillBlock block = NextBlock(generator_);

    SecureDeleteAt(dir_fd, "secret.txt", generator_, files_);

    EXPECT_EQ(files_.image, Pattern(19, block));
    EXPECT_EQ(ReadFile(dir_ / "secret.txt"), "decoy");
    EXPECT_FALSE(fs::exists(moved / "secret.txt"));
    for (const char* name : {"", ".", "..", "sub/", "other/../sub", "/etc/passwd"}) {
        try {
            SecureDeleteAt(dir_fd, name, generator_, files_);
            ADD_FAILURE() << name << " was deleted";
        } catch (const FileError& e) {
            EXPECT_STREQ(e.what(), "Invalid filename") << name;
        }
    }
    EXPECT_EQ(ReadFile(moved / "other"), "neighbour");
    EXPECT_TRUE(fs::exists(moved / "sub"));
    EXPECT_NE(::fcntl(dir_fd, F_GETFD), -1);
    ::close(dir_fd);
    fs::remove_all(moved);
}

TEST_F(SecureDeleteTest, AVanishedFileReportsNotFound) {
    EXPECT_EQ(Run(dir_ / "gone"), "File not found");
    EXPECT_EQ(Run(dir_ / "gone-dir" / "x"), "File not found");
}

TEST_F(SecureDeleteTest, AWriteOfNothingEndsWithDiskFull) {
    WriteFile(target_, std::string(10000, 'x'));
    files_.zero_writes_after = 4096;
    EXPECT_EQ(Run(target_), "Disk full");
    EXPECT_EQ(fact_, FailureFact::kWroteNothing);
    EXPECT_EQ(step_, DeleteStep::kOverwrite);
    EXPECT_EQ(Names(), (std::set<std::string>{"other", kLastName}));
}

TEST_F(SecureDeleteTest, GeneratorAdvancesByOneBlockOnlyWhenTheFillIsReached) {
    FillGenerator reference;
    for (int i = 0; i < 1024; ++i)
        reference.Next(256);

    files_.FailAt("RenameNoReplaceAt", 2, EACCES);
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(generator_.state(), 0u);

    files_ = ScriptedFiles();
    files_.FailAt("Write", 1, EIO);
    EXPECT_EQ(Run(target_), "I/O error 5");
    EXPECT_EQ(generator_.state(), reference.state());
}

struct FailureCase {
    const char* operation;
    int nth;
    int error;
    const char* message;
    std::set<std::string> left;  // besides "other"
    FileState state;
    DeleteStep step;
};

TEST_F(SecureDeleteTest, AFailingStepEndsTheDeleteWithItsMessageAndSaysWhatTheStepsBeforeLeft) {
    using enum FileState;
    using enum DeleteStep;
    const std::set<std::string> kept{"secret.txt"};
    const std::set<std::string> first{kFirstName};
    const std::set<std::string> last{kLastName};
    const FailureCase cases[] = {
        {"OpenDirectory", 1, EMFILE, "Too many open files", kept, kUnchanged, kOpenDirectory},
        {"OpenEntryAt", 1, ENOENT, "File not found", kept, kUnchanged, kLook},
        {"Status", 1, EIO, "I/O error 5", kept, kUnchanged, kLook},
        {"StatAt", 1, EIO, "I/O error 5", kept, kUnchanged, kLook},
        {"ReopenReadWrite", 1, ETXTBSY, "I/O error 32", kept, kUnchanged, kOpenForWriting},
        {"ReopenReadWrite", 1, EAGAIN, "I/O error 11", kept, kUnchanged, kOpenForWriting},
        {"StatAt", 3, EIO, "I/O error 5", kept, kUnchanged, kRename},
        {"RenameNoReplaceAt", 1, EXDEV, "I/O error 17", kept, kUnchanged, kRename},
        // The first rename is undone.
        {"RenameNoReplaceAt", 2, EACCES, "File access denied", kept, kUnchanged, kRename},
        {"StatAt", 4, EIO, "I/O error 5", first, kNamedFirstNotOverwritten, kRename},
        {"StatAt", 5, EIO, "I/O error 5", last, kNamedLastNotOverwritten, kRename},
        // Open elsewhere: the delete goes on.
        {"TakeWriteLease", 1, EAGAIN, "", {}, kUnknown, DeleteStep::kNone},
        {"Status", 2, EIO, "I/O error 5", last, kNamedLastNotOverwritten, kOverwrite},
        {"NextData", 1, EIO, "I/O error 5", last, kNamedLastNotOverwritten, kOverwrite},
        // Nothing written: the file gets its own name back.
        {"Write", 1, ENOSPC, "Disk full", kept, kUnchanged, kOverwrite},
        {"Write", 1, EIO, "I/O error 5", last, kNamedLastNotOverwritten, kOverwrite},
        {"Write", 2, ENOSPC, "Disk full", last, kNamedLastPartlyOverwritten, kOverwrite},
        {"StartWriteback", 1, EIO, "I/O error 5", last, kNamedLastPartlyOverwritten, kOverwrite},
        {"DataSync", 1, EIO, "I/O error 5", last, kNamedLastPartlyOverwritten, kOverwrite},
        {"Status", 3, EIO, "I/O error 5", last, kNamedLastOverwritten, kOverwrite},
        {"Status", 4, EIO, "I/O error 5", last, kNamedLastOverwritten, kTruncate},
        {"SeekToStart", 1, EINVAL, "Invalid filename", last, kNamedLastOverwritten, kTruncate},
        {"Truncate", 1, EPERM, "File access denied", last, kNamedLastOverwritten, kTruncate},
        {"Status", 5, EIO, "I/O error 5", last, kNamedLastOverwritten, kErase},
        {"StatAt", 6, EIO, "I/O error 5", last, kNamedLastOverwritten, kErase},
        {"UnlinkAt", 1, EBUSY, "I/O error 32", last, kNamedLastOverwritten, kErase},
        {"Status", 6, EIO, "I/O error 5", {}, kDestroyed, kErase},
        {"Close", 2, EIO, "I/O error 5", {}, kDestroyed, kErase},
        {"CreateExclusiveAt", 1, ENOSPC, "Disk full", {}, kDestroyed, kCleanUp},
        {"Status", 7, EIO, "I/O error 5", last, kDestroyed, kCleanUp},
        {"OpenReadWriteAt", 1, EMFILE, "Too many open files", last, kDestroyed, kCleanUp},
        {"StatAt", 7, EIO, "I/O error 5", last, kDestroyed, kCleanUp},
        {"UnlinkAt", 2, EACCES, "File access denied", last, kDestroyed, kCleanUp},
        {"Status", 8, EIO, "I/O error 5", {}, kDestroyed, kCleanUp},
        {"Sync", 1, EIO, "I/O error 5", {}, kDestroyed, kCleanUp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(c.nth));
        for (const auto& name : Names()) {
            if (name != "other")
                fs::remove(dir_ / name);
        }
        WriteFile(target_, std::string(3000, 'x'));
        ASSERT_EQ(::chmod(target_.c_str(), 0640), 0);
        files_ = ScriptedFiles();
        files_.max_write = 1024;
        files_.FailAt(c.operation, c.nth, c.error);

        EXPECT_EQ(Run(target_), c.message);
        EXPECT_EQ(state_, c.state);
        EXPECT_EQ(step_, c.step);
        EXPECT_EQ(name_now_, NameLeft(c.state, c.left));
        if (c.state != kUnknown) {
            EXPECT_EQ(system_error_, c.error);  // what the system said, for the reason line
        }

        std::set<std::string> expected = c.left;
        expected.insert("other");
        EXPECT_EQ(Names(), expected);
        EXPECT_TRUE(files_.open_descriptors.empty());
        if (c.left.count("secret.txt") != 0) {
            EXPECT_EQ(ReadFile(target_), std::string(3000, 'x'));
            EXPECT_EQ(Mode(target_), 0640);
        }
    }
}

// A rename that finds no room in the directory: the file is overwritten and
// cut under the name it has, which frees its blocks, and the rename tried
// once more. Every way this can end says where the file is.
TEST_F(SecureDeleteTest, ARenameWithoutRoomComesAfterThePassAndEveryOutcomeSaysWhereTheFileIs) {
    using enum FileState;
    struct Case {
        std::vector<std::pair<const char*, int>> failing;  // calls that fail with ENOSPC
        const char* message;
        std::set<std::string> left;  // besides "other"
        FileState state;
    };
    const Case cases[] = {
        {{{"RenameNoReplaceAt", 1}}, "", {}, kUnknown},
        {{{"RenameNoReplaceAt", 1}, {"RenameNoReplaceAt", 2}},
         "Disk full",
         {"secret.txt"},
         kOwnNameEmptied},
        {{{"RenameNoReplaceAt", 1}, {"Write", 2}},
         "Disk full",
         {"secret.txt"},
         kOwnNamePartlyOverwritten},
        {{{"RenameNoReplaceAt", 1}, {"Write", 1}}, "Disk full", {"secret.txt"}, kUnchanged},
        {{{"RenameNoReplaceAt", 2}}, "", {}, kUnknown},
        // The second rename fails again, and the first is undone.
        {{{"RenameNoReplaceAt", 2}, {"RenameNoReplaceAt", 3}},
         "Disk full",
         {"secret.txt"},
         kOwnNameEmptied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.failing.back().first) + " #" +
                     std::to_string(c.failing.back().second));
        WriteFile(target_, std::string(3000, 'x'));
        files_ = ScriptedFiles();
        files_.max_write = 1024;
        for (const auto& [operation, nth] : c.failing)
            files_.FailAt(operation, nth, ENOSPC);
        const FillBlock block = NextBlock(generator_);

        EXPECT_EQ(Run(target_), c.message);
        EXPECT_EQ(state_, c.state);
        EXPECT_EQ(name_now_, NameLeft(c.state, c.left));
        std::set<std::string> expected = c.left;
        expected.insert("other");
        EXPECT_EQ(Names(), expected);
        if (c.state == kUnknown || c.state == kOwnNameEmptied) {
            EXPECT_EQ(files_.image, Pattern(3000, block));
        }
        for (const auto& name : c.left)
            fs::remove(dir_ / name);
    }
}

// Also where the file system cannot write ranges back on its own: each step
// is then flushed whole, and the pass goes on.
TEST_F(SecureDeleteTest, FilesPastFourGibibytesAreOverwrittenWholeAndProgressCountsFlushedBytes) {
    const std::uint64_t size = 5ull * 1024 * 1024 * 1024 + 3;
    for (const bool ranges : {true, false}) {
        SCOPED_TRACE(ranges ? "range writeback" : "no range writeback");
        WriteFile(target_, "x");
        files_ = ScriptedFiles();
        files_.pretend = true;
        files_.pretend_size = size;
        files_.writeback_unsupported = !ranges;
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
        // A start for each piece of 4 MiB as it is written but the last of a
        // step, which the step's start covers, for each step of 64 MiB, and
        // a wait for all steps but the last; without range writeback the
        // first refusal is the last asked.
        const int steps = static_cast<int>((size + (64ull << 20) - 1) / (64ull << 20));
        const int pieces = static_cast<int>((size + (4ull << 20) - 1) / (4ull << 20));
        EXPECT_EQ(files_.Count("StartWriteback") + files_.Count("WaitWriteback"),
                  ranges ? pieces + steps - 1 : 1);

        // The whole pass leaves the page cache again, each step only once it
        // is on the disk: a dirty page dropped early would not be dropped at all.
        std::uint64_t covered = 0;
        for (const auto& d : files_.dropped) {
            EXPECT_EQ(d.offset, covered);
            EXPECT_GE(d.flushed, d.offset + d.length);
            EXPECT_LE(d.length, 64ull << 20);
            covered = d.offset + d.length;
        }
        EXPECT_EQ(covered, size);
    }
}

// The directory is synced once at the end, which makes the renames and the
// erases durable together; a pass long enough for the machine to stop during
// it makes the renames durable before it starts, so the old name is gone then.
TEST_F(SecureDeleteTest, RenamesAreSyncedBeforeTheOverwriteOnlyWhenThePassIsLong) {
    const struct {
        std::uint64_t size;
        int directory_syncs;
    } cases[] = {{0, 1}, {4096, 1}, {1 << 20, 1}, {(1 << 20) + 1, 2}, {1ull << 32, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        WriteFile(target_, "x");
        files_ = ScriptedFiles();
        files_.pretend = true;
        files_.pretend_size = c.size;
        files_.BeforeCall("Sync", c.directory_syncs, [&] {
            // The last sync comes after the last erase.
            EXPECT_EQ(Names(), std::set<std::string>{"other"});
        });
        EXPECT_EQ(Run(target_), "");
        EXPECT_EQ(files_.Count("Sync"), c.directory_syncs);
    }

    // The early sync fails before anything is overwritten.
    WriteFile(target_, "x");
    files_ = ScriptedFiles();
    files_.pretend = true;
    files_.pretend_size = 2 << 20;
    files_.FailAt("Sync", 1, EIO);
    EXPECT_EQ(Run(target_), "I/O error 5");
    EXPECT_EQ(state_, FileState::kNamedLastNotOverwritten);
    EXPECT_EQ(Names(), (std::set<std::string>{"other", kLastName}));
    EXPECT_EQ(files_.bytes_written, 0u);
    fs::remove(dir_ / kLastName);
}

// Where the file system cannot rename without replacing (FUSE with libfuse
// 2, some network file systems), a link to the open file and the erase of
// the old name stand in; a "~" that appears meanwhile is never replaced,
// and where links are refused too, the file is left as it was.
TEST_F(SecureDeleteTest, WithoutRenamesThatRefuseToReplaceLinksStandInAndNoTildeIsReplaced) {
    files_.rename_unsupported = true;
    WriteFile(target_, std::string(3000, 'x'));
    const FillBlock block = NextBlock(generator_);
    EXPECT_EQ(Run(target_), "");
    EXPECT_EQ(files_.image, Pattern(3000, block));
    EXPECT_EQ(files_.Count("LinkAt"), 2);
    EXPECT_EQ(Names(), std::set<std::string>{"other"});

    WriteFile(target_, "old secret contents");
    files_ = ScriptedFiles();
    files_.rename_unsupported = true;
    files_.BeforeCall("LinkAt", 2, [&] { WriteFile(dir_ / kLastName, "keep me"); });
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(system_error_, EEXIST);
    EXPECT_EQ(state_, FileState::kUnchanged);
    EXPECT_EQ(ReadFile(dir_ / kLastName), "keep me");
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    fs::remove(dir_ / kLastName);

    files_ = ScriptedFiles();
    files_.rename_unsupported = true;
    files_.FailAt("LinkAt", 1, EPERM);
    EXPECT_EQ(Run(target_), "File access denied");
    EXPECT_EQ(fact_, FailureFact::kNoSafeRename);
    EXPECT_EQ(state_, FileState::kUnchanged);
    EXPECT_EQ(ReadFile(target_), "old secret contents");
    EXPECT_EQ(Names(), (std::set<std::string>{"other", "secret.txt"}));
}

constexpr uid_t kNobody = 65534;

// Runs `run` in a child as the unprivileged user nobody (whose groups do not
// include root's) and returns its exit code, or -1 when the child could not
// become that user.
int AsNobody(const std::function<int()>& run) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(255);
        ::_exit(run());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// Why a test cannot hand files to nobody and act as nobody here, or "".
std::string WhyNotAsNobody() {
    return ::geteuid() == 0 ? "" : "needs root to give a file to the user nobody and act as it";
}

// A directory nobody owns, inside the test's own.
fs::path NobodysDirectory(const fs::path& dir) {
    EXPECT_EQ(::chmod(dir.c_str(), 0755), 0);
    const fs::path own = dir / "nobody";
    fs::create_directory(own);
    EXPECT_EQ(::chown(own.c_str(), kNobody, kNobody), 0);
    return own;
}

// Without the owner's write bit in the umask, the empty file made at the end
// must still be opened for writing and erased, or the "~" stays for good.
TEST_F(SecureDeleteTest, AUmaskWithoutTheOwnersWriteBitLeavesNoTilde) {
    if (const std::string why = WhyNotAsNobody(); !why.empty())
        GTEST_SKIP() << why;
    const fs::path own = NobodysDirectory(dir_);
    WriteFile(own / "notes", "old notes");
    ASSERT_EQ(::chown((own / "notes").c_str(), kNobody, kNobody), 0);
    const int result = AsNobody([&] {
        ::umask(0222);
        FillGenerator generator;
        try {
            SecureDelete(own / "notes", generator, PosixFileServices());
            return 0;
        } catch (const FileError& e) {
            return 1;
        }
    });
    if (result == -1)
        GTEST_SKIP() << "cannot run as the user nobody here";
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(fs::is_empty(own));
    fs::remove_all(own);
}

// A user outside the file's group who must widen its mode to open it loses
// its set-group-ID bit, which cannot be put back: a failure after that must
// not say "Nothing was changed".
TEST_F(SecureDeleteTest, ASetGroupIdBitTheSystemDroppedIsSaidAfterAFailure) {
    if (const std::string why = WhyNotAsNobody(); !why.empty())
        GTEST_SKIP() << why;
    const fs::path own = NobodysDirectory(dir_);
    const fs::path file = own / "tool";
    for (int failing_rename : {1, 2}) {
        SCOPED_TRACE(failing_rename);
        WriteFile(file, "old data");
        ASSERT_EQ(::chown(file.c_str(), kNobody, 0), 0);
        ASSERT_EQ(::chmod(file.c_str(), 02444), 0);
        int pipe_fds[2];
        ASSERT_EQ(::pipe(pipe_fds), 0);
        const int result = AsNobody([&] {
            ScriptedFiles files;
            files.FailAt("RenameNoReplaceAt", failing_rename, EIO);
            FillGenerator generator;
            try {
                SecureDelete(file, generator, files);
            } catch (const FileError& e) {
                const unsigned facts[] = {static_cast<unsigned>(e.state()), e.mode_before(),
                                          e.mode_after()};
                return ::write(pipe_fds[1], facts, sizeof facts) == sizeof facts ? 1 : 2;
            }
            return 0;
        });
        if (result == -1)
            GTEST_SKIP() << "cannot run as the user nobody here";
        ASSERT_EQ(result, 1);
        unsigned facts[3] = {};
        ASSERT_EQ(::read(pipe_fds[0], facts, sizeof facts), static_cast<ssize_t>(sizeof facts));
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        EXPECT_EQ(static_cast<FileState>(facts[0]), FileState::kModeChanged);
        EXPECT_EQ(facts[1], 02444u);
        EXPECT_EQ(facts[2], 0444u);
        EXPECT_EQ(Mode(file), 0444);
        EXPECT_EQ(ReadFile(file), "old data");
    }
    fs::remove_all(own);
}

}  // namespace
}  // namespace tarnex
