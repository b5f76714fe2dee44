// Finds what an overwrite in place cannot reach on the storage that holds a
// file: copies kept by the file system, the device or other names, which
// survive the secure delete. Only looks; never writes anything.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnex {

// The kinds, most serious first; this order is the order findings are shown
// in. First the storage that certainly keeps a whole copy of the old
// contents (copy-on-write, a union's lower layer, blocks shared with another
// file), then storage whose copies are out of sight (network), then partial
// or possible copies (journal, swap, flash cells), and last what concerns
// the file's other names and holders rather than its data on the disk.
enum class FindingKind {
    kCopyOnWrite,
    kOverlay,
    kSharedExtents,
    kNetwork,
    kJournal,
    kMemory,
    kSolidState,
    kHardLink,
    kOpenElsewhere,
    kAttributes,
};

struct Finding {
    FindingKind kind;
    // One plain sentence for the user.
    std::string sentence;

    bool operator==(const Finding&) const = default;
};

// The kind's name on the command line: "copy-on-write", "shared-extents", ...
std::string_view FindingKindName(FindingKind kind);

struct StorageCheckOptions {
    // Where the block devices' tree is read from; tests give a fake tree.
    std::filesystem::path sysfs_root = "/sys";
};

// What the overwrite cannot reach for the file open on `fd`, most serious
// first. Any descriptor of the file will do, O_PATH included; the checks that
// need a readable descriptor open their own, read-only, and close it. That
// descriptor is also how another program's open is seen, so descriptors the
// caller holds on the file other than O_PATH ones count as another program's.
// A check that cannot be made (no permission, no sysfs, an old kernel) adds
// nothing; this never fails.
std::vector<Finding> CheckStorage(int fd, const StorageCheckOptions& options = {});

// A file that cannot be examined; what() is the reason.
class StorageCheckError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The same for the file at `path`, looked at as the delete looks at it: the
// last name is opened relative to its directory without following a link, and
// must be a regular file. Throws StorageCheckError when it cannot be.
std::vector<Finding> CheckStorage(const std::filesystem::path& path,
                                  const StorageCheckOptions& options = {});

// The names of the non-rotational disks under the block device `device`,
// following partitions, device mapper and md to the disks under them, and a
// loop device to the device of its backing file.
std::vector<std::string> SolidStateDisks(dev_t device,
                                         const std::filesystem::path& sysfs_root = "/sys");

// The findings' sentences, most serious first (ties keep their order).
std::vector<std::string> FindingLines(std::vector<Finding> findings);

// The command-line check: for each path prints "PATH: ok" or one line
// "PATH: KIND: SENTENCE" per finding on `out`, and the reason for a path that
// cannot be examined on `err`. Returns the exit code: 0 when nothing was
// found, 1 when a finding was printed, 2 when a path could not be examined
// (or none was given).
int RunStorageCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
                    const StorageCheckOptions& options = {});

// The option that runs RunStorageCheck, and what the program's help says of it.
inline constexpr std::string_view kStorageCheckOption = "--check";
inline constexpr std::string_view kStorageCheckDescription =
    "Say for each file what a secure delete could not reach, and exit "
    "(0: nothing found, 1: something found, 2: a file could not be examined).";

}  // namespace tarnex
