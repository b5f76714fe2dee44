// What the wrappers of system calls in this library share, so that each rule
// (retry on EINTR, reach a file through its descriptor, keep a lease break
// from ending the program) is written once.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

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

}  // namespace tarnex::posix
