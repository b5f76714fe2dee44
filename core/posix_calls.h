// What the wrappers of system calls in this library share, so that each rule
// (retry on EINTR, reach a file through its descriptor, keep a lease break
// from ending the program) is written once; and the wrappers of the calls
// that the library's looks make outside the file services (the storage
// check, the device and process lookups), defined beside those services so
// that each call is wrapped once. Each returns 0 or the errno value.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/unique_fd.h"

namespace tarnex {
struct FileStatus;
}

namespace tarnex::posix {

// Runs `call` until it succeeds or fails with something other than EINTR;
// returns 0 or the errno value, read before anything else can change it.
template <typename Call>
int RetryOnInterrupt(Call call) {
    for (;;) {
        if (call() != -1) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

// Releases a descriptor; returns 0 or the errno value. Never retried: Linux
// releases the descriptor even when close() fails, and a retry could close a
// descriptor another thread has just opened.
inline int CloseDescriptor(int fd) {
    if (::close(fd) == 0 || errno == EINTR) {
        return 0;
    }
    return errno;
}

// A listing of the directory open on `fd`, through a copy of the descriptor
// that, like every descriptor of this program, a worker started meanwhile
// does not inherit; nullptr with errno set when it cannot be had.
inline DIR* OpenListing(int fd) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        return nullptr;
    }
    DIR* listing = ::fdopendir(copy);
    if (listing == nullptr) {
        const int saved = errno;
        ::close(copy);
        errno = saved;
    }
    return listing;
}

// The names in the directory open on `fd` that end in `suffix` and do not
// begin with a dot, and the hidden ones that end in `hidden_suffix`: a
// journal's records and the temporaries they were made under. False when
// the directory cannot be listed.
inline bool ListRecords(int fd, std::string_view suffix, std::string_view hidden_suffix,
                        std::vector<std::string>& records, std::vector<std::string>& hidden) {
    // Read straight from the descriptor, from its start: a delete looks at
    // the journal once a file, and a listing stream costs a copy of the
    // descriptor and its checks each time.
    if (::lseek(fd, 0, SEEK_SET) < 0) {
        return false;
    }
    alignas(dirent64) char buffer[32 * 1024];
    for (;;) {
        ssize_t got = -1;
        if (RetryOnInterrupt([&] { return got = ::getdents64(fd, buffer, sizeof buffer); }) != 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        for (ssize_t offset = 0; offset < got;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            offset += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name.front() != '.' && name.ends_with(suffix)) {
                records.emplace_back(name);
            } else if (name.front() == '.' && name.ends_with(hidden_suffix)) {
                hidden.emplace_back(name);
            }
        }
    }
}

// The file behind a descriptor, as a name that resolves to it and nothing
// else: the calling thread's, which may have a descriptor table of its own.
inline std::string DescriptorPath(int fd) {
    return "/proc/thread-self/fd/" + std::to_string(fd);
}

// Gives the calling thread a copy of the process's descriptor table, its own
// from then on (CLONE_FILES).
inline int UnshareDescriptorTable() {
    return ::unshare(CLONE_FILES) == 0 ? 0 : errno;
}

// Takes a lease of `type` (F_RDLCK, F_WRLCK) or gives it back (F_UNLCK). A
// break is signalled, by default with SIGIO, which would end the program;
// SIGURG is ignored unless someone asks for it.
inline int SetLease(int fd, int type) {
    if (type != F_UNLCK && ::fcntl(fd, F_SETSIG, SIGURG) != 0) {
        return errno;
    }
    return ::fcntl(fd, F_SETLEASE, type) == 0 ? 0 : errno;
}

// Turns direct writes (past the page cache) on or off for `fd`. EINVAL:
// the file system does not take them.
inline int SetDirectWrites(int fd, bool direct) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) {
        return errno;
    }
    return ::fcntl(fd, F_SETFL, direct ? flags | O_DIRECT : flags & ~O_DIRECT) == 0 ? 0 : errno;
}

// `bytes` random bytes from the kernel as hex digits, in `hex`: names no
// other program picks. Returns 0 or the errno value.
inline int RandomHex(std::size_t bytes, std::string& hex) {
    static constexpr char kHex[] = "0123456789abcdef";
    hex.clear();
    while (hex.size() < 2 * bytes) {
        unsigned char chunk[32];
        const std::size_t want = std::min(sizeof chunk, bytes - hex.size() / 2);
        const ssize_t count = ::getrandom(chunk, want, 0);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        for (ssize_t i = 0; i < count; ++i) {
            hex += kHex[chunk[i] >> 4];
            hex += kHex[chunk[i] & 0xf];
        }
    }
    return 0;
}

// openat, retried on EINTR; `fd` is -1 after a failure.
int OpenAt(int dir_fd, const char* name, int flags, mode_t mode, int& fd);

// The same, for the library's own looks: never inherited by a worker, never
// a controlling terminal.
inline int OpenAt(int dir_fd, const char* name, int flags, UniqueFd& fd) {
    int opened = -1;
    const int error = OpenAt(dir_fd, name, flags | O_CLOEXEC | O_NOCTTY, 0, opened);
    if (error == 0) {
        fd = UniqueFd(opened);
    }
    return error;
}

// statx of `name` under `dir_fd` (AT_SYMLINK_NOFOLLOW and the like in
// `flags`), or of `dir_fd` itself where `name` is empty.
int StatusAt(int dir_fd, const char* name, int flags, FileStatus& status);

// The file system's magic number (statfs f_type) and the mount's flags
// (ST_RDONLY...), from one call where the kernel gives both.
int FileSystemMagicAndFlags(int fd, unsigned long& magic, unsigned long& flags);

// Whether the effective IDs may use `name` so (faccessat, AT_EACCESS): as
// the delete's calls will be judged.
int AccessAt(int dir_fd, const char* name, int mode);

// The inode's flags (FS_IOC_GETFLAGS); not through an O_PATH descriptor.
int InodeFlags(int fd, unsigned& flags);

// The extended attributes' names, each ended by a NUL; `fd` < 0 lists those
// of `path` instead, which needs no permission on the file itself.
int AttributeNames(int fd, const char* path, std::string& names);

int ReadLink(const char* path, std::string& target);

// pread, retried on EINTR; `got` is what was read.
int ReadAt(int fd, void* buffer, std::size_t count, off_t offset, std::size_t& got);

// The whole of a small file of /proc or /sys.
int ReadWholeFile(const char* path, std::string& text);

}  // namespace tarnex::posix
