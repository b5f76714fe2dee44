// The one owner of a file descriptor in this library: move-only, it closes
// what it holds on every path out of a scope unless told otherwise.
#pragma once

#include <utility>

namespace tarnex {

class FileServices;

class UniqueFd {
  public:
    UniqueFd() noexcept = default;
    // Closes with close(2).
    explicit UniqueFd(int fd) noexcept : fd_(fd) {}
    // Closes through `files`: a descriptor the file services opened goes back
    // through them, so that a test's services see every descriptor they hand
    // out come back.
    explicit UniqueFd(FileServices& files, int fd = -1) noexcept : fd_(fd), files_(&files) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)), files_(other.files_) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
            files_ = other.files_;
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { reset(); }

    int get() const noexcept { return fd_; }
    explicit operator bool() const noexcept { return fd_ >= 0; }

    // Where a call that opens a descriptor puts it; anything held before is
    // closed first.
    int& out() noexcept {
        reset();
        return fd_;
    }
    // Gives the descriptor up without closing it.
    int release() noexcept { return std::exchange(fd_, -1); }
    // Closes now and returns 0 or the errno value, for a caller that must
    // report a failing close rather than let the destructor swallow it.
    int Close() noexcept;
    void reset() noexcept { static_cast<void>(Close()); }

  private:
    int fd_ = -1;
    FileServices* files_ = nullptr;
};

}  // namespace tarnex
