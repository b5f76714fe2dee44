#include "core/block_map.h"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <fstream>

namespace tarnex {

int VisitExtents(int fd, bool sync, const std::function<bool(const Extent&)>& visit) {
    constexpr unsigned kBatch = 256;
    constexpr std::size_t kBytes = sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent);
    // The extents follow the header in one buffer, aligned for both.
    std::vector<std::uint64_t> buffer((kBytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    auto* request = reinterpret_cast<struct fiemap*>(buffer.data());
    std::uint64_t start = 0;
    for (;;) {
        std::fill(buffer.begin(), buffer.end(), 0);
        request->fm_start = start;
        // Shrinks as start grows, so that the range still ends at FIEMAP_MAX_OFFSET.
        request->fm_length = FIEMAP_MAX_OFFSET - start;
        request->fm_flags = sync ? FIEMAP_FLAG_SYNC : 0;
        request->fm_extent_count = kBatch;
        if (::ioctl(fd, FS_IOC_FIEMAP, request) != 0) {
            return errno;
        }
        if (request->fm_mapped_extents == 0) {
            return 0;
        }
        std::uint64_t next = start;
        for (unsigned i = 0; i < request->fm_mapped_extents; ++i) {
            const auto& e = request->fm_extents[i];
            const Extent extent{e.fe_logical, e.fe_physical, e.fe_length, e.fe_flags};
            // A visitor that stops early also yields 0, so callers can't tell it from a complete
            // walk by the result.
            if (!visit(extent) || (e.fe_flags & FIEMAP_EXTENT_LAST)) {
                return 0;
            }
            next = extent.logical_end();
        }
        // Without progress the same request would repeat forever.
        if (next <= start) {
            return 0;
        }
        // If the batch's final extent is at 8192 with length 4096, the next request starts at
        // 12288.
        start = next;
    }
}

int ReadBlockMap(int fd, std::vector<Extent>& extents, bool sync) {
    extents.clear();
    return VisitExtents(fd, sync, [&](const Extent& extent) {
        extents.push_back(extent);
        return true;
    });
}

std::optional<std::filesystem::path> BlockDeviceNode(dev_t device,
                                                     const std::filesystem::path& sysfs_root,
                                                     const std::filesystem::path& dev_root) {
    if (major(device) == 0) {
        return std::nullopt;
    }
    std::ifstream uevent(sysfs_root / "dev" / "block" /
                         (std::to_string(major(device)) + ':' + std::to_string(minor(device))) /
                         "uevent");
    // A uevent file that can't be opened yields no lines, so the result is nullopt.
    for (std::string line; std::getline(uevent, line);) {
        // Size 8 is the bare key with no name after it; ".." could lead out of dev_root.
        if (!line.starts_with("DEVNAME=") || line.size() == 8 ||
            line.find("..") != std::string::npos) {
            continue;
        }
        std::filesystem::path node = dev_root / line.substr(8);
        // The name must still be that device: /dev can be out of step with sysfs.
        struct stat st {};
        if (::stat(node.c_str(), &st) == 0 && S_ISBLK(st.st_mode) && st.st_rdev == device) {
            return node;
        }
    }
    return std::nullopt;
}

}  // namespace tarnex
