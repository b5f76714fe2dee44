#include "core/storage_facts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <fstream>

#include "core/block_map.h"
#include "core/device_identity.h"
#include "core/file_services.h"
#include "core/mount_table.h"
#include "core/posix_calls.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

// SCSI and SATA disks give their serial number only in the unit serial
// number page: four bytes of header, then the number padded with spaces.
std::string SerialFromVpdPage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Also keeps substr(4) from throwing on a page shorter than its header.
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
    fs::path sys = fs::canonical(SysfsBlockPath(device, sysfs_root), error);
    if (error)
        return facts;
    if (fs::exists(sys / "partition", error))
        sys = sys.parent_path();
    facts.model = SysfsAttribute(sys / "device" / "model");
    facts.serial = SysfsAttribute(sys / "device" / "serial");
    if (facts.serial.empty())
        facts.serial = SysfsAttribute(sys / "serial");
    if (facts.serial.empty())
        facts.serial = SerialFromVpdPage(sys / "device" / "vpd_pg80");
    if (facts.model.empty() || facts.serial.empty()) {
        const std::string disk = SysfsAttribute(sys / "dev");
        if (facts.model.empty())
            facts.model = UdevProperty(udev_root, disk, "ID_MODEL");
        if (facts.serial.empty())
            facts.serial = UdevProperty(udev_root, disk, "ID_SERIAL_SHORT");
    }
    facts.rotational = Rotational(sys);
    return facts;
}

namespace {

std::optional<dev_t> DeviceOf(int fd, const FileSystemFacts& filesystem) {
    FileStatus status;
    if (posix::StatusAt(fd, "", AT_SYMLINK_NOFOLLOW, status) != 0) {
        return std::nullopt;
    }
    return BlockDeviceOf(status.device, filesystem.source);
}

}  // namespace

StorageFacts StorageFactsOf(int fd, const fs::path& sysfs_root, const fs::path& dev_root) {
    StorageFacts facts;
    facts.filesystem = MountFacts(fd);
    if (const std::optional<dev_t> device = DeviceOf(fd, facts.filesystem))
        facts.device = DeviceFactsOf(*device, sysfs_root, dev_root);
    return facts;
}

StorageFacts StorageFactsOf(const fs::path& path, const fs::path& sysfs_root,
                            const fs::path& dev_root) {
    UniqueFd file;
    posix::OpenAt(AT_FDCWD, path.c_str(), O_PATH | O_NOFOLLOW, file);
    return file ? StorageFactsOf(file.get(), sysfs_root, dev_root) : StorageFacts{};
}

DeviceStack DeviceStackOf(dev_t device, const std::string& mount_source, const fs::path& sysfs_root,
                          const fs::path& proc_root) {
    DeviceStack stack;
    stack.solid_state = SolidStateDisks(device, sysfs_root);
    std::error_code error;
    fs::path node = fs::canonical(SysfsBlockPath(device, sysfs_root), error);
    if (error) {
        node.clear();
    }
    if (const std::string name = KernelName(node, mount_source); !name.empty()) {
        const fs::path options = proc_root / "fs/ext4" / name / "options";
        if (posix::ReadWholeFile(options.c_str(), stack.ext4_options) != 0) {
            stack.ext4_options.clear();
        }
    }
    if (!node.empty()) {
        if (const auto image = LoopImageAt(node)) {
            stack.backing_file = image->file;
        }
    }
    return stack;
}

StorageFactsCache::StorageFactsCache(fs::path sysfs_root, fs::path dev_root, fs::path proc_root)
    : sysfs_root_(std::move(sysfs_root)),
      dev_root_(std::move(dev_root)),
      proc_root_(std::move(proc_root)) {}

const DeviceFacts& StorageFactsCache::DeviceOf(dev_t device) {
    auto [found, added] = devices_.try_emplace(device);
    if (added) {
        found->second = DeviceFactsOf(device, sysfs_root_, dev_root_);
    }
    return found->second;
}

StorageFacts StorageFactsCache::Of(int fd) {
    FileStatus status;
    if (posix::StatusAt(fd, "", AT_SYMLINK_NOFOLLOW, status) != 0) {
        return StorageFactsOf(fd, sysfs_root_, dev_root_);
    }
    return Of(fd, status);
}

StorageFacts StorageFactsCache::Of(int fd, const FileStatus& status) {
    const auto key = std::pair(status.mount_id, status.device);
    const std::lock_guard lock(mutex_);
    if (const auto found = known_.find(key); found != known_.end()) {
        return found->second;
    }
    StorageFacts facts;
    facts.filesystem = MountFacts(fd);
    if (const std::optional<dev_t> device = BlockDeviceOf(status.device, facts.filesystem.source)) {
        facts.device = DeviceOf(*device);
    }
    return known_.emplace(key, std::move(facts)).first->second;
}

const DeviceStack& StorageFactsCache::StackOf(dev_t device, const std::string& mount_source) {
    const std::lock_guard lock(mutex_);
    auto [found, added] = stacks_.try_emplace(device);
    if (added) {
        found->second = DeviceStackOf(device, mount_source, sysfs_root_, proc_root_);
    }
    return found->second;
}

std::optional<LoopImage> StorageFactsCache::LoopImageOf(dev_t device) {
    if (major(device) == 0) {
        return std::nullopt;
    }
    std::optional<LoopDevice> loop;
    {
        const std::lock_guard lock(mutex_);
        auto [found, added] = loops_.try_emplace(device);
        if (added) {
            found->second = FindLoopDevice(SysfsBlockPath(device, sysfs_root_));
        }
        loop = found->second;
        if (const auto cached = cached_images_.find(device); cached != cached_images_.end()) {
            return cached->second;
        }
    }
    if (!loop) {
        return std::nullopt;
    }
    LoopImage image = ImageOf(*loop);
    // A device found reading its image through the cache is taken as doing
    // so for the rest of the run: the image is then read past the cache,
    // which stays right once it turns to direct I/O. Direct I/O itself is
    // read again each time, since it can be turned off at any moment.
    if (!image.direct_io) {
        const std::lock_guard lock(mutex_);
        cached_images_.try_emplace(device, image);
    }
    return image;
}

StorageFacts StorageFactsCache::Of(const fs::path& path) {
    UniqueFd file;
    posix::OpenAt(AT_FDCWD, path.c_str(), O_PATH | O_NOFOLLOW, file);
    return file ? Of(file.get()) : StorageFacts{};
}

}  // namespace tarnex
