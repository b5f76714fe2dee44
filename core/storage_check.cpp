#include "core/storage_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "core/block_map.h"
#include "core/delete_refusals.h"
#include "core/device_identity.h"
#include "core/file_services.h"
#include "core/mount_table.h"
#include "core/path.h"
#include "core/posix_calls.h"
#include "core/process_scan.h"
#include "core/shared_work.h"
#include "core/storage_facts.h"
#include "core/throwaway_names.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using posix::OpenAt;

// The entry itself, a link not followed; `name` empty: the descriptor's file.
int StatusAt(int fd, const char* name, FileStatus& status) {
    return posix::StatusAt(fd, name, AT_SYMLINK_NOFOLLOW, status);
}

int StatusOf(int fd, FileStatus& status) {
    return StatusAt(fd, "", status);
}

// Whether `fd` is a descriptor of the file `status` tells of.
bool IsFileOf(int fd, const FileStatus& status) {
    FileStatus now;
    return StatusOf(fd, now) == 0 && SameInode(now, status);
}

// ---------------------------------------------------------------------------

// A whole small file of /proc or /sys, or nothing when it cannot be read.
std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::string text;
    if (posix::ReadWholeFile(path.c_str(), text) != 0) {
        return std::nullopt;
    }
    return text;
}

using Mount = MountEntry;

// The mount ID from the calling thread's fdinfo (its descriptor table may be
// its own), for kernels without statx's.
std::optional<std::uint64_t> MountIdFromFdInfo(const fs::path& proc_root, int fd) {
    const auto info = ReadSmallFile(proc_root / "thread-self/fdinfo" / std::to_string(fd));
    if (!info) {
        return std::nullopt;
    }
    const auto at = info->find("mnt_id:");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtoull(info->c_str() + at + 7, nullptr, 10);
}

// Asked for every file of a run: no stream, no copy of the list.
bool HasOption(std::string_view options, std::string_view wanted, char separator = ',') {
    while (!options.empty()) {
        const std::size_t end = std::min(options.find(separator), options.size());
        if (options.substr(0, end) == wanted) {
            return true;
        }
        options.remove_prefix(std::min(end + 1, options.size()));
    }
    return false;
}

FindingKind KindOf(StorageKind storage) {
    switch (storage) {
        case StorageKind::kCopyOnWrite:
            return FindingKind::kCopyOnWrite;
        case StorageKind::kOverlay:
            return FindingKind::kOverlay;
        case StorageKind::kNetwork:
        case StorageKind::kUserSpace:
            return FindingKind::kNetwork;
        case StorageKind::kMemory:
        case StorageKind::kLocal:
            break;
    }
    return FindingKind::kMemory;
}

// ---------------------------------------------------------------------------
// The checks that need a readable descriptor.

// Which of the `wanted` flags (FIEMAP_EXTENT_*) any of the file's extents
// has. No sync: that would write the file's dirty pages. A map that cannot
// be read has none the check could name.
std::uint32_t ExtentFlags(int fd, std::uint32_t wanted) {
    std::uint32_t seen = 0;
    if (fd < 0 || wanted == 0) {
        return seen;
    }
    VisitExtents(fd, false, [&](const Extent& extent) {
        seen |= extent.flags & wanted;
        return seen != wanted;
    });
    return seen;
}

// Labels that a security module puts on every file: not the user's data.
bool IsSecurityLabel(std::string_view name) {
    for (std::string_view label : {"security.selinux", "security.apparmor", "security.SMACK64",
                                   "security.ima", "security.evm"}) {
        if (name.starts_with(label)) {
            return true;
        }
    }
    return false;
}

// The attributes of the file open on `fd`, or where there is no readable
// descriptor, of the file `path` names.
std::vector<std::string> AttributeNames(int fd, const std::string& path) {
    std::string list;
    if (posix::AttributeNames(fd, path.c_str(), list) != 0) {
        return {};
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find('\0', at), list.size());
        std::string name = list.substr(at, end - at);
        if (!name.empty() && !IsSecurityLabel(name)) {
            names.push_back(std::move(name));
        }
        at = end + 1;
    }
    return names;
}

enum class Holders { kNone, kOthers, kUnknown };

// A descriptor to read the file's flags, extents and leases through, opened
// so that no lease of another program is broken.
struct Readable {
    UniqueFd fd;
    bool leased = false;  // another program holds a lease on the file
    // Who else has it open, as a write lease through `fd` tells (TakeLease).
    Holders holders = Holders::kUnknown;
};

// A write lease is granted only while no one else has the file open, a
// process's mapping of it included (the kernel counts the open file a
// mapping keeps since 5.3). Taken before the other looks, it tells the
// refusals that no program runs or maps the file, whose start then need not
// be read from the disk. Held until the descriptor's close, the check's last
// look at the file, which gives it back at once, as F_UNLCK would.
void TakeLease(Readable& readable) {
    if (!readable.fd) {
        return;
    }
    const int error = posix::SetLease(readable.fd.get(), F_WRLCK);
    readable.holders = error == 0        ? Holders::kNone
                       : error == EAGAIN ? Holders::kOthers
                                         : Holders::kUnknown;
}

// Through the descriptor `fd` (O_PATH included) of the file `status` tells
// of, where no lease is known to be held on it.
Readable OpenReadable(int fd, const FileStatus& status, bool lease_held) {
    Readable readable;
    // Only a regular file is opened: opening a device or a FIFO can have
    // effects of its own.
    if (!S_ISREG(status.mode)) {
        return readable;
    }
    if (lease_held) {
        readable.leased = true;
        return readable;
    }
    // O_NONBLOCK: an open that would wait for a lease taken since fails
    // instead.
    const std::string path = posix::DescriptorPath(fd);
    int error = OpenAt(AT_FDCWD, path.c_str(), O_RDONLY | O_NONBLOCK, readable.fd);
    if (error == EACCES) {
        // A file its owner may write but not read (mode 200): a write-only
        // descriptor serves as well, and nothing is written through it.
        error = OpenAt(AT_FDCWD, path.c_str(), O_WRONLY | O_NONBLOCK, readable.fd);
    }
    readable.leased = error == EWOULDBLOCK;
    if (readable.fd && !IsFileOf(readable.fd.get(), status)) {
        readable.fd = UniqueFd();
    }
    return readable;
}

// The same for the regular file `status` tells of, by its name in the
// directory open on `dir_fd`: a third of the cost of reopening a descriptor
// through /proc. The name may have been given to another file since; a
// descriptor of anything else is let go at once, and O_NOFOLLOW and
// O_NONBLOCK keep a link or a FIFO put in its place from leading elsewhere or
// holding the check up.
Readable OpenReadableAt(int dir_fd, const char* name, const FileStatus& status, bool lease_held) {
    Readable readable;
    if (lease_held) {
        readable.leased = true;
        return readable;
    }
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW;
    int error = OpenAt(dir_fd, name, O_RDONLY | kFlags, readable.fd);
    if (error == EACCES) {
        error = OpenAt(dir_fd, name, O_WRONLY | kFlags, readable.fd);
    }
    readable.leased = error == EWOULDBLOCK;
    if (readable.fd && !IsFileOf(readable.fd.get(), status)) {
        readable.fd = UniqueFd();
    }
    return readable;
}

std::optional<unsigned> InodeFlags(int fd) {
    unsigned flags = 0;
    if (fd >= 0 && posix::InodeFlags(fd, flags) == 0) {
        return flags;
    }
    return std::nullopt;
}

// The other names of the file that are in its own directory.
std::vector<std::string> NamesOf(const std::multimap<ino_t, std::string>& entries, ino_t inode,
                                 std::string_view own_name) {
    std::vector<std::string> names;
    const auto [first, last] = entries.equal_range(inode);
    for (auto it = first; it != last; ++it) {
        if (it->second != own_name) {
            names.push_back(it->second);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::multimap<ino_t, std::string> ReadEntries(int dir_fd) {
    std::multimap<ino_t, std::string> entries;
    UniqueFd readable;
    if (OpenAt(dir_fd, ".", O_RDONLY | O_DIRECTORY, readable) != 0) {
        return entries;
    }
    DIR* listing = posix::OpenListing(readable.get());
    if (listing == nullptr) {
        return entries;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN) {
            entries.emplace(entry->d_ino, entry->d_name);
        }
    }
    ::closedir(listing);
    return entries;
}

// Extent maps that never mark a block shared: tmpfs and ramfs have none,
// and ext2, ext3 and ext4 share no blocks between files. A file with neither
// size nor blocks has no extents at all.
bool MayShareExtents(const std::optional<unsigned long>& magic, const FileStatus& status) {
    if (status.size == 0 && status.blocks == 0) {
        return false;
    }
    constexpr unsigned long kNeverShared[] = {TMPFS_MAGIC, RAMFS_MAGIC, EXT4_SUPER_MAGIC};
    return !magic || std::find(std::begin(kNeverShared), std::end(kNeverShared), *magic) ==
                         std::end(kNeverShared);
}

// Data small enough for a file system that otherwise overwrites in place to
// keep among its own records (ext4's inline data lives in the inode, which
// is at most a block of 64 KiB). Where the file system writes anew anyway,
// that finding says all: its small files are inline only once written back
// (btrfs), which the check, writing nothing, does not wait for.
bool MayBeInline(const FileSystemIdentity& file_system, const FileStatus& status) {
    constexpr std::uint64_t kLargestInline = 64 * 1024;
    return file_system.storage == StorageKind::kLocal && status.size > 0 &&
           status.size <= kLargestInline;
}

// The path of a file to check, as the delete takes it: the last name is
// looked up in its directory without following a link.
struct Entry {
    std::string directory;
    // The name as the system is given it: a slash after the name asks for a
    // directory, so a file named so is refused as everywhere else (ENOTDIR).
    std::string lookup;
    std::string name;
};

Entry EntryOf(const std::string& path) {
    const PathParts parts = SplitPath(path);
    if (path.empty()) {
        throw StorageCheckError(ENOENT, 0);
    }
    if (parts.name.empty() || parts.name == "." || parts.name == "..") {
        throw StorageCheckError(0, S_IFDIR);
    }
    return {parts.directory, parts.trailing_slash ? parts.name + '/' : parts.name, parts.name};
}

// What one look at a file starts from.
struct FileLook {
    // A descriptor of the file (O_PATH included), or -1 where none could be had.
    int fd;
    // Where statx does not tell the file's attributes, the inode's flags are
    // asked through this descriptor (-1: not asked).
    int flags_fd;
    // Closed by the look.
    Readable& readable;
    int dir_fd;
    const DirectoryLook* directory;
    std::string_view name;
    const FileStatus& status;
};

std::uint64_t NextRunSerial() {
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

// What one run of the check looks up once. Its files may be looked at by
// several threads at once: what it keeps is kept under one lock, and what it
// hands out stays where it is until the run ends.
class CheckRun {
  public:
    explicit CheckRun(StorageCheckOptions options)
        : options_(std::move(options)),
          facts_(options_.sysfs_root, options_.dev_root, options_.proc_root),
          mounts_(ReadMountTable(options_.proc_root)) {}

    const StorageCheckOptions& options() const { return options_; }
    StorageFactsCache& facts() { return facts_; }
    const Mount* MountOf(int fd, const FileStatus& status);
    MountLook LookAtMountOf(int fd, const FileStatus& status);
    std::optional<dev_t> BlockDeviceOf(dev_t device, const Mount* mount);
    const DeviceStack& FactsOf(dev_t device, const Mount* mount);
    const ExecutableMappings& Mappings();
    const ExecutableMappings* MappingsIfRead();
    bool LeaseHeld(const FileStatus& status);
    // The leases held, as read at most a little while ago.
    std::shared_ptr<const FileLeases> Leases();
    // Whether swap is on (or could not be told off), as the run's first
    // look saw it: a million files in memory read /proc/swaps once.
    bool SwapOn();
    bool OpenElsewhere(const FileStatus& status);
    DirectoryLook Directory(int dir_fd);
    std::vector<std::string> OtherNamesInDirectory(int dir_fd, ino_t inode,
                                                   std::string_view own_name);
    // Every finding of the file open on `fd`, whose status is `status`.
    std::vector<Finding> Check(int fd, int dir_fd, std::string_view name, const FileStatus& status);
    // Every finding of `entry.lookup` in the directory open on `dir_fd`,
    // whose look is `directory` (null: looked at now). Throws
    // StorageCheckError when it cannot be examined.
    // With `look`, the entry's status is kept there where the name was
    // looked up without a slash after it.
    std::vector<Finding> CheckEntry(int dir_fd, const DirectoryLook* directory, const Entry& entry,
                                    std::optional<FileStatus>* look = nullptr);
    // StorageChecker::Recheck of `entry` in the directory open on `dir_fd`.
    std::vector<FindingKind> RecheckEntry(int dir_fd, const Entry& entry, const FileStatus& look,
                                          const std::vector<FindingKind>& before);
    // CheckEntry for `paths[first]` up to `paths[last]`, each directory
    // opened once for the paths of it that follow each other; with `looks`,
    // each entry's status goes to its place there.
    void CheckPaths(const PathList& paths, std::size_t first, std::size_t last,
                    StorageChecker::Result* results, std::optional<FileStatus>* looks);
    // The findings of the storage under the file: its file system, its
    // blocks, its device and, for an image's file system, the image's.
    void AddStorageFindings(int fd, int readable_fd, const FileStatus& status,
                            const std::vector<std::string>& images, int depth,
                            std::vector<Finding>& findings);

  private:
    // What one thread of the run last looked up: the files of a selection
    // are mostly of one mount and one device, and each thread's looks at
    // them then take no lock the other threads wait at.
    struct ThreadMemo {
        std::uint64_t run = 0;
        std::uint64_t mount_id = 0;
        const Mount* mount = nullptr;
        std::uint64_t look_id = 0;
        std::optional<MountLook> look;
        dev_t device = 0;
        const DeviceStack* stack = nullptr;
        const ExecutableMappings* mappings = nullptr;
        std::shared_ptr<const FileLeases> leases;
        std::chrono::steady_clock::time_point leases_due;
    };
    ThreadMemo& Memo();

    // Holds one file for one thread of a run. Two names of one file looked at
    // side by side would each see the other thread's descriptor as another
    // program's open, and each report the file as open elsewhere.
    class FileInUse {
      public:
        FileInUse(CheckRun& run, const FileStatus& status);
        FileInUse(const FileInUse&) = delete;
        FileInUse& operator=(const FileInUse&) = delete;
        ~FileInUse();

      private:
        CheckRun& run_;
        std::pair<dev_t, ino_t> file_;
    };

    std::vector<Finding> Findings(const FileLook& file);

    const StorageCheckOptions options_;
    const DeletingUser user_;
    // Tells this run's memos from those an earlier run left in its threads.
    const std::uint64_t serial_ = NextRunSerial();
    // The run's one cache of device facts, shared with the records.
    StorageFactsCache facts_;
    std::mutex mutex_;
    std::unordered_map<std::uint64_t, Mount> mounts_;
    // Tables read before the current one, kept for what was handed out of them.
    std::list<std::unordered_map<std::uint64_t, Mount>> earlier_mounts_;
    std::set<std::uint64_t> reread_for_;  // mount IDs the table was read again for
    std::unordered_map<std::uint64_t, MountLook> mount_looks_;
    std::map<std::pair<dev_t, std::string>, std::optional<dev_t>> block_devices_;
    std::optional<ExecutableMappings> mappings_;
    std::shared_ptr<const FileLeases> leases_;
    std::once_flag swaps_read_;
    bool swap_on_ = true;
    std::chrono::steady_clock::time_point leases_due_;  // when the list is to be read again
    bool leases_reading_ = false;
    std::optional<std::set<std::pair<dev_t, ino_t>>> open_elsewhere_;
    std::map<std::pair<dev_t, ino_t>, DirectoryLook> directory_looks_;
    std::map<std::pair<dev_t, ino_t>, std::multimap<ino_t, std::string>> directories_;
    std::mutex files_in_use_mutex_;
    std::condition_variable file_released_;
    std::set<std::pair<dev_t, ino_t>> files_in_use_;
};

CheckRun::FileInUse::FileInUse(CheckRun& run, const FileStatus& status)
    : run_(run), file_(status.device, status.inode) {
    std::unique_lock lock(run_.files_in_use_mutex_);
    run_.file_released_.wait(lock, [&] { return !run_.files_in_use_.contains(file_); });
    run_.files_in_use_.insert(file_);
}

CheckRun::FileInUse::~FileInUse() {
    {
        const std::lock_guard lock(run_.files_in_use_mutex_);
        run_.files_in_use_.erase(file_);
    }
    run_.file_released_.notify_all();
}

const Mount* CheckRun::MountOf(int fd, const FileStatus& status) {
    std::optional<std::uint64_t> id;
    if (status.mount_id != 0) {
        id = status.mount_id;
    } else if (fd >= 0) {
        id = MountIdFromFdInfo(options_.proc_root, fd);
    }
    if (!id) {
        return nullptr;
    }
    ThreadMemo& memo = Memo();
    if (memo.mount != nullptr && memo.mount_id == *id) {
        return memo.mount;
    }
    const std::lock_guard lock(mutex_);
    auto found = mounts_.find(*id);
    // A mount made since the table was read.
    if (found == mounts_.end() && reread_for_.insert(*id).second) {
        earlier_mounts_.push_back(std::move(mounts_));
        mounts_ = ReadMountTable(options_.proc_root);
        found = mounts_.find(*id);
    }
    if (found == mounts_.end()) {
        return nullptr;
    }
    memo.mount_id = *id;
    memo.mount = &found->second;
    return memo.mount;
}

CheckRun::ThreadMemo& CheckRun::Memo() {
    thread_local ThreadMemo memo;
    if (memo.run != serial_) {
        memo = ThreadMemo();
        memo.run = serial_;
    }
    return memo;
}

MountLook CheckRun::LookAtMountOf(int fd, const FileStatus& status) {
    if (status.mount_id == 0) {
        return LookAtMount(fd);
    }
    ThreadMemo& memo = Memo();
    if (memo.look && memo.look_id == status.mount_id) {
        return *memo.look;
    }
    std::optional<MountLook> look;
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = mount_looks_.find(status.mount_id); found != mount_looks_.end()) {
            look = found->second;
        }
    }
    if (!look) {
        look = LookAtMount(fd);
        if (fd < 0) {
            return *look;
        }
        const std::lock_guard lock(mutex_);
        mount_looks_.emplace(status.mount_id, *look);
    }
    memo.look_id = status.mount_id;
    memo.look = look;
    return *look;
}

std::optional<dev_t> CheckRun::BlockDeviceOf(dev_t device, const Mount* mount) {
    if (major(device) != 0) {
        return device;
    }
    const std::lock_guard lock(mutex_);
    auto [found, added] =
        block_devices_.try_emplace({device, mount ? mount->source : std::string()});
    if (added) {
        found->second = tarnex::BlockDeviceOf(device, mount ? mount->source : std::string());
    }
    return found->second;
}

const DeviceStack& CheckRun::FactsOf(dev_t device, const Mount* mount) {
    ThreadMemo& memo = Memo();
    if (memo.stack == nullptr || memo.device != device) {
        memo.stack = &facts_.StackOf(device, mount ? mount->source : std::string());
        memo.device = device;
    }
    return *memo.stack;
}

const ExecutableMappings& CheckRun::Mappings() {
    const std::lock_guard lock(mutex_);
    if (!mappings_) {
        mappings_ = ExecutableMappings::Read(options_.proc_root);
    }
    return *mappings_;
}

const ExecutableMappings* CheckRun::MappingsIfRead() {
    ThreadMemo& memo = Memo();
    if (memo.mappings == nullptr) {
        const std::lock_guard lock(mutex_);
        memo.mappings = mappings_ ? &*mappings_ : nullptr;
    }
    return memo.mappings;
}

bool CheckRun::LeaseHeld(const FileStatus& status) {
    // Another file system's file with the same inode number, leased by
    // another program, must not count as this one.
    dev_t device = status.device;
    bool device_known = major(device) != 0;
    if (!device_known) {
        unsigned major_number = 0, minor_number = 0;
        if (const Mount* mount = MountOf(-1, status);
            mount &&
            std::sscanf(mount->device.c_str(), "%u:%u", &major_number, &minor_number) == 2) {
            device = makedev(major_number, minor_number);
            device_known = true;
        }
    }
    return Leases()->Held(device, status.inode, device_known);
}

std::shared_ptr<const FileLeases> CheckRun::Leases() {
    ThreadMemo& memo = Memo();
    const auto now = std::chrono::steady_clock::now();
    // A lease taken since /proc/locks was read is broken by the open that
    // follows; the list is read again when it is older than the options
    // say, or than ten times what its reading took.
    if (memo.leases && now < memo.leases_due) {
        return memo.leases;
    }
    {
        const std::lock_guard lock(mutex_);
        // The list that is due, or while another thread reads the next one,
        // the last: every thread waiting for one slow read would stop the run.
        if (leases_ && (now < leases_due_ || leases_reading_)) {
            memo.leases = leases_;
            memo.leases_due = leases_reading_ ? now + options_.leases_age : leases_due_;
            return memo.leases;
        }
        leases_reading_ = true;
    }
    // Listing the locks makes the kernel wait until every processor has
    // passed a quiet moment, which on a busy machine (another program
    // writing to the disk) takes tens of milliseconds. A list that took
    // longer to read than it may age would otherwise be read again for
    // every file: it is read again after ten times its reading at least.
    std::shared_ptr<const FileLeases> fresh;
    try {
        fresh = std::make_shared<const FileLeases>(FileLeases::Read(options_.proc_root));
    } catch (...) {
        const std::lock_guard lock(mutex_);
        leases_reading_ = false;
        throw;
    }
    const auto read = std::chrono::steady_clock::now();
    const auto due =
        now + std::max<std::chrono::steady_clock::duration>(options_.leases_age, 10 * (read - now));
    {
        const std::lock_guard lock(mutex_);
        leases_ = fresh;
        leases_due_ = due;
        leases_reading_ = false;
    }
    memo.leases = fresh;
    memo.leases_due = due;
    return fresh;
}

bool CheckRun::SwapOn() {
    std::call_once(swaps_read_, [this] {
        // /proc/swaps lists each swap area below its header line.
        const auto swaps = ReadSmallFile(options_.proc_root / "swaps");
        swap_on_ = !swaps || swaps->find('\n') + 1 < swaps->size();
    });
    return swap_on_;
}

bool CheckRun::OpenElsewhere(const FileStatus& status) {
    const std::lock_guard lock(mutex_);
    if (!open_elsewhere_) {
        open_elsewhere_ = FilesOpenElsewhere(options_.proc_root);
    }
    return open_elsewhere_->count({status.device, status.inode}) != 0;
}

DirectoryLook CheckRun::Directory(int dir_fd) {
    FileStatus dir;
    if (StatusOf(dir_fd, dir) != 0) {
        return LookAtDirectory(dir_fd);
    }
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = directory_looks_.find({dir.device, dir.inode});
            found != directory_looks_.end()) {
            return found->second;
        }
    }
    DirectoryLook look = LookAtDirectory(dir_fd);
    const std::lock_guard lock(mutex_);
    directory_looks_.emplace(std::pair(dir.device, dir.inode), look);
    return look;
}

std::vector<std::string> CheckRun::OtherNamesInDirectory(int dir_fd, ino_t inode,
                                                         std::string_view own_name) {
    FileStatus dir;
    if (StatusOf(dir_fd, dir) != 0) {
        return {};
    }
    // Read once per directory: many of its files may have other names.
    const std::lock_guard lock(mutex_);
    auto [entries, added] = directories_.try_emplace({dir.device, dir.inode});
    if (added) {
        entries->second = ReadEntries(dir_fd);
    }
    return NamesOf(entries->second, inode, own_name);
}

// What the findings of a file's storage are judged from.
struct StorageLook {
    const FileStatus& status;
    int readable_fd;
    const Mount* mount;
    FileSystemIdentity file_system;
    std::optional<unsigned> inode_flags;
    // Null where the file system writes to no block device of this machine.
    const DeviceStack* device;
    // FIEMAP_EXTENT_SHARED and FIEMAP_EXTENT_DATA_INLINE, where the file's
    // extents have them.
    std::uint32_t extent_flags;
};

std::optional<Finding> FileSystemFinding(const StorageLook& look) {
    const FileSystemIdentity& file_system = look.file_system;
    const bool no_cow =
        file_system.name == "btrfs" && look.inode_flags && (*look.inode_flags & FS_NOCOW_FL) != 0;
    if (file_system.storage == StorageKind::kLocal ||
        (file_system.storage == StorageKind::kCopyOnWrite && no_cow)) {
        return std::nullopt;
    }
    Finding finding(KindOf(file_system.storage));
    finding.file_system = file_system.name;
    finding.user_space = file_system.storage == StorageKind::kUserSpace;
    return finding;
}

std::optional<Finding> SharedExtentsFinding(const StorageLook& look) {
    if ((look.extent_flags & FIEMAP_EXTENT_SHARED) == 0) {
        return std::nullopt;
    }
    return Finding(FindingKind::kSharedExtents);
}

// Kept in the file system's own records, the data are overwritten where no
// block map can show it and no read of the device can find them, and the
// records pass through the journal.
std::optional<Finding> InlineDataFinding(const StorageLook& look) {
    if ((look.extent_flags & FIEMAP_EXTENT_DATA_INLINE) == 0) {
        return std::nullopt;
    }
    Finding finding(FindingKind::kInlineData);
    finding.file_system = look.file_system.name;
    return finding;
}

bool IsExt(const Mount* mount) {
    return mount && (mount->type == "ext4" || mount->type == "ext3");
}

// Mounted so, set so in the superblock (which only the driver's own
// options show), or set on the file.
bool DataJournalled(const Mount& mount, const DeviceStack* device,
                    std::optional<unsigned> inode_flags) {
    return HasOption(mount.super_options, "data=journal") ||
           (device && HasOption(device->ext4_options, "data=journal", '\n')) ||
           (inode_flags && (*inode_flags & FS_JOURNAL_DATA_FL) != 0);
}

std::optional<Finding> JournalFinding(const StorageLook& look) {
    const Mount* mount = look.mount;
    if (!IsExt(mount)) {
        return std::nullopt;
    }
    if (!DataJournalled(*mount, look.device, look.inode_flags)) {
        return std::nullopt;
    }
    Finding finding(FindingKind::kJournal);
    finding.file_system = mount->type;
    return finding;
}

std::optional<Finding> SolidStateFinding(const StorageLook& look) {
    if (!look.device || look.device->solid_state.empty()) {
        return std::nullopt;
    }
    Finding finding(FindingKind::kSolidState);
    finding.names = look.device->solid_state;
    return finding;
}

void CheckRun::AddStorageFindings(int fd, int readable_fd, const FileStatus& status,
                                  const std::vector<std::string>& images, int depth,
                                  std::vector<Finding>& findings) {
    const MountLook mount_look = LookAtMountOf(fd, status);
    const Mount* mount = MountOf(fd, status);
    StorageLook look{
        status,       readable_fd, mount, IdentifyFileSystem(mount_look.magic.value_or(0), mount),
        std::nullopt, nullptr,     0};
    // One walk of the extents for both questions, and only where either may be yes.
    look.extent_flags = ExtentFlags(
        readable_fd, (MayShareExtents(mount_look.magic, status) ? FIEMAP_EXTENT_SHARED : 0) |
                         (MayBeInline(look.file_system, status) ? FIEMAP_EXTENT_DATA_INLINE : 0));
    // The inode's flags tell only of btrfs's copy-on-write and ext4's journal.
    if (look.file_system.name == "btrfs" || IsExt(mount)) {
        look.inode_flags = InodeFlags(readable_fd);
    }
    // Only where the file system itself writes to a block device of this
    // machine do that device's cells and its backing matter.
    const StorageKind storage = look.file_system.storage;
    if (storage == StorageKind::kLocal || storage == StorageKind::kCopyOnWrite) {
        if (const std::optional<dev_t> device = BlockDeviceOf(status.device, mount)) {
            look.device = &FactsOf(*device, mount);
        }
    }
    std::vector<std::optional<Finding>> found = {FileSystemFinding(look),
                                                 SharedExtentsFinding(look),
                                                 InlineDataFinding(look), JournalFinding(look)};
    // The device stack is followed through loop devices already.
    if (depth == 0) {
        found.push_back(SolidStateFinding(look));
    }
    for (auto& finding : found) {
        if (finding) {
            finding->images = images;
            if (finding->kind == FindingKind::kMemory) {
                finding->swap_on = SwapOn();
            }
            findings.push_back(std::move(*finding));
        }
    }
    // An image's file system keeps its data in the image file, whose own
    // storage keeps what that storage keeps.
    constexpr int kMostImages = 8;
    if (!look.device || !look.device->backing_file || depth >= kMostImages) {
        return;
    }
    const std::string& backing = *look.device->backing_file;
    UniqueFd image;
    FileStatus image_status;
    if (OpenAt(AT_FDCWD, backing.c_str(), O_PATH, image) == 0 &&
        StatusOf(image.get(), image_status) == 0) {
        const Readable readable = OpenReadable(
            image.get(), image_status, S_ISREG(image_status.mode) && LeaseHeld(image_status));
        std::vector<std::string> deeper = images;
        deeper.push_back(backing);
        AddStorageFindings(image.get(), readable.fd ? readable.fd.get() : -1, image_status, deeper,
                           depth + 1, findings);
    }
}

Finding HardLinkFinding(CheckRun& run, int fd, int dir_fd, std::string_view name,
                        const FileStatus& status) {
    Finding finding(FindingKind::kHardLink);
    finding.count = status.links - 1;
    if (dir_fd >= 0) {
        std::string own_name(name);
        if (own_name.empty() && posix::ReadLink(posix::DescriptorPath(fd).c_str(), own_name) == 0) {
            own_name = fs::path(own_name).filename();
        }
        finding.names = run.OtherNamesInDirectory(dir_fd, status.inode, own_name);
    }
    return finding;
}

// As the lease taken through the readable descriptor told it; without a
// descriptor to take one on, the processes' own tables tell who has the file
// open. Closes the readable descriptor.
std::optional<Finding> OpenElsewhereFinding(CheckRun& run, Readable& readable,
                                            const FileStatus& status) {
    const bool open_elsewhere =
        readable.leased || (readable.fd ? readable.holders == Holders::kOthers
                                        : S_ISREG(status.mode) && run.OpenElsewhere(status));
    readable.fd = UniqueFd();
    if (!open_elsewhere) {
        return std::nullopt;
    }
    return Finding(FindingKind::kOpenElsewhere);
}

std::optional<Finding> AttributesFinding(int readable_fd, int fd, const FileStatus& status) {
    if (!S_ISREG(status.mode) || (readable_fd < 0 && fd < 0)) {
        return std::nullopt;
    }
    auto names = AttributeNames(readable_fd, posix::DescriptorPath(fd));
    if (names.empty()) {
        return std::nullopt;
    }
    Finding finding(FindingKind::kAttributes);
    finding.names = std::move(names);
    return finding;
}

std::vector<Finding> CheckRun::Findings(const FileLook& file) {
    std::vector<Finding> findings;
    Readable& readable = file.readable;
    const int readable_fd = readable.fd ? readable.fd.get() : -1;
    TakeLease(readable);
    const RefusalLook refusal_look{
        file.status,
        file.name,
        file.directory,
        file.flags_fd,
        file.fd,
        readable_fd,
        S_ISREG(file.status.mode) && LookAtMountOf(file.fd, file.status).read_only,
        user_,
        readable.holders == Holders::kNone};
    for (DeleteRefusal& refusal : JudgeRefusals(
             refusal_look, [&]() -> const ExecutableMappings& { return Mappings(); },
             MappingsIfRead())) {
        Finding finding(FindingKind::kCannotDelete);
        finding.refusal = std::move(refusal);
        findings.push_back(std::move(finding));
    }
    AddStorageFindings(file.fd, readable_fd, file.status, {}, 0, findings);
    if (S_ISREG(file.status.mode) && file.status.links > 1) {
        findings.push_back(HardLinkFinding(*this, file.fd, file.dir_fd, file.name, file.status));
    }
    for (auto& finding : {AttributesFinding(readable_fd, file.fd, file.status),
                          OpenElsewhereFinding(*this, readable, file.status)}) {
        if (finding) {
            findings.push_back(*finding);
        }
    }
    SortMostSeriousFirst(findings);
    return findings;
}

std::vector<Finding> CheckRun::Check(int fd, int dir_fd, std::string_view name,
                                     const FileStatus& status) {
    Readable readable = OpenReadable(fd, status, S_ISREG(status.mode) && LeaseHeld(status));
    std::optional<DirectoryLook> directory;
    if (dir_fd >= 0) {
        directory = Directory(dir_fd);
    }
    return Findings({fd, fd, readable, dir_fd, directory ? &*directory : nullptr, name, status});
}

std::vector<Finding> CheckRun::CheckEntry(int dir_fd, const DirectoryLook* directory,
                                          const Entry& entry, std::optional<FileStatus>* look) {
    const char* lookup = entry.lookup.c_str();
    FileStatus status;
    if (const int error = StatusAt(dir_fd, lookup, status)) {
        throw StorageCheckError(error, 0);
    }
    if (look != nullptr && entry.lookup == entry.name) {
        *look = status;
    }
    if (!S_ISREG(status.mode)) {
        throw StorageCheckError(0, status.mode & S_IFMT);
    }
    // Only a file with other names can be met twice in one run; holding
    // every file would make the run's threads take turns at one lock.
    std::optional<FileInUse> in_use;
    if (status.links > 1) {
        in_use.emplace(*this, status);
    }
    Readable readable = OpenReadableAt(dir_fd, lookup, status, LeaseHeld(status));
    // Without a readable descriptor, the looks that need none still need a
    // descriptor that names the file.
    UniqueFd path_only;
    int fd = readable.fd ? readable.fd.get() : -1;
    if (fd < 0 && OpenAt(dir_fd, lookup, O_PATH | O_NOFOLLOW, path_only) == 0 &&
        IsFileOf(path_only.get(), status)) {
        fd = path_only.get();
    }
    std::optional<DirectoryLook> looked_now;
    if (!directory) {
        looked_now = Directory(dir_fd);
        directory = &*looked_now;
    }
    // The delete asks the inode's flags through an O_PATH descriptor, which
    // cannot give them: where statx does not tell an attribute, the check
    // does not know it either.
    return Findings({fd, -1, readable, dir_fd, directory, entry.name, status});
}

// The file as a look at it through a name saw it: a file that changed in any
// of these has a change time of its own, so the findings of its inode stand.
bool AsLookedAt(const FileStatus& now, const FileStatus& look) {
    return SameFile(now, look) && now.size == look.size && now.change_ns == look.change_ns &&
           now.mode == look.mode;
}

// The kinds of `findings`, most serious first.
std::vector<FindingKind> KindsOf(std::vector<Finding> findings) {
    SortMostSeriousFirst(findings);
    std::vector<FindingKind> kinds;
    for (const Finding& finding : findings) {
        kinds.push_back(finding.kind);
    }
    return kinds;
}

std::vector<FindingKind> CheckRun::RecheckEntry(int dir_fd, const Entry& entry,
                                                const FileStatus& look,
                                                const std::vector<FindingKind>& before) {
    const char* lookup = entry.lookup.c_str();
    FileStatus status;
    const bool may_stand =
        std::find(before.begin(), before.end(), FindingKind::kCannotDelete) == before.end() &&
        StatusAt(dir_fd, lookup, status) == 0 && S_ISREG(status.mode) && AsLookedAt(status, look);
    if (!may_stand) {
        return KindsOf(CheckEntry(dir_fd, nullptr, entry));
    }
    std::optional<FileInUse> in_use;
    if (status.links > 1) {
        in_use.emplace(*this, status);
    }
    std::vector<FindingKind> kinds;
    for (const FindingKind kind : before) {
        if (kind != FindingKind::kOpenElsewhere && kind != FindingKind::kSharedExtents) {
            kinds.push_back(kind);
        }
    }
    // Another file may be given a copy of its blocks without this one
    // changing, and a program may open it at any time.
    Readable readable = OpenReadableAt(dir_fd, lookup, status, LeaseHeld(status));
    TakeLease(readable);
    if (readable.fd && MayShareExtents(LookAtMountOf(readable.fd.get(), status).magic, status) &&
        (ExtentFlags(readable.fd.get(), FIEMAP_EXTENT_SHARED) & FIEMAP_EXTENT_SHARED) != 0) {
        kinds.push_back(FindingKind::kSharedExtents);
    }
    if (OpenElsewhereFinding(*this, readable, status)) {
        kinds.push_back(FindingKind::kOpenElsewhere);
    }
    std::stable_sort(kinds.begin(), kinds.end());
    return kinds;
}

void CheckRun::CheckPaths(const PathList& paths, std::size_t first, std::size_t last,
                          StorageChecker::Result* results, std::optional<FileStatus>* looks) {
    std::optional<std::string> open_directory;
    UniqueFd dir;
    int dir_error = 0;
    std::optional<DirectoryLook> directory;
    std::string path;
    for (std::size_t i = first; i < last; ++i) {
        try {
            paths.PathInto(i, path);
            const Entry entry = EntryOf(path);
            if (entry.directory != open_directory) {
                open_directory = entry.directory;
                dir = UniqueFd();
                directory.reset();
                dir_error = OpenAt(AT_FDCWD, entry.directory.c_str(), O_PATH | O_DIRECTORY, dir);
                if (dir_error == 0) {
                    directory = Directory(dir.get());
                }
            }
            if (dir_error != 0) {
                throw StorageCheckError(dir_error, 0);
            }
            results[i - first].findings = CheckEntry(
                dir.get(), &*directory, entry, looks != nullptr ? &looks[i - first] : nullptr);
        } catch (const StorageCheckError& error) {
            results[i - first].error = error;
        }
    }
}

// How many threads look at `files` files: enough that each has thousands,
// never more than the processors, and few, since the others' work on the
// machine matters too.
}  // namespace

std::string_view FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::kCannotDelete:
            return "cannot-delete";
        case FindingKind::kCopyOnWrite:
            return "copy-on-write";
        case FindingKind::kOverlay:
            return "overlay";
        case FindingKind::kSharedExtents:
            return "shared-extents";
        case FindingKind::kNetwork:
            return "network";
        case FindingKind::kInlineData:
            return "inline-data";
        case FindingKind::kJournal:
            return "journal";
        case FindingKind::kMemory:
            return "memory";
        case FindingKind::kSolidState:
            return "solid-state";
        case FindingKind::kHardLink:
            return "hard-link";
        case FindingKind::kOpenElsewhere:
            return "open-elsewhere";
        case FindingKind::kAttributes:
            return "attributes";
    }
    return "unknown";
}

namespace {

void Mix(std::size_t& hash, std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
}

std::size_t HashOf(const std::vector<Finding>& findings) {
    std::size_t hash = findings.size();
    const std::hash<std::string> text;
    for (const Finding& finding : findings) {
        Mix(hash, std::size_t(finding.kind));
        Mix(hash, text(finding.file_system));
        Mix(hash, finding.count);
        Mix(hash, std::size_t(finding.refusal.obstacle));
        Mix(hash, text(finding.refusal.name));
        for (const std::vector<std::string>* list : {&finding.names, &finding.images}) {
            for (const std::string& name : *list) {
                Mix(hash, text(name));
            }
        }
    }
    return hash;
}

}  // namespace

FileFindings::FileFindings(const std::vector<std::vector<Finding>>& lists)
    : narrow_(lists.size(), 0) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        Set(i, lists[i]);
    }
}

void FileFindings::Set(std::size_t file, std::vector<Finding> findings) {
    if (file >= size()) {
        throw std::out_of_range("findings of a file not counted");
    }
    SetIndex(file, IndexOf(std::move(findings)));
}

void FileFindings::push_back(std::vector<Finding> findings) {
    if (wide_) {
        wide_->push_back(0);
    } else {
        narrow_.push_back(0);
    }
    SetIndex(size() - 1, IndexOf(std::move(findings)));
}

void FileFindings::SetIndex(std::size_t file, std::uint32_t index) {
    if (!wide_ && index > std::numeric_limits<std::uint8_t>::max()) {
        wide_.emplace(narrow_.begin(), narrow_.end());
        narrow_ = {};
    }
    if (wide_) {
        (*wide_)[file] = index;
    } else {
        narrow_[file] = std::uint8_t(index);
    }
}

std::uint32_t FileFindings::IndexOf(std::vector<Finding> findings) {
    if (findings.empty()) {
        return 0;
    }
    const std::size_t hash = HashOf(findings);
    const auto [first, last] = by_hash_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        if (distinct_[it->second] == findings) {
            return it->second;
        }
    }
    const auto index = static_cast<std::uint32_t>(distinct_.size());
    distinct_.push_back(std::move(findings));
    by_hash_.emplace(hash, index);
    return index;
}

void SortMostSeriousFirst(std::vector<Finding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.kind < b.kind; });
}

struct StorageChecker::Cache : CheckRun {
    using CheckRun::CheckRun;
};

StorageChecker::StorageChecker(StorageCheckOptions options)
    : cache_(std::make_unique<Cache>(std::move(options))) {}

StorageChecker::~StorageChecker() = default;

StorageFactsCache& StorageChecker::facts() {
    return cache_->facts();
}

std::vector<Finding> StorageChecker::Check(int fd, int dir_fd, std::string_view name) {
    FileStatus status;
    if (StatusOf(fd, status) != 0) {
        return {};
    }
    return cache_->Check(fd, dir_fd, name, status);
}

std::vector<FindingKind> StorageChecker::Recheck(const fs::path& path, const FileStatus& look,
                                                 const std::vector<FindingKind>& before) {
    const Entry entry = EntryOf(path.native());
    UniqueFd dir;
    if (const int error = OpenAt(AT_FDCWD, entry.directory.c_str(), O_PATH | O_DIRECTORY, dir)) {
        throw StorageCheckError(error, 0);
    }
    return cache_->RecheckEntry(dir.get(), entry, look, before);
}

std::vector<Finding> StorageChecker::Check(const fs::path& path) {
    const Entry entry = EntryOf(path.native());
    UniqueFd dir;
    if (const int error = OpenAt(AT_FDCWD, entry.directory.c_str(), O_PATH | O_DIRECTORY, dir)) {
        throw StorageCheckError(error, 0);
    }
    return cache_->CheckEntry(dir.get(), nullptr, entry);
}

bool StorageChecker::JournalsData(int fd) {
    FileStatus status;
    if (StatusOf(fd, status) != 0) {
        return tarnex::JournalsData(fd, cache_->options());
    }
    return JournalsData(fd, status);
}

bool StorageChecker::JournalsData(int fd, const FileStatus& status) {
    const Mount* mount = cache_->MountOf(fd, status);
    if (!IsExt(mount)) {
        return mount == nullptr ? tarnex::JournalsData(fd, cache_->options()) : false;
    }
    return DataJournalled(*mount, &cache_->FactsOf(status.device, mount), InodeFlags(fd));
}

void StorageChecker::ForEachBlock(
    const PathList& paths, const std::function<void(std::size_t, std::vector<Result>&)>& take,
    const BlockLooks& looked) {
    // Handed out in blocks, so that a thread slowed by the rest of the
    // machine holds up no one.
    constexpr std::size_t kBlock = kLookBlock;
    std::atomic<std::size_t> next{0};
    std::mutex failure_mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            std::vector<Result> block;
            std::vector<std::optional<FileStatus>> looks;
            for (std::size_t first; (first = next.fetch_add(kBlock)) < paths.size();) {
                block.assign(std::min(kBlock, paths.size() - first), Result());
                if (looked) {
                    looks.assign(block.size(), std::nullopt);
                }
                cache_->CheckPaths(paths, first, first + block.size(), block.data(),
                                   looked ? looks.data() : nullptr);
                if (looked) {
                    looked(first, looks);
                }
                take(first, block);
            }
        } catch (...) {
            next = paths.size();
            const std::lock_guard lock(failure_mutex);
            failure = std::current_exception();
        }
    };
    // Past a few thousand files, reading the processes' mappings once costs
    // less than reading the start of every file to see whether it may be a
    // program.
    constexpr std::size_t kMappingsFirstFrom = 10000;
    if (paths.size() >= kMappingsFirstFrom) {
        cache_->Mappings();
    }
    // Read once before the threads start, so that they do not all read it.
    cache_->Leases();
    constexpr std::size_t kFilesPerThread = 2000;
    // No descriptor of a file's check outlives it. In tables of their own the
    // threads hardly wait for each other, and a few more shorten the wait
    // (a million files: 1.05 s on 8 threads, 0.79 s on 12, 0.75 s on 15),
    // leaving the rest of the machine some processors all the same.
    constexpr std::size_t kMostThreads = 12;
    ShareWork(ThreadsFor(paths.size(), kFilesPerThread, kMostThreads), work,
              WorkDescriptors::kOwnTable);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::vector<StorageChecker::Result> StorageChecker::CheckAll(
    const std::vector<std::string>& paths) {
    std::vector<Result> results(paths.size());
    ForEachBlock(PathsView(paths), [&](std::size_t first, std::vector<Result>& block) {
        std::move(block.begin(), block.end(), results.begin() + std::ptrdiff_t(first));
    });
    return results;
}

FileFindings StorageChecker::FindingsOfAll(const std::vector<std::string>& paths) {
    return FindingsOfAll(PathsView(paths));
}

FileFindings StorageChecker::FindingsOfAll(const PathList& paths, const BlockLooks& looked) {
    FileFindings findings(paths.size());
    std::mutex mutex;
    ForEachBlock(
        paths,
        [&](std::size_t first, std::vector<Result>& block) {
            const std::lock_guard lock(mutex);
            for (std::size_t i = 0; i < block.size(); ++i) {
                findings.Set(first + i, std::move(block[i].findings));
            }
        },
        looked);
    return findings;
}

bool JournalsData(int fd, const StorageCheckOptions& options) {
    const std::optional<Mount> mount = MountOf(fd, options.proc_root);
    if (!IsExt(mount ? &*mount : nullptr)) {
        return false;
    }
    FileStatus st;
    if (StatusOf(fd, st) != 0) {
        return true;  // not known: the file's reads are not to be trusted
    }
    const DeviceStack device =
        DeviceStackOf(st.device, mount->source, options.sysfs_root, options.proc_root);
    return DataJournalled(*mount, &device, InodeFlags(fd));
}

std::vector<Finding> CheckStorage(int fd, const StorageCheckOptions& options) {
    return StorageChecker(options).Check(fd);
}

std::vector<Finding> CheckStorage(const fs::path& path, const StorageCheckOptions& options) {
    return StorageChecker(options).Check(path);
}

}  // namespace tarnex
