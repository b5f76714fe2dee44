// A folder deleted on a real file system, then its raw image read: neither
// the files' contents nor any file's or folder's name may be left, in the
// files' blocks, the directories' own blocks or the inodes. Needs root and
// loop devices, so it skips elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::CountOccurrences;
using testing::MountedCases;
using testing::RunQuietly;
using testing::ScratchMounts;

const std::string kContentMarker = "TARNEX-FOLDER-CONTENT-MARKER";
const std::string kNameMarker = "TXNAMEMARK";

// The output of a program, for the tools that say where a journal lies.
std::string OutputOf(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// How many name markers the file system's journal holds: ext4's journal is
// a file of its own (inode 8), xfs's log a range of the device.
std::size_t NameMarkersInJournal(const std::string& kind, const fs::path& image,
                                 const fs::path& scratch) {
    if (kind == "ext4") {
        const fs::path journal = scratch / "journal.bin";
        if (!RunQuietly({"debugfs", "-R", "dump <8> " + journal.string(), image.string()}))
            return 0;
        return CountOccurrences(journal, kNameMarker);
    }
    unsigned long long start = 0, blocks = 0, block_size = 0;
    const std::string where = OutputOf("xfs_db -r -c 'sb 0' -c 'p logstart logblocks blocksize' " +
                                       image.string() + " 2>/dev/null");
    if (std::sscanf(where.c_str(), "logstart = %llu logblocks = %llu blocksize = %llu", &start,
                    &blocks, &block_size) != 3)
        return 0;
    const std::string byte = OutputOf("xfs_db -r -c 'convert fsb " + std::to_string(start) +
                                      " byte' " + image.string() + " 2>/dev/null");
    unsigned long long offset = 0;
    if (std::sscanf(byte.c_str(), "%llx", &offset) != 1 &&
        std::sscanf(byte.c_str(), "%*[^(](%llu)", &offset) != 1)
        return 0;
    return CountOccurrences(image, kNameMarker, offset, blocks * block_size);
}

// Three levels of folders, each name a marker, files in every folder with
// a marker for a name and markers for contents.
void MakeMarkedTree(const fs::path& top) {
    int n = 0;
    auto file = [&](const fs::path& dir, std::size_t lines) {
        std::ofstream out(dir / (kNameMarker + "-file-" + std::to_string(++n) + ".txt"),
                          std::ios::binary);
        for (std::size_t i = 0; i < lines; ++i)
            out << kContentMarker << '\n';
    };
    for (int a = 0; a < 3; ++a) {
        const fs::path level1 = top / (kNameMarker + "-level1-" + std::to_string(a));
        for (int b = 0; b < 3; ++b) {
            const fs::path level2 = level1 / (kNameMarker + "-level2-" + std::to_string(b));
            const fs::path level3 = level2 / (kNameMarker + "-level3-deepest");
            fs::create_directories(level3);
            file(level2, 100);
            file(level3, 3000);
        }
        file(level1, 10);
    }
    file(top, 1);
}

struct Case {
    const char* name;
    std::vector<std::string> mkfs;
    std::uintmax_t image_mib;
};

TEST(FolderDiskImage, NoContentAndNoNameOfTheTreeIsLeftOnTheRawImage) {
    const Case cases[] = {
        {"ext4", {"mkfs.ext4", "-q", "-F"}, 64},
        {"xfs", {"mkfs.xfs", "-q", "-f"}, 320},
    };
    MountedCases mounted_cases;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchMounts mounts;
        std::string why;
        const fs::path mounted = mounts.MountImage(c.name, c.image_mib, c.mkfs, "", why);
        if (mounted.empty()) {
            mounted_cases.Skip(c.name, why);
            continue;
        }
        const fs::path top = mounted / (kNameMarker + "-top-folder");
        MakeMarkedTree(top);
        // Everything is on the device, journal checkpointed, before the delete.
        ASSERT_TRUE(RunQuietly({"sync", "-f", mounted.string()}));
        PlanOptions options;
        const FolderPlan plan = PlanFolderDelete(top.string(), options, PosixFileServices());
        ASSERT_FALSE(plan.refused());
        ASSERT_EQ(plan.files, 3u * (3 * 2 + 1) + 1);
        ASSERT_EQ(plan.folders, 1u + 3 + 9 + 9);
        FillGenerator generator;
        const FolderOutcome outcome = DeleteFolder(plan, generator, PosixFileServices());
        ASSERT_TRUE(outcome.completed) << (outcome.failure ? outcome.failure->what() : "");
        ASSERT_TRUE(mounts.UnmountAll());

        const fs::path image = mounts.dir() / (std::string(c.name) + ".img");
        EXPECT_EQ(CountOccurrences(image, kContentMarker), 0u);
        // Both journals log metadata blocks whole (ext4) or by their changed
        // ranges (xfs): the directory blocks as they stood when the tree was
        // made go there, and stay until the journal wraps round over them.
        // What the delete reaches is everything outside the journal.
        const std::size_t names = CountOccurrences(image, kNameMarker);
        const std::size_t in_journal = NameMarkersInJournal(c.name, image, mounts.dir());
        EXPECT_EQ(names - in_journal, 0u)
            << names << " name markers, " << in_journal << " of them in the journal";
        std::printf("[   NOTE   ] %s: %zu name markers left, all in the journal\n", c.name,
                    in_journal);
        mounted_cases.Tested();
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

// Inside a folder the file procedure leaves its last directory sync to the
// folder: what a run stopped midway has destroyed must be on the device when
// it returns, as if the machine went off then. The image is copied while
// still mounted, and the copy mounted, its journal replayed, shows what a
// restart would find: of the files done neither a name nor a byte.
TEST(FolderDiskImage, WhatAStoppedRunDestroyedIsOnTheDeviceWhenItReturns) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    const fs::path top = mounted / "top";
    fs::create_directories(top / "folder");
    // Long files (the renames synced before their pass) and short ones (only
    // the directory sync after them) alike.
    constexpr int kFiles = 6;
    auto marker = [](int n) { return kContentMarker + "-" + std::to_string(10 + n); };
    for (int n = 0; n < kFiles; ++n) {
        std::ofstream out(top / "folder" / ("file-" + std::to_string(n)), std::ios::binary);
        for (std::size_t i = 0, lines = n % 2 == 0 ? 80000 : 10; i < lines; ++i)
            out << marker(n) << '\n';
    }
    ASSERT_TRUE(RunQuietly({"sync", "-f", mounted.string()}));
    const FolderPlan plan = PlanFolderDelete(top.string(), PlanOptions{}, PosixFileServices());
    ASSERT_FALSE(plan.refused());
    std::vector<std::string> done;
    FillGenerator generator;
    const FolderOutcome outcome = DeleteFolder(
        plan, generator, PosixFileServices(),
        [&](const FolderProgress& p) {
            if (done.empty() || done.back() != p.current)
                done.push_back(p.current);
        },
        [&] { return done.size() == kFiles - 2; });
    ASSERT_TRUE(outcome.stopped);
    ASSERT_EQ(outcome.files_destroyed, kFiles - 2u);

    const fs::path image = mounts.dir() / "ext4.img";
    const fs::path copy = mounts.dir() / "copy.img";
    fs::copy_file(image, copy);
    const fs::path point = mounts.dir() / "copy";
    fs::create_directories(point);
    ASSERT_TRUE(RunQuietly({"mount", "-o", "loop", copy.string(), point.string()}));
    const std::vector<std::string> left = testing::SortedNames(point / "top" / "folder");
    ASSERT_TRUE(RunQuietly({"umount", point.string()}));
    EXPECT_EQ(left.size(), 2u);
    for (int n = 0; n < kFiles; ++n) {
        const std::string name = "file-" + std::to_string(n);
        const bool destroyed = std::find(left.begin(), left.end(), name) == left.end();
        SCOPED_TRACE(name);
        EXPECT_EQ(CountOccurrences(copy, marker(n)) == 0, destroyed);
    }
}

}  // namespace
}  // namespace tarnex
