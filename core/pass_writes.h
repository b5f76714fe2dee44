// How the bytes of a file's pass are handed to the kernel: through the page
// cache, or past it with direct writes. Which one is faster depends on the
// storage, so it is chosen here, once for each device, from what sysfs
// tells of it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "core/file_services.h"

namespace tarnex {

// What of the storage decides the route of a pass.
struct PassStorage {
    bool block_device = false;  // sysfs knows the device: not tmpfs, FUSE, NFS, btrfs' own
    bool loop = false;
    bool loop_direct = false;  // a loop device that reads and writes its image past the cache
    bool operator==(const PassStorage&) const = default;
};

// The facts of the device `device` (a partition is taken as its disk), as
// sysfs has them.
PassStorage PassStorageOf(dev_t device, const std::filesystem::path& sysfs_root = "/sys");

// Whether a pass on such storage goes past the page cache: the one place of
// that choice.
bool PassGoesDirect(const PassStorage& storage);

// Memory for direct writes: they must start at an aligned address, and no
// device or file system asks for more than a page.
template <typename T>
struct PageAligned {
    using value_type = T;
    static constexpr std::size_t kAlignment = 4096;
    PageAligned() = default;
    template <typename U>
    explicit PageAligned(const PageAligned<U>&) {}
    T* allocate(std::size_t n) {
        const std::size_t bytes = (n * sizeof(T) + kAlignment - 1) / kAlignment * kAlignment;
        void* memory = std::aligned_alloc(kAlignment, bytes);
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) { std::free(memory); }
    template <typename U>
    bool operator==(const PageAligned<U>&) const {
        return true;
    }
};

// Writes one pass's pattern over a file, each write the route's way. A
// direct pass writes whole aligned pieces of many copies of the pattern at
// once and the rest (an unaligned start or end) through the cache; the
// file's cached pages are written back and dropped first, so that none of
// them holds older bytes than the device. A descriptor it turned direct is
// turned back before it goes.
class PassWriter {
  public:
    // `size`: the bytes the pass covers; small passes always go through the
    // cache, where the direct route's extra calls would cost more than it
    // saves.
    PassWriter(FileServices& files, int fd, std::uint64_t size);
    PassWriter(const PassWriter&) = delete;
    PassWriter& operator=(const PassWriter&) = delete;
    ~PassWriter();

    // Prepares [from, size) for direct writes; 0 or the errno of
    // failed_call(). Where direct writes cannot be had the pass goes through
    // the cache, and that is no failure.
    int Begin(std::uint64_t from);

    // One write of the pattern (byte k of the file is pattern[k mod
    // `block`], `pattern` at least one block long and whole blocks) at
    // `written`, the file's position, towards `end`: `done` bytes, 0 or the
    // errno of failed_call().
    int WriteOnce(const std::uint8_t* pattern, std::size_t pattern_size, std::size_t block,
                  std::uint64_t written, std::uint64_t end, std::size_t& done);

    // Turns the descriptor back to writes through the cache; 0 or the errno.
    int End();

    bool direct() const { return direct_; }
    const char* failed_call() const { return failed_call_; }

  private:
    int Through(bool direct);
    int Fail(int error, const char* call);

    FileServices* files_;
    int fd_;
    std::uint64_t size_;
    bool direct_ = false;     // the route: direct where it can be
    bool turned_on_ = false;  // the descriptor writes directly now
    std::uint32_t alignment_ = 0;
    const char* failed_call_ = "";
};

}  // namespace tarnex
