#include "core/storage_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "core/block_map.h"
#include "core/mount_table.h"
#include "core/path.h"
#include "core/posix_calls.h"
#include "core/storage_facts.h"
#include "core/throwaway_names.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

// The system calls, each wrapped once. Each returns 0 or the errno value.

int OpenAt(int dir_fd, const char* name, int flags, UniqueFd& fd) {
    int opened = -1;
    const int error = posix::RetryOnInterrupt(
        [&] { return opened = ::openat(dir_fd, name, flags | O_CLOEXEC | O_NOCTTY); });
    if (error == 0) {
        fd = UniqueFd(opened);
    }
    return error;
}

// What one statx call tells of a descriptor's file, or of `name` under it.
struct Status {
    mode_t mode = 0;
    uid_t owner = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t links = 0;
    std::uint64_t size = 0;
    std::uint64_t blocks = 0;
    std::uint64_t attributes = 0;
    std::uint64_t attributes_known = 0;
    std::optional<std::uint64_t> mount_id;
};

int StatusAt(int fd, const char* name, Status& status) {
    struct statx stx {};
    const int flags = (*name == '\0' ? AT_EMPTY_PATH : 0) | AT_SYMLINK_NOFOLLOW;
    if (::statx(fd, name, flags, STATX_BASIC_STATS | STATX_MNT_ID, &stx) != 0) {
        return errno;
    }
    status.mode = stx.stx_mode;
    status.owner = stx.stx_uid;
    status.device = makedev(stx.stx_dev_major, stx.stx_dev_minor);
    status.inode = stx.stx_ino;
    status.links = stx.stx_nlink;
    status.size = stx.stx_size;
    status.blocks = stx.stx_blocks;
    status.attributes = stx.stx_attributes;
    status.attributes_known = stx.stx_attributes_mask;
    if ((stx.stx_mask & STATX_MNT_ID) != 0) {
        status.mount_id = stx.stx_mnt_id;
    }
    return 0;
}

int StatusOf(int fd, Status& status) {
    return StatusAt(fd, "", status);
}

// Whether `fd` is a descriptor of the file `status` tells of.
bool IsFileOf(int fd, const Status& status) {
    Status now;
    return StatusOf(fd, now) == 0 && now.device == status.device && now.inode == status.inode;
}

int FileSystemOf(int fd, struct statfs& st) {
    return ::fstatfs(fd, &st) == 0 ? 0 : errno;
}

int MountFlagsOf(int fd, unsigned long& flags) {
    struct statvfs st {};
    if (::fstatvfs(fd, &st) != 0) {
        return errno;
    }
    flags = st.f_flag;
    return 0;
}

// Effective IDs, as the delete's calls will be judged.
int AccessAt(int dir_fd, const char* name, int mode) {
    return ::faccessat(dir_fd, name, mode, AT_EACCESS) == 0 ? 0 : errno;
}

int InodeFlagsOf(int fd, unsigned& flags) {
    int value = 0;  // the kernel reads and writes an int, whatever the macro says
    if (::ioctl(fd, FS_IOC_GETFLAGS, &value) != 0) {
        return errno;
    }
    flags = static_cast<unsigned>(value);
    return 0;
}

// A descriptor's attribute names; `fd` < 0 lists those of `path` instead,
// which needs no permission on the file itself.
int AttributeNamesOf(int fd, const char* path, std::string& names) {
    const auto list = [&](char* buffer, std::size_t size) {
        return fd >= 0 ? ::flistxattr(fd, buffer, size) : ::listxattr(path, buffer, size);
    };
    // Most files have no attribute or a few short ones: one call then.
    std::array<char, 1024> small;
    if (const ssize_t got = list(small.data(), small.size()); got >= 0) {
        names.assign(small.data(), static_cast<std::size_t>(got));
        return 0;
    }
    for (;;) {
        if (errno != ERANGE) {
            return errno;
        }
        const ssize_t size = list(nullptr, 0);
        if (size < 0) {
            return errno;
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = list(names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return 0;
        }
        // ERANGE again: a name was added between the two calls.
    }
}

int PathStatus(const char* path, struct stat& st) {
    return ::stat(path, &st) == 0 ? 0 : errno;
}

int ReadLink(const char* path, std::string& target) {
    std::array<char, 4096> buffer;
    const ssize_t got = ::readlink(path, buffer.data(), buffer.size());
    if (got < 0) {
        return errno;
    }
    target.assign(buffer.data(), static_cast<std::size_t>(got));
    return 0;
}

// ---------------------------------------------------------------------------

// A whole small file of /proc or /sys, or nothing when it cannot be read.
std::optional<std::string> ReadSmallFile(const fs::path& path) {
    UniqueFd fd;
    if (OpenAt(AT_FDCWD, path.c_str(), O_RDONLY, fd) != 0) {
        return std::nullopt;
    }
    std::string text;
    std::array<char, 8192> buffer;
    for (;;) {
        ssize_t got = -1;
        if (posix::RetryOnInterrupt(
                [&] { return got = ::read(fd.get(), buffer.data(), buffer.size()); }) != 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

std::string TrimLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

std::string DeviceNumber(dev_t device) {
    return std::to_string(major(device)) + ':' + std::to_string(minor(device));
}

using Mount = MountEntry;

// The mount ID from /proc/self/fdinfo, for kernels without statx's.
std::optional<std::uint64_t> MountIdFromFdInfo(const fs::path& proc_root, int fd) {
    const auto info = ReadSmallFile(proc_root / "self/fdinfo" / std::to_string(fd));
    if (!info) {
        return std::nullopt;
    }
    const auto at = info->find("mnt_id:");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtoull(info->c_str() + at + 7, nullptr, 10);
}

bool HasOption(const std::string& options, const std::string& wanted, char separator = ',') {
    std::istringstream list(options);
    for (std::string option; std::getline(list, option, separator);) {
        if (option == wanted) {
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// What the file system is.

enum class Storage { kLocal, kCopyOnWrite, kNetwork, kUserSpace, kOverlay, kMemory };

struct KnownFileSystem {
    unsigned long magic;
    const char* name;
    Storage storage;
};

// Magic numbers of <linux/magic.h>, and of the file systems built outside the
// kernel tree (ZFS) that keep theirs in their own sources.
constexpr KnownFileSystem kKnownFileSystems[] = {
    {0x9123683E, "btrfs", Storage::kCopyOnWrite}, {0x2FC12FC1, "zfs", Storage::kCopyOnWrite},
    {0xF2F52010, "f2fs", Storage::kCopyOnWrite},  {0xCA451A4E, "bcachefs", Storage::kCopyOnWrite},
    {0x3434, "nilfs2", Storage::kCopyOnWrite},    {0x6969, "nfs", Storage::kNetwork},
    {0x517B, "smbfs", Storage::kNetwork},         {0xFF534D42, "cifs", Storage::kNetwork},
    {0xFE534D42, "smb3", Storage::kNetwork},      {0x01021997, "9p", Storage::kNetwork},
    {0x00C36400, "ceph", Storage::kNetwork},      {0x5346414F, "afs", Storage::kNetwork},
    {0x6B414653, "afs", Storage::kNetwork},       {0x73757245, "coda", Storage::kNetwork},
    {0x0BD00BD0, "lustre", Storage::kNetwork},    {0x65735546, "fuse", Storage::kUserSpace},
    {0x794C7630, "overlay", Storage::kOverlay},   {0x61756673, "aufs", Storage::kOverlay},
    {0x01021994, "tmpfs", Storage::kMemory},      {0x858458F6, "ramfs", Storage::kMemory},
};

// FUSE file systems that join directories rather than store data.
constexpr const char* kUserSpaceUnions[] = {"mergerfs", "unionfs", "unionfs-fuse",
                                            "fuse-overlayfs"};

struct FileSystem {
    std::string name;
    Storage storage = Storage::kLocal;
};

FileSystem Identify(unsigned long magic, const Mount* mount) {
    FileSystem result;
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
        result.storage = Storage::kLocal;
        return result;
    }
    if (type == "fuse" || type.starts_with("fuse.")) {
        const std::string subtype = type == "fuse" ? std::string() : type.substr(5);
        const bool is_union = std::any_of(std::begin(kUserSpaceUnions), std::end(kUserSpaceUnions),
                                          [&](const char* name) { return subtype == name; });
        result.storage = is_union ? Storage::kOverlay : Storage::kUserSpace;
        return result;
    }
    for (const auto& known : kKnownFileSystems) {
        if (type == known.name) {
            result.storage = known.storage;
        }
    }
    for (const char* name : {"nfs4", "glusterfs"}) {
        if (type == name) {
            result.storage = Storage::kNetwork;
        }
    }
    if (type == "unionfs") {
        result.storage = Storage::kOverlay;
    }
    return result;
}

FindingKind KindOf(Storage storage) {
    switch (storage) {
        case Storage::kCopyOnWrite:
            return FindingKind::kCopyOnWrite;
        case Storage::kOverlay:
            return FindingKind::kOverlay;
        case Storage::kNetwork:
        case Storage::kUserSpace:
            return FindingKind::kNetwork;
        case Storage::kMemory:
        case Storage::kLocal:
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
    if (AttributeNamesOf(fd, path.c_str(), list) != 0) {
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

// A write lease is granted only while no one else has the file open. The
// descriptor is the last look at the file: closing it gives the lease back
// at once, as F_UNLCK would, for one call less.
Holders OtherHoldersThenClose(UniqueFd& fd) {
    const int error = posix::SetLease(fd.get(), F_WRLCK);
    fd = UniqueFd();
    if (error == 0) {
        return Holders::kNone;
    }
    return error == EAGAIN ? Holders::kOthers : Holders::kUnknown;
}

// The leases held on files, as /proc/locks lists them at one moment. Any
// open but an O_PATH one breaks a write lease, even a failing non-blocking
// one: this is how the check learns of a lease without breaking it.
class Leases {
  public:
    static Leases Read(const fs::path& proc_root);

    // /proc/locks names the file system's own device, which for btrfs is not
    // the one its files report; the caller gives the mount's device then.
    // Without it, a file of such a device is matched by its inode number
    // alone, which at worst leaves checks out.
    bool Held(dev_t device, ino_t inode, bool device_known) const {
        return std::any_of(leases_.begin(), leases_.end(), [&](const auto& lease) {
            return lease.second == inode &&
                   (lease.first == device || (!device_known && major(device) == 0));
        });
    }

  private:
    std::vector<std::pair<dev_t, ino_t>> leases_;
};

Leases Leases::Read(const fs::path& proc_root) {
    Leases result;
    const auto text = ReadSmallFile(proc_root / "locks");
    if (!text) {
        return result;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // "1: LEASE  ACTIVE    WRITE 2911 fd:01:1234 0 EOF"
        if (line.find(" LEASE ") == std::string::npos &&
            line.find(" DELEG ") == std::string::npos) {
            continue;
        }
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            unsigned major_number = 0, minor_number = 0;
            unsigned long long number = 0;
            if (std::sscanf(word.c_str(), "%x:%x:%llu", &major_number, &minor_number, &number) !=
                3) {
                continue;
            }
            result.leases_.emplace_back(makedev(major_number, minor_number),
                                        static_cast<ino_t>(number));
            break;
        }
    }
    return result;
}

// Files that other processes hold open, from their descriptor tables: only
// where no descriptor of the file can be had to take a lease on. Only the
// processes this user may inspect are seen.
std::set<std::pair<dev_t, ino_t>> FilesOpenElsewhere(const fs::path& proc_root) {
    std::set<std::pair<dev_t, ino_t>> files;
    const std::string self = std::to_string(::getpid());
    std::error_code error;
    for (fs::directory_iterator it(proc_root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename();
        if (pid == self || pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        UniqueFd fds;
        if (OpenAt(AT_FDCWD, (it->path() / "fd").c_str(), O_RDONLY | O_DIRECTORY, fds) != 0) {
            continue;
        }
        DIR* listing = posix::OpenListing(fds.get());
        if (listing == nullptr) {
            continue;
        }
        while (const dirent* entry = ::readdir(listing)) {
            struct stat st {};
            if (entry->d_name[0] != '.' && ::fstatat(fds.get(), entry->d_name, &st, 0) == 0) {
                files.insert({st.st_dev, st.st_ino});
            }
        }
        ::closedir(listing);
    }
    return files;
}

// ---------------------------------------------------------------------------
// Block devices under sysfs.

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
        struct stat st {};
        if (PathStatus(image->file.c_str(), st) == 0) {
            CollectSolidStateDisks(sysfs_root, st.st_dev, depth + 1, seen, disks);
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
    if (const auto rotational = ReadSmallFile(node / "queue" / "rotational")) {
        if (TrimLineEnd(*rotational) == "0") {
            disks.push_back(node.filename().string());
        }
    }
}

void CollectSolidStateDisks(const fs::path& sysfs_root, dev_t device, int depth,
                            std::set<fs::path>& seen, std::vector<std::string>& disks) {
    CollectSolidStateDisksAt(sysfs_root, sysfs_root / "dev" / "block" / DeviceNumber(device), depth,
                             seen, disks);
}

// The block device of a file system: the one in st_dev, or for those that
// give their files an anonymous device (btrfs), the mount's source.
std::optional<dev_t> BlockDeviceOf(dev_t device, const Mount* mount) {
    if (major(device) != 0) {
        return device;
    }
    struct stat source {};
    if (mount && mount->source.starts_with('/') && PathStatus(mount->source.c_str(), source) == 0 &&
        S_ISBLK(source.st_mode)) {
        return source.st_rdev;
    }
    return std::nullopt;
}

// What does not change while one check runs: the device's place in the
// device stack, and the file system's own options.
struct StackFacts {
    std::vector<std::string> solid_state;
    // A loop device's backing file.
    std::optional<std::string> backing_file;
    // The options the ext3/ext4 driver is running the file system with,
    // which include those set in the superblock as defaults.
    std::string ext4_options;
};

// The kernel's name of the block device ("sda1", "dm-0"), from sysfs or
// else from the device node the mount names.
std::string KernelName(const fs::path& node, const Mount* mount) {
    if (!node.empty()) {
        return node.filename();
    }
    std::error_code error;
    if (mount && mount->source.starts_with('/')) {
        const fs::path source = fs::canonical(mount->source, error);
        if (!error) {
            return source.filename();
        }
    }
    return {};
}

StackFacts ReadDeviceFacts(dev_t device, const Mount* mount, const StorageCheckOptions& options) {
    StackFacts facts;
    facts.solid_state = SolidStateDisks(device, options.sysfs_root);
    std::error_code error;
    fs::path node = fs::canonical(options.sysfs_root / "dev/block" / DeviceNumber(device), error);
    if (error) {
        node.clear();
    }
    if (const std::string name = KernelName(node, mount); !name.empty()) {
        if (const auto text = ReadSmallFile(options.proc_root / "fs/ext4" / name / "options")) {
            facts.ext4_options = *text;
        }
    }
    if (node.empty()) {
        return facts;
    }
    if (fs::exists(node / "partition", error)) {
        node = node.parent_path();
    }
    if (const auto image = LoopImageAt(node)) {
        facts.backing_file = image->file;
    }
    return facts;
}

// A descriptor to read the file's flags, extents and leases through, opened
// so that no lease of another program is broken.
struct Readable {
    UniqueFd fd;
    bool leased = false;  // another program holds a lease on the file
};

// Through the descriptor `fd` (O_PATH included) of the file `status` tells
// of, where no lease is known to be held on it.
Readable OpenReadable(int fd, const Status& status, bool lease_held) {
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
Readable OpenReadableAt(int dir_fd, const char* name, const Status& status, bool lease_held) {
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
    if (fd >= 0 && InodeFlagsOf(fd, flags) == 0) {
        return flags;
    }
    return std::nullopt;
}

// An attribute as statx reports it, or where the file system does not, as
// the inode's flags through the descriptor (which O_PATH cannot give).
bool HasAttribute(const Status& status, std::uint64_t attribute, int fd, unsigned flag) {
    if ((status.attributes_known & attribute) != 0) {
        return (status.attributes & attribute) != 0;
    }
    unsigned flags = 0;
    return fd >= 0 && InodeFlagsOf(fd, flags) == 0 && (flags & flag) != 0;
}

// What the same call says of every file of one mount.
struct MountLook {
    std::optional<unsigned long> magic;  // the file system's, where fstatfs tells it
    bool read_only = false;
};

MountLook LookAtMount(int fd) {
    MountLook look;
    struct statfs fs_status {};
    if (fd >= 0 && FileSystemOf(fd, fs_status) == 0) {
        look.magic = static_cast<unsigned long>(fs_status.f_type);
    }
    unsigned long mount_flags = 0;
    look.read_only = fd >= 0 && MountFlagsOf(fd, mount_flags) == 0 && (mount_flags & ST_RDONLY);
    return look;
}

// What is the same for every file of one directory: its attributes, whether
// this user may change names in it, and which of the throwaway names are
// taken, by which file.
struct DirectoryLook {
    bool known = false;  // the directory's own status could be read
    Status status;
    bool immutable = false;
    bool append_only = false;
    int access_error = 0;
    struct Taken {
        const char* name;
        dev_t device;
        ino_t inode;
    };
    std::vector<Taken> taken;
};

DirectoryLook LookAtDirectory(int dir_fd) {
    DirectoryLook look;
    if (StatusOf(dir_fd, look.status) == 0) {
        look.known = true;
        look.immutable = HasAttribute(look.status, STATX_ATTR_IMMUTABLE, dir_fd, FS_IMMUTABLE_FL);
        look.append_only = HasAttribute(look.status, STATX_ATTR_APPEND, dir_fd, FS_APPEND_FL);
        look.access_error = AccessAt(dir_fd, ".", W_OK | X_OK);
    }
    for (const char* throwaway : kThrowawayNames) {
        Status entry;
        if (StatusAt(dir_fd, throwaway, entry) == 0) {
            look.taken.push_back({throwaway, entry.device, entry.inode});
        }
    }
    return look;
}

using RefusalList = std::vector<DeleteRefusal>;

// The user the delete's calls are judged as. Root may write and rename
// whatever the modes say.
struct User {
    uid_t id = ::geteuid();
    bool privileged() const { return id == 0; }
};

// What the refusals of one file are judged from.
struct RefusalLook {
    const Status& file;
    // The file's name in its directory; empty when not known.
    std::string_view name;
    // Null where the directory is not known.
    const DirectoryLook* directory;
    // Where statx does not tell the file's attributes, they are asked of the
    // inode's flags through `flags_fd` (-1: not asked). `path_fd` is any
    // descriptor of the file; `content_fd` one its start can be read
    // through, or -1.
    int flags_fd;
    int path_fd;
    int content_fd;
    bool read_only;
    User user;
};

void AddFileRefusals(const RefusalLook& look, RefusalList& refusals) {
    const Status& file = look.file;
    if (HasAttribute(file, STATX_ATTR_IMMUTABLE, look.flags_fd, FS_IMMUTABLE_FL)) {
        refusals.emplace_back(DeleteObstacle::kFileImmutable, EPERM);
    }
    if (HasAttribute(file, STATX_ATTR_APPEND, look.flags_fd, FS_APPEND_FL)) {
        refusals.emplace_back(DeleteObstacle::kFileAppendOnly, EPERM);
    }
    if (look.read_only) {
        refusals.emplace_back(DeleteObstacle::kReadOnlyMount, EROFS);
    }
    // The delete widens the mode of a file its user owns; another's stays.
    if (!look.user.privileged() && !look.read_only && file.owner != look.user.id &&
        AccessAt(AT_FDCWD, posix::DescriptorPath(look.path_fd).c_str(), W_OK) == EACCES) {
        refusals.emplace_back(DeleteObstacle::kFileNotWritable, EACCES);
    }
}

void AddDirectoryRefusals(const RefusalLook& look, RefusalList& refusals) {
    const DirectoryLook& dir = *look.directory;
    if (!dir.known) {
        return;
    }
    if (dir.immutable) {
        refusals.emplace_back(DeleteObstacle::kDirectoryImmutable, EPERM);
    }
    if (dir.append_only) {
        refusals.emplace_back(DeleteObstacle::kDirectoryAppendOnly, EPERM);
    }
    const User& user = look.user;
    if (!look.read_only && dir.access_error == EACCES) {
        refusals.emplace_back(DeleteObstacle::kDirectoryNotWritable, EACCES);
    } else if (!user.privileged() && (dir.status.mode & S_ISVTX) && look.file.owner != user.id &&
               dir.status.owner != user.id) {
        refusals.emplace_back(DeleteObstacle::kOwnersOnlyDirectory, EPERM);
    }
}

// A throwaway name is in the way unless it is the file's own: `name`, or
// with no name given, the same file.
void AddNamesInTheWay(const RefusalLook& look, RefusalList& refusals) {
    for (const DirectoryLook::Taken& taken : look.directory->taken) {
        const bool own = look.name.empty()
                             ? taken.device == look.file.device && taken.inode == look.file.inode
                             : look.name == taken.name;
        if (!own) {
            refusals.emplace_back(DeleteObstacle::kNameInTheWay, EEXIST, taken.name);
        }
    }
}

// Only programs and libraries are mapped as code: ELF files, and PE files
// under Wine. Reading every process's mappings costs milliseconds, which a
// file that is neither need not pay. A file whose start cannot be read
// through `fd` may be either.
bool MayRunAsCode(int fd) {
    std::array<unsigned char, 4> magic{};
    ssize_t got = -1;
    if (fd < 0 || posix::RetryOnInterrupt(
                      [&] { return got = ::pread(fd, magic.data(), magic.size(), 0); }) != 0) {
        return true;
    }
    constexpr std::array<unsigned char, 4> kElf = {0x7f, 'E', 'L', 'F'};
    const bool elf = got == 4 && magic == kElf;
    const bool pe = got >= 2 && magic[0] == 'M' && magic[1] == 'Z';
    return elf || pe;
}

// The refusals; the processes' mappings are asked for only where the file
// may run as code, read through `content_fd`. Where they are at hand
// already (`known`), a file with an inode number none of them maps is not
// read at all.
template <typename MappingsFunction>
std::vector<DeleteRefusal> Refusals(const RefusalLook& look, MappingsFunction&& mappings,
                                    const ExecutableMappings* known) {
    std::vector<DeleteRefusal> refusals;
    if (!S_ISREG(look.file.mode)) {
        return refusals;
    }
    AddFileRefusals(look, refusals);
    if (look.directory) {
        AddDirectoryRefusals(look, refusals);
        AddNamesInTheWay(look, refusals);
    }
    const bool unmapped = known && !known->MayMap(look.file.inode);
    if (!unmapped && MayRunAsCode(look.content_fd)) {
        const auto mapped = mappings().Of(look.file.device, look.file.inode);
        refusals.insert(refusals.end(), mapped.begin(), mapped.end());
    }
    return refusals;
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
bool MayShareExtents(const std::optional<unsigned long>& magic, const Status& status) {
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
bool MayBeInline(const FileSystem& file_system, const Status& status) {
    constexpr std::uint64_t kLargestInline = 64 * 1024;
    return file_system.storage == Storage::kLocal && status.size > 0 &&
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
    const Status& status;
};

// What one run of the check looks up once. Its files may be looked at by
// several threads at once: what it keeps is kept under one lock, and what it
// hands out stays where it is until the run ends.
class CheckRun {
  public:
    explicit CheckRun(StorageCheckOptions options)
        : options_(std::move(options)), mounts_(ReadMountTable(options_.proc_root)) {}

    const StorageCheckOptions& options() const { return options_; }
    const Mount* MountOf(int fd, const Status& status);
    MountLook LookAtMountOf(int fd, const Status& status);
    std::optional<dev_t> BlockDeviceOf(dev_t device, const Mount* mount);
    const StackFacts& FactsOf(dev_t device, const Mount* mount);
    const ExecutableMappings& Mappings();
    const ExecutableMappings* MappingsIfRead();
    bool LeaseHeld(const Status& status);
    bool OpenElsewhere(const Status& status);
    DirectoryLook Directory(int dir_fd);
    std::vector<std::string> OtherNamesInDirectory(int dir_fd, ino_t inode,
                                                   std::string_view own_name);
    // Every finding of the file open on `fd`, whose status is `status`.
    std::vector<Finding> Check(int fd, int dir_fd, std::string_view name, const Status& status);
    // Every finding of `entry.lookup` in the directory open on `dir_fd`,
    // whose look is `directory` (null: looked at now). Throws
    // StorageCheckError when it cannot be examined.
    std::vector<Finding> CheckEntry(int dir_fd, const DirectoryLook* directory, const Entry& entry);
    // CheckEntry for `paths[first]` up to `paths[last]`, each directory
    // opened once for the paths of it that follow each other.
    void CheckPaths(const std::vector<std::string>& paths, std::size_t first, std::size_t last,
                    std::vector<StorageChecker::Result>& results);
    // The findings of the storage under the file: its file system, its
    // blocks, its device and, for an image's file system, the image's.
    void AddStorageFindings(int fd, int readable_fd, const Status& status,
                            const std::vector<std::string>& images, int depth,
                            std::vector<Finding>& findings);

  private:
    // Holds one file for one thread of a run. Two names of one file looked at
    // side by side would each see the other thread's descriptor as another
    // program's open, and each report the file as open elsewhere.
    class FileInUse {
      public:
        FileInUse(CheckRun& run, const Status& status);
        FileInUse(const FileInUse&) = delete;
        FileInUse& operator=(const FileInUse&) = delete;
        ~FileInUse();

      private:
        CheckRun& run_;
        std::pair<dev_t, ino_t> file_;
    };

    std::vector<Finding> Findings(const FileLook& file);

    // A lease taken since /proc/locks was read is broken by the open that
    // follows; the list is read again when it is older than this.
    static constexpr std::chrono::milliseconds kLeasesAge{10};

    const StorageCheckOptions options_;
    const User user_;
    std::mutex mutex_;
    std::unordered_map<std::uint64_t, Mount> mounts_;
    // Tables read before the current one, kept for what was handed out of them.
    std::list<std::unordered_map<std::uint64_t, Mount>> earlier_mounts_;
    std::set<std::uint64_t> reread_for_;  // mount IDs the table was read again for
    std::unordered_map<std::uint64_t, MountLook> mount_looks_;
    std::map<std::pair<dev_t, std::string>, std::optional<dev_t>> block_devices_;
    std::map<dev_t, StackFacts> devices_;
    std::optional<ExecutableMappings> mappings_;
    std::optional<Leases> leases_;
    std::chrono::steady_clock::time_point leases_read_;
    std::optional<std::set<std::pair<dev_t, ino_t>>> open_elsewhere_;
    std::map<std::pair<dev_t, ino_t>, DirectoryLook> directory_looks_;
    std::map<std::pair<dev_t, ino_t>, std::multimap<ino_t, std::string>> directories_;
    std::mutex files_in_use_mutex_;
    std::condition_variable file_released_;
    std::set<std::pair<dev_t, ino_t>> files_in_use_;
};

CheckRun::FileInUse::FileInUse(CheckRun& run, const Status& status)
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

const Mount* CheckRun::MountOf(int fd, const Status& status) {
    std::optional<std::uint64_t> id = status.mount_id;
    if (!id && fd >= 0) {
        id = MountIdFromFdInfo(options_.proc_root, fd);
    }
    if (!id) {
        return nullptr;
    }
    const std::lock_guard lock(mutex_);
    auto found = mounts_.find(*id);
    // A mount made since the table was read.
    if (found == mounts_.end() && reread_for_.insert(*id).second) {
        earlier_mounts_.push_back(std::move(mounts_));
        mounts_ = ReadMountTable(options_.proc_root);
        found = mounts_.find(*id);
    }
    return found == mounts_.end() ? nullptr : &found->second;
}

MountLook CheckRun::LookAtMountOf(int fd, const Status& status) {
    if (!status.mount_id) {
        return LookAtMount(fd);
    }
    {
        const std::lock_guard lock(mutex_);
        if (const auto found = mount_looks_.find(*status.mount_id); found != mount_looks_.end()) {
            return found->second;
        }
    }
    const MountLook look = LookAtMount(fd);
    if (fd >= 0) {
        const std::lock_guard lock(mutex_);
        mount_looks_.emplace(*status.mount_id, look);
    }
    return look;
}

std::optional<dev_t> CheckRun::BlockDeviceOf(dev_t device, const Mount* mount) {
    if (major(device) != 0) {
        return device;
    }
    const std::lock_guard lock(mutex_);
    auto [found, added] =
        block_devices_.try_emplace({device, mount ? mount->source : std::string()});
    if (added) {
        found->second = tarnex::BlockDeviceOf(device, mount);
    }
    return found->second;
}

const StackFacts& CheckRun::FactsOf(dev_t device, const Mount* mount) {
    const std::lock_guard lock(mutex_);
    auto found = devices_.find(device);
    if (found == devices_.end()) {
        found = devices_.emplace(device, ReadDeviceFacts(device, mount, options_)).first;
    }
    return found->second;
}

const ExecutableMappings& CheckRun::Mappings() {
    const std::lock_guard lock(mutex_);
    if (!mappings_) {
        mappings_ = ExecutableMappings::Read(options_.proc_root);
    }
    return *mappings_;
}

const ExecutableMappings* CheckRun::MappingsIfRead() {
    const std::lock_guard lock(mutex_);
    return mappings_ ? &*mappings_ : nullptr;
}

bool CheckRun::LeaseHeld(const Status& status) {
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
    const std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    if (!leases_ || now - leases_read_ > kLeasesAge) {
        leases_ = Leases::Read(options_.proc_root);
        leases_read_ = now;
    }
    return leases_->Held(device, status.inode, device_known);
}

bool CheckRun::OpenElsewhere(const Status& status) {
    const std::lock_guard lock(mutex_);
    if (!open_elsewhere_) {
        open_elsewhere_ = FilesOpenElsewhere(options_.proc_root);
    }
    return open_elsewhere_->count({status.device, status.inode}) != 0;
}

DirectoryLook CheckRun::Directory(int dir_fd) {
    Status dir;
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
    Status dir;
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
    const Status& status;
    int readable_fd;
    const Mount* mount;
    FileSystem file_system;
    std::optional<unsigned> inode_flags;
    // Null where the file system writes to no block device of this machine.
    const StackFacts* device;
    // FIEMAP_EXTENT_SHARED and FIEMAP_EXTENT_DATA_INLINE, where the file's
    // extents have them.
    std::uint32_t extent_flags;
};

std::optional<Finding> FileSystemFinding(const StorageLook& look) {
    const FileSystem& file_system = look.file_system;
    const bool no_cow =
        file_system.name == "btrfs" && look.inode_flags && (*look.inode_flags & FS_NOCOW_FL) != 0;
    if (file_system.storage == Storage::kLocal ||
        (file_system.storage == Storage::kCopyOnWrite && no_cow)) {
        return std::nullopt;
    }
    Finding finding(KindOf(file_system.storage));
    finding.file_system = file_system.name;
    finding.user_space = file_system.storage == Storage::kUserSpace;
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
bool DataJournalled(const Mount& mount, const StackFacts* device,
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

void CheckRun::AddStorageFindings(int fd, int readable_fd, const Status& status,
                                  const std::vector<std::string>& images, int depth,
                                  std::vector<Finding>& findings) {
    const MountLook mount_look = LookAtMountOf(fd, status);
    const Mount* mount = MountOf(fd, status);
    StorageLook look{
        status,       readable_fd, mount, Identify(mount_look.magic.value_or(0), mount),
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
    const Storage storage = look.file_system.storage;
    if (storage == Storage::kLocal || storage == Storage::kCopyOnWrite) {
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
                // /proc/swaps lists each swap area below its header line.
                const auto swaps = ReadSmallFile(options_.proc_root / "swaps");
                finding->swap_on = !swaps || swaps->find('\n') + 1 < swaps->size();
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
    Status image_status;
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
                        const Status& status) {
    Finding finding(FindingKind::kHardLink);
    finding.count = status.links - 1;
    if (dir_fd >= 0) {
        std::string own_name(name);
        if (own_name.empty() && ReadLink(posix::DescriptorPath(fd).c_str(), own_name) == 0) {
            own_name = fs::path(own_name).filename();
        }
        finding.names = run.OtherNamesInDirectory(dir_fd, status.inode, own_name);
    }
    return finding;
}

// Without a descriptor to take a lease on, the processes' own tables tell
// who has the file open. Closes the readable descriptor.
std::optional<Finding> OpenElsewhereFinding(CheckRun& run, Readable& readable,
                                            const Status& status) {
    const bool open_elsewhere =
        readable.leased || (readable.fd ? OtherHoldersThenClose(readable.fd) == Holders::kOthers
                                        : S_ISREG(status.mode) && run.OpenElsewhere(status));
    if (!open_elsewhere) {
        return std::nullopt;
    }
    return Finding(FindingKind::kOpenElsewhere);
}

std::optional<Finding> AttributesFinding(int readable_fd, int fd, const Status& status) {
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
    const RefusalLook refusal_look{
        file.status,
        file.name,
        file.directory,
        file.flags_fd,
        file.fd,
        readable_fd,
        S_ISREG(file.status.mode) && LookAtMountOf(file.fd, file.status).read_only,
        user_};
    for (DeleteRefusal& refusal : Refusals(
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
                                     const Status& status) {
    Readable readable = OpenReadable(fd, status, S_ISREG(status.mode) && LeaseHeld(status));
    std::optional<DirectoryLook> directory;
    if (dir_fd >= 0) {
        directory = Directory(dir_fd);
    }
    return Findings({fd, fd, readable, dir_fd, directory ? &*directory : nullptr, name, status});
}

std::vector<Finding> CheckRun::CheckEntry(int dir_fd, const DirectoryLook* directory,
                                          const Entry& entry) {
    const char* lookup = entry.lookup.c_str();
    Status status;
    if (const int error = StatusAt(dir_fd, lookup, status)) {
        throw StorageCheckError(error, 0);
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

void CheckRun::CheckPaths(const std::vector<std::string>& paths, std::size_t first,
                          std::size_t last, std::vector<StorageChecker::Result>& results) {
    std::optional<std::string> open_directory;
    UniqueFd dir;
    int dir_error = 0;
    std::optional<DirectoryLook> directory;
    for (std::size_t i = first; i < last; ++i) {
        try {
            const Entry entry = EntryOf(paths[i]);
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
            results[i].findings = CheckEntry(dir.get(), &*directory, entry);
        } catch (const StorageCheckError& error) {
            results[i].error = error;
        }
    }
}

// How many threads look at `files` files: enough that each has thousands,
// never more than the processors, and few, since the others' work on the
// machine matters too.
std::size_t ThreadsFor(std::size_t files) {
    constexpr std::size_t kFilesPerThread = 2000;
    constexpr std::size_t kMostThreads = 8;
    const std::size_t processors = std::max(1U, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min({files / kFilesPerThread, processors, kMostThreads}));
}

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

std::vector<std::string> SolidStateDisks(dev_t device, const fs::path& sysfs_root) {
    std::set<fs::path> seen;
    std::vector<std::string> disks;
    CollectSolidStateDisks(sysfs_root, device, 0, seen, disks);
    return disks;
}

void SortMostSeriousFirst(std::vector<Finding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.kind < b.kind; });
}

ExecutableMappings ExecutableMappings::Read(const fs::path& proc_root) {
    ExecutableMappings result;
    result.proc_root_ = proc_root;
    std::error_code error;
    for (fs::directory_iterator it(proc_root, error), end; !error && it != end;
         it.increment(error)) {
        const std::string pid = it->path().filename();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // Another user's processes cannot be read, except by root.
        const auto text = ReadSmallFile(it->path() / "maps");
        if (!text) {
            continue;
        }
        for (std::size_t at = 0; at < text->size();) {
            std::size_t end_of_line = text->find('\n', at);
            if (end_of_line == std::string::npos) {
                end_of_line = text->size();
            }
            // START-END PERMS OFFSET MAJOR:MINOR INODE PATH
            const std::string line = text->substr(at, end_of_line - at);
            at = end_of_line + 1;
            char perms[8] = {};
            unsigned major_number = 0, minor_number = 0;
            unsigned long long inode = 0;
            int consumed = 0;
            if (std::sscanf(line.c_str(), "%*x-%*x %7s %*x %x:%x %llu %n", perms, &major_number,
                            &minor_number, &inode, &consumed) < 4 ||
                perms[2] != 'x' || inode == 0) {
                continue;
            }
            result.mappings_.push_back({makedev(major_number, minor_number),
                                        static_cast<ino_t>(inode),
                                        static_cast<pid_t>(std::stol(pid)),
                                        consumed > 0 ? line.substr(std::size_t(consumed)) : ""});
        }
    }
    for (const Mapping& mapping : result.mappings_) {
        result.inodes_.push_back(mapping.inode);
    }
    std::sort(result.inodes_.begin(), result.inodes_.end());
    return result;
}

bool ExecutableMappings::MayMap(ino_t inode) const {
    return std::binary_search(inodes_.begin(), inodes_.end(), inode);
}

std::vector<DeleteRefusal> ExecutableMappings::Of(dev_t device, ino_t inode) const {
    std::vector<DeleteRefusal> refusals;
    std::set<pid_t> seen;
    const auto is_file = [&](const std::string& path) {
        struct stat st {};
        return !path.empty() && PathStatus(path.c_str(), st) == 0 && st.st_dev == device &&
               st.st_ino == inode;
    };
    for (const Mapping& mapping : mappings_) {
        // The mapping names the device the file system gives the kernel,
        // which btrfs and overlay files do not report as theirs: then the
        // path must lead to the file.
        if (mapping.inode != inode || seen.count(mapping.process) != 0 ||
            !(mapping.device == device || is_file(mapping.path))) {
            continue;
        }
        seen.insert(mapping.process);
        const fs::path process = proc_root_ / std::to_string(mapping.process);
        const auto comm = ReadSmallFile(process / "comm");
        const std::string program = comm ? TrimLineEnd(*comm) : std::string();
        const DeleteObstacle obstacle = is_file(process / "exe")
                                            ? DeleteObstacle::kRunningProgram
                                            : DeleteObstacle::kMappedExecutable;
        auto same = std::find_if(refusals.begin(), refusals.end(),
                                 [&](const auto& r) { return r.obstacle == obstacle; });
        if (same == refusals.end()) {
            refusals.emplace_back(obstacle,
                                  obstacle == DeleteObstacle::kRunningProgram ? ETXTBSY : 0);
            same = refusals.end() - 1;
            same->process = mapping.process;
        }
        ++same->processes;
        if (!program.empty() && std::find(same->programs.begin(), same->programs.end(), program) ==
                                    same->programs.end()) {
            same->programs.push_back(program);
        }
    }
    return refusals;
}

std::vector<DeleteRefusal> DeleteRefusals(int dir_fd, int file_fd, std::string_view name,
                                          const ExecutableMappings* mappings) {
    Status file;
    if (StatusOf(file_fd, file) != 0 || !S_ISREG(file.mode)) {
        return {};
    }
    std::optional<DirectoryLook> directory;
    if (dir_fd >= 0) {
        directory = LookAtDirectory(dir_fd);
    }
    const RefusalLook look{file,    name,    directory ? &*directory : nullptr, file_fd,
                           file_fd, file_fd, LookAtMount(file_fd).read_only,    User()};
    std::optional<ExecutableMappings> read_now;
    return Refusals(
        look,
        [&]() -> const ExecutableMappings& {
            if (mappings) {
                return *mappings;
            }
            read_now = ExecutableMappings::Read();
            return *read_now;
        },
        mappings);
}

struct StorageChecker::Cache : CheckRun {
    using CheckRun::CheckRun;
};

StorageChecker::StorageChecker(StorageCheckOptions options)
    : cache_(std::make_unique<Cache>(std::move(options))) {}

StorageChecker::~StorageChecker() = default;

std::vector<Finding> StorageChecker::Check(int fd, int dir_fd, std::string_view name) {
    Status status;
    if (StatusOf(fd, status) != 0) {
        return {};
    }
    return cache_->Check(fd, dir_fd, name, status);
}

std::vector<Finding> StorageChecker::Check(const fs::path& path) {
    const Entry entry = EntryOf(path.native());
    UniqueFd dir;
    if (const int error = OpenAt(AT_FDCWD, entry.directory.c_str(), O_PATH | O_DIRECTORY, dir)) {
        throw StorageCheckError(error, 0);
    }
    return cache_->CheckEntry(dir.get(), nullptr, entry);
}

std::vector<StorageChecker::Result> StorageChecker::CheckAll(
    const std::vector<std::string>& paths) {
    std::vector<Result> results(paths.size());
    // Handed out in blocks, so that a thread slowed by the rest of the
    // machine holds up no one.
    constexpr std::size_t kBlock = 256;
    std::atomic<std::size_t> next{0};
    std::mutex failure_mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        try {
            for (std::size_t first; (first = next.fetch_add(kBlock)) < paths.size();) {
                cache_->CheckPaths(paths, first, std::min(paths.size(), first + kBlock), results);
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
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < ThreadsFor(paths.size()); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // the threads there are do the work
        }
    }
    work();
    for (std::thread& helper : helpers) {
        helper.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return results;
}

bool KeepsDataOutOfReach(unsigned long magic) {
    const Storage storage = Identify(magic, nullptr).storage;
    return storage == Storage::kNetwork || storage == Storage::kUserSpace ||
           storage == Storage::kOverlay;
}

bool JournalsData(int fd, const StorageCheckOptions& options) {
    const std::optional<Mount> mount = MountOf(fd, options.proc_root);
    if (!IsExt(mount ? &*mount : nullptr)) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        return true;  // not known: the file's reads are not to be trusted
    }
    const StackFacts device = ReadDeviceFacts(st.st_dev, &*mount, options);
    return DataJournalled(*mount, &device, InodeFlags(fd));
}

std::vector<Finding> CheckStorage(int fd, const StorageCheckOptions& options) {
    return StorageChecker(options).Check(fd);
}

std::vector<Finding> CheckStorage(const fs::path& path, const StorageCheckOptions& options) {
    return StorageChecker(options).Check(path);
}

}  // namespace tarnex
