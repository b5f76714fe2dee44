#include "core/device_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

#include "core/file_services.h"
#include "core/posix_calls.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

struct KnownFileSystem {
    unsigned long magic;
    const char* name;
    StorageKind storage;
};

// Magic numbers of <linux/magic.h>, and of the file systems built outside the
// kernel tree (ZFS) that keep theirs in their own sources.
constexpr KnownFileSystem kKnownFileSystems[] = {
    {0x9123683E, "btrfs", StorageKind::kCopyOnWrite},
    {0x2FC12FC1, "zfs", StorageKind::kCopyOnWrite},
    {0xF2F52010, "f2fs", StorageKind::kCopyOnWrite},
    {0xCA451A4E, "bcachefs", StorageKind::kCopyOnWrite},
    {0x3434, "nilfs2", StorageKind::kCopyOnWrite},
    {0x6969, "nfs", StorageKind::kNetwork},
    {0x517B, "smbfs", StorageKind::kNetwork},
    {0xFF534D42, "cifs", StorageKind::kNetwork},
    {0xFE534D42, "smb3", StorageKind::kNetwork},
    {0x01021997, "9p", StorageKind::kNetwork},
    {0x00C36400, "ceph", StorageKind::kNetwork},
    {0x5346414F, "afs", StorageKind::kNetwork},
    {0x6B414653, "afs", StorageKind::kNetwork},
    {0x73757245, "coda", StorageKind::kNetwork},
    {0x0BD00BD0, "lustre", StorageKind::kNetwork},
    {0x65735546, "fuse", StorageKind::kUserSpace},
    {0x794C7630, "overlay", StorageKind::kOverlay},
    {0x61756673, "aufs", StorageKind::kOverlay},
    {0x01021994, "tmpfs", StorageKind::kMemory},
    {0x858458F6, "ramfs", StorageKind::kMemory},
};

// FUSE file systems that join directories rather than store data.
constexpr const char* kUserSpaceUnions[] = {"mergerfs", "unionfs", "unionfs-fuse",
                                            "fuse-overlayfs"};

}  // namespace

FileSystemIdentity IdentifyFileSystem(unsigned long magic, const MountEntry* mount) {
    FileSystemIdentity result;
    for (const auto& known : kKnownFileSystems) {
        if (known.magic == magic) {
            result = {known.name, known.storage};
        }
    }
    if (!mount) {
        return result;
    }
    // The mount's type names what the magic cannot tell apart, and the file
    // systems whose magic is not known here.
    const std::string& type = mount->type;
    result.name = type;
    if (type == "fuseblk" || type.starts_with("fuseblk.")) {
        // ntfs-3g and the like: a user-space driver of a local disk.
        result.storage = StorageKind::kLocal;
        return result;
    }
    if (type == "fuse" || type.starts_with("fuse.")) {
        const std::string subtype = type == "fuse" ? std::string() : type.substr(5);
        const bool is_union = std::any_of(std::begin(kUserSpaceUnions), std::end(kUserSpaceUnions),
                                          [&](const char* name) { return subtype == name; });
        result.storage = is_union ? StorageKind::kOverlay : StorageKind::kUserSpace;
        return result;
    }
    for (const auto& known : kKnownFileSystems) {
        if (type == known.name) {
            result.storage = known.storage;
        }
    }
    for (const char* name : {"nfs4", "glusterfs"}) {
        if (type == name) {
            result.storage = StorageKind::kNetwork;
        }
    }
    if (type == "unionfs") {
        result.storage = StorageKind::kOverlay;
    }
    return result;
}

bool KeepsDataOutOfReach(unsigned long magic) {
    const StorageKind storage = IdentifyFileSystem(magic, nullptr).storage;
    return storage == StorageKind::kNetwork || storage == StorageKind::kUserSpace ||
           storage == StorageKind::kOverlay;
}

fs::path SysfsBlockPath(dev_t device, const fs::path& sysfs_root) {
    return sysfs_root / "dev" / "block" /
           (std::to_string(major(device)) + ':' + std::to_string(minor(device)));
}

std::string SysfsAttribute(const fs::path& path) {
    std::string text;
    if (posix::ReadWholeFile(path.c_str(), text) != 0) {
        return {};
    }
    text.erase(std::min(text.find('\0'), text.size()));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::optional<bool> Rotational(const fs::path& sysfs_disk) {
    const std::string rotational = SysfsAttribute(sysfs_disk / "queue" / "rotational");
    if (rotational == "0" || rotational == "1") {
        return rotational == "1";
    }
    return std::nullopt;
}

std::optional<dev_t> BlockDeviceOf(dev_t device, const std::string& mount_source) {
    if (major(device) != 0) {
        return device;
    }
    FileStatus source;
    if (mount_source.starts_with('/') &&
        posix::StatusAt(AT_FDCWD, mount_source.c_str(), 0, source) == 0 && S_ISBLK(source.mode)) {
        return source.special_device;
    }
    return std::nullopt;
}

std::optional<dev_t> FileSystemDevice(int fd) {
    FileStatus status;
    if (posix::StatusAt(fd, "", AT_SYMLINK_NOFOLLOW, status) != 0) {
        return std::nullopt;
    }
    if (major(status.device) != 0) {
        return status.device;
    }
    const std::optional<MountEntry> mount = MountOf(fd);
    return BlockDeviceOf(status.device, mount ? mount->source : std::string());
}

std::string KernelName(const fs::path& node, const std::string& mount_source) {
    if (!node.empty()) {
        return node.filename();
    }
    std::error_code error;
    if (mount_source.starts_with('/')) {
        const fs::path source = fs::canonical(mount_source, error);
        if (!error) {
            return source.filename();
        }
    }
    return {};
}

std::optional<LoopDevice> FindLoopDevice(const fs::path& sysfs_device) {
    std::error_code error;
    LoopDevice loop;
    loop.node = fs::canonical(sysfs_device, error);
    if (error)
        return std::nullopt;
    std::uint64_t start = 0;
    if (fs::exists(loop.node / "partition", error)) {
        // In 512-byte sectors, whatever the device's own sector size.
        start = std::strtoull(SysfsAttribute(loop.node / "start").c_str(), nullptr, 10) * 512;
        loop.node = loop.node.parent_path();
    }
    // The name as the kernel gives it, spaces included; only the line ends.
    std::ifstream backing(loop.node / "loop" / "backing_file", std::ios::binary);
    if (!std::getline(backing, loop.file) || loop.file.empty())
        return std::nullopt;
    loop.offset =
        std::strtoull(SysfsAttribute(loop.node / "loop" / "offset").c_str(), nullptr, 10) + start;
    return loop;
}

LoopImage ImageOf(const LoopDevice& loop) {
    return {.file = loop.file,
            .offset = loop.offset,
            .direct_io = SysfsAttribute(loop.node / "loop" / "dio") == "1"};
}

std::optional<LoopImage> LoopImageAt(const fs::path& sysfs_device) {
    const std::optional<LoopDevice> loop = FindLoopDevice(sysfs_device);
    return loop ? std::optional(ImageOf(*loop)) : std::nullopt;
}

std::optional<LoopImage> LoopImageOf(dev_t device, const fs::path& sysfs_root) {
    if (major(device) == 0)
        return std::nullopt;
    return LoopImageAt(SysfsBlockPath(device, sysfs_root));
}

namespace {

void CollectSolidStateDisks(const fs::path& sysfs_root, dev_t device, int depth,
                            std::set<fs::path>& seen, std::vector<std::string>& disks);

void CollectSolidStateDisksAt(const fs::path& sysfs_root, const fs::path& link, int depth,
                              std::set<fs::path>& seen, std::vector<std::string>& disks) {
    // Stacks of devices are a few levels deep; a loop in a broken tree must
    // not recurse for ever.
    constexpr int kMaxDepth = 16;
    std::error_code error;
    fs::path node = fs::canonical(link, error);
    if (error || depth > kMaxDepth) {
        return;
    }
    if (fs::exists(node / "partition", error)) {
        node = node.parent_path();
    }
    if (!seen.insert(node).second) {
        return;
    }
    if (const auto image = LoopImageAt(node)) {
        FileStatus st;
        if (posix::StatusAt(AT_FDCWD, image->file.c_str(), 0, st) == 0) {
            CollectSolidStateDisks(sysfs_root, st.device, depth + 1, seen, disks);
        }
        return;
    }
    bool has_slaves = false;
    for (fs::directory_iterator it(node / "slaves", error), end; !error && it != end;
         it.increment(error)) {
        has_slaves = true;
        CollectSolidStateDisksAt(sysfs_root, it->path(), depth + 1, seen, disks);
    }
    if (has_slaves) {
        return;
    }
    if (Rotational(node) == false) {
        disks.push_back(node.filename().string());
    }
}

void CollectSolidStateDisks(const fs::path& sysfs_root, dev_t device, int depth,
                            std::set<fs::path>& seen, std::vector<std::string>& disks) {
    CollectSolidStateDisksAt(sysfs_root, SysfsBlockPath(device, sysfs_root), depth, seen, disks);
}

}  // namespace

std::vector<std::string> SolidStateDisks(dev_t device, const fs::path& sysfs_root) {
    std::set<fs::path> seen;
    std::vector<std::string> disks;
    CollectSolidStateDisks(sysfs_root, device, 0, seen, disks);
    return disks;
}

}  // namespace tarnex
