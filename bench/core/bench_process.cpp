#include "bench/core/bench_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace tarnex::bench {

std::vector<char*> ArgumentVector(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void AddQuietStreams(posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
}

ProcessRun TimedRun(const std::vector<std::string>& args, bool may_fail) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    AddQuietStreams(actions);
    std::vector<char*> argv = ArgumentVector(args);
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
    ProcessRun run;
    run.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.max_rss_kib = usage.ru_maxrss;
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if ((!WIFEXITED(status) || WEXITSTATUS(status) != 0) && !may_fail)
        throw std::runtime_error(args[0] + " failed");
    return run;
}

PromptRun AnswerOnTerminal(const std::vector<std::string>& args, const std::string& prompt,
                           const std::string& answer) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        throw std::runtime_error(std::string("posix_openpt: ") + std::strerror(errno));
    const std::string terminal = ::ptsname(master);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, fd, terminal.c_str(), O_RDWR, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::vector<char*> argv = ArgumentVector(args);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        ::close(master);
        throw std::runtime_error("posix_spawn " + args[0] + ": " + std::strerror(error));
    }
    PromptRun run;
    bool asked = false;
    std::string tail;  // the end of what it wrote, where the prompt shows
    char buffer[1 << 16];
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
            break;
        const ssize_t got = ::read(master, buffer, sizeof buffer);
        if (got <= 0 && errno != EINTR)
            break;  // EIO: the last holder of the terminal has closed it
        if (got <= 0)
            continue;
        if (asked)
            continue;
        tail.append(buffer, static_cast<std::size_t>(got));
        if (tail.size() > 4096)
            tail.erase(0, tail.size() - 4096);
        if (tail.size() >= prompt.size() &&
            tail.compare(tail.size() - prompt.size(), prompt.size(), prompt) == 0) {
            run.ms_to_prompt =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            asked = true;
            const std::string line = answer + "\n";
            if (::write(master, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
                break;
        }
    }
    ::close(master);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    }
    run.max_rss_kib = usage.ru_maxrss;
    if (!asked)
        throw std::runtime_error(args[0] + " ended without asking");
    return run;
}

DiskWriter::DiskWriter(std::filesystem::path file) : file_(std::move(file)) {
    const std::string loop =
        "while :; do dd if=/dev/zero of=\"$1\" bs=1M count=2048 conv=notrunc,fsync "
        "status=none || exit 1; done";
    const std::vector<std::string> args = {"/bin/sh", "-c", loop, "sh", file_.string()};
    std::vector<char*> argv = ArgumentVector(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::runtime_error(std::string("posix_spawn dd: ") + std::strerror(error));
    group_ = pid;
    // Under way before anything is timed: the first flush has begun.
    ::usleep(2000 * 1000);
}

DiskWriter::~DiskWriter() {
    ::kill(-group_, SIGTERM);
    int status = 0;
    while (::waitpid(group_, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', at), dirs.size());
        if (::access((dirs.substr(at, colon - at) + "/" + tool).c_str(), X_OK) == 0)
            return true;
        at = colon + 1;
    }
    return false;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void MakeFile(const std::filesystem::path& path, std::uint64_t bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("open " + path.string() + ": " + std::strerror(errno));
    std::vector<char> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(bytes, 1 << 20)));
    for (std::size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<char>('a' + i % 26);
    for (std::uint64_t left = bytes; left > 0;) {
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
        if (::write(fd, chunk.data(), count) != static_cast<ssize_t>(count)) {
            const int error = errno;
            ::close(fd);
            throw std::runtime_error("write " + path.string() + ": " + std::strerror(error));
        }
        left -= count;
    }
    if (::fsync(fd) != 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0) {
        const int error = errno;
        ::close(fd);
        throw std::runtime_error("fsync " + path.string() + ": " + std::strerror(error));
    }
    if (::close(fd) != 0)
        throw std::runtime_error("close " + path.string() + ": " + std::strerror(errno));
}

double LoadAverage() {
    double load[1] = {0};
    return ::getloadavg(load, 1) == 1 ? load[0] : -1;
}

}  // namespace tarnex::bench
