// Each system call is wrapped once here, those of posix_calls.h included. The wrappers retry on
// EINTR where a retry is safe, and report errno as their result so that a later cleanup call can
// never overwrite it.
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <string_view>

#include "core/file_services.h"
#include "core/posix_calls.h"

namespace tarnex {
namespace {

using posix::DescriptorPath;
using posix::RetryOnInterrupt;

std::int64_t Nanoseconds(const struct statx_timestamp& t) {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

int OpenAtRetrying(int dir_fd, const char* name, int flags, mode_t mode, int& fd) {
    return posix::OpenAt(dir_fd, name, flags, mode, fd);
}

int SyncRange(int fd, std::uint64_t offset, std::uint64_t length, unsigned flags) {
    return RetryOnInterrupt([&] {
        return ::sync_file_range(fd, static_cast<off64_t>(offset), static_cast<off64_t>(length),
                                 flags);
    });
}

int SeekTo(int fd, off_t offset, int whence, off_t& result) {
    result = ::lseek(fd, offset, whence);
    return result == -1 ? errno : 0;
}

// One write hands over at most this many copies of a buffer.
constexpr int kMaxCopies = 16;

class PosixFiles final : public FileServices {
  public:
    int OpenDirectory(const std::filesystem::path& directory, int& dir_fd) override {
        return OpenAtRetrying(AT_FDCWD, directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0,
                              dir_fd);
    }

    int StatAt(int dir_fd, const std::string& name, FileStatus& status) override {
        return posix::StatusAt(dir_fd, name.c_str(), AT_SYMLINK_NOFOLLOW, status);
    }

    int OpenEntryAt(int dir_fd, const std::string& name, int& fd) override {
        return OpenAtRetrying(dir_fd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0, fd);
    }

    int ChangeMode(int fd, mode_t mode) override {
        // fchmod refuses a path-only descriptor; its /proc entry leads to the
        // very file, not to whatever the name now holds.
        return ::chmod(DescriptorPath(fd).c_str(), mode) == 0 ? 0 : errno;
    }

    int ReopenReadWrite(int fd, int& rw_fd) override {
        // No O_NONBLOCK: the descriptor is a regular file, so the open cannot
        // hang on a FIFO, and a lease holder gets the time to let go.
        return OpenAtRetrying(AT_FDCWD, DescriptorPath(fd).c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY,
                              0, rw_fd);
    }

    int RenameNoReplaceAt(int dir_fd, const std::string& from, const std::string& to) override {
        // No look-then-rename fallback: between the look and the rename
        // another program's file can appear, and would be replaced.
        return ::renameat2(dir_fd, from.c_str(), dir_fd, to.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                            : errno;
    }

    int LinkAt(int fd, int dir_fd, const std::string& to) override {
        // Through the descriptor's /proc entry, so that the very file gets
        // the name whatever its old name holds now; no privilege is needed.
        return ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), dir_fd, to.c_str(),
                        AT_SYMLINK_FOLLOW) == 0
                   ? 0
                   : errno;
    }

    int OpenReadWriteAt(int dir_fd, const std::string& name, int& fd) override {
        // O_NONBLOCK: should a FIFO take the file's place, the open must not hang.
        return OpenAtRetrying(dir_fd, name.c_str(),
                              O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0, fd);
    }

    int CreateExclusiveAt(int dir_fd, const std::string& name, int& fd) override {
        const int error = OpenAtRetrying(
            dir_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
            S_IRUSR | S_IWUSR, fd);
        if (error != 0) {
            return error;
        }
        // The umask may have taken the owner's write bit, and the file must
        // be opened for writing once more before it is erased. A file system
        // without modes refuses the change, and needs none.
        static_cast<void>(::fchmod(fd, S_IRUSR | S_IWUSR));
        return 0;
    }

    int Status(int fd, FileStatus& status) override {
        return posix::StatusAt(fd, "", AT_SYMLINK_NOFOLLOW, status);
    }

    int Write(int fd, const void* data, std::size_t count, std::size_t& written) override {
        ssize_t n = -1;
        const int error = RetryOnInterrupt([&] { return n = ::write(fd, data, count); });
        written = error == 0 ? static_cast<std::size_t>(n) : 0;
        return error;
    }

    int SeekToStart(int fd) override {
        off_t at = 0;
        return SeekTo(fd, 0, SEEK_SET, at);
    }

    int NextData(int fd, std::uint64_t from, std::uint64_t& start, std::uint64_t& end) override {
        off_t data = 0;
        int error = SeekTo(fd, static_cast<off_t>(from), SEEK_DATA, data);
        if (error == ENXIO) {
            // Nothing but a hole up to the end.
            start = end = from;
            return 0;
        }
        off_t hole = 0;
        if (error == 0) {
            error = SeekTo(fd, data, SEEK_HOLE, hole);
        }
        if (error == 0) {
            error = SeekTo(fd, data, SEEK_SET, data);
        }
        if (error != 0) {
            return error;
        }
        start = static_cast<std::uint64_t>(data);
        end = static_cast<std::uint64_t>(hole);
        return 0;
    }

    int TakeWriteLease(int fd) override {
        // Held to keep writers out, not to hand the file over to them: a
        // break is not answered, and the kernel ends the lease in its time.
        return posix::SetLease(fd, F_WRLCK);
    }

    int HoldsWriteLease(int fd, bool& held) override {
        // While a break is under way the kernel reports the type the lease
        // is being broken to, not F_WRLCK.
        const int type = ::fcntl(fd, F_GETLEASE);
        if (type == -1) {
            return errno;
        }
        held = type == F_WRLCK;
        return 0;
    }

    int Truncate(int fd, std::uint64_t length) override {
        return RetryOnInterrupt([&] { return ::ftruncate(fd, static_cast<off_t>(length)); });
    }

    int StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) override {
        return SyncRange(fd, offset, length, SYNC_FILE_RANGE_WRITE);
    }

    int WaitWriteback(int fd, std::uint64_t offset, std::uint64_t length) override {
        return SyncRange(
            fd, offset, length,
            SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    }

    int DropCachedRange(int fd, std::uint64_t offset, std::uint64_t length) override {
        // posix_fadvise returns the error instead of setting errno.
        return ::posix_fadvise(fd, static_cast<off_t>(offset), static_cast<off_t>(length),
                               POSIX_FADV_DONTNEED);
    }

    int WriteCopies(int fd, const void* data, std::size_t count, int copies,
                    std::size_t& written) override {
        std::array<iovec, kMaxCopies> pieces{};
        const auto used = static_cast<std::size_t>(std::clamp(copies, 1, kMaxCopies));
        for (std::size_t i = 0; i < used; ++i) {
            pieces[i] = {const_cast<void*>(data), count};
        }
        ssize_t n = -1;
        const int error = RetryOnInterrupt(
            [&] { return n = ::writev(fd, pieces.data(), static_cast<int>(used)); });
        written = error == 0 ? static_cast<std::size_t>(n) : 0;
        return error;
    }

    int SetDirectWrites(int fd, bool on) override {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags == -1) {
            return errno;
        }
        const int wanted = on ? flags | O_DIRECT : flags & ~O_DIRECT;
        return wanted == flags || ::fcntl(fd, F_SETFL, wanted) == 0 ? 0 : errno;
    }

    int DirectAlignment(int fd, std::uint32_t& alignment) override {
        alignment = 0;
        struct statx sx {};
        if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_DIOALIGN, &sx) != 0) {
            return errno;
        }
        if ((sx.stx_mask & STATX_DIOALIGN) != 0 && sx.stx_dio_offset_align != 0) {
            alignment = std::max(sx.stx_dio_offset_align, sx.stx_dio_mem_align);
        }
        return 0;
    }

    int DataSync(int fd) override {
        return RetryOnInterrupt([&] { return ::fdatasync(fd); });
    }

    int Sync(int fd) override {
        return RetryOnInterrupt([&] { return ::fsync(fd); });
    }

    int Close(int fd) override { return posix::CloseDescriptor(fd); }

    int UnlinkAt(int dir_fd, const std::string& name) override {
        return ::unlinkat(dir_fd, name.c_str(), 0) == 0 ? 0 : errno;
    }

    int OpenDirectoryAt(int dir_fd, const std::string& name, int& fd) override {
        return OpenAtRetrying(dir_fd, name.c_str(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0, fd);
    }

    int ReadDirectory(int dir_fd, std::vector<DirectoryEntry>& entries) override {
        entries.clear();
        off_t at = 0;
        if (int error = SeekTo(dir_fd, 0, SEEK_SET, at)) {
            return error;
        }
        // Read straight from the descriptor: a DIR stream would take it over
        // and close it.
        alignas(dirent64) char buffer[64 * 1024];
        for (;;) {
            ssize_t got = -1;
            if (int error = RetryOnInterrupt(
                    [&] { return got = ::getdents64(dir_fd, buffer, sizeof buffer); })) {
                return error;
            }
            if (got == 0) {
                return 0;
            }
            for (ssize_t offset = 0; offset < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
                offset += entry->d_reclen;
                const std::string_view name = entry->d_name;
                if (name != "." && name != "..") {
                    entries.push_back({std::string(name), entry->d_type});
                }
            }
        }
    }

    int RemoveDirectoryAt(int dir_fd, const std::string& name) override {
        return ::unlinkat(dir_fd, name.c_str(), AT_REMOVEDIR) == 0 ? 0 : errno;
    }

    int SyncFileSystem(int fd) override { return ::syncfs(fd) == 0 ? 0 : errno; }

    int ReadFileAt(int dir_fd, const std::string& name, std::size_t limit,
                   std::string& text) override {
        text.clear();
        // Looked at before the open: opening a device node can itself do
        // something (a tape rewinds), and the open is not needed to say no.
        FileStatus before;
        if (int error = StatAt(dir_fd, name, before)) {
            return error;
        }
        if (!S_ISREG(before.mode)) {
            return EINVAL;
        }
        int fd = -1;
        if (int error =
                OpenAtRetrying(dir_fd, name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0, fd)) {
            return error;
        }
        FileStatus status;
        int error = Status(fd, status);
        if (error == 0 && !S_ISREG(status.mode)) {
            error = EINVAL;
        }
        char buffer[4096];
        while (error == 0) {
            ssize_t got = -1;
            error = RetryOnInterrupt([&] { return got = ::read(fd, buffer, sizeof buffer); });
            if (error != 0 || got == 0) {
                break;
            }
            if (text.size() + static_cast<std::size_t>(got) > limit) {
                error = EFBIG;
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        posix::CloseDescriptor(fd);
        return error;
    }
};

}  // namespace

namespace posix {

int OpenAt(int dir_fd, const char* name, int flags, mode_t mode, int& fd) {
    return RetryOnInterrupt([&] { return fd = ::openat(dir_fd, name, flags, mode); });
}

// One statx for every look, so that each carries the birth and the mount
// that tell a reused inode number and a bind mount apart.
int StatusAt(int dir_fd, const char* name, int flags, FileStatus& status) {
    struct statx sx {};
    if (*name == '\0') {
        flags |= AT_EMPTY_PATH;
    }
    if (::statx(dir_fd, name, flags | AT_STATX_SYNC_AS_STAT,
                STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID, &sx) != 0) {
        return errno;
    }
    status = FileStatus{};
    status.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    status.inode = sx.stx_ino;
    status.mode = sx.stx_mode;
    status.owner = sx.stx_uid;
    status.special_device = makedev(sx.stx_rdev_major, sx.stx_rdev_minor);
    status.size = sx.stx_size;
    status.links = sx.stx_nlink;
    status.blocks = sx.stx_blocks;
    status.attributes = sx.stx_attributes;
    status.attributes_known = sx.stx_attributes_mask;
    status.change_ns = Nanoseconds(sx.stx_ctime);
    if ((sx.stx_mask & STATX_BTIME) != 0) {
        status.birth_ns = Nanoseconds(sx.stx_btime);
    }
    if ((sx.stx_mask & STATX_MNT_ID) != 0) {
        status.mount_id = sx.stx_mnt_id;
    }
    status.mount_root = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                        (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    status.encrypted = (sx.stx_attributes_mask & STATX_ATTR_ENCRYPTED) != 0 &&
                       (sx.stx_attributes & STATX_ATTR_ENCRYPTED) != 0;
    return 0;
}

int FileSystemMagicAndFlags(int fd, unsigned long& magic, unsigned long& flags) {
    // Set in f_flags by every kernel that fills it with the mount's flags.
    constexpr unsigned long kFlagsValid = 0x0020;
    struct statfs st {};
    if (::fstatfs(fd, &st) != 0) {
        return errno;
    }
    magic = static_cast<unsigned long>(st.f_type);
    const auto fs_flags = static_cast<unsigned long>(st.f_flags);
    if ((fs_flags & kFlagsValid) != 0) {
        flags = fs_flags & ~kFlagsValid;
        return 0;
    }
    struct statvfs vfs {};
    if (::fstatvfs(fd, &vfs) != 0) {
        return errno;
    }
    flags = vfs.f_flag;
    return 0;
}

int AccessAt(int dir_fd, const char* name, int mode) {
    return ::faccessat(dir_fd, name, mode, AT_EACCESS) == 0 ? 0 : errno;
}

int InodeFlags(int fd, unsigned& flags) {
    int value = 0;  // the kernel reads and writes an int, whatever the macro says
    if (::ioctl(fd, FS_IOC_GETFLAGS, &value) != 0) {
        return errno;
    }
    flags = static_cast<unsigned>(value);
    return 0;
}

int AttributeNames(int fd, const char* path, std::string& names) {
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

int ReadLink(const char* path, std::string& target) {
    std::array<char, 4096> buffer;
    const ssize_t got = ::readlink(path, buffer.data(), buffer.size());
    if (got < 0) {
        return errno;
    }
    target.assign(buffer.data(), static_cast<std::size_t>(got));
    return 0;
}

int ReadAt(int fd, void* buffer, std::size_t count, off_t offset, std::size_t& got) {
    ssize_t n = -1;
    const int error = RetryOnInterrupt([&] { return n = ::pread(fd, buffer, count, offset); });
    got = error == 0 ? static_cast<std::size_t>(n) : 0;
    return error;
}

int ReadWholeFile(const char* path, std::string& text) {
    UniqueFd fd;
    if (const int error = OpenAt(AT_FDCWD, path, O_RDONLY, fd)) {
        return error;
    }
    text.clear();
    std::array<char, 8192> buffer;
    for (;;) {
        ssize_t got = -1;
        if (const int error = RetryOnInterrupt(
                [&] { return got = ::read(fd.get(), buffer.data(), buffer.size()); })) {
            return error;
        }
        if (got == 0) {
            return 0;
        }
        text.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace posix

FileServices& PosixFileServices() {
    static PosixFiles files;
    return files;
}

}  // namespace tarnex
