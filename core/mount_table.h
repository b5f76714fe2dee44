// The kernel's table of this process's mounts, read in one place for every
// part of the core that asks what a file's mount is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarnex {

struct MountEntry {
    std::uint64_t id = 0;
    std::string device;         // "8:1", as st_dev's major:minor
    std::string point;          // where it is mounted
    std::string type;           // "ext4", "fuse.sshfs"
    std::string source;         // "/dev/sda1", "tmpfs"
    std::string super_options;  // the file system's own options
};

// One line of mountinfo; nullopt for a line that is not one. The mount
// point and the source come with mountinfo's \ooo escapes undone.
std::optional<MountEntry> ParseMountInfoLine(const std::string& line);

// Every mount of this process's namespace under `proc_root`, in the
// kernel's order; empty when the table cannot be read.
std::vector<MountEntry> ReadMountList(const std::filesystem::path& proc_root = "/proc");

// The same by mount ID.
std::unordered_map<std::uint64_t, MountEntry> ReadMountTable(
    const std::filesystem::path& proc_root = "/proc");

// The mount that holds the file open on `fd` (O_PATH will do): by its mount
// ID, or where the kernel gives none, by its device number, which a btrfs
// subvolume does not share with its mount.
std::optional<MountEntry> MountOf(int fd, const std::filesystem::path& proc_root = "/proc");

}  // namespace tarnex
