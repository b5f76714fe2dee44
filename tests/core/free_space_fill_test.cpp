// What the free-space fill leaves on real file systems: the old contents of
// deleted files gone from the raw image, the file system clean, its free
// space given back and no file left, also when the fill is stopped or meets a
// file size limit. Needs root and loop devices, so it skips elsewhere.
#include "core/free_space_fill.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/free_space_wipe.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::CountOccurrences;
using testing::FreeBytes;
using testing::MountedCases;
using testing::RunQuietly;
using testing::ScratchMounts;
using testing::ScriptedFiles;
using testing::SortedNames;

const std::string kMarker = "TARNEX-FREED-CONTENT-MARKER";
constexpr int kMarkerLines = 20000;

struct FileSystem {
    const char* name;
    std::vector<std::string> mkfs;  // the image's path is appended
    std::uintmax_t image_mib;
    std::vector<std::string> fsck;  // the image's path is appended
    bool unnamed_files;
    // Where the file system keeps its journal as a file, what dumps it to
    // the path appended last (the image's path is appended after that).
    std::vector<std::string> journal_dump;
    // How far the free space after may differ from before, in percent: btrfs
    // may keep a new chunk's metadata.
    double free_space_slack;
    const char* mount_options = "";
    // Fills through file services that cannot write ranges back on their own.
    bool no_range_writeback = false;
    // Writes through the page cache, as on file systems that refuse direct writes.
    bool buffered = false;
};

const FileSystem kFileSystems[] = {
    {"ext4",
     {"mkfs.ext4", "-q", "-F"},
     64,
     {"e2fsck", "-fn"},
     true,
     {"debugfs", "-R", "dump <8> "},
     0},
    {"ext4 without unnamed files",
     {"mkfs.ext4", "-q", "-F"},
     64,
     {"e2fsck", "-fn"},
     false,
     {"debugfs", "-R", "dump <8> "},
     0},
    // The journal then holds the data too; the outcome says so.
    {"ext4 data=journal",
     {"mkfs.ext4", "-q", "-F"},
     64,
     {"e2fsck", "-fn"},
     true,
     {"debugfs", "-R", "dump <8> "},
     0,
     "data=journal"},
    // Each step is flushed whole, and the fill goes on to the full disk.
    {"ext4 without range writeback",
     {"mkfs.ext4", "-q", "-F"},
     64,
     {"e2fsck", "-fn"},
     true,
     {"debugfs", "-R", "dump <8> "},
     0,
     "",
     true},
    // The page cache takes the writes, which are then written back in steps.
    {"ext4 without direct writes",
     {"mkfs.ext4", "-q", "-F"},
     64,
     {"e2fsck", "-fn"},
     true,
     {"debugfs", "-R", "dump <8> "},
     0,
     "",
     false,
     true},
    {"xfs", {"mkfs.xfs", "-q", "-f"}, 320, {"xfs_repair", "-n", "-f"}, true, {}, 0},
    {"btrfs", {"mkfs.btrfs", "-q", "-f"}, 128, {"btrfs", "check"}, true, {}, 1},
};

const FileSystem& Named(const std::string& name) {
    return *std::find_if(std::begin(kFileSystems), std::end(kFileSystems),
                         [&](const FileSystem& fs_case) { return fs_case.name == name; });
}

// Written, made durable and removed as a plain rm does: the old contents
// stay in the free blocks.
void WriteAndRemoveMarkers(const fs::path& dir) {
    const fs::path file = dir / "secret";
    {
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < kMarkerLines; ++i)
            out << kMarker << '\n';
    }
    ASSERT_TRUE(RunQuietly({"sync", "-f", file.string()}));
    ASSERT_TRUE(RunQuietly({"rm", file.string()}));
    ASSERT_TRUE(RunQuietly({"sync", "-f", dir.string()}));
}

fs::path Mount(ScratchMounts& mounts, const FileSystem& fs_case, fs::path& image,
               std::string& why) {
    image = mounts.dir() / "fs.img";
    return mounts.MountImage("fs", fs_case.image_mib, fs_case.mkfs, fs_case.mount_options, why);
}

// The fill, its changed settings recorded beside the test's mounts.
FreeSpaceOutcome Fill(const ScratchMounts& mounts, const fs::path& mounted,
                      FileServices& files = PosixFileServices(),
                      const FreeSpaceFillOptions& options = {}) {
    FillGenerator generator;
    return FillFreeSpace(mounted, files, generator, mounts.dir() / "state" / "tarnex", options);
}

// The fill with the journal's pass beside it, recorded as the fill above.
FreeSpaceWipeOutcome Wipe(const ScratchMounts& mounts, const fs::path& mounted,
                          FileServices& files = PosixFileServices()) {
    FillGenerator generator;
    return WipeFreeSpace(mounted, files, generator, mounts.dir() / "state" / "tarnex", {}, {});
}

TEST(FreeSpaceFill, LeavesNoneOfTheDeletedContentsOutsideTheJournal) {
    MountedCases mounted_cases;
    for (const FileSystem& fs_case : kFileSystems) {
        SCOPED_TRACE(fs_case.name);
        ScratchMounts mounts;
        std::string why_not;
        fs::path image;
        const fs::path mounted = Mount(mounts, fs_case, image, why_not);
        if (mounted.empty()) {
            mounted_cases.Skip(fs_case.name, why_not);
            continue;
        }
        WriteAndRemoveMarkers(mounted);
        ASSERT_GT(CountOccurrences(image, kMarker), 0u) << "the test needs markers to find";
        const std::uint64_t free_before = FreeBytes(mounted);
        const std::vector<std::string> names_before = SortedNames(mounted);

        FreeSpaceFillOptions options;
        options.unnamed_files = fs_case.unnamed_files;
        options.direct_writes = !fs_case.buffered;
        ScriptedFiles files;
        files.writeback_unsupported = fs_case.no_range_writeback;
        std::uint64_t progress_reports = 0;
        options.progress = [&](std::uint64_t, std::uint64_t, double) { ++progress_reports; };
        const FreeSpaceOutcome outcome = Fill(mounts, mounted, files, options);
        // Flushed in steps as it went, not once at the end.
        EXPECT_GT(files.Count(fs_case.no_range_writeback ? "DataSync" : "WaitWriteback"), 2);
        EXPECT_GT(progress_reports, 2u);

        EXPECT_TRUE(outcome.reached_full);
        EXPECT_FALSE(outcome.stopped);
        EXPECT_EQ(outcome.named_files, !fs_case.unnamed_files);
        // Every file system here takes direct writes.
        EXPECT_EQ(outcome.direct_writes, !fs_case.buffered);
        EXPECT_EQ(outcome.before.file_system, fs_case.mkfs[0].substr(5));  // after "mkfs."
        const auto& kinds = outcome.before.out_of_reach;
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), FindingKind::kJournal),
                  *fs_case.mount_options ? 1 : 0);
        EXPECT_EQ(outcome.fill_files, 1u);
        // All that was free, but for the blocks the fill files' own metadata took.
        EXPECT_GE(double(outcome.bytes_overwritten),
                  0.99 * double(outcome.before.free_bytes - outcome.free_when_full));
        EXPECT_GT(outcome.time_full.count(), 0);
        EXPECT_EQ(SortedNames(mounted), names_before);
        // xfs frees the removed fill files in the background: what must come
        // back exactly is awaited.
        const std::uint64_t free_after = fs_case.free_space_slack == 0
                                             ? testing::FreeBytesOnceBackTo(mounted, free_before)
                                             : FreeBytes(mounted);
        EXPECT_NEAR(double(free_after), double(free_before),
                    double(free_before) * fs_case.free_space_slack / 100);
        if (free_after != free_before)
            std::printf("[   NOTE   ] %s: free space %llu before, %llu after\n", fs_case.name,
                        static_cast<unsigned long long>(free_before),
                        static_cast<unsigned long long>(free_after));
        ASSERT_TRUE(mounts.UnmountAll());

        std::vector<std::string> fsck = fs_case.fsck;
        fsck.push_back(image.string());
        EXPECT_TRUE(RunQuietly(fsck)) << "not clean by " << fsck[0];

        const std::size_t left = CountOccurrences(image, kMarker);
        std::size_t in_journal = 0;
        if (!fs_case.journal_dump.empty()) {
            std::vector<std::string> dump = fs_case.journal_dump;
            const fs::path journal = mounts.dir() / "journal";
            dump.back() += journal.string();
            dump.push_back(image.string());
            ASSERT_TRUE(RunQuietly(dump));
            in_journal = CountOccurrences(journal, kMarker);
        }
        // Ordered-mode journals hold metadata only: 0 is expected there too.
        std::printf("[   NOTE   ] %s: %zu markers in the journal, %zu outside it\n", fs_case.name,
                    in_journal, left - in_journal);
        EXPECT_EQ(left - in_journal, 0u);
        mounted_cases.Tested();
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

TEST(FreeSpaceFill, StoppedMidwayGivesTheSpaceBackAtOnce) {
    ScratchMounts mounts;
    std::string why_not;
    fs::path image;
    const fs::path mounted = Mount(mounts, kFileSystems[0], image, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);
    const std::vector<std::string> names_before = SortedNames(mounted);

    std::atomic<bool> stop{false};
    std::uint64_t done_at_stop = 0;
    FreeSpaceFillOptions options;
    options.stop = &stop;
    options.progress = [&](std::uint64_t done, std::uint64_t total, double rate) {
        EXPECT_LE(done, total);
        EXPECT_GT(rate, 0);
        done_at_stop = done;
        stop = true;
    };
    const FreeSpaceOutcome outcome = Fill(mounts, mounted, PosixFileServices(), options);

    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.reached_full);
    EXPECT_GT(done_at_stop, 0u);
    EXPECT_LT(done_at_stop, free_before / 2) << "stopped only when the fill was nearly done";
    EXPECT_EQ(outcome.free_after, free_before);
    EXPECT_EQ(SortedNames(mounted), names_before);
}

// Only a file system without range writeback makes the fill go on: a device
// error on the way ends it, naming the call that met it, and the fill files
// are gone with their space.
TEST(FreeSpaceFill, ADeviceErrorOnTheWayEndsItWithNothingLeft) {
    ScratchMounts mounts;
    std::string why_not;
    fs::path image;
    const fs::path mounted = Mount(mounts, kFileSystems[0], image, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);
    const struct {
        const char* operation;
        int nth;
        bool no_range_writeback;
        const char* call;
    } cases[] = {
        {"StartWriteback", 2, false, "sync_file_range"},
        {"WaitWriteback", 2, false, "sync_file_range"},
        {"DataSync", 1, false, "fdatasync"},
        {"DataSync", 2, true, "fdatasync"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.nth));
        ScriptedFiles files;
        files.writeback_unsupported = c.no_range_writeback;
        files.FailAt(c.operation, c.nth, EIO);
        try {
            Fill(mounts, mounted, files);
            ADD_FAILURE() << "the fill went on past the error";
        } catch (const FileError& error) {
            EXPECT_EQ(error.system_error(), EIO);
            EXPECT_EQ(error.operation(), c.call);
        }
        EXPECT_EQ(testing::FreeBytesOnceBackTo(mounted, free_before), free_before);
        EXPECT_EQ(SortedNames(mounted), std::vector<std::string>{"lost+found"});
    }
}

// A file size limit (here the process's own) is met long before the disk is
// full: the fill goes on in further files, all of them gone at the end.
TEST(FreeSpaceFill, GoesOnInFurtherFilesAtAFileSizeLimit) {
    ScratchMounts mounts;
    std::string why_not;
    fs::path image;
    const fs::path mounted = Mount(mounts, kFileSystems[0], image, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Without this the limit ends the process instead of failing the write.
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit { 16 << 20, 16 << 20 };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            const FreeSpaceOutcome outcome = Fill(mounts, mounted);
            ::_exit(outcome.reached_full ? static_cast<int>(outcome.fill_files) : 200);
        } catch (...) {
            ::_exit(201);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // About 55 MiB free in files of 16 MiB.
    EXPECT_GE(WEXITSTATUS(status), 3);
    EXPECT_LT(WEXITSTATUS(status), 200);
    EXPECT_EQ(FreeBytes(mounted), free_before);
    EXPECT_EQ(SortedNames(mounted), std::vector<std::string>{"lost+found"});
}

TEST(FreeSpaceFill, ATrialWithALimitStopsThereAndMeasuresTheRate) {
    ScratchMounts mounts;
    std::string why_not;
    fs::path image;
    const fs::path mounted = Mount(mounts, kFileSystems[0], image, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    FreeSpaceFillOptions options;
    options.limit = 8 << 20;
    const FreeSpaceOutcome outcome = Fill(mounts, mounted, PosixFileServices(), options);
    EXPECT_FALSE(outcome.reached_full);
    EXPECT_EQ(outcome.time_full.count(), 0);
    EXPECT_GE(outcome.bytes_overwritten, options.limit);
    EXPECT_LT(outcome.bytes_overwritten, options.limit + (2 << 20));
    EXPECT_GT(outcome.bytes_per_second, 0);
    EXPECT_EQ(outcome.before.file_system, "ext4");
    EXPECT_TRUE(outcome.before.journal);
}

// The fill and the journal's pass side by side: the pass goes round the
// ring while the fill holds the free space (xfs reserves blocks for each of
// its records, so its rounds wait for the space to come back), and nothing of
// either is left on the file system.
TEST(FreeSpaceWipe, FillsAndGoesRoundTheJournalSideBySide) {
    MountedCases mounted_cases;
    for (const FileSystem* fs_case : {&kFileSystems[0], &Named("xfs")}) {
        SCOPED_TRACE(fs_case->name);
        ScratchMounts mounts;
        std::string why_not;
        fs::path image;
        const fs::path mounted = Mount(mounts, *fs_case, image, why_not);
        if (mounted.empty()) {
            mounted_cases.Skip(fs_case->name, why_not);
            continue;
        }
        const std::uint64_t free_before = FreeBytes(mounted);
        const std::vector<std::string> names_before = SortedNames(mounted);

        const FreeSpaceWipeOutcome outcome = Wipe(mounts, mounted);
        EXPECT_TRUE(outcome.fill.reached_full);
        EXPECT_EQ(outcome.fill.before.free_bytes, free_before) << "the pass's files were counted";
        EXPECT_FALSE(outcome.journal_error.has_value()) << outcome.journal_error->what();
        ASSERT_TRUE(outcome.journal_pass.has_value());
        EXPECT_FALSE(outcome.journal_pass->stopped);
        EXPECT_GT(outcome.journal_pass->commits, 1u);
        EXPECT_GE(outcome.journal_pass->bytes_written, outcome.journal_pass->survey.size_bytes);
        EXPECT_EQ(testing::FreeBytesOnceBackTo(mounted, free_before), free_before);
        EXPECT_EQ(SortedNames(mounted), names_before);
        ASSERT_TRUE(mounts.UnmountAll());
        std::vector<std::string> fsck = fs_case->fsck;
        fsck.push_back(image.string());
        EXPECT_TRUE(RunQuietly(fsck)) << "not clean by " << fsck[0];
        mounted_cases.Tested();
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

// A failure of the fill ends the pass beside it too, with its files gone.
TEST(FreeSpaceWipe, AFillThatFailsEndsThePassWithNothingLeft) {
    ScratchMounts mounts;
    std::string why_not;
    fs::path image;
    const fs::path mounted = Mount(mounts, kFileSystems[0], image, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);
    ScriptedFiles files;
    files.FailAt("WaitWriteback", 2, EIO);
    EXPECT_THROW(Wipe(mounts, mounted, files), FileError);
    EXPECT_EQ(testing::FreeBytesOnceBackTo(mounted, free_before), free_before);
    EXPECT_EQ(SortedNames(mounted), std::vector<std::string>{"lost+found"});
}

// Filling a file system in memory would take the memory the programs run in.
TEST(FreeSpaceFill, RefusesAFileSystemInMemoryWithoutWriting) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = mounts.MountTmpfs("memory", why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);
    const FreeSpaceOutcome outcome = Fill(mounts, mounted);
    EXPECT_TRUE(outcome.refused);
    EXPECT_TRUE(outcome.before.memory);
    EXPECT_FALSE(outcome.before.network);
    EXPECT_EQ(outcome.bytes_overwritten, 0u);
    EXPECT_EQ(FreeBytes(mounted), free_before);
}

}  // namespace
}  // namespace tarnex
