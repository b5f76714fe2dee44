// Times the main window on directories of many files against
// `LC_ALL=C ls -f | sort -f` run in the same directory, in alternating rounds:
// the window constructed and shown (offscreen), the re-read of the file list
// after a delete (the Delete command with the dialog answered Yes and the file
// removed by unlink), the longest time the event loop stood still during that
// re-read, and the peak memory (VmHWM) of the process. Every round runs the
// window in a fresh process, so that each size's peak memory is its own.
// Prints the medians and the ratios against the pipeline.
//
// Goals at 1,000,000 files: shown within 0.7 times the pipeline, at most 80 MB,
// and the re-read within 0.5 times the pipeline (or without freezing the window).
//
// Usage: tarnex_file_list_bench [--dir DIR] [--rounds N] [FILES...]
//        (defaults: a tmpfs such as /dev/shm when there is one, 5 rounds,
//        10000 100000 1000000 files)
#include <fcntl.h>
#include <linux/magic.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/secure_delete.h"
#include "ui/widgets/file_list_box.h"
#include "ui/widgets/speed_button.h"
#include "ui/windows/main_window.h"

extern char** environ;

namespace {

constexpr int kSubdirectories = 16;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "tarnex_file_list_bench: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string FileName(int i, int files) {
    // Mixed case, so that the case-insensitive sort has work to do.
    char name[64];
    std::snprintf(name, sizeof name, "%s%07d.dat", (i % 3 == 0) ? "File" : "file",
                  int((std::int64_t(i) * 7919) % files));
    return name;
}

void CreateFile(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(path);
    }
    close(fd);
}

std::string MakeDirectory(const std::string& base, int files) {
    std::string path = base + "/tarnex-bench-XXXXXX";
    if (mkdtemp(path.data()) == nullptr) {
        Fail("mkdtemp in " + base);
    }
    for (int i = 0; i < files; ++i) {
        CreateFile(path + '/' + FileName(i, files));
    }
    for (int i = 0; i < kSubdirectories; ++i) {
        if (mkdir((path + "/Sub" + std::to_string(i)).c_str(), 0755) != 0) {
            Fail("mkdir");
        }
    }
    return path;
}

std::string DefaultBase() {
    struct statfs fs {};
    if (statfs("/dev/shm", &fs) == 0 && fs.f_type == TMPFS_MAGIC && access("/dev/shm", W_OK) == 0) {
        return "/dev/shm";
    }
    return std::filesystem::temp_directory_path().string();
}

struct Run {
    double wall_ms = 0;
    long max_rss_kb = 0;
    std::string output;
};

// Runs `argv` to its end and returns its wall time, the peak memory of its
// largest process and what it wrote to its standard output.
Run Spawn(const std::vector<std::string>& args) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        Fail("pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        errno = spawned;
        Fail("posix_spawn " + args[0]);
    }
    Run run;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno != EINTR) {
            Fail("read");
        }
        if (got > 0) {
            run.output.append(buffer, std::size_t(got));
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        Fail("wait4");
    }
    run.wall_ms = double(timer.nsecsElapsed()) / 1e6;
    run.max_rss_kb = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "tarnex_file_list_bench: %s failed\n", args[0].c_str());
        std::exit(1);
    }
    return run;
}

Run Pipeline(const std::string& directory) {
    return Spawn(
        {"/bin/sh", "-c", "cd \"$1\" && LC_ALL=C ls -f | sort -f >/dev/null", "sh", directory});
}

long PeakMemoryKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return -1;
}

// One round in its own process: prints the start-up and re-read times, the
// longest stall of the event loop during the re-read, the peak memory and the
// number of entries listed before the delete.
int Child(int argc, char** argv, const std::string& directory) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (chdir(directory.c_str()) != 0) {
        Fail(directory);
    }
    QApplication app(argc, argv);

    tarnex::MainWindow::Services services;
    std::string deleted;
    services.delete_file = [&](const std::filesystem::path& path, const tarnex::ProgressCallback&) {
        if (unlink(path.c_str()) != 0) {
            throw tarnex::FileErrorFromErrno(errno);
        }
        deleted = path.string();
    };
    services.ask_user = [](const QString&, tarnex::MessageKind, tarnex::DialogButtons) {
        return tarnex::kAnswerYes;
    };
    // Only the delete and the re-read are timed, not what the confirmation
    // says about the storage.
    services.check_storage = [](const std::vector<std::string>& paths) {
        return std::vector<std::vector<tarnex::Finding>>(paths.size());
    };
    services.show_error = [](const QString& message, const QString& state) {
        std::fprintf(stderr, "error box: %s. %s\n", qPrintable(message), qPrintable(state));
        std::exit(1);
    };

    QElapsedTimer timer;
    timer.start();
    tarnex::MainWindow form(std::move(services));
    form.show();
    QApplication::processEvents();
    const double startup_ms = double(timer.nsecsElapsed()) / 1e6;

    auto* files = form.findChild<tarnex::FileListBox*>("fileList");
    auto* delete_button = form.findChild<tarnex::SpeedButton*>("deleteButton");
    if (!files || !delete_button) {
        std::fprintf(stderr, "window without its file list or Delete button\n");
        return 1;
    }
    const int listed = files->model()->rowCount();
    if (listed > 0) {
        files->setCurrentIndex(files->model()->index(listed / 2, 0));
    }

    // A tick every few milliseconds; the longest gap between two is the
    // longest time the window could not repaint or tick its clock.
    QElapsedTimer since_tick;
    double longest_stall_ms = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest_stall_ms = std::max(longest_stall_ms, double(since_tick.nsecsElapsed()) / 1e6);
        since_tick.start();
    });
    ticker.start();
    since_tick.start();

    timer.start();
    delete_button->click();
    QApplication::processEvents();
    const double reread_ms = double(timer.nsecsElapsed()) / 1e6;
    // The stall that ends with the command shows at the next tick.
    longest_stall_ms = std::max(longest_stall_ms, double(since_tick.nsecsElapsed()) / 1e6);
    ticker.stop();

    const bool gone = files->model()->rowCount() == listed - 1;
    if (!deleted.empty()) {
        CreateFile(deleted);
    }
    if (!gone) {
        std::fprintf(stderr, "the deleted file is still listed\n");
        return 1;
    }
    std::printf("%.3f %.3f %.3f %ld %d\n", startup_ms, reread_ms, longest_stall_ms, PeakMemoryKb(),
                listed);
    return 0;
}

struct Round {
    double startup_ms, reread_ms, stall_ms;
    long peak_kb;
    int listed;
};

Round RunChild(const std::string& self, const std::string& directory) {
    const Run run = Spawn({self, "--child", directory});
    Round round{};
    if (std::sscanf(run.output.c_str(), "%lf %lf %lf %ld %d", &round.startup_ms, &round.reread_ms,
                    &round.stall_ms, &round.peak_kb, &round.listed) != 5) {
        std::fprintf(stderr, "unexpected output of a round: %s\n", run.output.c_str());
        std::exit(1);
    }
    return round;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0) {
        return Child(argc, argv, argv[2]);
    }
    std::string base;
    int rounds = 5;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            base = argv[++i];
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (!arg.empty() && arg[0] != '-') {
            sizes.push_back(std::atoi(arg.c_str()));
        } else {
            std::fprintf(stderr, "usage: %s [--dir DIR] [--rounds N] [FILES...]\n", argv[0]);
            return 2;
        }
    }
    if (base.empty()) {
        base = DefaultBase();
    }
    if (sizes.empty()) {
        sizes = {10000, 100000, 1000000};
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();

    std::printf("directory in %s, %d rounds, medians; pipeline: LC_ALL=C ls -f | sort -f\n",
                base.c_str(), rounds);
    std::printf("%9s | %10s %10s %6s | %10s %6s %10s | %10s %10s\n", "files", "pipeline", "shown",
                "ratio", "re-read", "ratio", "stall", "peak", "pipe peak");
    bool all_listed = true;
    for (const int files : sizes) {
        const std::string directory = MakeDirectory(base, files);
        RunChild(self, directory);  // warm the caches for both sides
        Pipeline(directory);
        std::vector<double> pipeline, startup, reread, stall, peak, pipeline_peak;
        for (int round = 0; round < rounds; ++round) {
            Round ours{};
            Run theirs;
            if (round % 2 == 0) {
                ours = RunChild(self, directory);
                theirs = Pipeline(directory);
            } else {
                theirs = Pipeline(directory);
                ours = RunChild(self, directory);
            }
            all_listed = all_listed && ours.listed == files;
            pipeline.push_back(theirs.wall_ms);
            pipeline_peak.push_back(double(theirs.max_rss_kb));
            startup.push_back(ours.startup_ms);
            reread.push_back(ours.reread_ms);
            stall.push_back(ours.stall_ms);
            peak.push_back(double(ours.peak_kb));
        }
        std::filesystem::remove_all(directory);
        const double reference = Median(pipeline);
        std::printf(
            "%9d | %7.1f ms %7.1f ms %6.2f | %7.1f ms %6.2f %7.1f ms | %6.1f MiB %6.1f MiB\n",
            files, reference, Median(startup), Median(startup) / reference, Median(reread),
            Median(reread) / reference, Median(stall), Median(peak) / 1024,
            Median(pipeline_peak) / 1024);
        std::fflush(stdout);
    }
    std::printf(
        "goals at 1000000: shown ratio <= 0.70, peak <= 80 MB, re-read ratio <= 0.50 "
        "(or a stall short enough that the window does not freeze)\n");
    return all_listed ? 0 : 1;
}
