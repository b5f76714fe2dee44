// Where a file's data lie on the device that holds it, as its file system
// reports it, and which block device that is.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarnex {

struct Extent {
    std::uint64_t logical = 0;   // offset in the file
    std::uint64_t physical = 0;  // offset on the file system's device
    std::uint64_t length = 0;
    std::uint32_t flags = 0;  // FIEMAP_EXTENT_*

    std::uint64_t logical_end() const { return logical + length; }
    bool operator==(const Extent&) const = default;
};

// Calls `visit` with the file's extents in file order until it returns
// false. `sync` writes the file's dirty pages back first, so that delayed
// allocations have their place. Returns 0 or the errno value.
int VisitExtents(int fd, bool sync, const std::function<bool(const Extent&)>& visit);

// The file's extents in file order. The file's dirty pages are written back
// first, so that delayed allocations have their place, unless `sync` is
// false. Returns 0 or the errno value (EOPNOTSUPP where the file system
// keeps no block map).
int ReadBlockMap(int fd, std::vector<Extent>& extents, bool sync = true);

// The node in `dev_root` of the block device `device`, found through
// `sysfs_root`/dev/block/MAJ:MIN; nothing for an anonymous device (btrfs,
// overlay, network file systems) or when the node is not that device.
std::optional<std::filesystem::path> BlockDeviceNode(
    dev_t device, const std::filesystem::path& sysfs_root = "/sys",
    const std::filesystem::path& dev_root = "/dev");

}  // namespace tarnex
