#include "core/write_back.h"

#include <fcntl.h>

#include <cerrno>
#include <optional>

#include "core/device_identity.h"
#include "core/posix_calls.h"

namespace tarnex {
namespace {

// How a file system says it cannot write a range back on its own: nothing
// is lost by flushing the whole file instead.
bool IsUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == ESPIPE;
}

}  // namespace

int WriteBack::Fail(int error, const char* call) {
    failed_call_ = call;
    return error;
}

// Only advice: where it is not taken the pages age out as usual, so a
// refusal is no reason to stop.
void WriteBack::Drop(ByteRange range) {
    if (drop_cache_ && range.size() > 0) {
        files_->DropCachedRange(fd_, range.start, range.size());
    }
}

int WriteBack::StepWritten(ByteRange step, ByteRange& done) {
    done = {};
    const int error = StartThenWait(step);
    if (error == 0) {
        Drop(pending_);
        done = pending_;
    }
    // A step whose writeback failed is not waited for again: a caller that
    // goes on (the fill, on a full disk) counts it with the next flush.
    pending_ = {error == 0 ? step.start : pending_.start, step.end};
    return error;
}

int WriteBack::PieceWritten(ByteRange piece) {
    if (ranges_unsupported_ || piece.size() == 0) {
        return 0;
    }
    const int error = files_->StartWriteback(fd_, piece.start, piece.size());
    if (IsUnsupported(error)) {
        ranges_unsupported_ = true;
        return 0;
    }
    return error == 0 ? 0 : Fail(error, "sync_file_range");
}

int WriteBack::StartThenWait(ByteRange step) {
    if (!ranges_unsupported_) {
        const int error = files_->StartWriteback(fd_, step.start, step.size());
        if (IsUnsupported(error)) {
            ranges_unsupported_ = true;
        } else if (error != 0) {
            return Fail(error, "sync_file_range");
        }
    }
    if (pending_.size() == 0) {
        return 0;
    }
    if (!ranges_unsupported_) {
        const int error = files_->WaitWriteback(fd_, pending_.start, pending_.size());
        if (!IsUnsupported(error)) {
            return error == 0 ? 0 : Fail(error, "sync_file_range");
        }
        ranges_unsupported_ = true;
    }
    const int error = files_->DataSync(fd_);
    return error == 0 ? 0 : Fail(error, "fdatasync");
}

int WriteBack::Flush(std::uint64_t end, ByteRange& done) {
    done = {};
    if (const int error = files_->DataSync(fd_)) {
        return Fail(error, "fdatasync");
    }
    const ByteRange last{pending_.start, end};
    Drop(last);
    done = last;
    pending_ = {end, end};
    return 0;
}

ImageWriteBehind::ImageWriteBehind(FileServices& files, int fd) {
    FileStatus status;
    if (files.Status(fd, status) != 0) {
        return;
    }
    const std::optional<LoopImage> image = LoopImageOf(status.device);
    if (!image || image->direct_io) {
        return;
    }
    // Read-only is enough to start a file's writeback, and asks for no
    // more rights on the image than reading its blocks does.
    posix::OpenAt(AT_FDCWD, image->file.c_str(), O_RDONLY, image_);
}

void ImageWriteBehind::Start() {
    if (image_ && PosixFileServices().StartWriteback(image_.get(), 0, 0) != 0) {
        image_.reset();  // not to be had here: the flushes do it all
    }
}

int WriteRangeBack(FileServices& files, int fd, std::uint64_t offset, std::uint64_t length) {
    const int error = files.WaitWriteback(fd, offset, length);
    return IsUnsupported(error) ? files.DataSync(fd) : error;
}

}  // namespace tarnex
