// What a record of a delete says of where the file was: the block device
// under its file system, as sysfs describes it, and the mount.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tarnex {

struct DeviceFacts {
    std::string node;    // "/dev/sda1"; empty when the file system has no device
    std::string model;   // the disk's, from sysfs; empty when it does not say
    std::string serial;  // likewise
    std::optional<bool> rotational;
    bool operator==(const DeviceFacts&) const = default;
};

struct FileSystemFacts {
    std::string type;   // "ext4", "fuse.sshfs"
    std::string mount;  // where it is mounted
    std::string source;
    bool operator==(const FileSystemFacts&) const = default;
};

struct StorageFacts {
    DeviceFacts device;
    FileSystemFacts filesystem;
    bool operator==(const StorageFacts&) const = default;
};

// The facts for the file open on `fd` (O_PATH will do). What cannot be found
// stays empty; this never fails.
StorageFacts StorageFactsOf(int fd, const std::filesystem::path& sysfs_root = "/sys",
                            const std::filesystem::path& dev_root = "/dev");

// The same for the file at `path`, not followed if it is a link.
StorageFacts StorageFactsOf(const std::filesystem::path& path,
                            const std::filesystem::path& sysfs_root = "/sys",
                            const std::filesystem::path& dev_root = "/dev");

// StorageFactsOf for the files of one run: the facts are the same for every
// file of one mount and device, so the mount table and sysfs are read once
// for each, not once a file. Not for use by several threads at once.
class StorageFactsCache {
  public:
    explicit StorageFactsCache(std::filesystem::path sysfs_root = "/sys",
                               std::filesystem::path dev_root = "/dev");

    StorageFacts Of(int fd);
    StorageFacts Of(const std::filesystem::path& path);

  private:
    std::filesystem::path sysfs_root_;
    std::filesystem::path dev_root_;
    // By mount ID (0 where the kernel gives none) and device number: a
    // bind mount shares its device with another mount, a btrfs subvolume
    // its mount with another device.
    std::map<std::pair<std::uint64_t, dev_t>, StorageFacts> known_;
};

// The facts of the disk that holds the block device `device`: a partition's
// model and serial are its disk's; where sysfs does not give them, udev's
// database under `udev_root` may.
DeviceFacts DeviceFactsOf(dev_t device, const std::filesystem::path& sysfs_root = "/sys",
                          const std::filesystem::path& dev_root = "/dev",
                          const std::filesystem::path& udev_root = "/run/udev/data");

}  // namespace tarnex
