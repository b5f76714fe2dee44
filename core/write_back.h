// A long write taken to the device in steps: each step's writeback starts
// as soon as it is written and runs while the next one is, the step before
// is waited for, and once on the device it leaves the page cache to the
// other programs. The file delete's pass and the free-space fill both go
// this way, so that progress counts what is on the device.
#pragma once

#include <cstdint>

#include "core/file_services.h"
#include "core/unique_fd.h"

namespace tarnex {

// The bytes [start, end) of a file.
struct ByteRange {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t size() const { return end > start ? end - start : 0; }
};

class WriteBack {
  public:
    // `drop_cache`: whether a step on the device is dropped from the cache.
    // `from`: where the writes begin. `drop_cache`: whether a step on the
    // device is dropped from the page cache.
    WriteBack(FileServices& files, int fd, std::uint64_t from, bool drop_cache)
        : files_(&files), fd_(fd), drop_cache_(drop_cache), pending_{from, from} {}

    // `step` has just been written: starts its writeback, waits for the step
    // before it and drops that from the cache. Returns 0 or the errno of
    // failed_call(); `done` is the range now known to be on the device,
    // empty where there was no step before.
    int StepWritten(ByteRange step, ByteRange& done);

    // A piece of the step under way has just been written: its writeback
    // starts now rather than at the step's end, so that a step of many
    // pieces is on its way to the device while the rest is written.
    // Returns 0 or the errno of failed_call().
    int PieceWritten(ByteRange piece);

    // Flushes everything written, up to `end`, to the device and its cache
    // and drops the last step; `done` is what this flush took there: from
    // the start of the step still pending (or of what no step has counted).
    int Flush(std::uint64_t end, ByteRange& done);

    // The last step written, or where the writes began.
    ByteRange pending() const { return pending_; }

    // The call whose errno the last failure returned.
    const char* failed_call() const { return failed_call_; }

  private:
    int StartThenWait(ByteRange step);
    int Fail(int error, const char* call);
    void Drop(ByteRange range);

    FileServices* files_;
    int fd_;
    bool drop_cache_;
    // Where ranges cannot be written back on their own (some FUSE and
    // network file systems), each wait is a whole flush instead.
    bool ranges_unsupported_ = false;
    ByteRange pending_;
    const char* failed_call_ = "";
};

// A loop device that keeps its image in the host's page cache completes a
// write once the image's pages hold it; the host writes them out when its
// own writeback gets to them, at the latest at the device's next flush,
// which then waits for all of them at once while the device takes nothing
// else. Told as the writes go, the host writes the image out beside them,
// and each flush (the journal's commits, the last one of a pass or a fill)
// finds little left. Only a start: what is on the disk is still what a
// flush has waited for. The start is made by the writer itself, which is
// held back while the host's disk is busy with the image: its dirty pages
// stay few, where a writer ahead of the disk would fill the host's cache
// with them.
class ImageWriteBehind {
  public:
    ImageWriteBehind() = default;
    // Nothing to do where `fd`'s file system is on no such loop device, or
    // where its image cannot be opened (another user's): the flushes then
    // wait as they always did. `files` looks at `fd`; the image, no file of
    // the caller's, is written out through the system's own calls.
    ImageWriteBehind(FileServices& files, int fd);

    // Starts the host's writeout of what is dirty in the image; best effort.
    void Start();

    bool active() const { return static_cast<bool>(image_); }

  private:
    UniqueFd image_;
};

// Writes the dirty pages of [offset, offset + length) of the file back to
// the device (`length` 0: to its end) and returns once they are there,
// without the flush of the device's own cache that a sync adds: for a
// caller whose data are flushed already and that wants the range's pages
// clean, to drop them. Where ranges cannot be written back on their own,
// the whole file is flushed instead. 0 or the errno value.
int WriteRangeBack(FileServices& files, int fd, std::uint64_t offset, std::uint64_t length);

}  // namespace tarnex
