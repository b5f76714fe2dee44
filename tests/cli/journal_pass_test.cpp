// The journal pass as a user runs it: the real program deletes a tree of
// marked names and goes round the journal, or the free-space wipe does; then
// no marker is left anywhere on the raw image, nor on a copy taken the moment
// the program ended, and the file system is clean. Needs root and loop devices.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::CountOccurrences;
using testing::FreeBytes;
using testing::MountedCases;
using testing::RunProgram;
using testing::RunQuietly;
using testing::ScratchMounts;
using testing::SortedNames;

struct FileSystem {
    const char* name;
    std::vector<std::string> mkfs;
    std::vector<std::string> fsck;
    const char* mount_options;
};

const FileSystem kFileSystems[] = {
    {"ext4", {"mkfs.ext4", "-q", "-F"}, {"e2fsck", "-fn"}, ""},
    {"ext4 data=journal", {"mkfs.ext4", "-q", "-F"}, {"e2fsck", "-fn"}, "data=journal"},
    {"ext4 128 MiB journal", {"mkfs.ext4", "-q", "-F", "-J", "size=128"}, {"e2fsck", "-fn"}, ""},
    {"xfs", {"mkfs.xfs", "-q", "-f"}, {"xfs_repair", "-n", "-f"}, ""},
};

std::string Marker() {
    return "TARNEX-SECRET-NAME-" + std::to_string(::getpid()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000);
}

// Secret-Project/Budget-Plans with 50 files, each name marked, on the disk.
fs::path MakeTree(const fs::path& root, const std::string& marker) {
    const fs::path top = root / (marker + "-Secret-Project");
    const fs::path inner = top / (marker + "-Budget-Plans");
    fs::create_directories(inner);
    for (int i = 0; i < 50; ++i) {
        std::ofstream(inner / (marker + "-client-" + std::to_string(i) + ".txt")) << "figures";
    }
    RunQuietly({"sync", "-f", root.string()});
    return top;
}

void ExpectCleanImage(ScratchMounts& mounts, const FileSystem& fs_case, const std::string& marker) {
    const fs::path image = mounts.dir() / "fs.img";
    ASSERT_TRUE(mounts.UnmountAll());
    EXPECT_EQ(CountOccurrences(image, marker), 0u);
    std::vector<std::string> fsck = fs_case.fsck;
    fsck.push_back(image.string());
    EXPECT_TRUE(RunQuietly(fsck));
}

TEST(JournalPassCommand, CleanJournalLeavesNoNameOfTheDeletedTreeOnTheImage) {
    MountedCases mounted_cases;
    for (const FileSystem& fs_case : kFileSystems) {
        SCOPED_TRACE(fs_case.name);
        ScratchMounts mounts;
        std::string why;
        const fs::path mounted =
            mounts.MountImage("fs", 1024, fs_case.mkfs, fs_case.mount_options, why);
        if (mounted.empty()) {
            mounted_cases.Skip(fs_case.name, why);
            continue;
        }
        mounted_cases.Tested();
        const std::uint64_t free_before = FreeBytes(mounted);
        const std::string marker = Marker();
        const fs::path tree = MakeTree(mounted, marker);

        std::string said;
        const fs::path report = mounts.dir() / "report.jsonl";
        EXPECT_EQ(RunProgram({TARNEX_PROGRAM, "--delete", "-r", "-y", "--clean-journal",
                              "--report=" + report.string(), tree.string()},
                             &said, true),
                  0)
            << said;
        // Durable when the program ends: a copy of the image taken now holds none.
        const fs::path copy = mounts.dir() / "copy.img";
        fs::copy_file(mounts.dir() / "fs.img", copy);
        EXPECT_EQ(CountOccurrences(copy, marker), 0u);
        fs::remove(copy);

        EXPECT_NE(said.find("journal: overwritten; read back"), std::string::npos) << said;
        EXPECT_NE(said.find("none of the 52 deleted names is left"), std::string::npos) << said;
        std::ifstream lines(report);
        std::string line, last;
        // The pass's own line, the last before the report's closing one.
        while (std::getline(lines, line)) {
            if (line.find("\"journal_pass\"") != std::string::npos) {
                last = line;
            }
        }
        EXPECT_NE(last.find("\"journal_pass\":{\"status\":\"overwritten\""), std::string::npos)
            << last;
        EXPECT_EQ(last.find(marker), std::string::npos) << "the names are never written";
        EXPECT_EQ(FreeBytes(mounted), free_before);
        ExpectCleanImage(mounts, fs_case, marker);
    }
    if (mounted_cases.None()) {
        GTEST_SKIP() << mounted_cases.WhyNone();
    }
}

TEST(JournalPassCommand, TheFreeSpaceWipeGoesRoundTheJournalAfterTheFill) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage("fs", 256, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (mounted.empty()) {
        GTEST_SKIP() << why;
    }
    const std::string marker = Marker();
    std::string said;
    // Deleted without the pass: the delete offers it, and the names stay in the journal.
    ASSERT_EQ(RunProgram({TARNEX_PROGRAM, "--delete", "-r", "-y", "-v",
                          MakeTree(mounted, marker).string()},
                         &said, true),
              0)
        << said;
    EXPECT_NE(said.find("--wipe-free-space '" + mounted.string() + "'"), std::string::npos) << said;
    RunQuietly({"sync", "-f", mounted.string()});
    ASSERT_GT(CountOccurrences(mounts.dir() / "fs.img", marker), 0u) << "the test has no teeth";

    said.clear();
    EXPECT_EQ(
        RunProgram({TARNEX_PROGRAM, "--wipe-free-space", "--yes", "--report=-", mounted.string()},
                   &said, true),
        0)
        << said;
    EXPECT_NE(said.find("\"journal_pass\":{\"status\":\"overwritten\""), std::string::npos) << said;
    EXPECT_NE(said.find("journal: overwritten; read back"), std::string::npos) << said;
    const FileSystem ext4{"ext4", {}, {"e2fsck", "-fn"}, ""};
    ExpectCleanImage(mounts, ext4, marker);
}

TEST(JournalPassCommand, AsAUserSaysWhatWasWrittenAndThatItWasNotReadBack) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage("fs", 256, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (mounted.empty()) {
        GTEST_SKIP() << why;
    }
    const std::string user = "tarnex-jp-" + std::to_string(::getpid());
    if (!RunQuietly({"useradd", "--system", "--no-create-home", user})) {
        GTEST_SKIP() << "cannot add a user for the test";
    }
    const fs::path dir = mounted / "mine";
    fs::create_directory(dir);
    const std::string marker = Marker();
    const fs::path tree = MakeTree(dir, marker);
    EXPECT_TRUE(RunQuietly({"chown", "-R", user, dir.string()}));
    // The user runs a copy of the program and its worker: the build tree
    // may be in a private directory.
    const fs::path bin = mounts.dir() / "bin";
    fs::create_directory(bin);
    fs::copy_file(TARNEX_PROGRAM, bin / "tarnex");
    fs::copy_file(TARNEX_WORKER, bin / fs::path(TARNEX_WORKER).filename());
    fs::permissions(mounts.dir(), fs::perms::others_exec, fs::perm_options::add);

    std::string said;
    const int code = RunProgram({"runuser", "-u", user, "--", (bin / "tarnex").string(), "--delete",
                                 "-r", "-y", "--clean-journal", tree.string()},
                                &said, true);
    RunQuietly({"userdel", user});
    EXPECT_EQ(code, 0) << said;
    EXPECT_NE(said.find("estimated: only root can read its size"), std::string::npos) << said;
    EXPECT_NE(said.find("journal: not read back; reading it from the device takes root."),
              std::string::npos)
        << said;
    EXPECT_EQ(SortedNames(dir), std::vector<std::string>{});
    const FileSystem ext4{"ext4", {}, {"e2fsck", "-fn"}, ""};
    ExpectCleanImage(mounts, ext4, marker);
}

}  // namespace
}  // namespace tarnex
