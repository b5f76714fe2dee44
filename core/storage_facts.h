// What a record of a delete says of where the file was: the block device
// under its file system, as sysfs describes it, and the mount.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/device_identity.h"
#include "core/file_services.h"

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

// What the storage check asks of the block device `device` beyond what a
// record keeps: the solid-state disks at the bottom of its stack, the image
// file under a loop device, and for ext3 and ext4 the options the driver
// runs the file system with (which include those set in the superblock as
// defaults). `mount_source` names the device node where sysfs has none.
struct DeviceStack {
    std::vector<std::string> solid_state;
    std::optional<std::string> backing_file;
    std::string ext4_options;
};

DeviceStack DeviceStackOf(dev_t device, const std::string& mount_source,
                          const std::filesystem::path& sysfs_root = "/sys",
                          const std::filesystem::path& proc_root = "/proc");

// The one cache of device facts of a run (a delete list, a check of many
// files): the facts are the same for every file of one mount and device, so
// the mount table and sysfs are read once for each, not once a file. May be
// used by several threads at once; what it hands out by reference stays
// until it goes.
class StorageFactsCache {
  public:
    explicit StorageFactsCache(std::filesystem::path sysfs_root = "/sys",
                               std::filesystem::path dev_root = "/dev",
                               std::filesystem::path proc_root = "/proc");

    StorageFacts Of(int fd);
    // The same for a file whose look through `fd` the caller has (its
    // device and mount, which stay those of the descriptor).
    StorageFacts Of(int fd, const FileStatus& status);
    StorageFacts Of(const std::filesystem::path& path);
    const DeviceStack& StackOf(dev_t device, const std::string& mount_source);
    // LoopImageOf(device), the device's place in sysfs looked up once: a
    // device that is no loop device stays none, and a loop device's direct
    // I/O is read each time until it is found off.
    std::optional<LoopImage> LoopImageOf(dev_t device);

  private:
    const DeviceFacts& DeviceOf(dev_t device);

    std::filesystem::path sysfs_root_;
    std::filesystem::path dev_root_;
    std::filesystem::path proc_root_;
    std::mutex mutex_;
    // By mount ID (0 where the kernel gives none) and device number: a
    // bind mount shares its device with another mount, a btrfs subvolume
    // its mount with another device.
    std::map<std::pair<std::uint64_t, dev_t>, StorageFacts> known_;
    std::map<dev_t, DeviceFacts> devices_;
    std::map<dev_t, DeviceStack> stacks_;
    std::map<dev_t, std::optional<LoopDevice>> loops_;
    std::map<dev_t, LoopImage> cached_images_;  // those without direct I/O
};

// The facts of the disk that holds the block device `device`: a partition's
// model and serial are its disk's; where sysfs does not give them, udev's
// database under `udev_root` may.
DeviceFacts DeviceFactsOf(dev_t device, const std::filesystem::path& sysfs_root = "/sys",
                          const std::filesystem::path& dev_root = "/dev",
                          const std::filesystem::path& udev_root = "/run/udev/data");

}  // namespace tarnex
