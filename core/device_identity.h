// What a file system and the block devices under it are: its kind from its
// magic number and mount type, the block device it writes to, the disks at
// the bottom of a device stack and whether they are solid-state, and the
// image file under a loop device. Read from statfs, the mount table and
// sysfs; each fact has its one reading here, for the storage check, the
// records of deletes and the verification alike.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/mount_table.h"

namespace tarnex {

// Where a file system keeps the data its files are given.
enum class StorageKind {
    kLocal,        // overwritten in place on a block device of this machine
    kCopyOnWrite,  // written anew elsewhere on it
    kNetwork,      // on another machine
    kUserSpace,    // behind a user-space (FUSE) driver
    kOverlay,      // in the layers of a union
    kMemory,       // in memory (tmpfs, ramfs)
};

struct FileSystemIdentity {
    std::string name;  // "btrfs", "fuse.sshfs"; the mount's type where known
    StorageKind storage = StorageKind::kLocal;
};

// The file system of this statfs magic number, told apart further by the
// mount's type where the mount is known (null: the magic alone).
FileSystemIdentity IdentifyFileSystem(unsigned long magic, const MountEntry* mount);

// Whether the file system of this statfs magic number keeps its data where
// what it reports of its blocks says nothing of the disk: on another
// machine, behind a user-space driver, or in a union's layers.
bool KeepsDataOutOfReach(unsigned long magic);

// The block device's directory in sysfs: `sysfs_root`/dev/block/MAJ:MIN.
std::filesystem::path SysfsBlockPath(dev_t device,
                                     const std::filesystem::path& sysfs_root = "/sys");

// One attribute of sysfs, without the line end and the padding around it;
// empty where it cannot be read.
std::string SysfsAttribute(const std::filesystem::path& path);

// Whether the disk whose sysfs directory is `sysfs_disk` spins, as its
// queue says; nothing where it does not say.
std::optional<bool> Rotational(const std::filesystem::path& sysfs_disk);

// The block device that a file system of files with st_dev `device` writes
// to: `device` itself, or for one that gives its files an anonymous device
// (btrfs), the device node its mount names as source. Nothing where it has none.
std::optional<dev_t> BlockDeviceOf(dev_t device, const std::string& mount_source);

// The same for the file open on `fd`, its mount looked up.
std::optional<dev_t> FileSystemDevice(int fd);

// The kernel's name of a block device ("sda1", "dm-0"): that of its sysfs
// directory `sysfs_node`, or where there is none, of the device node the
// mount names as its source.
std::string KernelName(const std::filesystem::path& sysfs_node, const std::string& mount_source);

// The names of the non-rotational disks under the block device `device`,
// following partitions, device mapper and md to the disks under them, and a
// loop device to the device of its backing file.
std::vector<std::string> SolidStateDisks(dev_t device,
                                         const std::filesystem::path& sysfs_root = "/sys");

// A loop device's image: the file it keeps its blocks in, where the device
// starts in it, and whether the device reads and writes the file past the
// file's page cache or through it.
struct LoopImage {
    std::string file;
    std::uint64_t offset = 0;  // a partition's start on the loop device included
    bool direct_io = false;
    bool operator==(const LoopImage&) const = default;
};

// A loop device as sysfs shows it: its own directory there (a partition's
// parent), and its image file and where the device starts in it, which stay
// as they are while the device is in use.
struct LoopDevice {
    std::filesystem::path node;
    std::string file;
    std::uint64_t offset = 0;  // a partition's start on the loop device included
};

// The loop device whose directory in sysfs is `sysfs_device`, a partition
// of one included; nothing for a device that is not a loop device.
std::optional<LoopDevice> FindLoopDevice(const std::filesystem::path& sysfs_device);

// Its image, with whether it reads it past the cache read now: losetup can
// change that at any time.
LoopImage ImageOf(const LoopDevice& loop);

// The image under the block device `device`, or under the device whose
// directory in sysfs is `sysfs_device`, a partition of a loop device
// included; nothing for a device that is not a loop device.
std::optional<LoopImage> LoopImageOf(dev_t device,
                                     const std::filesystem::path& sysfs_root = "/sys");
std::optional<LoopImage> LoopImageAt(const std::filesystem::path& sysfs_device);

}  // namespace tarnex
