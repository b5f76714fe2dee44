// On a loop device attached the default way, a write is complete once the
// image's pages in the host's page cache hold it. What the delete's pass and
// the free-space fill count as on the device must have left that cache for
// the disk under the image by the time they return, however the host's own
// writeout was started beside them. Needs root and loop devices, and an
// image on a disk (in memory no page is ever written out), so it skips
// elsewhere.
#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <linux/magic.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/block_map.h"
#include "core/free_space_fill.h"
#include "core/secure_delete.h"
#include "core/write_back.h"
#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::CountOccurrences;
using testing::PagesNotOnDisk;
using testing::RunQuietly;
using testing::ScratchMounts;

const std::string kMarker = "TARNEX-LOOP-WRITEOUT-MARKER";

// Where the file's data lies in the image: the image holds the file system
// from its start.
std::vector<Extent> ExtentsOf(const fs::path& file) {
    std::vector<Extent> extents;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ReadBlockMap(fd, extents);
        ::close(fd);
    }
    return extents;
}

std::int64_t PagesNotOnDisk(const fs::path& image, const std::vector<Extent>& extents,
                            std::string& why) {
    std::int64_t pages = 0;
    for (const Extent& extent : extents) {
        const std::int64_t these = PagesNotOnDisk(image, extent.physical, extent.length, why);
        if (these < 0)
            return -1;
        pages += these;
    }
    return pages;
}

struct Case {
    const char* name;
    std::uint64_t file_mib;  // the delete's: long enough for steps of its pass
    bool fill;               // the file removed by rm, its blocks then filled
};

TEST(LoopWriteout, WhatTheDeleteAndTheFillCountAsWrittenHasLeftTheHostsCache) {
    const Case kCases[] = {
        {"delete of a file of many steps", 144, false},
        {"free-space fill over a removed file", 24, true},
    };
    for (const Case& test_case : kCases) {
        SCOPED_TRACE(test_case.name);
        ScratchMounts mounts;
        std::string why;
        struct statfs where {};
        if (::statfs(mounts.dir().c_str(), &where) != 0 || where.f_type == TMPFS_MAGIC)
            GTEST_SKIP() << "the images would be in memory, where nothing is written out";
        // Everything of the file system written at mkfs: no background
        // zeroing of its tables dirties the image meanwhile.
        const fs::path mounted = mounts.MountImage(
            "fs", 192, {"mkfs.ext4", "-q", "-F", "-E", "lazy_itable_init=0,lazy_journal_init=0"},
            "", why);
        if (mounted.empty() || !ScratchMounts::SetLoopDirectIo(mounted, false, why))
            GTEST_SKIP() << why;
        const fs::path image = mounts.dir() / "fs.img";
        const fs::path secret = mounted / "secret";
        {
            std::ofstream out(secret, std::ios::binary);
            const std::string line = kMarker + '\n';
            for (std::uint64_t n = 0; n < (test_case.file_mib << 20) / line.size(); ++n)
                out << line;
        }
        ASSERT_TRUE(RunQuietly({"sync", "-f", secret.string()}));
        const std::vector<Extent> extents = ExtentsOf(secret);
        ASSERT_FALSE(extents.empty());

        FillGenerator generator;
        if (test_case.fill) {
            ASSERT_TRUE(RunQuietly({"rm", secret.string()}));
            ASSERT_TRUE(RunQuietly({"sync", "-f", mounted.string()}));
            const FreeSpaceOutcome outcome = FillFreeSpace(mounted, PosixFileServices(), generator,
                                                           mounts.dir() / "state" / "tarnex");
            EXPECT_TRUE(outcome.reached_full);
        } else {
            EXPECT_NO_THROW(SecureDelete(secret, generator, PosixFileServices()));
        }
        const std::int64_t left = PagesNotOnDisk(image, extents, why);
        if (left < 0)
            GTEST_SKIP() << why;
        EXPECT_EQ(left, 0) << "pages of the old data's blocks still only in the host's cache";

        ASSERT_TRUE(mounts.UnmountAll());
        EXPECT_EQ(CountOccurrences(image, kMarker), 0u);
        EXPECT_FALSE(fs::exists(secret));
    }
}

// Only an image kept in the host's cache has anything to write out; one
// read and written past it is left alone, as is a file system on no loop
// device at all.
TEST(LoopWriteout, TheImageIsWrittenBehindOnlyWhereTheLoopDeviceCachesIt) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage("fs", 32, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    const fs::path file = mounted / "file";
    std::ofstream(file) << "data";
    for (const bool direct_io : {false, true}) {
        SCOPED_TRACE(direct_io ? "direct I/O" : "cached");
        if (!ScratchMounts::SetLoopDirectIo(mounted, direct_io, why))
            GTEST_SKIP() << why;
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(ImageWriteBehind(PosixFileServices(), fd).active(), !direct_io);
        ::close(fd);
    }
    const int fd = ::open(mounts.dir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(ImageWriteBehind(PosixFileServices(), fd).active());
    ::close(fd);
}

}  // namespace
}  // namespace tarnex
