// Times what a script pays to delete one small file: `tarnex --delete -y`
// of one fresh file of 4 KiB against `shred -n1 -u` of one, each run as its
// own process, timed from its start to its end, the two alternating over the
// rounds so that drift in the device's speed hits both alike. Prints the
// medians, their ratio and each one's peak resident memory (the largest
// process of its tree, the worker included).
//
//   tarnex_one_file_bench [--rounds R] [--file-kib K] [--dir DIR] [--program PATH]
//
// --program times another build of the program, for a before and after.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double ms = 0;
    long max_rss_kib = 0;
};

// Without a shell, its output and messages discarded; throws unless it
// exits 0.
Run Timed(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("posix_spawn " + args[0] + ": " + std::strerror(error));
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    }
    Run run;
    run.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A process's own peak, or its waited-for children's if larger.
    run.max_rss_kib = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return run;
}

// Real data on the disk and out of the page cache, so both tools start from
// the same state.
void MakeFile(const fs::path& path, std::size_t bytes) {
    std::vector<char> data(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        data[i] = static_cast<char>('a' + i % 26);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, data.data(), bytes) != static_cast<ssize_t>(bytes) ||
        ::fsync(fd) != 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0 ||
        ::close(fd) != 0) {
        throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
    }
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Method {
    std::string name;
    std::vector<std::string> command;  // the file's path goes last
    std::vector<double> ms;
    long max_rss_kib = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int rounds = 50;
    std::size_t file_kib = 4;
    fs::path dir = fs::current_path();
    std::string program = TARNEX_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (flag == "--file-kib")
            file_kib = static_cast<std::size_t>(std::max(1, std::atoi(argv[i + 1])));
        else if (flag == "--dir")
            dir = argv[i + 1];
        else if (flag == "--program")
            program = argv[i + 1];
    }
    std::vector<Method> methods = {
        {"tarnex --delete -y", {program, "--delete", "-y"}, {}, 0},
        {"shred -n1 -u", {"shred", "-n1", "-u"}, {}, 0},
    };
    const fs::path file = dir / ("tarnex-one-file-bench-" + std::to_string(::getpid()));
    try {
        for (int round = 0; round < rounds; ++round) {
            for (Method& m : methods) {
                MakeFile(file, file_kib * 1024);
                std::vector<std::string> command = m.command;
                command.push_back(file.string());
                const Run run = Timed(command);
                if (fs::exists(file))
                    throw std::runtime_error(m.name + " left the file behind");
                m.ms.push_back(run.ms);
                m.max_rss_kib = std::max(m.max_rss_kib, run.max_rss_kib);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fs::remove(file);
        return 1;
    }
    std::printf("one file of %zu KiB in %s, process to process, median of %d rounds:\n", file_kib,
                dir.c_str(), rounds);
    for (const Method& m : methods) {
        std::printf("  %-20s %8.2f ms  (fastest %.2f, slowest %.2f)  peak memory %ld KiB\n",
                    m.name.c_str(), Median(m.ms), *std::min_element(m.ms.begin(), m.ms.end()),
                    *std::max_element(m.ms.begin(), m.ms.end()), m.max_rss_kib);
    }
    std::printf("  tarnex / shred: %.2f (goal: at most 1.5)\n",
                Median(methods[0].ms) / Median(methods[1].ms));
    return 0;
}
