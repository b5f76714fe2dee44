// What the wrappers of system calls in this library share, so that each rule
// (retry on EINTR, reach a file through its descriptor, keep a lease break
// from ending the program) is written once.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>

#include <cerrno>
#include <string>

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

// The file behind a descriptor, as a name that resolves to it and nothing else.
inline std::string DescriptorPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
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

}  // namespace tarnex::posix
