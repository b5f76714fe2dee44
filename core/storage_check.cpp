#include "core/storage_check.h"

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

#include "core/path.h"
#include "core/posix_calls.h"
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

int StatusOf(int fd, struct stat& st) {
    return ::fstat(fd, &st) == 0 ? 0 : errno;
}

int FileSystemOf(int fd, struct statfs& st) {
    return ::fstatfs(fd, &st) == 0 ? 0 : errno;
}

int MountIdOf(int fd, std::uint64_t& id) {
    struct statx stx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &stx) != 0) {
        return errno;
    }
    if ((stx.stx_mask & STATX_MNT_ID) == 0) {
        return ENOSYS;
    }
    id = stx.stx_mnt_id;
    return 0;
}

int InodeFlagsOf(int fd, unsigned& flags) {
    int value = 0;  // the kernel reads and writes an int, whatever the macro says
    if (::ioctl(fd, FS_IOC_GETFLAGS, &value) != 0) {
        return errno;
    }
    flags = static_cast<unsigned>(value);
    return 0;
}

int ExtentMapOf(int fd, struct fiemap& request) {
    return ::ioctl(fd, FS_IOC_FIEMAP, &request) == 0 ? 0 : errno;
}

int AttributeNamesOf(int fd, std::string& names) {
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            return errno;
        }
        names.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            return 0;
        }
        if (errno != ERANGE) {  // ERANGE: a name was added between the two calls
            return errno;
        }
    }
}

int PathStatus(const char* path, struct stat& st) {
    return ::stat(path, &st) == 0 ? 0 : errno;
}

// ---------------------------------------------------------------------------

// A whole small file of /proc or /sys, or nothing when it cannot be read.
std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

std::string TrimLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// The mount ID from /proc/self/fdinfo, for kernels without statx's.
std::optional<std::uint64_t> MountIdFromFdInfo(int fd) {
    const auto info = ReadSmallFile("/proc/self/fdinfo/" + std::to_string(fd));
    if (!info) {
        return std::nullopt;
    }
    const auto at = info->find("mnt_id:");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::strtoull(info->c_str() + at + 7, nullptr, 10);
}

struct Mount {
    std::string type;           // "ext4", "fuse.sshfs"
    std::string source;         // "/dev/sda1", "tmpfs"
    std::string super_options;  // the file system's own options
};

// mountinfo writes space, tab, newline and backslash as \ooo.
std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) &&
            octal(i + 3)) {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// The mount the descriptor is on, by its ID: no guessing from path prefixes,
// which bind mounts and renames would fool.
std::optional<Mount> MountOf(int fd) {
    std::uint64_t id = 0;
    if (MountIdOf(fd, id) != 0) {
        const auto from_fdinfo = MountIdFromFdInfo(fd);
        if (!from_fdinfo) {
            return std::nullopt;
        }
        id = *from_fdinfo;
    }
    std::ifstream mountinfo("/proc/self/mountinfo");
    const std::string wanted = std::to_string(id) + ' ';
    for (std::string line; std::getline(mountinfo, line);) {
        if (line.compare(0, wanted.size(), wanted) != 0) {
            continue;
        }
        // ID PARENT MAJ:MIN ROOT POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER_OPTIONS
        const auto separator = line.find(" - ");
        if (separator == std::string::npos) {
            return std::nullopt;
        }
        std::istringstream tail(line.substr(separator + 3));
        Mount mount;
        tail >> mount.type >> mount.source >> mount.super_options;
        mount.source = Unescape(mount.source);
        return mount;
    }
    return std::nullopt;
}

bool HasOption(const std::string& options, const std::string& wanted) {
    std::istringstream list(options);
    for (std::string option; std::getline(list, option, ',');) {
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

FileSystem Identify(unsigned long magic, const std::optional<Mount>& mount) {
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

// ---------------------------------------------------------------------------
// The checks that need a readable descriptor.

bool HasSharedExtent(int fd) {
    constexpr unsigned kBatch = 64;
    // The extents follow the header in one buffer, aligned for both.
    constexpr std::size_t kBytes = sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent);
    std::vector<std::uint64_t> buffer((kBytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
    auto* request = reinterpret_cast<struct fiemap*>(buffer.data());
    std::uint64_t start = 0;
    for (;;) {
        std::fill(buffer.begin(), buffer.end(), 0);
        request->fm_start = start;
        request->fm_length = FIEMAP_MAX_OFFSET - start;
        request->fm_extent_count = kBatch;
        // No FIEMAP_FLAG_SYNC: that would write the file's dirty pages.
        if (ExtentMapOf(fd, *request) != 0 || request->fm_mapped_extents == 0) {
            return false;
        }
        for (unsigned i = 0; i < request->fm_mapped_extents; ++i) {
            const auto& extent = request->fm_extents[i];
            if (extent.fe_flags & FIEMAP_EXTENT_SHARED) {
                return true;
            }
            if (extent.fe_flags & FIEMAP_EXTENT_LAST) {
                return false;
            }
        }
        const auto& last = request->fm_extents[request->fm_mapped_extents - 1];
        const std::uint64_t next = last.fe_logical + last.fe_length;
        if (next <= start) {
            return false;
        }
        start = next;
    }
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

std::vector<std::string> AttributeNames(int fd) {
    std::string list;
    if (AttributeNamesOf(fd, list) != 0) {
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

// A write lease is granted only while no one else has the file open. It is
// given back at once.
Holders OtherHolders(int read_fd) {
    const int error = posix::SetLease(read_fd, F_WRLCK);
    if (error == 0) {
        posix::SetLease(read_fd, F_UNLCK);
        return Holders::kNone;
    }
    return error == EAGAIN ? Holders::kOthers : Holders::kUnknown;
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
    if (const auto backing = ReadSmallFile(node / "loop" / "backing_file")) {
        struct stat st {};
        if (PathStatus(TrimLineEnd(*backing).c_str(), st) == 0) {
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
    const std::string name = std::to_string(major(device)) + ':' + std::to_string(minor(device));
    CollectSolidStateDisksAt(sysfs_root, sysfs_root / "dev" / "block" / name, depth, seen, disks);
}

// The block device of a file system: the one in st_dev, or for those that
// give their files an anonymous device (btrfs), the mount's source.
std::optional<dev_t> BlockDeviceOf(const struct stat& st, const std::optional<Mount>& mount) {
    if (major(st.st_dev) != 0) {
        return st.st_dev;
    }
    struct stat source {};
    if (mount && mount->source.starts_with('/') && PathStatus(mount->source.c_str(), source) == 0 &&
        S_ISBLK(source.st_mode)) {
        return source.st_rdev;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// The sentences.

std::string JoinNames(const std::vector<std::string>& names, std::size_t most) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < most; ++i) {
        text += (i == 0 ? "" : ", ") + names[i];
    }
    if (names.size() > most) {
        text += " and " + std::to_string(names.size() - most) + " others";
    }
    return text;
}

std::string FileSystemSentence(Storage storage, const std::string& name) {
    switch (storage) {
        case Storage::kCopyOnWrite:
            return "This file system (" + name +
                   ") writes new data to new places: the old contents will stay on the disk.";
        case Storage::kOverlay:
            return "This file is on a union mount (" + name +
                   "): a lower layer may keep its own copy of the file, which the overwrite "
                   "cannot reach.";
        case Storage::kNetwork:
            return "This file is on a network file system (" + name +
                   "): the server may keep copies that the overwrite cannot reach.";
        case Storage::kUserSpace:
            return "This file is on a user-space file system (" + name +
                   "): the program behind it decides where the data go, and may keep copies.";
        case Storage::kMemory:
            if (name == "ramfs") {
                return "This file is held in memory (ramfs): the freed memory keeps the old "
                       "contents until it is used again.";
            }
            return "This file is held in memory (" + name +
                   "): parts of it may have been written to swap, where the old contents stay.";
        case Storage::kLocal:
            break;
    }
    return {};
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

void SortMostSeriousFirst(std::vector<Finding>& findings) {
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.kind < b.kind; });
}

std::string FileTypeName(mode_t mode) {
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "of an unknown type";
}

}  // namespace

std::string_view FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::kCopyOnWrite:
            return "copy-on-write";
        case FindingKind::kOverlay:
            return "overlay";
        case FindingKind::kSharedExtents:
            return "shared-extents";
        case FindingKind::kNetwork:
            return "network";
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

std::vector<Finding> CheckStorage(int fd, const StorageCheckOptions& options) {
    std::vector<Finding> findings;
    struct stat st {};
    if (StatusOf(fd, st) != 0) {
        return findings;
    }
    struct statfs fs_status {};
    const bool fs_known = FileSystemOf(fd, fs_status) == 0;
    const std::optional<Mount> mount = MountOf(fd);
    const FileSystem file_system =
        Identify(fs_known ? static_cast<unsigned long>(fs_status.f_type) : 0, mount);

    // The readable descriptor. Only a regular file is opened: opening a
    // device or a FIFO can have effects of its own. O_NONBLOCK: an open that
    // would wait for another program's lease fails instead.
    UniqueFd readable;
    bool lease_held_elsewhere = false;
    if (S_ISREG(st.st_mode)) {
        const int error =
            OpenAt(AT_FDCWD, posix::DescriptorPath(fd).c_str(), O_RDONLY | O_NONBLOCK, readable);
        lease_held_elsewhere = error == EWOULDBLOCK;
        struct stat reopened {};
        if (readable && (StatusOf(readable.get(), reopened) != 0 || reopened.st_dev != st.st_dev ||
                         reopened.st_ino != st.st_ino)) {
            readable = UniqueFd();
        }
    }
    std::optional<unsigned> inode_flags;
    if (unsigned flags = 0; readable && InodeFlagsOf(readable.get(), flags) == 0) {
        inode_flags = flags;
    }

    if (file_system.storage != Storage::kLocal) {
        const bool no_cow =
            file_system.name == "btrfs" && inode_flags && (*inode_flags & FS_NOCOW_FL) != 0;
        if (!(file_system.storage == Storage::kCopyOnWrite && no_cow)) {
            findings.push_back({KindOf(file_system.storage),
                                FileSystemSentence(file_system.storage, file_system.name)});
        }
    }
    if (readable && HasSharedExtent(readable.get())) {
        findings.push_back({FindingKind::kSharedExtents,
                            "Some of this file's blocks are shared with another file (a copy or "
                            "deduplication): the overwrite cannot reach the shared blocks, which "
                            "keep the old contents."});
    }
    if (mount && (mount->type == "ext4" || mount->type == "ext3") &&
        (HasOption(mount->super_options, "data=journal") ||
         (inode_flags && (*inode_flags & FS_JOURNAL_DATA_FL) != 0))) {
        findings.push_back(
            {FindingKind::kJournal, "This file system (" + mount->type +
                                        ") also writes file data to its journal: copies of the old "
                                        "contents may stay there."});
    }
    // Only where the file system itself writes to a block device of this
    // machine do that device's cells matter.
    if (file_system.storage == Storage::kLocal || file_system.storage == Storage::kCopyOnWrite) {
        if (const auto device = BlockDeviceOf(st, mount)) {
            const auto disks = SolidStateDisks(*device, options.sysfs_root);
            if (!disks.empty()) {
                const bool one = disks.size() == 1;
                findings.push_back(
                    {FindingKind::kSolidState,
                     std::string(one ? "This file is on a solid-state drive ("
                                     : "This file is on solid-state drives (") +
                         JoinNames(disks, 4) + (one ? "): it" : "): they") +
                         " may keep the old contents in cells that are no longer in use."});
            }
        }
    }
    if (S_ISREG(st.st_mode) && st.st_nlink > 1) {
        const auto others = static_cast<unsigned long>(st.st_nlink - 1);
        findings.push_back(
            {FindingKind::kHardLink,
             others == 1 ? std::string("This file has 1 other name: its contents are destroyed "
                                       "there too, and that name is left as an empty file.")
                         : "This file has " + std::to_string(others) +
                               " other names: its contents are destroyed there too, and those "
                               "names are left as empty files."});
    }
    if (lease_held_elsewhere || (readable && OtherHolders(readable.get()) == Holders::kOthers)) {
        findings.push_back({FindingKind::kOpenElsewhere,
                            "Another program has this file open: it may keep the old contents "
                            "or write them back."});
    }
    if (readable) {
        const auto names = AttributeNames(readable.get());
        if (!names.empty()) {
            findings.push_back({FindingKind::kAttributes, "This file has extended attributes (" +
                                                              JoinNames(names, 3) +
                                                              "): they are not overwritten."});
        }
    }
    SortMostSeriousFirst(findings);
    return findings;
}

std::vector<Finding> CheckStorage(const fs::path& path, const StorageCheckOptions& options) {
    const PathParts parts = SplitPath(path.native());
    if (path.empty()) {
        throw StorageCheckError(std::strerror(ENOENT));
    }
    if (parts.name.empty() || parts.name == "." || parts.name == "..") {
        throw StorageCheckError("not a regular file but a directory");
    }
    // A slash after the name asks the system for a directory, so a file
    // named so is refused as everywhere else (ENOTDIR).
    const std::string name = parts.trailing_slash ? parts.name + '/' : parts.name;
    UniqueFd dir;
    if (const int error = OpenAt(AT_FDCWD, parts.directory.c_str(), O_PATH | O_DIRECTORY, dir)) {
        throw StorageCheckError(std::strerror(error));
    }
    UniqueFd file;
    if (const int error = OpenAt(dir.get(), name.c_str(), O_PATH | O_NOFOLLOW, file)) {
        throw StorageCheckError(std::strerror(error));
    }
    struct stat st {};
    if (const int error = StatusOf(file.get(), st)) {
        throw StorageCheckError(std::strerror(error));
    }
    if (!S_ISREG(st.st_mode)) {
        throw StorageCheckError("not a regular file but " + FileTypeName(st.st_mode));
    }
    return CheckStorage(file.get(), options);
}

std::vector<std::string> FindingLines(std::vector<Finding> findings) {
    SortMostSeriousFirst(findings);
    std::vector<std::string> lines;
    for (auto& finding : findings) {
        lines.push_back(std::move(finding.sentence));
    }
    return lines;
}

int RunStorageCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
                    const StorageCheckOptions& options) {
    if (paths.empty()) {
        err << "tarnex: " << kStorageCheckOption << " needs at least one PATH\n";
        return 2;
    }
    int code = 0;
    for (const std::string& path : paths) {
        try {
            const auto findings = CheckStorage(fs::path(path), options);
            if (findings.empty()) {
                out << path << ": ok\n";
            }
            for (const auto& finding : findings) {
                out << path << ": " << FindingKindName(finding.kind) << ": " << finding.sentence
                    << '\n';
            }
            if (!findings.empty()) {
                code = std::max(code, 1);
            }
        } catch (const StorageCheckError& e) {
            err << "tarnex: " << path << ": " << e.what() << '\n';
            code = 2;
        }
    }
    out.flush();
    return code;
}

}  // namespace tarnex
