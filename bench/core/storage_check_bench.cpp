// Times the storage check that runs before every confirmation against what a
// user would run to look at a file: the stat(1) command, and the bare stat()
// call as the floor. The three alternate over the rounds; medians and ratios
// are printed. With --files N, N files of one directory are checked in one
// run, path by path as --check does and all at once as the confirmation of a
// selection does, against one stat(1) over all of them.
//
//   tarnex_storage_check_bench [--rounds R] [--file FILE | --dir DIR] [--files N]
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/storage_check.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// stat(1) with its output thrown away, run without a shell.
void RunStat(const std::vector<fs::path>& files) {
    std::string program = "stat";
    std::vector<std::string> paths;
    for (const fs::path& file : files) {
        paths.push_back(file.string());
    }
    std::vector<char*> argv = {program.data()};
    for (std::string& path : paths) {
        argv.push_back(path.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "stat", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (error != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("stat " + paths.front() + " failed");
    }
}

double Milliseconds(const std::function<void()>& run) {
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// N files of one directory: one run of the check over all of them, one
// stat(1) over all of them, and the bare stat() calls.
int ManyFiles(const fs::path& parent, long count, int rounds) {
    const fs::path dir = parent / ("tarnex-check-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::vector<fs::path> files;
    for (long i = 0; i < count; ++i) {
        files.push_back(dir / ("file-" + std::to_string(i)));
        std::ofstream(files.back(), std::ios::binary) << "S";
    }
    rounds = std::max(1, std::min(rounds, 5));
    const std::vector<std::string> paths(files.begin(), files.end());
    std::vector<double> check, all, command, call;
    const auto cleanup = [&] { fs::remove_all(dir); };
    try {
        for (int r = 0; r < rounds; ++r) {
            check.push_back(Milliseconds([&] {
                tarnex::StorageChecker checker;
                for (const fs::path& f : files) {
                    checker.Check(f);
                }
            }));
            all.push_back(Milliseconds([&] { tarnex::StorageChecker().CheckAll(paths); }));
            // In batches, as xargs runs it: one command line holds only so much.
            command.push_back(Milliseconds([&] {
                constexpr std::size_t kBatch = 5000;
                for (std::size_t at = 0; at < files.size(); at += kBatch) {
                    RunStat({files.begin() + long(at),
                             files.begin() + long(std::min(files.size(), at + kBatch))});
                }
            }));
            call.push_back(Milliseconds([&] {
                for (const fs::path& f : files) {
                    struct stat st {};
                    ::stat(f.c_str(), &st);
                }
            }));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        cleanup();
        return 1;
    }
    const double n = double(count);
    const double c = Median(check) / n, a = Median(all) / n, s = Median(command) / n,
                 b = Median(call) / n;
    std::printf(
        "%ld files, median of %d rounds, per file: check %.4f ms, all at once %.4f ms, "
        "stat(1) %.4f ms, stat() %.5f ms\n",
        count, rounds, c, a, s, b);
    std::printf("check / stat(1) = %.2f, all at once / stat(1) = %.2f, check / stat() = %.0f\n",
                c / s, a / s, c / b);
    cleanup();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 200;
    long files = 0;
    fs::path file;
    fs::path dir = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (option == "--file") {
            file = argv[i + 1];
        } else if (option == "--dir") {
            dir = argv[i + 1];
        } else if (option == "--files") {
            files = std::max(1L, std::atol(argv[i + 1]));
        } else {
            std::fprintf(stderr, "usage: %s [--rounds R] [--file FILE | --dir DIR] [--files N]\n",
                         argv[0]);
            return 2;
        }
    }
    if (files > 0) {
        return ManyFiles(dir, files, rounds);
    }
    const bool made = file.empty();
    if (made) {
        file = dir / ("tarnex-check-bench-" + std::to_string(::getpid()));
        std::ofstream(file, std::ios::binary) << std::string(1 << 20, 'S');
    }
    try {
        const auto findings = tarnex::CheckStorage(file);
        std::printf("%s: %zu finding(s)\n", file.c_str(), findings.size());
        for (const auto& f : findings) {
            std::printf("  %s\n", std::string(tarnex::FindingKindName(f.kind)).c_str());
        }
        std::vector<double> check, command, call;
        for (int r = 0; r < rounds; ++r) {
            check.push_back(Milliseconds([&] { tarnex::CheckStorage(file); }));
            command.push_back(Milliseconds([&] { RunStat({file}); }));
            call.push_back(Milliseconds([&] {
                struct stat st {};
                ::stat(file.c_str(), &st);
            }));
        }
        const double c = Median(check), s = Median(command), b = Median(call);
        std::printf("median of %d rounds: check %.3f ms, stat(1) %.3f ms, stat() %.4f ms\n", rounds,
                    c, s, b);
        std::printf("check / stat(1) = %.2f, check / stat() = %.0f, worst check %.3f ms\n", c / s,
                    c / b, *std::max_element(check.begin(), check.end()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        if (made)
            fs::remove(file);
        return 1;
    }
    if (made)
        fs::remove(file);
    return 0;
}
