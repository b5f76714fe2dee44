// The stop signals a command takes while it runs: each one wakes a wait and
// is named, the end of a run wakes it too, and what the process had before
// is back afterwards, with no signal left blocked for a worker to inherit.
#include "app/terminal/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

namespace tarnex {
namespace {

using namespace std::chrono_literals;

constexpr int kStops[] = {SIGINT, SIGTERM, SIGHUP};

TEST(StopSignals, EachSignalWakesOneWaitAndTheFirstIsNamed) {
    for (const int first : kStops) {
        SCOPED_TRACE(first);
        StopSignals stops;
        EXPECT_FALSE(stops.Signalled());
        EXPECT_EQ(stops.Wait(0ms), 0);
        ASSERT_EQ(::raise(first), 0);
        const int second = first == SIGINT ? SIGHUP : SIGINT;
        ASSERT_EQ(::raise(second), 0);
        EXPECT_EQ(stops.Wait(), first);
        EXPECT_EQ(stops.Wait(), second);
        EXPECT_EQ(stops.Wait(0ms), 0);
        EXPECT_EQ(stops.Signal(), first);
        EXPECT_TRUE(stops.Flag().load());
    }
    // A new one starts with nothing seen.
    const StopSignals stops;
    EXPECT_FALSE(stops.Signalled());
    EXPECT_FALSE(stops.Flag().load());
}

TEST(StopSignals, TheEndOfTheRunWakesAWaitOnAnotherThreadAndEveryOneAfter) {
    StopSignals stops;
    std::future<int> waited = std::async(std::launch::async, [&stops] { return stops.Wait(); });
    stops.Wake();
    if (waited.wait_for(30s) != std::future_status::ready) {
        ::raise(SIGINT);  // lets the waiting thread go before the test fails
        ADD_FAILURE() << "the wake did not end the wait";
    }
    EXPECT_EQ(waited.get(), 0);
    // Woken before it began: a run may end before the command waits for it.
    EXPECT_EQ(stops.Wait(), 0);
    EXPECT_FALSE(stops.Signalled());
}

// At a prompt a stop must end the read for the answer, or the user's Ctrl+C
// waits for an Enter.
TEST(StopSignals, CutsShortABlockedReadWhenAskedTo) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    StopSignals stops(StopSignals::Calls::kCutShort);
    std::promise<pthread_t> reader_thread;
    std::future<int> read_errno = std::async(std::launch::async, [&] {
        reader_thread.set_value(::pthread_self());
        char byte;
        return ::read(ends[0], &byte, 1) < 0 ? errno : 0;
    });
    const pthread_t reader = reader_thread.get_future().get();
    // The signal may come before the read begins; it is sent until the read
    // is over, and a byte ends the read for good after a while.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (read_errno.wait_for(1ms) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() > deadline) {
            ASSERT_EQ(::write(ends[1], "x", 1), 1);
            break;
        }
        ::pthread_kill(reader, SIGHUP);
    }
    EXPECT_EQ(read_errno.get(), EINTR);
    EXPECT_EQ(stops.Signal(), SIGHUP);
    ::close(ends[0]);
    ::close(ends[1]);
}

extern "C" void TestHandler(int) {}

TEST(StopSignals, LeavesTheHandlersAndTheMaskAsTheyWere) {
    struct sigaction before[std::size(kStops)]{};
    for (std::size_t i = 0; i < std::size(kStops); ++i) {
        struct sigaction mine {};
        mine.sa_handler = i == 0 ? SIG_IGN : &TestHandler;
        mine.sa_flags = i == 2 ? SA_RESTART : 0;
        sigemptyset(&mine.sa_mask);
        ASSERT_EQ(::sigaction(kStops[i], &mine, &before[i]), 0);
    }
    sigset_t mask_before;
    ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &mask_before), 0);
    {
        const StopSignals stops;
        sigset_t mask_during;
        ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &mask_during), 0);
        for (const int signal : kStops) {
            EXPECT_FALSE(sigismember(&mask_during, signal)) << signal << " is blocked";
        }
        ::raise(SIGTERM);
    }
    for (std::size_t i = 0; i < std::size(kStops); ++i) {
        struct sigaction now {};
        ASSERT_EQ(::sigaction(kStops[i], &before[i], &now), 0);
        EXPECT_EQ(now.sa_handler, i == 0 ? SIG_IGN : &TestHandler) << kStops[i];
        EXPECT_EQ(now.sa_flags & SA_RESTART, i == 2 ? SA_RESTART : 0) << kStops[i];
    }
    sigset_t mask_after;
    ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &mask_after), 0);
    for (const int signal : kStops) {
        EXPECT_EQ(sigismember(&mask_after, signal), sigismember(&mask_before, signal)) << signal;
    }
}

}  // namespace
}  // namespace tarnex
