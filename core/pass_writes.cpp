#include "core/pass_writes.h"

#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <string>

#include "core/device_identity.h"

namespace tarnex {
namespace {

// Below this a pass goes through the cache whatever the storage: the look
// at the device and the turns of the descriptor would outweigh the copy.
constexpr std::uint64_t kDirectFrom = 1024 * 1024;
// Copies of the pattern a direct write hands over at once: the device gets
// them as many requests at a time, where one copy would be one request
// after the other. Measured: 8 left the device waiting between writes,
// more than 16 gained nothing.
constexpr int kCopies = 16;

// How a file system says it has no direct writes, or none for this write.
bool IsRefused(int error) {
    return error == EINVAL || error == ENOTSUP;
}

// How a file system says it cannot wait for a range on its own.
bool IsUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == ESPIPE;
}

// The storage of each device as first looked at: one run deletes many files
// of the same few devices, and the facts do not change under it.
PassStorage KnownStorageOf(dev_t device) {
    static std::mutex mutex;
    static std::map<dev_t, PassStorage> known;
    const std::lock_guard lock(mutex);
    const auto found = known.find(device);
    if (found != known.end()) {
        return found->second;
    }
    return known[device] = PassStorageOf(device);
}

}  // namespace

PassStorage PassStorageOf(dev_t device, const std::filesystem::path& sysfs_root) {
    PassStorage storage;
    std::error_code error;
    if (major(device) == 0 || !std::filesystem::exists(SysfsBlockPath(device, sysfs_root), error)) {
        return storage;
    }
    storage.block_device = true;
    if (const auto image = LoopImageOf(device, sysfs_root)) {
        storage.loop = true;
        storage.loop_direct = image->direct_io;
    }
    return storage;
}

// Measured with the delete of 1 GiB and of 64 files of 16 MiB as a user runs
// it, paired rounds on a shared virtual disk: on a loop device that keeps its
// image in the page cache, the pass past the file's own cache was faster by
// a third (the loop device caches it once, not twice); on the disk itself
// and on a loop device that reads its image past the cache, the writeback
// of the cache was as fast or faster (its best times a quarter faster), its
// deep queue beating even sixteen copies a write. Where there is no block
// device (tmpfs, FUSE, network file systems, btrfs' own devices) the cache is
// the way the file system is built for.
bool PassGoesDirect(const PassStorage& storage) {
    return storage.loop && !storage.loop_direct;
}

PassWriter::PassWriter(FileServices& files, int fd, std::uint64_t size)
    : files_(&files), fd_(fd), size_(size) {}

PassWriter::~PassWriter() {
    if (turned_on_) {
        files_->SetDirectWrites(fd_, false);
    }
}

int PassWriter::Fail(int error, const char* call) {
    failed_call_ = call;
    return error;
}

int PassWriter::Begin(std::uint64_t from) {
    direct_ = false;
    if (from >= size_ || size_ - from < kDirectFrom) {
        return 0;
    }
    FileStatus status;
    if (files_->Status(fd_, status) != 0 || !PassGoesDirect(KnownStorageOf(status.device))) {
        return 0;
    }
    std::uint32_t alignment = 0;
    if (files_->DirectAlignment(fd_, alignment) != 0 || alignment == 0 ||
        alignment > PageAligned<std::uint8_t>::kAlignment) {
        return 0;
    }
    // A page still dirty in the cache would reach the device after the
    // direct write and put the old bytes back; a clean one would be what a
    // read through the cache finds.
    const int error = files_->WaitWriteback(fd_, from, size_ - from);
    if (error != 0 && !IsUnsupported(error)) {
        return Fail(error, "sync_file_range");
    }
    if (error != 0) {
        if (const int synced = files_->DataSync(fd_)) {
            return Fail(synced, "fdatasync");
        }
    }
    files_->DropCachedRange(fd_, from, size_ - from);
    alignment_ = std::max<std::uint32_t>(alignment, PageAligned<std::uint8_t>::kAlignment);
    direct_ = true;
    return 0;
}

int PassWriter::Through(bool direct) {
    if (direct == turned_on_) {
        return 0;
    }
    if (const int error = files_->SetDirectWrites(fd_, direct)) {
        return Fail(error, "fcntl(O_DIRECT)");
    }
    turned_on_ = direct;
    return 0;
}

int PassWriter::WriteOnce(const std::uint8_t* pattern, std::size_t pattern_size, std::size_t block,
                          std::uint64_t written, std::uint64_t end, std::size_t& done) {
    done = 0;
    const std::uint64_t left = end - written;
    if (direct_ && written % alignment_ == 0 && left >= alignment_ &&
        pattern_size % alignment_ == 0) {
        int error = Through(true);
        if (error == 0) {
            const std::uint64_t aligned = left - left % alignment_;
            if (aligned >= pattern_size) {
                const int copies =
                    static_cast<int>(std::min<std::uint64_t>(kCopies, aligned / pattern_size));
                error = files_->WriteCopies(fd_, pattern, pattern_size, copies, done);
            } else {
                error = files_->Write(fd_, pattern, static_cast<std::size_t>(aligned), done);
            }
            if (error == 0 || !IsRefused(error) || done > 0) {
                return error == 0 ? 0 : Fail(error, "write");
            }
        } else if (!IsRefused(error)) {
            return error;
        }
        // Refused: the file system has no direct writes after all, and
        // nothing was written. The rest goes through the cache.
        direct_ = false;
    }
    if (const int error = Through(false)) {
        return error;
    }
    const std::size_t offset = written % block;
    std::uint64_t count = std::min<std::uint64_t>(pattern_size - offset, left);
    if (direct_) {
        // Up to the next aligned offset only, where direct writes go on.
        count = std::min<std::uint64_t>(count, alignment_ - written % alignment_);
    }
    const int error = files_->Write(fd_, pattern + offset, static_cast<std::size_t>(count), done);
    return error == 0 ? 0 : Fail(error, "write");
}

int PassWriter::End() {
    return Through(false);
}

}  // namespace tarnex
