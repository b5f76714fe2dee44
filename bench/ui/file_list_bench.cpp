// Times the real window as a user meets it, from outside its process: the
// program started on a display of its own (Xvfb), keys pressed through
// xdotool as a keyboard presses them, and what the window shows watched as
// the X server tells it. Two cases:
//   - a directory of N files (default 1,000,000): `tarnex DIR`, a click in
//     the file list, Ctrl+A, Delete; a million names cannot be given on a
//     command line (the kernel takes a few MB of arguments);
//   - M given files (default 30,000): `tarnex FILE...`, Delete; timed quiet
//     and again while dd writes to the same disk.
// Measured: from the start to the window shown and answering (beside
// `LC_ALL=C ls -f | sort -f` listing the same directory), from the Delete key
// to the confirmation's question mapped on the screen (the look at every
// file and the storage check included), the window thread's longest hold in
// that time (the longest a ping of the window manager's protocol waited for
// the window's answer, sent every 5 ms), and the process's peak memory up to
// the question (the program is stopped there, nothing deleted).
//
// Usage: tarnex_file_list_bench [--dir DIR] [--files N] [--given M] [--rounds R]
//                               [--program TARNEX]
//        (defaults: the temporary directory, which is on a disk; 1000000;
//        30000; 3 rounds)
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tarnex::bench::DiskWriter;
using tarnex::bench::LoadAverage;
using tarnex::bench::Median;
using tarnex::bench::TimedRun;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    std::vector<char*> argv = tarnex::bench::ArgumentVector(args);
    // `env` in place of what the bench's own environment says of the same names.
    std::vector<std::string> environment = env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(env.begin(), env.end(),
                         [&](const std::string& given) { return given.starts_with(name); }))
            environment.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    tarnex::bench::AddQuietStreams(actions);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("posix_spawn " + args[0] + ": " + std::strerror(error));
    return pid;
}

// What the X server tells of the top-level windows, and the pings.
class Watcher {
  public:
    explicit Watcher(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
        if (display_ == nullptr)
            throw std::runtime_error("cannot open display " + display);
        root_ = DefaultRootWindow(display_);
        protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
        ping_ = XInternAtom(display_, "_NET_WM_PING", False);
        // The maps of top-level windows; the window answers a ping to the
        // root with the structure mask.
        XSelectInput(display_, root_, SubstructureNotifyMask | StructureNotifyMask);
        XSync(display_, False);
    }
    ~Watcher() { XCloseDisplay(display_); }

    // The next top-level window mapped, within `seconds`; 0 if none. While
    // waiting, `window` (if any) is pinged every 5 ms, and the longest wait
    // for an answer is kept in `longest_ms`.
    Window NextMapped(double seconds, Window window = 0, double* longest_ms = nullptr) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        Clock::time_point sent{};
        long stamp = 0, answered = 0;
        while (Clock::now() < deadline) {
            // One ping in flight at a time, every 5 ms: its wait is the window's hold.
            if (window != 0 && stamp == answered && MsSince(sent) >= 5) {
                SendPing(window, ++stamp);
                sent = Clock::now();
            }
            if (longest_ms != nullptr && stamp != answered)
                *longest_ms = std::max(*longest_ms, MsSince(sent));
            if (!WaitForEvent(5))
                continue;
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && event.xmap.event == root_ &&
                !event.xmap.override_redirect)
                return event.xmap.window;
            if (IsPingAnswer(event, stamp)) {
                answered = stamp;
                if (longest_ms != nullptr)
                    *longest_ms = std::max(*longest_ms, MsSince(sent));
            }
        }
        return 0;
    }

    // Whether `window` answers a ping within `seconds`: its thread is free.
    bool Answers(Window window, double seconds) {
        SendPing(window, ++stamps_);
        const auto deadline = Clock::now() + std::chrono::milliseconds(long(seconds * 1000));
        while (Clock::now() < deadline) {
            if (!WaitForEvent(5))
                continue;
            XEvent event;
            XNextEvent(display_, &event);
            if (IsPingAnswer(event, stamps_))
                return true;
        }
        return false;
    }

    void Geometry(Window window, int& width, int& height) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        width = attributes.width;
        height = attributes.height;
    }

  private:
    void SendPing(Window window, long stamp) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols_;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(ping_);
        event.xclient.data.l[1] = stamp;
        event.xclient.data.l[2] = long(window);
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }
    bool IsPingAnswer(const XEvent& event, long stamp) const {
        return event.type == ClientMessage && event.xclient.message_type == protocols_ &&
               Atom(event.xclient.data.l[0]) == ping_ && event.xclient.data.l[1] == stamp;
    }
    bool WaitForEvent(int ms) {
        if (XPending(display_) > 0)
            return true;
        const int fd = ConnectionNumber(display_);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval timeout{0, ms * 1000};
        return ::select(fd + 1, &readable, nullptr, nullptr, &timeout) > 0 &&
               XPending(display_) > 0;
    }

    Display* display_;
    Window root_;
    Atom protocols_, ping_;
    long stamps_ = 1L << 30;
};

void Xdotool(const std::string& display, const std::vector<std::string>& args) {
    std::vector<std::string> command = {"env", "DISPLAY=" + display, "xdotool"};
    command.insert(command.end(), args.begin(), args.end());
    TimedRun(command);
}

// The process's own peak resident memory (VmHWM), read while it lives. What
// wait4 gives is no measure of it: a child spawned by vfork starts in the
// bench's memory, and the kernel keeps that size as the child's peak
// through its exec, so the bench's own holdings (a million names) would be
// the floor of every figure.
long PeakKib(pid_t pid) {
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (status == nullptr)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    }
    std::fclose(status);
    return kib;
}

struct Round {
    double shown_ms = 0;
    double confirm_ms = 0;
    double hold_ms = 0;
    long peak_kib = 0;
};

// One run of the program up to its question: `args` after the program's
// name, `in_list` to click in the file list and select all first.
Round RunOnce(const std::string& program, const std::string& display,
              const std::vector<std::string>& args, bool in_list) {
    Watcher watcher(display);
    std::vector<std::string> command = {program};
    command.insert(command.end(), args.begin(), args.end());
    const auto start = Clock::now();
    const pid_t pid =
        Spawn(command, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
    Round round;
    const auto stop = [&] {
        round.peak_kib = PeakKib(pid);
        ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    };
    try {
        const Window main = watcher.NextMapped(300);
        if (main == 0 || !watcher.Answers(main, 300))
            throw std::runtime_error("the window did not show");
        round.shown_ms = MsSince(start);
        const std::string id = std::to_string(main);
        Xdotool(display, {"windowfocus", "--sync", id});
        if (in_list) {
            // The file list is the lower half of the left column.
            int width = 0, height = 0;
            watcher.Geometry(main, width, height);
            Xdotool(display, {"mousemove", "--window", id, std::to_string(width / 5),
                              std::to_string(height * 5 / 8), "click", "1"});
            Xdotool(display, {"key", "ctrl+a"});
            if (!watcher.Answers(main, 300))
                throw std::runtime_error("the window did not select all");
        }
        const auto pressed = Clock::now();
        const pid_t key = Spawn({"env", "DISPLAY=" + display, "xdotool", "key", "Delete"});
        const Window question = watcher.NextMapped(300, main, &round.hold_ms);
        round.confirm_ms = MsSince(pressed);
        ::waitpid(key, nullptr, 0);
        if (question == 0)
            throw std::runtime_error("no question within 300 s");
    } catch (...) {
        stop();
        throw;
    }
    stop();
    return round;
}

std::string FileName(long i, long files) {
    // Mixed case, so that the case-insensitive sort has work to do.
    char name[64];
    std::snprintf(name, sizeof name, "%s%07ld.dat", (i % 3 == 0) ? "File" : "file",
                  long((i * 7919) % files));
    return name;
}

std::vector<std::string> MakeFiles(const fs::path& dir, long files) {
    fs::create_directories(dir);
    std::vector<std::string> paths;
    for (long i = 0; i < files; ++i) {
        paths.push_back((dir / FileName(i, files)).string());
        const int fd = ::open(paths.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot make " + paths.back() + ": " + std::strerror(errno));
        ::close(fd);
    }
    for (int i = 0; i < 16; ++i)
        fs::create_directory(dir / ("Sub" + std::to_string(i)));
    return paths;
}

struct Series {
    std::vector<double> shown, confirm, hold, peak;
    void Add(const Round& r) {
        shown.push_back(r.shown_ms);
        confirm.push_back(r.confirm_ms);
        hold.push_back(r.hold_ms);
        peak.push_back(double(r.peak_kib));
    }
    void Print(const char* what) const {
        std::printf("  %-34s %9.1f ms %9.1f ms %9.1f ms %9.1f MiB\n", what, Median(shown),
                    Median(confirm), Median(hold), Median(peak) / 1024);
    }
};

Series Rounds(const std::string& program, const std::string& display,
              const std::vector<std::string>& args, bool in_list, int rounds) {
    Series series;
    for (int r = 0; r < rounds; ++r)
        series.Add(RunOnce(program, display, args, in_list));
    return series;
}

void Measure(const fs::path& top, const std::string& program, long files, long given, int rounds) {
    const tarnex::bench::VirtualScreen screen;
    std::printf("in %s, display %s, medians of %d rounds, load %.1f\n", top.c_str(),
                screen.name().c_str(), rounds, LoadAverage());
    std::printf("  %-34s %12s %12s %12s %13s\n", "", "shown", "to question", "longest hold",
                "peak memory");
    if (files > 0) {
        const fs::path dir = top / "directory";
        MakeFiles(dir, files);
        RunOnce(program, screen.name(), {dir.string()}, true);  // caches warmed alike
        std::printf("a directory of %ld files, Ctrl+A, Delete (load %.1f):\n", files,
                    LoadAverage());
        Rounds(program, screen.name(), {dir.string()}, true, rounds).Print("tarnex DIR");
        std::vector<double> pipeline;
        for (int r = 0; r < rounds; ++r)
            pipeline.push_back(
                TimedRun({"/bin/sh", "-c", "cd \"$1\" && LC_ALL=C ls -f | sort -f >/dev/null", "sh",
                          dir.string()})
                    .ms);
        std::printf("  %-34s %9.1f ms\n", "LC_ALL=C ls -f | sort -f", Median(pipeline));
        fs::remove_all(dir);
    }
    if (given > 0) {
        const fs::path dir = top / "given";
        std::vector<std::string> args = MakeFiles(dir, given);
        RunOnce(program, screen.name(), args, false);
        std::printf("%ld given files, Delete (load %.1f):\n", given, LoadAverage());
        Rounds(program, screen.name(), args, false, rounds).Print("tarnex FILE... (quiet)");
        const DiskWriter writer(top / "dd-writes-here");
        std::printf("  while dd writes to the same disk (load %.1f):\n", LoadAverage());
        Rounds(program, screen.name(), args, false, rounds).Print("tarnex FILE... (dd writing)");
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path base = fs::temp_directory_path();
    long files = 1000000, given = 30000;
    int rounds = 3;
    std::string program = TARNEX_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--dir") {
            base = argv[i + 1];
        } else if (option == "--files") {
            files = std::max(0L, std::atol(argv[i + 1]));
        } else if (option == "--given") {
            given = std::max(0L, std::atol(argv[i + 1]));
        } else if (option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--program") {
            program = argv[i + 1];  // another build, to compare with
        } else {
            std::fprintf(stderr,
                         "usage: %s [--dir DIR] [--files N] [--given M] [--rounds R] "
                         "[--program TARNEX]\n",
                         argv[0]);
            return 2;
        }
    }
    const fs::path top = base / ("tarnex-window-bench-" + std::to_string(::getpid()));
    int code = 0;
    try {
        Measure(top, program, files, given, rounds);
        std::printf(
            "goals: at 1000000 files the checked confirmation within 1000 ms and 80 MB, no hold "
            "of the window thread over 100 ms, shown within 0.7 times the pipeline; 30000 given "
            "files confirmed as fast while dd writes as quiet (load now %.1f)\n",
            LoadAverage());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnex_file_list_bench: %s\n", e.what());
        code = 1;
    }
    std::error_code ignored;
    fs::remove_all(top, ignored);
    return code;
}
