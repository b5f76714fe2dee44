#include "app/terminal/stop_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace tarnex {
namespace {

std::atomic<bool> g_in_use{false};
int g_signal_read = -1;
// What the handler touches: lock-free atomics, and write(2) on the pipe.
std::atomic<int> g_signal_write{-1};
std::atomic<int> g_first_signal{0};
std::atomic<bool> g_stop{false};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

extern "C" void NoteStopSignal(int signal) {
    const int saved_errno = errno;
    int none = 0;
    g_first_signal.compare_exchange_strong(none, signal);
    g_stop.store(true);
    if (const int fd = g_signal_write.load(); fd >= 0) {
        const auto number = static_cast<unsigned char>(signal);
        // A full pipe already holds more stops than anyone waits for.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = saved_errno;
}

// Without its descriptors (the process has run out of them) a wait looks at
// the flags this often instead; the stops still come, only later.
constexpr std::chrono::milliseconds kFallbackTick{100};

}  // namespace

StopSignals::StopSignals(Calls calls) {
    if (g_in_use.exchange(true)) {
        throw std::logic_error("StopSignals: another one is in use");
    }
    // The pipe stays open for the life of the process: a handler that is
    // late on another thread must never write to a number that was closed
    // and given to another file meanwhile.
    if (g_signal_read < 0) {
        int ends[2] = {-1, -1};
        if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
            g_signal_read = ends[0];
            g_signal_write.store(ends[1]);
        }
    }
    unsigned char stale[64];
    while (g_signal_read >= 0 && ::read(g_signal_read, stale, sizeof stale) > 0) {
    }
    g_first_signal.store(0);
    g_stop.store(false);
    wake_ = UniqueFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));

    struct sigaction action {};
    action.sa_handler = &NoteStopSignal;
    // One stop's handler is not cut into by another's.
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    action.sa_flags = calls == Calls::kRestarted ? SA_RESTART : 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &action, &saved_[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        ::sigaction(kSignals[i], &saved_[i], nullptr);
    }
    wake_.reset();
    g_in_use.store(false);
}

int StopSignals::Signal() const {
    return g_first_signal.load();
}

const std::atomic<bool>& StopSignals::Flag() const {
    return g_stop;
}

void StopSignals::Wake() {
    woken_.store(true);
    if (wake_) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake_.get(), &one, sizeof one);
    }
}

int StopSignals::Wait(std::optional<std::chrono::milliseconds> timeout) {
    const auto deadline = timeout ? std::chrono::steady_clock::now() + *timeout
                                  : std::chrono::steady_clock::time_point::max();
    const bool descriptors = g_signal_read >= 0 && wake_;
    while (true) {
        unsigned char number = 0;
        if (g_signal_read >= 0 && ::read(g_signal_read, &number, 1) == 1) {
            return number;
        }
        if (!descriptors && g_stop.load() && !signal_told_) {
            signal_told_ = true;
            return Signal();
        }
        if (woken_.load()) {
            return 0;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return 0;
        }
        int wait_ms = -1;
        if (timeout) {
            wait_ms = int(std::min<std::int64_t>(
                std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count(), INT32_MAX));
        }
        if (!descriptors && (wait_ms < 0 || wait_ms > int(kFallbackTick.count()))) {
            wait_ms = int(kFallbackTick.count());
        }
        pollfd fds[2] = {{g_signal_read, POLLIN, 0}, {wake_.get(), POLLIN, 0}};
        // EINTR: a signal came by; the loop reads what its handler wrote.
        ::poll(fds, descriptors ? 2 : 0, wait_ms);
    }
}

}  // namespace tarnex
