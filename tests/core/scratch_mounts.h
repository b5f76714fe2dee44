// File systems mounted for one test on loop images, tmpfs or overlay, and
// taken down again however the test ends. Needs root; every call that cannot
// be made here says why, so the test can skip with that reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnex::testing {

// Runs a program without a shell, its output discarded; true when it exits 0.
bool RunQuietly(std::vector<std::string> args);

// How often `needle` occurs in the `length` bytes of `image` from `offset`
// (to the end by default), read in pieces: an xfs image is 300 MiB at least.
std::size_t CountOccurrences(const std::filesystem::path& image, const std::string& needle,
                             std::uint64_t offset = 0, std::uint64_t length = UINT64_MAX);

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
    // Mounts a tmpfs; empty path and `why` on failure.
    std::filesystem::path MountTmpfs(const std::string& name, std::string& why);
    // An overlay of `lower` (a directory the test fills first) with an upper
    // layer on a tmpfs; empty path and `why` on failure.
    std::filesystem::path MountOverlay(const std::filesystem::path& lower, std::string& why);

    // Unmounts everything now, newest first.
    void UnmountAll();

  private:
    std::filesystem::path Mount(std::vector<std::string> args, const std::filesystem::path& point,
                                std::string& why);

    std::filesystem::path dir_;
    std::vector<std::filesystem::path> mounted_;
};

}  // namespace tarnex::testing
