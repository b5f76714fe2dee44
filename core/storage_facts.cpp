#include "core/storage_facts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <fstream>

#include "core/block_map.h"
#include "core/mount_table.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

std::string ReadAttribute(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text;
    std::getline(in, text, '\0');
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// SCSI and SATA disks give their serial number only in the unit serial
// number page: four bytes of header, then the number padded with spaces.
std::string SerialFromVpdPage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (page.size() <= 4)
        return {};
    std::string serial;
    for (char c : page.substr(4)) {
        if (c >= 0x21 && c <= 0x7e)
            serial += c;
    }
    return serial;
}

// What udev found out about a block device ("MAJ:MIN"), from the database
// it keeps of each: disks whose driver names no model or serial in sysfs
// (virtio, some USB bridges) often have them there.
std::string UdevProperty(const fs::path& udev_root, const std::string& numbers,
                         std::string_view key) {
    std::ifstream in(udev_root / ("b" + numbers), std::ios::binary);
    const std::string prefix = "E:" + std::string(key) + "=";
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    }
    return {};
}

FileSystemFacts MountFacts(int fd) {
    const auto mount = MountOf(fd);
    if (!mount) {
        return {};
    }
    return {.type = mount->type, .mount = mount->point, .source = mount->source};
}

}  // namespace

DeviceFacts DeviceFactsOf(dev_t device, const fs::path& sysfs_root, const fs::path& dev_root,
                          const fs::path& udev_root) {
    DeviceFacts facts;
    if (const auto node = BlockDeviceNode(device, sysfs_root, dev_root))
        facts.node = node->string();
    std::error_code error;
    fs::path sys =
        fs::canonical(sysfs_root / "dev" / "block" /
                          (std::to_string(major(device)) + ':' + std::to_string(minor(device))),
                      error);
    if (error)
        return facts;
    if (fs::exists(sys / "partition", error))
        sys = sys.parent_path();
    facts.model = ReadAttribute(sys / "device" / "model");
    facts.serial = ReadAttribute(sys / "device" / "serial");
    if (facts.serial.empty())
        facts.serial = ReadAttribute(sys / "serial");
    if (facts.serial.empty())
        facts.serial = SerialFromVpdPage(sys / "device" / "vpd_pg80");
    if (facts.model.empty() || facts.serial.empty()) {
        const std::string disk = ReadAttribute(sys / "dev");
        if (facts.model.empty())
            facts.model = UdevProperty(udev_root, disk, "ID_MODEL");
        if (facts.serial.empty())
            facts.serial = UdevProperty(udev_root, disk, "ID_SERIAL_SHORT");
    }
    const std::string rotational = ReadAttribute(sys / "queue" / "rotational");
    if (rotational == "0" || rotational == "1")
        facts.rotational = rotational == "1";
    return facts;
}

std::optional<LoopImage> LoopImageAt(const fs::path& sysfs_device) {
    std::error_code error;
    fs::path node = fs::canonical(sysfs_device, error);
    if (error)
        return std::nullopt;
    std::uint64_t start = 0;
    if (fs::exists(node / "partition", error)) {
        // In 512-byte sectors, whatever the device's own sector size.
        start = std::strtoull(ReadAttribute(node / "start").c_str(), nullptr, 10) * 512;
        node = node.parent_path();
    }
    LoopImage image;
    // The name as the kernel gives it, spaces included; only the line ends.
    std::ifstream backing(node / "loop" / "backing_file", std::ios::binary);
    if (!std::getline(backing, image.file) || image.file.empty())
        return std::nullopt;
    image.offset =
        std::strtoull(ReadAttribute(node / "loop" / "offset").c_str(), nullptr, 10) + start;
    image.direct_io = ReadAttribute(node / "loop" / "dio") == "1";
    return image;
}

std::optional<LoopImage> LoopImageOf(dev_t device, const fs::path& sysfs_root) {
    if (major(device) == 0)
        return std::nullopt;
    return LoopImageAt(sysfs_root / "dev" / "block" /
                       (std::to_string(major(device)) + ':' + std::to_string(minor(device))));
}

namespace {

std::optional<dev_t> DeviceOf(int fd, const FileSystemFacts& filesystem) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    if (major(st.st_dev) != 0)
        return st.st_dev;
    // btrfs gives its files an anonymous device; the mount's source is the disk.
    struct stat source {};
    if (filesystem.source.starts_with('/') && ::stat(filesystem.source.c_str(), &source) == 0 &&
        S_ISBLK(source.st_mode)) {
        return source.st_rdev;
    }
    return std::nullopt;
}

}  // namespace

std::optional<dev_t> FileSystemDevice(int fd) {
    return DeviceOf(fd, MountFacts(fd));
}

StorageFacts StorageFactsOf(int fd, const fs::path& sysfs_root, const fs::path& dev_root) {
    StorageFacts facts;
    facts.filesystem = MountFacts(fd);
    if (const std::optional<dev_t> device = DeviceOf(fd, facts.filesystem))
        facts.device = DeviceFactsOf(*device, sysfs_root, dev_root);
    return facts;
}

StorageFacts StorageFactsOf(const fs::path& path, const fs::path& sysfs_root,
                            const fs::path& dev_root) {
    const UniqueFd file(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return file ? StorageFactsOf(file.get(), sysfs_root, dev_root) : StorageFacts{};
}

StorageFactsCache::StorageFactsCache(fs::path sysfs_root, fs::path dev_root)
    : sysfs_root_(std::move(sysfs_root)), dev_root_(std::move(dev_root)) {}

StorageFacts StorageFactsCache::Of(int fd) {
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) != 0) {
        return StorageFactsOf(fd, sysfs_root_, dev_root_);
    }
    const std::uint64_t mount = (sx.stx_mask & STATX_MNT_ID) != 0 ? sx.stx_mnt_id : 0;
    const auto key = std::pair(mount, makedev(sx.stx_dev_major, sx.stx_dev_minor));
    if (const auto found = known_.find(key); found != known_.end()) {
        return found->second;
    }
    return known_.emplace(key, StorageFactsOf(fd, sysfs_root_, dev_root_)).first->second;
}

StorageFacts StorageFactsCache::Of(const fs::path& path) {
    const UniqueFd file(::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    return file ? Of(file.get()) : StorageFacts{};
}

}  // namespace tarnex
