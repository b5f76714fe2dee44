// What a record of a delete says of where the file was: the block device
// under its file system, as sysfs describes it, and the mount.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tarnex {

struct DeviceFacts {
    std::string node;    // "/dev/sda1"; empty when the file system has no device
    std::string model;   // the disk's, from sysfs; empty when it does not say
    std::string serial;  // likewise
    std::optional<bool> rotational;
};

struct FileSystemFacts {
    std::string type;   // "ext4", "fuse.sshfs"
    std::string mount;  // where it is mounted
    std::string source;
};

struct StorageFacts {
    DeviceFacts device;
    FileSystemFacts filesystem;
};

// The facts for the file open on `fd` (O_PATH will do). What cannot be found
// stays empty; this never fails.
StorageFacts StorageFactsOf(int fd, const std::filesystem::path& sysfs_root = "/sys",
                            const std::filesystem::path& dev_root = "/dev");

// The same for the file at `path`, not followed if it is a link.
StorageFacts StorageFactsOf(const std::filesystem::path& path,
                            const std::filesystem::path& sysfs_root = "/sys",
                            const std::filesystem::path& dev_root = "/dev");

// The facts of the disk that holds the block device `device`: a partition's
// model and serial are its disk's.
DeviceFacts DeviceFactsOf(dev_t device, const std::filesystem::path& sysfs_root = "/sys",
                          const std::filesystem::path& dev_root = "/dev");

}  // namespace tarnex
