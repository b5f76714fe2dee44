// Looks at the raw device after a delete: what the overwrite leaves of the old
// contents on it, not just in the file system's view. Needs root and loop
// devices, so it skips elsewhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "core/delete_journal.h"
#include "core/folder_delete.h"
#include "core/secure_delete.h"
#include "tests/core/scratch_dir.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

const std::string kMarker = "TARNEX-OLD-CONTENT-MARKER";

using testing::CountOccurrences;
using testing::MountedCases;
using testing::ReadFile;
using testing::RunQuietly;
using testing::ScratchMounts;
using testing::WriteFile;

struct FileSystem {
    const char* name;
    const char* image_name;
    std::vector<std::string> mkfs;  // the image's path is appended
    const char* mount_options;
    std::uintmax_t image_mib;
    // Left on the raw image after a successful delete: 0, or more than 0
    // where the file system keeps old contents out of the overwrite's reach.
    bool keeps_old_contents;
    const char* why;
};

std::string DeleteAndReport(const fs::path& path) {
    try {
        FillGenerator generator;
        SecureDelete(path, generator, PosixFileServices());
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

const FileSystem kFileSystems[] = {
    {"ext4", "ext4", {"mkfs.ext4", "-q", "-F"}, "", 64, false, ""},
    {"ext4 data=journal",
     "ext4-journal",
     {"mkfs.ext4", "-q", "-F"},
     "data=journal",
     64,
     true,
     "with data journalling the old contents also went to the journal, which the overwrite "
     "does not reach (the user manual: what Tarnex cannot promise)"},
    {"ext2", "ext2", {"mkfs.ext2", "-q", "-F"}, "", 64, false, ""},
    {"xfs", "xfs", {"mkfs.xfs", "-q", "-f"}, "", 320, false, ""},
};

// Writes `lines` markers to `file` and puts them on the device: the old
// contents a test then looks for on the raw image.
::testing::AssertionResult WriteMarkers(const fs::path& file, int lines = 20000) {
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < lines; ++i)
            out << kMarker << '\n';
        if (!out.flush())
            return ::testing::AssertionFailure() << "cannot write " << file;
    }
    if (!RunQuietly({"sync", "-f", file.string()}))
        return ::testing::AssertionFailure() << "sync -f " << file << " failed";
    return ::testing::AssertionSuccess();
}

// An image of one kind, mounted on a loop device for one test and gone with
// it; dir() is empty, with why(), where it cannot be.
class MarkedImage {
  public:
    explicit MarkedImage(const FileSystem& kind) : name_(kind.image_name) {
        dir_ = mounts_.MountImage(kind.image_name, kind.image_mib, kind.mkfs, kind.mount_options,
                                  why_);
    }

    const fs::path& dir() const { return dir_; }
    const std::string& why() const { return why_; }
    ScratchMounts& mounts() { return mounts_; }
    fs::path image() const { return mounts_.dir() / (name_ + ".img"); }
    std::size_t MarkersOnImage() const { return CountOccurrences(image(), kMarker); }

  private:
    ScratchMounts mounts_;
    std::string name_;
    std::string why_;
    fs::path dir_;
};

TEST(DiskImage, WhatTheOverwriteLeavesOfTheOldContentsOnTheRawDevice) {
    MountedCases mounted_cases;
    for (const FileSystem& fs_case : kFileSystems) {
        SCOPED_TRACE(fs_case.name);
        MarkedImage disk(fs_case);
        if (disk.dir().empty()) {
            mounted_cases.Skip(fs_case.name, disk.why());
            continue;
        }
        const fs::path secret = disk.dir() / "secret";
        ASSERT_TRUE(WriteMarkers(secret));

        const std::string failure = DeleteAndReport(secret);
        ASSERT_TRUE(disk.mounts().UnmountAll());

        EXPECT_EQ(failure, "");
        const std::size_t left = disk.MarkersOnImage();
        if (fs_case.keeps_old_contents) {
            EXPECT_GT(left, 0u) << "expected: " << fs_case.why;
            std::printf("[   NOTE   ] %s: %zu of 20000 markers left; %s\n", fs_case.name, left,
                        fs_case.why);
        } else {
            EXPECT_EQ(left, 0u);
        }
        mounted_cases.Tested();
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

const FileSystem& kExt4 = kFileSystems[0];

// A file of several MiB goes past the page cache where the storage makes
// that faster, its unaligned end through the cache: either way, on a loop
// device that reads its image through the cache and on one that does not,
// no old byte stays on the device. The old contents are cached too, as a
// program that just wrote them leaves them.
TEST(DiskImage, ALargeFileLeavesNoOldContentsWhicheverWayThePassReachesTheDevice) {
    MountedCases mounted_cases;
    for (const FileSystem* fs_case : {&kFileSystems[0], &kFileSystems[3]}) {
        for (const bool direct_io : {false, true}) {
            const std::string name =
                std::string(fs_case->name) + (direct_io ? ", loop direct I/O" : ", loop cached");
            SCOPED_TRACE(name);
            MarkedImage disk(*fs_case);
            std::string why = disk.why();
            if (disk.dir().empty() || !ScratchMounts::SetLoopDirectIo(disk.dir(), direct_io, why)) {
                mounted_cases.Skip(name, why);
                continue;
            }
            const fs::path secret = disk.dir() / "secret";
            const int lines = 250'000;  // 6.5 MB: whole MiB and an unaligned end
            ASSERT_TRUE(WriteMarkers(secret, lines));

            const std::string failure = DeleteAndReport(secret);
            ASSERT_TRUE(disk.mounts().UnmountAll());

            EXPECT_EQ(failure, "");
            EXPECT_EQ(disk.MarkersOnImage(), 0u);
            mounted_cases.Tested();
        }
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

TEST(DiskImage, ASparseFileOnAFullDiskIsOverwrittenWithoutFillingItsHoles) {
    MarkedImage disk(kExt4);
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    const fs::path secret = mounted / "secret";
    {
        // Data, a hole of 8 MiB, data.
        std::string data;
        for (int i = 0; i < 400; ++i)
            data += kMarker + '\n';
        const int fd = ::open(secret.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, data.data(), data.size(), 0), static_cast<ssize_t>(data.size()));
        const off_t tail = static_cast<off_t>(data.size()) + (8 << 20);
        ASSERT_EQ(::pwrite(fd, data.data(), data.size(), tail), static_cast<ssize_t>(data.size()));
        ASSERT_EQ(::close(fd), 0);
    }
    {
        // Then the disk is filled.
        const int fd =
            ::open((mounted / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        const std::vector<char> chunk(1 << 20, 'f');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(::fsync(fd), 0);
        ASSERT_EQ(::close(fd), 0);
    }
    ASSERT_TRUE(RunQuietly({"sync", "-f", secret.string()}));

    const std::string failure = DeleteAndReport(secret);
    const bool gone = !fs::exists(secret);
    ASSERT_TRUE(disk.mounts().UnmountAll());

    EXPECT_EQ(failure, "");
    EXPECT_TRUE(gone);
    EXPECT_EQ(disk.MarkersOnImage(), 0u);
}

// Fills the file system under `dir` to its last block with a file of its
// own, then `dir` with empty entries until no directory block has room left
// for one more name.
void FillToTheLastBlock(const fs::path& mounted, const fs::path& dir) {
    const int fd =
        ::open((mounted / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    for (const std::size_t size : {std::size_t{1} << 20, std::size_t{1024}}) {
        const std::vector<char> chunk(size, 'f');
        while (::write(fd, chunk.data(), chunk.size()) > 0) {
        }
        ASSERT_EQ(errno, ENOSPC);
    }
    ::fsync(fd);
    ASSERT_EQ(::close(fd), 0);
    for (int n = 0;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "n%08d", n);
        const int entry =
            ::open((dir / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (entry < 0) {
            ASSERT_EQ(errno, ENOSPC);
            break;
        }
        ::close(entry);
    }
}

// On a full disk the first rename needs a directory block there is no room
// for: the file is overwritten and cut under its own name first, which gives
// its blocks back, and then renamed and erased as always.
TEST(DiskImage, AFullDiskWhereTheRenameFindsNoRoomIsOverwrittenFirst) {
    MarkedImage disk(
        {"ext4-full", "ext4-full", {"mkfs.ext4", "-q", "-F", "-b", "1024"}, "", 16, false, ""});
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    const fs::path dir = mounted / "documents";
    fs::create_directory(dir);
    const fs::path secret = dir / "secret";
    ASSERT_TRUE(WriteMarkers(secret));
    FillToTheLastBlock(mounted, dir);
    ASSERT_EQ(::rename(secret.c_str(), (dir / "probe-for-a-free-slot").c_str()), -1);
    ASSERT_EQ(errno, ENOSPC) << "the directory still had room";

    const std::string failure = DeleteAndReport(secret);
    const bool gone =
        !fs::exists(secret) && !fs::exists(dir / "~") && !fs::exists(dir / "~~~~~~~~.~~~");
    ASSERT_TRUE(disk.mounts().UnmountAll());

    EXPECT_EQ(failure, "");
    EXPECT_TRUE(gone);
    EXPECT_EQ(disk.MarkersOnImage(), 0u);
}

// A full btrfs refuses the pass's first write, as new data needs new
// blocks there: the delete fails with nothing overwritten, and the file is
// left under its own name, not under a throwaway one.
TEST(DiskImage, OnAFullCopyOnWriteDiskTheFileIsLeftUnderItsOwnName) {
    MarkedImage disk({"btrfs-full", "btrfs-full", {"mkfs.btrfs", "-q", "-f"}, "", 128, false, ""});
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    const fs::path secret = mounted / "secret";
    ASSERT_TRUE(WriteMarkers(secret));
    FillToTheLastBlock(mounted, mounted);

    FileState state = FileState::kUnknown;
    std::string failure;
    try {
        FillGenerator generator;
        SecureDelete(secret, generator, PosixFileServices());
    } catch (const FileError& e) {
        failure = e.what();
        state = e.state();
    }
    const bool named = fs::exists(secret);
    ASSERT_TRUE(disk.mounts().UnmountAll());

    if (failure.empty()) {
        std::printf("[   NOTE   ] the full btrfs took the pass\n");
        EXPECT_FALSE(named);
    } else {
        EXPECT_EQ(failure, "Disk full");
        EXPECT_EQ(state, FileState::kUnchanged);
        EXPECT_TRUE(named);
    }
}

// An editor saves over the file while the delete waits to open it: the old
// file, which now has no name, is still overwritten on the device, and the
// new one keeps the name.
TEST(DiskImage, AFileSavedOverDuringTheDeleteLeavesNoOldDataOnTheDevice) {
    MarkedImage disk(kExt4);
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    const fs::path secret = mounted / "secret";
    ASSERT_TRUE(WriteMarkers(secret));

    testing::ScriptedFiles files;
    testing::StepPause pause;
    files.PauseAt("ReopenReadWrite", 1, pause);
    FillGenerator generator;
    auto deleted = std::async(std::launch::async, [&]() -> std::string {
        try {
            SecureDelete(secret, generator, files);
            return "";
        } catch (const FileError& e) {
            return e.fact() == FailureFact::kSavedOver ? "saved over" : e.what();
        }
    });
    pause.WaitReached();
    { std::ofstream(mounted / "secret.new", std::ios::binary) << "the editor's new version"; }
    fs::rename(mounted / "secret.new", secret);
    pause.Release();
    EXPECT_EQ(deleted.get(), "saved over");
    const std::string now = ReadFile(secret);
    ASSERT_TRUE(disk.mounts().UnmountAll());

    EXPECT_EQ(now, "the editor's new version");
    EXPECT_EQ(disk.MarkersOnImage(), 0u);
}

// An ext4 image of 16 MiB mounted through FUSE (fuse2fs, libfuse 2), taken
// down however the test ends: by umount as root, by fusermount as the user
// who made it.
class FuseMount {
  public:
    explicit FuseMount(const fs::path& dir) : image_(dir / "fuse.img"), point_(dir / "fuse") {
        fs::create_directory(point_);
        std::ofstream(image_).close();
        fs::resize_file(image_, 16 << 20);
        if (!RunQuietly({"mkfs.ext4", "-q", "-F", image_.string()}) ||
            !RunQuietly({"fuse2fs", image_.string(), point_.string(), "-o", "fakeroot"}))
            point_.clear();
    }
    ~FuseMount() {
        if (!point_.empty() && !Unmount())
            RunQuietly({"umount", "--lazy", point_.string()});
    }
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    // fuse2fs exits 0 even when it cannot open /dev/fuse: only the mount
    // table tells whether it mounted.
    bool Mounted() const {
        struct statfs st {};
        return !point_.empty() && ::statfs(point_.c_str(), &st) == 0 &&
               st.f_type == FUSE_SUPER_MAGIC;
    }
    const fs::path& image() const { return image_; }
    const fs::path& point() const { return point_; }

    [[nodiscard]] bool Unmount() {
        const bool done = !Mounted() || RunQuietly({"umount", point_.string()}) ||
                          RunQuietly({"fusermount", "-u", point_.string()});
        if (done)
            point_.clear();
        return done;
    }

  private:
    fs::path image_;
    fs::path point_;
};

// An ext4 image mounted through FUSE with libfuse 2 (fuse2fs), which refuses
// RENAME_NOREPLACE: the renames go by link and erase, the old contents are
// gone from the image, and another program's "~" is never replaced.
TEST(DiskImage, OnAFuseMountWithoutNoReplaceRenamesTheDeleteLinksAndReplacesNothing) {
    ScratchMounts mounts;
    FuseMount fuse(mounts.dir());
    if (!fuse.Mounted())
        GTEST_SKIP() << "no fuse2fs mount here (fuse2fs and access to /dev/fuse are needed)";
    const fs::path image = fuse.image();
    const fs::path point = fuse.point();
    const fs::path secret = point / "secret";
    ASSERT_TRUE(WriteMarkers(secret, 2000));
    ASSERT_GT(CountOccurrences(image, kMarker), 0u) << "the old contents never reached the image";

    testing::ScriptedFiles files;
    FillGenerator generator;
    std::string failure;
    try {
        SecureDelete(secret, generator, files);
    } catch (const FileError& e) {
        failure = e.what();
    }
    const bool gone = !fs::exists(secret);
    // Another program's "~" stays what it is.
    WriteFile(point / "report", "report");
    WriteFile(point / "~", "someone's");
    const std::string refused = DeleteAndReport(point / "report");
    const std::string tilde = ReadFile(point / "~");
    const bool report_kept = fs::exists(point / "report");
    ASSERT_TRUE(fuse.Unmount());

    EXPECT_EQ(failure, "");
    EXPECT_EQ(files.Count("LinkAt"), 2) << "the mount took RENAME_NOREPLACE after all";
    EXPECT_TRUE(gone);
    EXPECT_EQ(refused, "File access denied");
    EXPECT_EQ(tilde, "someone's");
    EXPECT_TRUE(report_kept);
    EXPECT_EQ(CountOccurrences(image, kMarker), 0u);
}

// What a crash right after the delete leaves: a copy of the device taken the
// moment the delete returns is mounted, which replays its journal as a restart
// would. Neither the file, nor a throwaway name, nor the old name in the
// directory's own blocks may come back. The directory sync at the end of the
// delete makes that so: without it the file comes back under its old name.
TEST(DiskImage, ACrashRightAfterTheDeleteBringsBackNeitherTheFileNorItsName) {
    MarkedImage disk(kExt4);
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    ScratchMounts& mounts = disk.mounts();
    const std::string name = "TARNEX-SECRET-NAME-quarterly-report.txt";
    ASSERT_TRUE(WriteMarkers(mounted / name));

    ASSERT_EQ(DeleteAndReport(mounted / name), "");
    // The loop device has handed the backing file everything it was sent, so
    // the copy is what the disk held at that moment.
    const fs::path crashed = mounts.dir() / "crashed.img";
    fs::copy_file(disk.image(), crashed);
    ASSERT_TRUE(mounts.UnmountAll());

    const fs::path point = mounts.dir() / "after-crash";
    fs::create_directory(point);
    ASSERT_TRUE(RunQuietly({"mount", "-o", "loop", crashed.string(), point.string()}));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(point)) {
        names.push_back(entry.path().filename());
    }
    ASSERT_TRUE(RunQuietly({"umount", point.string()}));
    EXPECT_EQ(names, std::vector<std::string>{"lost+found"});

    const fs::path directory_blocks = mounts.dir() / "root-directory";
    ASSERT_TRUE(
        RunQuietly({"debugfs", "-R", "dump <2> " + directory_blocks.string(), crashed.string()}));
    ASSERT_GT(fs::file_size(directory_blocks), 0u);
    EXPECT_EQ(CountOccurrences(directory_blocks, name), 0u);
    EXPECT_EQ(CountOccurrences(crashed, kMarker), 0u);
}

// A delete cut short in a process of its own, as the worker is: the child
// deletes a large file of markers with its journal, and holds still at the
// pass's second flush report, where the record says the first step is on
// the disk. Then it is killed; `at_pause` runs before that, in the parent.
class KilledMidPass {
  public:
    KilledMidPass(const fs::path& file, const DeleteJournal& journal,
                  const std::function<void()>& at_pause) {
        int paused[2];
        int resume[2];
        if (::pipe(paused) != 0 || ::pipe(resume) != 0) {
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(paused[0]);
            ::close(resume[1]);
            JournalRecorder recorder(journal, PosixFileServices());
            int reports = 0;
            FillGenerator generator;
            try {
                SecureDelete(
                    file, generator, PosixFileServices(),
                    [&](std::uint64_t done, std::uint64_t total) {
                        if (done > 0 && done < total && ++reports == 2) {
                            char byte = 'p';
                            if (::write(paused[1], &byte, 1) == 1) {
                                // Held here until killed: the other end is never written.
                                while (::read(resume[0], &byte, 1) != 0) {
                                }
                            }
                        }
                    },
                    nullptr, &recorder);
            } catch (...) {
            }
            ::_exit(3);  // the pause was never reached
        }
        ::close(paused[1]);
        ::close(resume[0]);
        char byte = 0;
        reached_pause_ = child > 0 && ::read(paused[0], &byte, 1) == 1;
        if (reached_pause_) {
            at_pause();
        }
        if (child > 0) {
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            killed_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        ::close(paused[0]);
        ::close(resume[1]);
    }
    bool ok() const { return reached_pause_ && killed_; }

  private:
    bool reached_pause_ = false;
    bool killed_ = false;
};

// Four flush steps of the pass, so that a step is on the disk when the
// child holds still and more than one is still to come.
constexpr int kMarkerLines = (256 << 20) / 26;

const FileSystem kLargeExt4 = {
    "ext4 of 400 MiB", "ext4", {"mkfs.ext4", "-q", "-F"}, "", 400, false, ""};

std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Finishes the journal's one record; "" when it is finished.
std::string FinishTheOneRecord(const DeleteJournal& journal) {
    const std::vector<JournalRecord> records = journal.Interrupted(PosixFileServices());
    if (records.size() != 1)
        return std::to_string(records.size()) + " records";
    if (records[0].flushed == 0 || records[0].flushed >= records[0].size)
        return "recorded as flushed: " + std::to_string(records[0].flushed);
    try {
        FillGenerator generator;
        const FinishOutcome outcome =
            FinishInterruptedDelete(journal, records[0].id, generator, PosixFileServices());
        return outcome == FinishOutcome::kFinished ? "" : "not finished";
    } catch (const FileError& failure) {
        return std::string("not finished: ") + failure.what();
    }
}

TEST(DiskImage, ADeleteKilledMidPassIsFinishedFromItsJournalAndLeavesNoMarker) {
    MarkedImage disk(kLargeExt4);
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    const fs::path secret = mounted / "diary.db";
    ASSERT_TRUE(WriteMarkers(secret, kMarkerLines));
    const DeleteJournal journal(disk.mounts().dir() / "state" / "tarnex");

    ASSERT_TRUE(KilledMidPass(secret, journal, [] {}).ok());
    ASSERT_EQ(NamesIn(mounted), (std::vector<std::string>{"lost+found", "~"}));
    EXPECT_EQ(FinishTheOneRecord(journal), "");
    EXPECT_EQ(NamesIn(mounted), std::vector<std::string>{"lost+found"});
    EXPECT_TRUE(NamesIn(journal.directory()).empty());
    ASSERT_TRUE(disk.mounts().UnmountAll());
    EXPECT_EQ(disk.MarkersOnImage(), 0u);
}

// A power cut mid-pass: the disk as it was at that moment (the loop device
// has handed its backing file all it was sent) comes back under another
// device, at the same place, with the journal as it was then.
TEST(DiskImage, APowerCutMidPassIsFinishedOnTheDiskAsItWasThen) {
    MarkedImage disk(kLargeExt4);
    const fs::path& mounted = disk.dir();
    if (mounted.empty())
        GTEST_SKIP() << disk.why();
    ScratchMounts& mounts = disk.mounts();
    const fs::path secret = mounted / "diary.db";
    ASSERT_TRUE(WriteMarkers(secret, kMarkerLines));
    const DeleteJournal journal(mounts.dir() / "state" / "tarnex");
    const fs::path crashed = mounts.dir() / "crashed.img";
    const DeleteJournal journal_then(mounts.dir() / "state-then" / "tarnex");

    ASSERT_TRUE(KilledMidPass(secret, journal, [&] {
                    fs::copy_file(disk.image(), crashed);
                    fs::create_directories(journal_then.directory());
                    fs::copy(journal.directory(), journal_then.directory());
                }).ok());
    ASSERT_TRUE(mounts.UnmountAll());
    ASSERT_GT(CountOccurrences(crashed, kMarker), 0u) << "the copy was taken after the pass";

    ASSERT_TRUE(RunQuietly({"mount", "-o", "loop", crashed.string(), mounted.string()}));
    const std::string finished = FinishTheOneRecord(journal_then);
    const std::vector<std::string> left = NamesIn(mounted);
    ASSERT_TRUE(RunQuietly({"umount", mounted.string()}));
    EXPECT_EQ(finished, "");
    EXPECT_EQ(left, std::vector<std::string>{"lost+found"});
    EXPECT_EQ(CountOccurrences(crashed, kMarker), 0u);
}

// The records of a folder's files hold the directory's path, and its names
// are what the folder delete destroys. However a record goes (its delete
// ends, an interrupted one is finished, or its file is found gone), none of
// its names is left in the blocks of the state directory's file system.
TEST(DiskImage, TheJournalLeavesNoFolderNameOnTheStateFileSystem) {
    MarkedImage state_disk({"state", "state", {"mkfs.ext4", "-q", "-F"}, "", 32, false, ""});
    const fs::path& state = state_disk.dir();
    if (state.empty())
        GTEST_SKIP() << state_disk.why();
    MarkedImage data_disk(kLargeExt4);
    const fs::path& data = data_disk.dir();
    if (data.empty())
        GTEST_SKIP() << data_disk.why();
    const std::string kNameMarker = "TARNEX-FOLDER-NAME-MARKER";
    const fs::path folder = data / (kNameMarker + "-Layoffs-2027");
    const fs::path inner = folder / (kNameMarker + "-Merger-Offers");
    fs::create_directories(inner);
    const DeleteJournal journal(state / "tarnex");
    const fs::path image = state_disk.image();

    // Two deletes killed mid-pass: one finished from its record, one whose
    // file is then removed by hand.
    ASSERT_TRUE(WriteMarkers(inner / "finished.db", kMarkerLines));
    ASSERT_TRUE(KilledMidPass(inner / "finished.db", journal, [] {}).ok());
    EXPECT_EQ(FinishTheOneRecord(journal), "");
    ASSERT_TRUE(WriteMarkers(folder / "removed.db", kMarkerLines));
    ASSERT_TRUE(KilledMidPass(folder / "removed.db", journal, [] {}).ok());
    ASSERT_TRUE(RunQuietly({"sync", "-f", state.string()}));
    ASSERT_GT(CountOccurrences(image, kNameMarker), 0u) << "the record's names cannot be seen";
    fs::remove(folder / "~");
    EXPECT_TRUE(journal.Interrupted(PosixFileServices()).empty());

    // A folder delete that ends as it should, its long files recorded.
    for (const char* name : {"a.db", "b.db"})
        std::ofstream(inner / name, std::ios::binary) << std::string(3 << 20, 'x');
    const FolderPlan plan = PlanFolderDelete(folder.string(), {}, PosixFileServices());
    ASSERT_FALSE(plan.refused());
    FillGenerator generator;
    const FolderOutcome outcome = DeleteFolder(plan, generator, PosixFileServices(), journal);
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.files_destroyed, 2u);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(NamesIn(journal.directory()).empty());

    ASSERT_TRUE(data_disk.mounts().UnmountAll());
    ASSERT_TRUE(state_disk.mounts().UnmountAll());
    EXPECT_EQ(CountOccurrences(image, kNameMarker), 0u);
}

// A state directory on a file system that makes no file without a name
// (FUSE through libfuse 2): the record is made under a temporary name,
// locked at once, and renamed; nothing of it is left once it is finished.
TEST(DiskImage, WhereTheStateDirectoryMakesNoUnnamedFileARecordIsMadeUnderATemporaryName) {
    ScratchMounts mounts;
    FuseMount fuse(mounts.dir());
    if (!fuse.Mounted())
        GTEST_SKIP() << "no fuse2fs mount here (fuse2fs and /dev/fuse are needed)";
    const fs::path point = fuse.point();
    if (const int unnamed = ::open(point.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        unnamed >= 0) {
        ::close(unnamed);
        GTEST_SKIP() << "this FUSE mount makes files without a name";
    }
    const DeleteJournal journal(point / "state" / "tarnex");
    const fs::path data = mounts.dir() / "data";
    fs::create_directory(data);
    WriteFile(data / "big", "old");
    fs::resize_file(data / "big", 5 << 20);

    std::vector<std::string> while_running;
    {
        testing::ScriptedFiles files;
        files.pretend = true;
        files.pretend_size = 5 << 20;
        files.BeforeCall("Write", 1, [&] { while_running = NamesIn(journal.directory()); });
        files.FailAt("Write", 2, EIO);
        JournalRecorder recorder(journal, PosixFileServices());
        FillGenerator generator;
        EXPECT_THROW(SecureDelete(data / "big", generator, files, {}, nullptr, &recorder),
                     FileError);
        EXPECT_EQ(recorder.failure(), 0);
    }
    ASSERT_EQ(while_running.size(), 1u);
    EXPECT_TRUE(while_running[0].ends_with(".delete")) << while_running[0];
    const std::vector<JournalRecord> records = journal.Interrupted(PosixFileServices());
    ASSERT_EQ(records.size(), 1u);
    FillGenerator generator;
    EXPECT_EQ(FinishInterruptedDelete(journal, records[0].id, generator, PosixFileServices()),
              FinishOutcome::kFinished);
    EXPECT_TRUE(NamesIn(data).empty());
    EXPECT_TRUE(NamesIn(journal.directory()).empty());
}

}  // namespace
}  // namespace tarnex
