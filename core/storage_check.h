// Finds what an overwrite in place cannot reach on the storage that holds a
// file (copies kept by the file system, the device or other names, which
// survive the secure delete) and what would make the delete fail before it
// starts. Only looks; never writes anything. Returns kinds and facts: the
// words the user reads are the caller's.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/delete_refusals.h"
#include "core/file_services.h"
#include "core/path_list.h"
#include "core/storage_facts.h"

namespace tarnex {

// The kinds, most serious first; this order is the order findings are shown
// in. First what makes the delete fail, then the storage that certainly keeps
// a whole copy of the old contents (copy-on-write, a union's lower layer,
// blocks shared with another file), then storage whose copies are out of
// sight (network), then partial or possible copies (data kept in the file
// system's own records, journal, swap, flash cells), and last what concerns
// the file's other names and holders rather than its data on the disk.
enum class FindingKind {
    kCannotDelete,
    kCopyOnWrite,
    kOverlay,
    kSharedExtents,
    kNetwork,
    kInlineData,
    kJournal,
    kMemory,
    kSolidState,
    kHardLink,
    kOpenElsewhere,
    kAttributes,
};

struct Finding {
    explicit Finding(FindingKind kind = FindingKind::kCannotDelete) : kind(kind) {}

    FindingKind kind;
    // kCopyOnWrite, kOverlay, kNetwork, kInlineData, kJournal, kMemory: the file system's
    // type ("btrfs", "fuse.sshfs", "tmpfs", "ramfs").
    std::string file_system;
    // kNetwork: the file system is a user-space one (FUSE), not a network one.
    bool user_space = false;
    // When the storage is that of an image file under a loop device: the
    // image files, the one holding the file's own file system first.
    std::vector<std::string> images;
    // kSolidState: the disks. kAttributes: the attributes. kHardLink: those of
    // the other names that are in the file's own directory.
    std::vector<std::string> names;
    // kHardLink: how many other names the file has, wherever they are.
    std::uint64_t count = 0;
    // kCannotDelete: why.
    DeleteRefusal refusal;
    // kMemory: swap is on (or could not be told off), where pages may go.
    bool swap_on = true;

    bool operator==(const Finding&) const = default;
};

// The kind's name on the command line: "copy-on-write", "shared-extents", ...
std::string_view FindingKindName(FindingKind kind);

// The findings of many files, in the files' order. The files of a selection
// mostly share the same few lists (a million files of one disk, one list):
// each distinct list is kept once, and a file costs an index: a byte while
// there are few lists, four bytes once there are more.
class FileFindings {
  public:
    FileFindings() = default;
    // `files` files, none with a finding yet.
    explicit FileFindings(std::size_t files) : narrow_(files, 0) {}
    // From one list per file, as a caller that checks files itself has them.
    FileFindings(const std::vector<std::vector<Finding>>& lists);  // NOLINT: implicit on purpose

    std::size_t size() const { return wide_ ? wide_->size() : narrow_.size(); }
    bool empty() const { return size() == 0; }
    const std::vector<Finding>& operator[](std::size_t file) const {
        return distinct_[wide_ ? (*wide_)[file] : narrow_[file]];
    }
    void Set(std::size_t file, std::vector<Finding> findings);
    void push_back(std::vector<Finding> findings);

  private:
    std::uint32_t IndexOf(std::vector<Finding> findings);
    void SetIndex(std::size_t file, std::uint32_t index);

    std::vector<std::uint8_t> narrow_;
    // In narrow_'s place from the 256th distinct list on.
    std::optional<std::vector<std::uint32_t>> wide_;
    // Never moved once added: operator[] hands out references. The first is
    // the empty list.
    std::deque<std::vector<Finding>> distinct_ = {{}};
    std::unordered_multimap<std::size_t, std::uint32_t> by_hash_;
};

struct StorageCheckOptions {
    // Where the block devices' tree is read from; tests give a fake tree.
    std::filesystem::path sysfs_root = "/sys";
    // Where processes, mounts and leases are read from.
    std::filesystem::path proc_root = "/proc";
    // Where the block devices' nodes are.
    std::filesystem::path dev_root = "/dev";
    // How old the list of other programs' leases may grow before it is read
    // again. Each reading of /proc/locks waits for the kernel to quiesce
    // every processor (milliseconds on a busy machine); a lease taken since
    // is broken by the check's own open, and one whose file the caller opens
    // for writing right after the check is broken then all the same.
    std::chrono::milliseconds leases_age{10};
};

// A file that cannot be examined: the errno, or when the path names
// something other than a regular file, that thing's type (S_IFDIR, ...).
class StorageCheckError : public std::runtime_error {
  public:
    StorageCheckError(int error, mode_t file_type)
        : std::runtime_error("storage check"), error_(error), file_type_(file_type) {}
    int error() const noexcept { return error_; }
    mode_t file_type() const noexcept { return file_type_; }

  private:
    int error_;
    mode_t file_type_;
};

// One run of the check over any number of files: what is the same for every
// file of one device, mount or directory (the mount table, the device stack,
// the file system's own options, the directory's attributes and the names in
// it the delete needs) and the processes' mappings are looked up once per
// run, and the leases every few milliseconds, so a run should last as long
// as one plan, not longer.
class StorageChecker {
  public:
    explicit StorageChecker(StorageCheckOptions options = {});
    ~StorageChecker();
    StorageChecker(const StorageChecker&) = delete;
    StorageChecker& operator=(const StorageChecker&) = delete;

    // What the overwrite cannot reach for the file at `path`, looked at as
    // the delete looks at it: the last name is opened relative to its
    // directory without following a link, and must be a regular file. Throws
    // StorageCheckError when it cannot be examined.
    std::vector<Finding> Check(const std::filesystem::path& path);

    // The same for the file open on `fd` (any descriptor, O_PATH included),
    // most serious first. Descriptors the caller holds on the file other than
    // O_PATH ones count as another program's. With the directory's
    // descriptor (and the file's name in it, or else the name the descriptor
    // was opened by), the checks of the directory are made too. Never fails.
    std::vector<Finding> Check(int fd, int dir_fd = -1, std::string_view name = {});

    // What Check(path) finds, by kind, for a file an earlier check found
    // `before` for, as `look` saw it. Where the name still holds that file
    // unchanged since (the same device, inode, birth, size, change time and
    // mode), what cannot change without changing the file stands, and only
    // what can is looked at again: who else has it open, and its extents
    // shared with other files. Otherwise, or where `before` holds a reason
    // the delete cannot succeed (a program may have started since), the
    // whole check. Throws as Check(path) does.
    std::vector<FindingKind> Recheck(const std::filesystem::path& path, const FileStatus& look,
                                     const std::vector<FindingKind>& before);

    // What Check(path) gives for each of `paths`, in their order: the
    // findings, or the error it throws. Large selections are looked at by a
    // few threads at once.
    struct Result {
        std::vector<Finding> findings;
        std::optional<StorageCheckError> error;
    };
    std::vector<Result> CheckAll(const std::vector<std::string>& paths);
    // The same findings, each distinct list kept once; a file that cannot
    // be examined has none (the delete meets the same problem and says so).
    FileFindings FindingsOfAll(const std::vector<std::string>& paths);
    // What the check's own look at each name saw (statx, no link followed),
    // handed over a block at a time by the thread that checked it, for a
    // caller that would otherwise look at every file once more: `looks[k]`
    // is file `first + k`'s, empty where the name could not be looked at or
    // has a slash after it. Blocks start at multiples of kLookBlock and hold
    // that many files, the last one excepted.
    static constexpr std::size_t kLookBlock = 256;
    using BlockLooks =
        std::function<void(std::size_t first, const std::vector<std::optional<FileStatus>>& looks)>;
    FileFindings FindingsOfAll(const PathList& paths, const BlockLooks& looked = {});

    // The run's device facts, for what a record of each file says of its
    // storage: one cache for the check and the records.
    StorageFactsCache& facts();
    // JournalsData for the file open on `fd`, with the run's mount table
    // and device facts rather than read again for each file.
    bool JournalsData(int fd);
    // The same for a file whose look through `fd` the caller has.
    bool JournalsData(int fd, const FileStatus& status);

  private:
    // Checks `paths` by blocks, a few threads at once, and gives each block's
    // results with the index of its first path to `take`, one call at a time
    // per thread.
    void ForEachBlock(const PathList& paths,
                      const std::function<void(std::size_t, std::vector<Result>&)>& take,
                      const BlockLooks& looked = {});

    struct Cache;
    std::unique_ptr<Cache> cache_;
};

// Whether ext3 or ext4 journals the data of the file open on `fd`: mounted
// data=journal, set so in the superblock, or set on the file. Such a file's
// direct reads are served from its page cache.
bool JournalsData(int fd, const StorageCheckOptions& options = {});

// A run of one file.
std::vector<Finding> CheckStorage(int fd, const StorageCheckOptions& options = {});
std::vector<Finding> CheckStorage(const std::filesystem::path& path,
                                  const StorageCheckOptions& options = {});

// Findings most serious first; ties keep their order.
void SortMostSeriousFirst(std::vector<Finding>& findings);

}  // namespace tarnex
