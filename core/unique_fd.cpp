/*
 * Clears the stored descriptor before closing it, so a later Close() does nothing and returns 0.
 */
#include "core/unique_fd.h"

#include "core/file_services.h"
#include "core/posix_calls.h"

namespace tarnex {

int UniqueFd::Close() noexcept {
    const int fd = release();
    if (fd < 0) {
        return 0;
    }
    return files_ != nullptr ? files_->Close(fd) : posix::CloseDescriptor(fd);
}

}  // namespace tarnex
