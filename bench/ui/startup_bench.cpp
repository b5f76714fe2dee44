// Times the window's start-up as a user meets it: from the fork of `tarnex`
// to the X server mapping its main window, against the smallest Qt Widgets
// program that shows a window, started alike, in turns, on one X server of
// the benchmark's own. Each is ended once its window is mapped; the medians,
// their ratio, the goal, each one's peak memory and the machine's load are
// printed.
//
//   tarnex_startup_bench [--rounds R] [--program PATH]
//
// --program times another build of the program, for a before and after.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/core/bench_process.h"
#include "bench/ui/virtual_screen.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoal = 1.2;
constexpr auto kWindowTimeout = std::chrono::seconds(30);

struct Started {
    double ms = 0;
    long max_rss_kib = 0;
};

// A session bus of the benchmark's own, as a desktop session has one: without
// it every Qt program would first start one of its own.
class SessionBus {
  public:
    SessionBus() {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        const std::string fd = std::to_string(fds[1]);
        const std::string print = "--print-address=" + fd;
        std::vector<const char*> argv = {"dbus-daemon", "--session", "--nofork", print.c_str(),
                                         nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int error = posix_spawnp(&pid_, "dbus-daemon", &actions, nullptr,
                                       const_cast<char**>(argv.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (error != 0)
            throw std::runtime_error(std::string("dbus-daemon: ") + std::strerror(error));
        char address[512] = {};
        const ssize_t got = ::read(fds[0], address, sizeof address - 1);
        ::close(fds[0]);
        if (got <= 0)
            throw std::runtime_error("dbus-daemon gave no address");
        address_ = std::string(address, std::strcspn(address, "\n"));
    }
    ~SessionBus() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;
    const std::string& address() const { return address_; }

  private:
    pid_t pid_ = 0;
    std::string address_;
};

// Waits for the next top-level window the server maps; false on time out.
bool WaitForMap(Display* display, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        pollfd watch{ConnectionNumber(display), POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        ::poll(&watch, 1, static_cast<int>(std::max<long>(1, left.count())));
    }
    return false;
}

// One start: fork to MapNotify, then the program is ended and waited for.
Started TimeStart(Display* display, const std::vector<std::string>& args,
                  const std::filesystem::path& home, const std::string& bus) {
    XSync(display, True);  // nothing left over from the run before
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    tarnex::bench::AddQuietStreams(actions);
    std::vector<char*> argv = tarnex::bench::ArgumentVector(args);
    const std::string home_variable = "HOME=" + home.string();
    const std::string display_variable = "DISPLAY=" + std::string(DisplayString(display));
    const std::string bus_variable = "DBUS_SESSION_BUS_ADDRESS=" + bus;
    std::vector<char*> env = {
        const_cast<char*>(home_variable.c_str()),    const_cast<char*>(bus_variable.c_str()),
        const_cast<char*>(display_variable.c_str()), const_cast<char*>("PATH=/usr/bin:/bin"),
        const_cast<char*>("LANG=C.UTF-8"),           nullptr};
    const auto start = Clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("posix_spawn " + args[0] + ": " + std::strerror(error));
    const bool mapped = WaitForMap(display, start + kWindowTimeout);
    Started started;
    started.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ::kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    started.max_rss_kib = usage.ru_maxrss;
    if (!mapped)
        throw std::runtime_error(args[0] + " mapped no window in time");
    return started;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 30;
    std::string program = TARNEX_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds")
            rounds = std::atoi(argv[i + 1]);
        else if (option == "--program")
            program = argv[i + 1];
    }
    try {
        const tarnex::bench::VirtualScreen server;
        const SessionBus bus;
        Display* display = server.Open();
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        char home_template[] = "/tmp/tarnex-startup-XXXXXX";
        if (::mkdtemp(home_template) == nullptr)
            throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
        const std::filesystem::path home = home_template;
        std::vector<double> ours, hello;
        long ours_rss = 0, hello_rss = 0;
        // One start of each first, not counted: both find the libraries cached.
        TimeStart(display, {program}, home, bus.address());
        TimeStart(display, {HELLO_WINDOW}, home, bus.address());
        for (int round = 0; round < rounds; ++round) {
            const Started a = TimeStart(display, {program}, home, bus.address());
            const Started b = TimeStart(display, {HELLO_WINDOW}, home, bus.address());
            ours.push_back(a.ms);
            hello.push_back(b.ms);
            ours_rss = std::max(ours_rss, a.max_rss_kib);
            hello_rss = std::max(hello_rss, b.max_rss_kib);
        }
        XCloseDisplay(display);
        std::filesystem::remove_all(home);
        const double ratio = tarnex::bench::Median(ours) / tarnex::bench::Median(hello);
        std::printf("start-up to a mapped window, median of %d, load %.2f\n", rounds,
                    tarnex::bench::LoadAverage());
        std::printf("  tarnex            %7.1f ms  peak %6ld KiB\n", tarnex::bench::Median(ours),
                    ours_rss);
        std::printf("  Qt hello window   %7.1f ms  peak %6ld KiB\n", tarnex::bench::Median(hello),
                    hello_rss);
        std::printf("  ratio %.2f (goal <= %.1f): %s\n", ratio, kGoal,
                    ratio <= kGoal ? "met" : "not met");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnex_startup_bench: %s\n", e.what());
        return 1;
    }
}
