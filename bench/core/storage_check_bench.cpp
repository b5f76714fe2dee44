// Times the storage check that runs before a confirmation, as a user meets
// it on a terminal: `tarnex --delete FILE...` on N given files, and
// `tarnex --delete -r DIR` on a folder of a million, each run on a terminal
// of its own, timed from its start to its question and answered "n". Both
// make the same checked confirmation as the window: every file looked at
// before the question and the storage check of all of them (the folder's
// plan being a count of the folder rather than a list of names). The given
// files are timed quiet and again while dd writes to the same disk.
//
// Beside them, what a user would run to ask about the same files: find(1)
// visiting every file of the directory (the floor of any look at each), and
// lsof +D, which asks the one question of the check that concerns other
// programs (who holds a file open) for the given files; at a million files
// lsof takes minutes and is left out. The check writes nothing and reads no
// file's data, so there is no device limit to set beside it.
//
//   tarnex_storage_check_bench [--dir DIR] [--given N] [--files N] [--rounds R]
//                              [--program TARNEX]
//   (defaults: the temporary directory, which is on a disk; 30000 given
//   files; a folder of 1000000; 3 rounds)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/core/bench_process.h"

namespace {

namespace fs = std::filesystem;
using tarnex::bench::AnswerOnTerminal;
using tarnex::bench::DiskWriter;
using tarnex::bench::LoadAverage;
using tarnex::bench::Median;
using tarnex::bench::OnPath;
using tarnex::bench::TimedRun;

const char* const kQuestion = "[y/N] ";

// `count` files of `bytes` bytes each (0 or 1): one byte makes the check ask
// for the file's blocks, which an empty file has none of.
std::vector<std::string> MakeFiles(const fs::path& dir, long count, int bytes) {
    fs::create_directories(dir);
    std::vector<std::string> paths;
    paths.reserve(std::size_t(count));
    for (long i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "file-%07ld", i);
        paths.push_back((dir / name).string());
        const int fd = ::open(paths.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || (bytes > 0 && ::write(fd, "S", 1) != 1))
            throw std::runtime_error("cannot make " + paths.back() + ": " + std::strerror(errno));
        ::close(fd);
    }
    return paths;
}

struct Figures {
    std::vector<double> ms;
    std::vector<double> kib;
    void Add(double m, long k) {
        ms.push_back(m);
        kib.push_back(double(k));
    }
    void Print(const char* what) const {
        std::printf("  %-44s %9.1f ms %9.1f MiB\n", what, Median(ms), Median(kib) / 1024);
    }
};

Figures Confirm(const std::vector<std::string>& args, int rounds) {
    Figures figures;
    for (int r = 0; r < rounds; ++r) {
        const auto run = AnswerOnTerminal(args, kQuestion, "n");
        figures.Add(run.ms_to_prompt, run.max_rss_kib);
    }
    return figures;
}

Figures Peer(const std::vector<std::string>& args, int rounds) {
    Figures figures;
    for (int r = 0; r < rounds; ++r) {
        const auto run = TimedRun(args, true);
        figures.Add(run.ms, run.max_rss_kib);
    }
    return figures;
}

std::string program = TARNEX_PROGRAM;

void Measure(const fs::path& top, long given, long files, int rounds);

int Run(const fs::path& base, long given, long files, int rounds) {
    const fs::path top = base / ("tarnex-check-bench-" + std::to_string(::getpid()));
    try {
        Measure(top, given, files, rounds);
    } catch (...) {
        fs::remove_all(top);
        throw;
    }
    fs::remove_all(top);
    std::printf(
        "goals: the checked confirmation of 1000000 files within 1000 ms and 80 MB; of 30000 "
        "given files as fast while dd writes as quiet (load now %.1f)\n",
        LoadAverage());
    return 0;
}

void Measure(const fs::path& top, long given, long files, int rounds) {
    const fs::path given_dir = top / "given", folder = top / "folder";
    const bool lsof = OnPath("lsof");
    std::printf("in %s, medians of %d rounds, load %.1f\n", top.c_str(), rounds, LoadAverage());
    std::printf("  %-44s %12s %13s\n", "", "to question", "peak memory");
    if (given > 0) {
        const std::vector<std::string> paths = MakeFiles(given_dir, given, 1);
        std::vector<std::string> args = {program, "--delete"};
        args.insert(args.end(), paths.begin(), paths.end());
        AnswerOnTerminal(args, kQuestion, "n");  // the caches warmed for every round alike
        std::printf("%ld given files of one byte (load %.1f):\n", given, LoadAverage());
        Confirm(args, rounds).Print("tarnex --delete FILE... (quiet)");
        {
            const DiskWriter writer(top / "dd-writes-here");
            std::printf("  while dd writes to the same disk (load %.1f):\n", LoadAverage());
            Confirm(args, rounds).Print("tarnex --delete FILE... (dd writing)");
        }
        Peer({"find", given_dir.string(), "-type", "f"}, rounds).Print("find DIR -type f");
        if (lsof)
            Peer({"lsof", "+D", given_dir.string()}, rounds).Print("lsof +D DIR");
        fs::remove_all(given_dir);
    }
    if (files > 0) {
        MakeFiles(folder, files, 0);
        const std::vector<std::string> args = {program, "--delete", "-r", folder.string()};
        std::printf("a folder of %ld empty files (load %.1f):\n", files, LoadAverage());
        Confirm(args, rounds).Print("tarnex --delete -r DIR");
        Peer({"find", folder.string(), "-type", "f"}, rounds).Print("find DIR -type f");
        fs::remove_all(folder);
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir = fs::temp_directory_path();
    long given = 30000, files = 1000000;
    int rounds = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--dir") {
            dir = argv[i + 1];
        } else if (option == "--given") {
            given = std::max(0L, std::atol(argv[i + 1]));
        } else if (option == "--files") {
            files = std::max(0L, std::atol(argv[i + 1]));
        } else if (option == "--program") {
            program = argv[i + 1];  // another build, to compare with
        } else if (option == "--rounds") {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr,
                         "usage: %s [--dir DIR] [--given N] [--files N] [--rounds R] "
                         "[--program TARNEX]\n",
                         argv[0]);
            return 2;
        }
    }
    // The question is matched in the program's own words.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    try {
        return Run(dir, given, files, rounds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnex_storage_check_bench: %s\n", e.what());
        return 1;
    }
}
