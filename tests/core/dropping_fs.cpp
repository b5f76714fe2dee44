// Storage that lies: a user-space file system with one file, /image, kept in
// a real file, whose writes are acknowledged and dropped for as long as a
// switch file exists (or fail with EIO when the switch file says "eio").
// The kernel's page cache of /image then holds what the real file does not,
// as a disk's own cache that loses its writes would.
//
//   tarnex_dropping_fs BACKING SWITCH MOUNTPOINT [FUSE options]
#define FUSE_USE_VERSION 31

#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kImage = "/image";

std::string g_backing;
std::string g_switch;
int g_fd = -1;

enum class Writes { kKept, kDropped, kFailed };

Writes WritesNow() {
    std::ifstream in(g_switch);
    if (!in)
        return Writes::kKept;
    std::string word;
    in >> word;
    return word == "eio" ? Writes::kFailed : Writes::kDropped;
}

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
    if (std::strcmp(path, "/") == 0) {
        *st = {};
        st->st_mode = S_IFDIR | 0755;
        st->st_nlink = 2;
        return 0;
    }
    if (std::strcmp(path, kImage) != 0)
        return -ENOENT;
    if (::fstat(g_fd, st) != 0)
        return -errno;
    // Only its owner may open it, as a disk image of the superuser's would
    // be (the kernel checks, mounted with default_permissions).
    st->st_mode = S_IFREG | 0600;
    st->st_nlink = 1;
    return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
            fuse_readdir_flags) {
    if (std::strcmp(path, "/") != 0)
        return -ENOENT;
    fill(buffer, ".", nullptr, 0, FUSE_FILL_DIR_PLUS);
    fill(buffer, "..", nullptr, 0, FUSE_FILL_DIR_PLUS);
    fill(buffer, kImage + 1, nullptr, 0, FUSE_FILL_DIR_PLUS);
    return 0;
}

int Open(const char* path, fuse_file_info*) {
    return std::strcmp(path, kImage) == 0 ? 0 : -ENOENT;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info*) {
    const ssize_t n = ::pread(g_fd, buffer, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info*) {
    switch (WritesNow()) {
        case Writes::kDropped:
            return static_cast<int>(size);
        case Writes::kFailed:
            return -EIO;
        case Writes::kKept:
            break;
    }
    const ssize_t n = ::pwrite(g_fd, buffer, size, offset);
    return n < 0 ? -errno : static_cast<int>(n);
}

int Truncate(const char*, off_t size, fuse_file_info*) {
    if (WritesNow() != Writes::kKept)
        return 0;
    return ::ftruncate(g_fd, size) == 0 ? 0 : -errno;
}

int Fsync(const char*, int, fuse_file_info*) {
    if (WritesNow() == Writes::kFailed)
        return -EIO;
    return ::fdatasync(g_fd) == 0 ? 0 : -errno;
}

int Flush(const char*, fuse_file_info*) {
    return 0;
}

// The kernel keeps the times of a file it caches writes for, and sends them.
int SetTimes(const char*, const struct timespec[2], fuse_file_info*) {
    return 0;
}

// Writes are kept in the kernel's page cache and reach the daemon later, as
// they reach a disk's own cache: what is read back is then the cache's
// whatever the daemon kept.
void* Init(fuse_conn_info* connection, fuse_config*) {
    if (connection->capable & FUSE_CAP_WRITEBACK_CACHE)
        connection->want |= FUSE_CAP_WRITEBACK_CACHE;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s BACKING SWITCH MOUNTPOINT [FUSE options]\n", argv[0]);
        return 2;
    }
    g_backing = argv[1];
    g_switch = argv[2];
    g_fd = ::open(g_backing.c_str(), O_RDWR | O_CLOEXEC);
    if (g_fd < 0) {
        std::fprintf(stderr, "%s: open: %s\n", g_backing.c_str(), std::strerror(errno));
        return 1;
    }
    fuse_operations operations{};
    operations.getattr = GetAttr;
    operations.readdir = ReadDir;
    operations.open = Open;
    operations.read = Read;
    operations.write = Write;
    operations.truncate = Truncate;
    operations.fsync = Fsync;
    operations.flush = Flush;
    operations.init = Init;
    operations.utimens = SetTimes;
    std::vector<char*> args = {argv[0]};
    for (int i = 3; i < argc; ++i)
        args.push_back(argv[i]);
    // fuse_main returns once the file system is mounted and its daemon
    // runs apart, so the caller can go on without waiting for it.
    return fuse_main(static_cast<int>(args.size()), args.data(), &operations, nullptr);
}
