// File systems mounted for one test on loop images, tmpfs or overlay, and
// taken down again however the test ends. Needs root; every call that cannot
// be made here says why, so the test can skip with that reason.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnex::testing {

// Runs a program without a shell and waits for it: its exit status, or -1
// when it could not be run or did not exit. What it writes to its standard
// output is kept in `output` when given, with its standard error too when
// `errors_too`; else it is discarded. Standard error not kept goes where the
// test's does.
int RunProgram(std::vector<std::string> args, std::string* output = nullptr,
               bool errors_too = false);

// Runs a program without a shell, its output discarded; true when it exits 0.
bool RunQuietly(std::vector<std::string> args);

// The free blocks of the file system that holds `dir`, the superuser's
// reserve included, once what was freed is committed (btrfs and xfs count
// freed blocks only then). Throws std::runtime_error when it cannot be read.
std::uint64_t FreeBytes(const std::filesystem::path& dir);

// FreeBytes once it is back to `expected`, or as it stands when `bound` has
// passed. xfs frees an unlinked file whose last holder has gone in the
// background, and no sync waits for that: a killed program's file gives its
// space back some time after the program has been reaped. A file still held
// (or left behind) keeps it for good, so the bound is what a leak costs.
std::uint64_t FreeBytesOnceBackTo(const std::filesystem::path& dir, std::uint64_t expected,
                                  std::chrono::seconds bound = std::chrono::seconds(60));

// The image a loop device is attached to, by its sysfs directory (such as
// /sys/block/loop3/loop); empty when it is attached to none.
std::string LoopBackingFile(const std::filesystem::path& loop_dir);

// Waits until the loop device of `loop_dir` has let go of `image` (it may be
// attached to another by then), up to `bound`; true once it has. A detached
// device lets go only when its last user closes it, and udev looks at every
// device that changes: until then the file system that holds the image
// cannot be unmounted.
bool AwaitLoopReleased(const std::filesystem::path& loop_dir, const std::string& image,
                       std::chrono::seconds bound = std::chrono::seconds(30));

// The names in `dir`, sorted.
std::vector<std::string> SortedNames(const std::filesystem::path& dir);

// How often `needle` occurs in the `length` bytes of `image` from `offset`
// (to the end by default), read in pieces: an xfs image is 300 MiB at least.
std::size_t CountOccurrences(const std::filesystem::path& image, const std::string& needle,
                             std::uint64_t offset = 0, std::uint64_t length = UINT64_MAX);

// How many pages of [offset, offset + length) of `file` the host's page
// cache holds dirty or still under writeback: what a loop device attached
// the default way has taken, but the disk under its image has not. -1 with
// `why` where the kernel cannot tell (cachestat came with Linux 6.5).
std::int64_t PagesNotOnDisk(const std::filesystem::path& file, std::uint64_t offset,
                            std::uint64_t length, std::string& why);

// The cases of a table of file systems, as far as they can be mounted here:
// each that cannot is skipped with its reason printed, and the test skips as
// a whole only when none could.
class MountedCases {
  public:
    // Prints that the case `name` is skipped, and why.
    void Skip(const std::string& name, const std::string& why);
    void Tested() { ++tested_; }
    bool None() const { return tested_ == 0; }
    // Why none could be mounted, for the test's skip.
    std::string WhyNone() const;

  private:
    int tested_ = 0;
    std::string why_last_;
};

// A user made for the test and removed with it, for what a user without
// rights may and may not do. Its name is `prefix` (at most 12 characters),
// this process's ID and a count, so that runs side by side, or one that was
// killed and left its user behind, never share one.
class TestUser {
  public:
    explicit TestUser(const std::string& prefix);
    ~TestUser();
    TestUser(const TestUser&) = delete;
    TestUser& operator=(const TestUser&) = delete;
    // False where the test does not run as root or useradd failed.
    bool made() const { return made_; }
    // Why there is no user, for the test's skip.
    const std::string& why_not() const { return why_not_; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::string why_not_;
    bool made_ = false;
};

class ScratchMounts {
  public:
    ScratchMounts();
    ~ScratchMounts();
    ScratchMounts(const ScratchMounts&) = delete;
    ScratchMounts& operator=(const ScratchMounts&) = delete;

    // A temporary directory that holds images and mount points.
    const std::filesystem::path& dir() const { return dir_; }

    // Makes an image of `size_mib` with `mkfs` (the image's path is added last)
    // and mounts it on a loop device with the given options ("" for none).
    // Returns the mount point, or an empty path with `why` set.
    std::filesystem::path MountImage(const std::string& name, std::uintmax_t size_mib,
                                     std::vector<std::string> mkfs, const std::string& options,
                                     std::string& why);
    // The same with the image made in `image_dir` (on another mount, say).
    std::filesystem::path MountImageIn(const std::filesystem::path& image_dir,
                                       const std::string& name, std::uintmax_t size_mib,
                                       std::vector<std::string> mkfs, const std::string& options,
                                       std::string& why);
    // Has the loop device under the mount `point` read and write its image
    // past the image's page cache (`on`) or through it, as losetup attaches
    // it by default. False with `why` when the kernel would not.
    static bool SetLoopDirectIo(const std::filesystem::path& point, bool on, std::string& why);
    // Mounts a tmpfs; empty path and `why` on failure.
    std::filesystem::path MountTmpfs(const std::string& name, std::string& why);
    // Mounts `source` (a directory, or a single file) again at `name` under
    // dir(), a bind mount of the same file system; `name` is made as an empty
    // directory or file first. Empty path and `why` on failure.
    std::filesystem::path MountBind(const std::filesystem::path& source, const std::string& name,
                                    std::string& why);
    // An overlay of `lower` (a directory the test fills first) with an upper
    // layer on a tmpfs; empty path and `why` on failure.
    std::filesystem::path MountOverlay(const std::filesystem::path& lower, std::string& why);

    // Unmounts everything now, newest first. False when a file system was
    // still in use (a descriptor left open on it, say): what the image holds
    // is then not yet final. It is detached all the same, and umount's reason
    // printed, so that no mount or loop device outlives the test.
    [[nodiscard]] bool UnmountAll();

  private:
    std::filesystem::path Mount(std::vector<std::string> args, const std::filesystem::path& point,
                                std::string& why);

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> mounted_;
};

}  // namespace tarnex::testing
