// Looks at the raw device after a delete: what the overwrite leaves of the old
// contents on it, not just in the file system's view. Needs root and loop
// devices, so it skips elsewhere.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/secure_delete.h"

extern char** environ;

namespace tarnex {
namespace {

namespace fs = std::filesystem;

const std::string kMarker = "TARNEX-OLD-CONTENT-MARKER";

bool RunQuietly(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Read in pieces: an xfs image is 300 MiB at least.
std::size_t CountOccurrences(const fs::path& image, const std::string& needle) {
    std::ifstream in(image, std::ios::binary);
    std::string carry;
    std::vector<char> piece(16 << 20);
    std::size_t count = 0;
    while (in.read(piece.data(), static_cast<std::streamsize>(piece.size())) || in.gcount() > 0) {
        std::string data = carry + std::string(piece.data(), static_cast<std::size_t>(in.gcount()));
        for (auto at = data.find(needle); at != std::string::npos; at = data.find(needle, at + 1))
            ++count;
        // A match across the seam is counted once: the carry is shorter than the needle.
        carry = data.substr(data.size() - std::min(data.size(), needle.size() - 1));
    }
    return count;
}

struct FileSystem {
    const char* name;
    std::vector<std::string> mkfs;  // the image's path is appended
    const char* mount_options;
    std::uintmax_t image_mib;
    // Left on the raw image after a successful delete: 0, or more than 0
    // where the file system keeps old contents out of the overwrite's reach.
    bool keeps_old_contents;
    const char* why;
};

// A file system on a loop-mounted image file, unmounted and removed at the end.
class LoopImage {
  public:
    explicit LoopImage(const FileSystem& fs) {
        char templ[] = "/tmp/tarnex-image-XXXXXX";
        if (::mkdtemp(templ) == nullptr) {
            reason_ = std::string("mkdtemp: ") + std::strerror(errno);
            return;
        }
        dir_ = templ;
        image_ = dir_ / "fs.img";
        mount_point_ = dir_ / "mnt";
        fs::create_directory(mount_point_);
        std::ofstream(image_).close();
        fs::resize_file(image_, fs.image_mib << 20);
        std::vector<std::string> mkfs = fs.mkfs;
        mkfs.push_back(image_.string());
        if (!RunQuietly(mkfs)) {
            reason_ = "cannot make " + std::string(fs.name) + " (" + mkfs[0] + ")";
        } else if (!RunQuietly({"mount", "-o", std::string("loop,") + fs.mount_options,
                                image_.string(), mount_point_.string()})) {
            reason_ = "cannot loop-mount " + std::string(fs.name) + " here";
        } else {
            mounted_ = true;
        }
    }
    ~LoopImage() {
        Unmount();
        if (!dir_.empty())
            fs::remove_all(dir_);
    }
    bool Unmount() {
        if (mounted_ && RunQuietly({"umount", mount_point_.string()}))
            mounted_ = false;
        return !mounted_;
    }

    bool mounted() const { return mounted_; }
    const std::string& reason() const { return reason_; }
    const fs::path& image() const { return image_; }
    const fs::path& mount_point() const { return mount_point_; }

  private:
    fs::path dir_, image_, mount_point_;
    bool mounted_ = false;
    std::string reason_;
};

std::string DeleteAndReport(const fs::path& path) {
    try {
        SecureDelete(path);
        return "";
    } catch (const FileError& e) {
        return e.what();
    }
}

const FileSystem kFileSystems[] = {
    {"ext4", {"mkfs.ext4", "-q", "-F"}, "defaults", 64, false, ""},
    {"ext4 data=journal",
     {"mkfs.ext4", "-q", "-F"},
     "data=journal",
     64,
     true,
     "with data journalling the old contents also went to the journal, which the overwrite "
     "does not reach (README: what Tarnex cannot promise)"},
    {"ext2", {"mkfs.ext2", "-q", "-F"}, "defaults", 64, false, ""},
    {"xfs", {"mkfs.xfs", "-q", "-f"}, "defaults", 320, false, ""},
};

TEST(DiskImage, WhatTheOverwriteLeavesOfTheOldContentsOnTheRawDevice) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a loop device";
    int tested = 0;
    for (const FileSystem& fs_case : kFileSystems) {
        SCOPED_TRACE(fs_case.name);
        LoopImage loop(fs_case);
        if (!loop.mounted()) {
            std::printf("[ SKIPPED  ] %s: %s\n", fs_case.name, loop.reason().c_str());
            continue;
        }
        const fs::path secret = loop.mount_point() / "secret";
        {
            std::ofstream out(secret, std::ios::binary);
            for (int i = 0; i < 20000; ++i)
                out << kMarker << '\n';
        }
        // The old contents are on the device before the delete starts.
        ASSERT_TRUE(RunQuietly({"sync", "-f", secret.string()}));

        const std::string failure = DeleteAndReport(secret);
        ASSERT_TRUE(loop.Unmount());

        EXPECT_EQ(failure, "");
        const std::size_t left = CountOccurrences(loop.image(), kMarker);
        if (fs_case.keeps_old_contents) {
            EXPECT_GT(left, 0u) << "expected: " << fs_case.why;
            std::printf("[   NOTE   ] %s: %zu of 20000 markers left; %s\n", fs_case.name, left,
                        fs_case.why);
        } else {
            EXPECT_EQ(left, 0u);
        }
        ++tested;
    }
    if (tested == 0)
        GTEST_SKIP() << "no file system could be loop-mounted here";
}

TEST(DiskImage, ASparseFileOnAFullDiskIsOverwrittenWithoutFillingItsHoles) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a loop device";
    LoopImage loop(kFileSystems[0]);
    if (!loop.mounted())
        GTEST_SKIP() << loop.reason();
    const fs::path secret = loop.mount_point() / "secret";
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
        const int fd = ::open((loop.mount_point() / "filler").c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
    const bool gone = !fs::exists(loop.mount_point() / "secret");
    ASSERT_TRUE(loop.Unmount());

    EXPECT_EQ(failure, "");
    EXPECT_TRUE(gone);
    EXPECT_EQ(CountOccurrences(loop.image(), kMarker), 0u);
}

}  // namespace
}  // namespace tarnex
