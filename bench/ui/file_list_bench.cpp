// Times the main window on directories of many files against
// `LC_ALL=C ls -f | sort -f` run in the same directory, in alternating rounds:
// the window constructed and shown (offscreen), the re-read of the file list
// after a delete (the Delete command with the dialog answered Yes and the file
// removed by unlink), the longest time the event loop stood still during that
// re-read, and the peak memory (VmHWM) of the process. Then the steps a user
// takes on a large directory, each with the longest stall of the window
// thread: Ctrl+A, Delete up to the confirmation (the storage check left out,
// and in one round with it), the answer No up to the window's idle state, and
// End/Home in the list. Last, the window opened on many given files as
// `tarnex FILE...` opens it. Every round runs the window in a fresh process,
// so that each size's peak memory is its own.
//
// Goals at 1,000,000 files: shown within 0.7 times the pipeline, at most 80 MB,
// no step holding the window thread for more than 100 ms, and Ctrl+A then
// Delete reaching the (checked) confirmation within 1 s; 30,000 given files
// opened within 0.5 s and confirmed within 0.5 s more.
//
// Usage: tarnex_file_list_bench [--dir DIR] [--rounds N] [--given N]
//                               [--check-up-to N] [FILES...]
//        (defaults: a tmpfs such as /dev/shm when there is one, 5 rounds,
//        30000 given files, the storage check at every size,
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
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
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

// The longest time the event loop stood still: a tick every few
// milliseconds, and the longest gap between two is the longest time the
// window could not repaint or tick its clock.
class StallMeter {
  public:
    StallMeter() {
        ticker_.setInterval(5);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
        ticker_.start();
        Reset();
    }
    void Reset() {
        longest_ms_ = 0;
        since_tick_.start();
    }
    // The longest stall since Reset, the one under way included.
    double Longest() {
        Tick();
        return longest_ms_;
    }

  private:
    void Tick() {
        longest_ms_ = std::max(longest_ms_, double(since_tick_.nsecsElapsed()) / 1e6);
        since_tick_.start();
    }
    QTimer ticker_;
    QElapsedTimer since_tick_;
    double longest_ms_ = 0;
};

struct Phase {
    double ms = 0;
    double stall_ms = 0;
};

// Runs `act`, then the event loop until `done`, as a user's input would be
// followed by the window's own work.
template <typename Act, typename Done>
Phase Measure(StallMeter& meter, const Act& act, const Done& done) {
    QElapsedTimer timer;
    QApplication::processEvents();
    meter.Reset();
    timer.start();
    act();
    while (!done()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return {double(timer.nsecsElapsed()) / 1e6, meter.Longest()};
}

void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

bool Idle(QWidget* window) {
    return !QAccessible::queryAccessibleInterface(window)->state().busy;
}

// What one round measures, in the order it prints them.
struct Round {
    double startup_ms = 0;
    Phase select_all, confirmation, after_no, reread, scroll;
    double confirmation_stall_ms = 0;
    long peak_kb = 0;
    int listed = 0;
};

// One round in its own process. In a directory: the window shown on it,
// Ctrl+A, Delete up to the confirmation (answered No), one file deleted and
// the list re-read, then End and Home in the list. With given files: the
// window opened on them as `tarnex FILE...` opens, then Delete up to the
// confirmation. `check` says whether the confirmation runs the storage
// check or leaves it out.
int Child(int argc, char** argv, const std::string& directory, int given, bool check) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string start = given > 0 ? directory + "/.." : directory;
    if (chdir(start.c_str()) != 0) {
        Fail(directory);
    }
    std::vector<std::string> paths;
    if (given > 0) {
        for (int i = 0; i < given; ++i) {
            paths.push_back(directory + '/' + FileName(i, given));
        }
    }
    QApplication app(argc, argv);
    StallMeter meter;

    tarnex::MainWindow::Services services;
    std::string deleted;
    bool answer_yes = false;
    QElapsedTimer since_command;
    Round round;
    services.delete_file = [&](const std::filesystem::path& path, const tarnex::ProgressCallback&) {
        if (unlink(path.c_str()) != 0) {
            throw tarnex::FileErrorFromErrno(errno);
        }
        deleted = path.string();
    };
    services.ask_user = [&](const QString&, tarnex::MessageKind, tarnex::DialogButtons) {
        round.confirmation = {double(since_command.nsecsElapsed()) / 1e6, meter.Longest()};
        return answer_yes ? tarnex::kAnswerYes : tarnex::kAnswerNo;
    };
    if (!check) {
        services.check_storage = [](const std::vector<std::string>& paths) {
            return std::vector<std::vector<tarnex::Finding>>(paths.size());
        };
    }
    services.show_error = [](const QString& message, const QString& state) {
        std::fprintf(stderr, "error box: %s. %s\n", qPrintable(message), qPrintable(state));
        std::exit(1);
    };

    QElapsedTimer timer;
    meter.Reset();
    timer.start();
    tarnex::MainWindow form(std::move(services));
    if (!paths.empty()) {
        form.OpenPaths(paths);
    }
    form.show();
    QApplication::processEvents();
    round.startup_ms = double(timer.nsecsElapsed()) / 1e6;

    auto* files = form.findChild<tarnex::FileListBox*>("fileList");
    auto* delete_button = form.findChild<tarnex::SpeedButton*>("deleteButton");
    if (!files || !delete_button) {
        std::fprintf(stderr, "window without its file list or Delete button\n");
        return 1;
    }
    round.listed = files->model()->rowCount();
    files->setFocus();
    const auto press_delete = [&] {
        since_command.start();
        delete_button->click();
    };
    const auto idle = [&] { return Idle(&form); };

    if (given == 0) {
        round.select_all = Measure(
            meter, [&] { Press(files, Qt::Key_A, Qt::ControlModifier); }, [&] { return true; });
    }
    round.after_no = Measure(meter, press_delete, idle);
    // The delete of one file below asks again; this is the answer to all.
    const Phase confirmation = round.confirmation;
    if (given > 0) {
        std::printf("%.3f %.3f %.3f %ld %d\n", round.startup_ms, round.confirmation.ms,
                    round.confirmation.stall_ms, PeakMemoryKb(), round.listed);
        return 0;
    }

    if (round.listed > 0) {
        files->setCurrentIndex(files->model()->index(round.listed / 2, 0));
    }
    answer_yes = true;
    // Timed until the command has listed what the delete left; the reading
    // the directory's watch may start after it runs in the background and
    // counts only for the stall.
    round.reread = Measure(meter, press_delete,
                           [&] { return files->model()->rowCount() == round.listed - 1; });
    while (!idle()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    round.reread.stall_ms = std::max(round.reread.stall_ms, meter.Longest());
    if (!deleted.empty()) {
        CreateFile(deleted);
    }
    round.scroll = Measure(
        meter,
        [&] {
            Press(files, Qt::Key_End);
            Press(files, Qt::Key_Home);
        },
        [&] { return true; });
    round.confirmation = confirmation;
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %ld %d\n", round.startup_ms,
                round.select_all.ms, round.select_all.stall_ms, round.confirmation.ms,
                round.confirmation.stall_ms, round.after_no.ms, round.after_no.stall_ms,
                round.reread.ms, round.reread.stall_ms, round.scroll.stall_ms, PeakMemoryKb(),
                round.listed);
    return 0;
}

Round RunChild(const std::string& self, const std::string& directory, bool check) {
    const Run run = Spawn({self, "--child", directory, "0", check ? "check" : "no-check"});
    Round r{};
    if (std::sscanf(run.output.c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %ld %d",
                    &r.startup_ms, &r.select_all.ms, &r.select_all.stall_ms, &r.confirmation.ms,
                    &r.confirmation.stall_ms, &r.after_no.ms, &r.after_no.stall_ms, &r.reread.ms,
                    &r.reread.stall_ms, &r.scroll.stall_ms, &r.peak_kb, &r.listed) != 12) {
        std::fprintf(stderr, "unexpected output of a round: %s\n", run.output.c_str());
        std::exit(1);
    }
    return r;
}

Round RunGivenChild(const std::string& self, const std::string& directory, int given, bool check) {
    const Run run =
        Spawn({self, "--child", directory, std::to_string(given), check ? "check" : "no-check"});
    Round r{};
    if (std::sscanf(run.output.c_str(), "%lf %lf %lf %ld %d", &r.startup_ms, &r.confirmation.ms,
                    &r.confirmation.stall_ms, &r.peak_kb, &r.listed) != 5) {
        std::fprintf(stderr, "unexpected output of a round: %s\n", run.output.c_str());
        std::exit(1);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        return Child(argc, argv, argv[2], std::atoi(argv[3]), std::strcmp(argv[4], "check") == 0);
    }
    std::string base;
    int rounds = 5;
    int given = 30000;
    int check_up_to = 1000000;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            base = argv[++i];
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--given" && i + 1 < argc) {
            given = std::atoi(argv[++i]);
        } else if (arg == "--check-up-to" && i + 1 < argc) {
            check_up_to = std::atoi(argv[++i]);
        } else if (!arg.empty() && arg[0] != '-') {
            sizes.push_back(std::atoi(arg.c_str()));
        } else {
            std::fprintf(stderr,
                         "usage: %s [--dir DIR] [--rounds N] [--given N] [--check-up-to N] "
                         "[FILES...]\n",
                         argv[0]);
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
    struct Steps {
        int files;
        std::vector<double> select, select_stall, confirm, confirm_stall, after_no, after_no_stall,
            reread_stall, scroll_stall, checked_confirm, checked_stall;
        long checked_peak_kb = 0;
    };
    std::vector<Steps> steps;
    for (const int files : sizes) {
        const std::string directory = MakeDirectory(base, files);
        RunChild(self, directory, false);  // warm the caches for both sides
        Pipeline(directory);
        std::vector<double> pipeline, startup, reread, stall, peak, pipeline_peak;
        Steps step{files, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 0};
        for (int round = 0; round < rounds; ++round) {
            Round ours{};
            Run theirs;
            if (round % 2 == 0) {
                ours = RunChild(self, directory, false);
                theirs = Pipeline(directory);
            } else {
                theirs = Pipeline(directory);
                ours = RunChild(self, directory, false);
            }
            all_listed = all_listed && ours.listed == files;
            pipeline.push_back(theirs.wall_ms);
            pipeline_peak.push_back(double(theirs.max_rss_kb));
            startup.push_back(ours.startup_ms);
            reread.push_back(ours.reread.ms);
            stall.push_back(ours.reread.stall_ms);
            peak.push_back(double(ours.peak_kb));
            step.select.push_back(ours.select_all.ms);
            step.select_stall.push_back(ours.select_all.stall_ms);
            step.confirm.push_back(ours.confirmation.ms);
            step.confirm_stall.push_back(ours.confirmation.stall_ms);
            step.after_no.push_back(ours.after_no.ms);
            step.after_no_stall.push_back(ours.after_no.stall_ms);
            step.reread_stall.push_back(ours.reread.stall_ms);
            step.scroll_stall.push_back(ours.scroll.stall_ms);
        }
        // The storage check costs the same for every file whatever the
        // window does; one round of it is enough. --check-up-to leaves it
        // out above that many files.
        if (files <= check_up_to) {
            const Round checked = RunChild(self, directory, true);
            step.checked_confirm.push_back(checked.confirmation.ms);
            step.checked_stall.push_back(checked.confirmation.stall_ms);
            step.checked_peak_kb = checked.peak_kb;
        }
        steps.push_back(step);
        std::filesystem::remove_all(directory);
        const double reference = Median(pipeline);
        std::printf(
            "%9d | %7.1f ms %7.1f ms %6.2f | %7.1f ms %6.2f %7.1f ms | %6.1f MiB %6.1f MiB\n",
            files, reference, Median(startup), Median(startup) / reference, Median(reread),
            Median(reread) / reference, Median(stall), Median(peak) / 1024,
            Median(pipeline_peak) / 1024);
        std::fflush(stdout);
    }

    std::printf("\nsteps after Ctrl+A (time / longest stall of the window thread, ms):\n");
    std::printf("%9s | %17s | %17s | %17s | %10s | %17s | %8s | %8s\n", "files", "select all",
                "to confirmation", "checked confirm.", "its peak", "No to idle", "re-read",
                "scroll");
    for (const Steps& step : steps) {
        char checked[32] = "-";
        char checked_peak[32] = "-";
        if (!step.checked_confirm.empty()) {
            std::snprintf(checked, sizeof checked, "%8.1f/%8.1f", Median(step.checked_confirm),
                          Median(step.checked_stall));
            std::snprintf(checked_peak, sizeof checked_peak, "%6.1f MiB",
                          double(step.checked_peak_kb) / 1024);
        }
        std::printf("%9d | %8.1f/%8.1f | %8.1f/%8.1f | %17s | %10s | %8.1f/%8.1f | %8.1f | %8.1f\n",
                    step.files, Median(step.select), Median(step.select_stall),
                    Median(step.confirm), Median(step.confirm_stall), checked, checked_peak,
                    Median(step.after_no), Median(step.after_no_stall), Median(step.reread_stall),
                    Median(step.scroll_stall));
    }

    if (given > 0) {
        const std::string directory = MakeDirectory(base, given);
        RunGivenChild(self, directory, given, false);
        std::vector<double> opened, confirm, confirm_stall;
        for (int round = 0; round < rounds; ++round) {
            const Round ours = RunGivenChild(self, directory, given, false);
            all_listed = all_listed && ours.listed == given;
            opened.push_back(ours.startup_ms);
            confirm.push_back(ours.confirmation.ms);
            confirm_stall.push_back(ours.confirmation.stall_ms);
        }
        const Round checked = RunGivenChild(self, directory, given, true);
        std::filesystem::remove_all(directory);
        std::printf(
            "\n%d given files (tarnex FILE...): opened %.1f ms; Delete to the confirmation "
            "%.1f ms (stall %.1f ms), with the storage check %.1f ms; peak memory %.1f MiB\n",
            given, Median(opened), Median(confirm), Median(confirm_stall), checked.confirmation.ms,
            double(checked.peak_kb) / 1024);
    }
    std::printf(
        "goals: at 1000000 shown ratio <= 0.70, peak <= 80 MB, no step's stall > 100 ms, "
        "Ctrl+A then Delete to the checked confirmation <= 1000 ms; "
        "30000 given files opened <= 500 ms and confirmed <= 500 ms more\n");
    return all_listed ? 0 : 1;
}
