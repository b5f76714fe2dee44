// SIGINT, SIGTERM and SIGHUP asking a command to stop, instead of ending the
// program, for as long as an object of this class lives: the command then
// stops the way it documents (after the file under way, or at once) and
// still says how far it came. The handlers that were there before come
// back when it goes.
//
// The handler only notes the signal and writes its number to a pipe; Wait()
// polls that pipe beside an eventfd that Wake() counts up, so that a wait
// for "a signal or the end of the run" ends at once on either. Nothing is
// blocked, so the worker a command starts inherits no signal mask.
#pragma once

#include <signal.h>

#include <atomic>
#include <chrono>
#include <iterator>
#include <optional>

#include "core/unique_fd.h"

namespace tarnex {

class StopSignals {
  public:
    // What a signal does to a call under way on the thread it lands on.
    enum class Calls {
        kRestarted,  // it goes on: the run's own waits, reads and writes
        kCutShort,   // it fails with EINTR, so that a prompt's read gets no answer
    };

    // One at a time in a process: the handler has one place to write to.
    // Throws std::logic_error when another one lives.
    explicit StopSignals(Calls calls = Calls::kRestarted);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first stop signal that came, or 0.
    int Signal() const;
    bool Signalled() const { return Signal() != 0; }
    // Set by the first stop signal, for loops that look at a flag.
    const std::atomic<bool>& Flag() const;

    // Ends a Wait() on any thread, now or the next one to start; for the
    // thread that sees the run end.
    void Wake();

    // Until a stop signal comes (its number), Wake() is called (0) or the
    // timeout passes (0 as well; none: no timeout). Each signal ends one
    // wait; a wake ends every wait from then on.
    int Wait(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

  private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction saved_[std::size(kSignals)]{};
    UniqueFd wake_;  // an eventfd
    std::atomic<bool> woken_{false};
    bool signal_told_ = false;  // by a wait without descriptors
};

}  // namespace tarnex
