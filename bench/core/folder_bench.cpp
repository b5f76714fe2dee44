// Times deleting a folder against what a user would run instead: shred over
// every file found, then rm -r, and, where installed, srm -r with one pass.
// Each tool runs as a user runs it, as its own process on a tree made afresh
// for it; the methods alternate over the rounds so that drift in the
// device's speed hits them all alike, and the medians and ratios are printed.
// Counting a large tree, as the confirmation needs (the program's dry run),
// is timed against du. The device's limit for the same bytes, written with
// direct I/O, and each tool's peak memory are printed beside.
//
//   tarnex_folder_bench [--files N] [--folders M] [--rounds R] [--dir DIR]
//                       [--count-files N] [--large-mib S] [--program PATH]
//
// The goal: the program within 0.6 times find + shred + rm, on a quiet
// machine and under load alike (the load is printed before and after).
// --program times another build of the program, for a before and after.
//
// Last, a tree of S MiB (1 GiB by default, 0 skips it) in 64 files is timed
// against one file of S MiB in a folder: the goal is the device's rate, as
// for one file.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/core/bench_process.h"

namespace {

namespace fs = std::filesystem;

using tarnex::bench::Median;
using tarnex::bench::ProcessRun;
using tarnex::bench::TimedRun;

// `folders` folders of `files / folders` files of 4 KiB each, on the disk
// and out of the page cache before the clock starts.
void MakeTree(const fs::path& top, int files, int folders, std::uint64_t file_size) {
    std::vector<char> data(static_cast<std::size_t>(std::min<std::uint64_t>(file_size, 1 << 20)));
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>('a' + i % 26);
    for (int f = 0; f < files; ++f) {
        const fs::path dir = top / ("folder-" + std::to_string(f % folders));
        if (f < folders)
            fs::create_directories(dir);
        const fs::path path = dir / ("file-" + std::to_string(f) + ".dat");
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool written = fd >= 0;
        for (std::uint64_t done = 0; written && done < file_size; done += data.size()) {
            const auto count =
                static_cast<std::size_t>(std::min<std::uint64_t>(data.size(), file_size - done));
            written = ::write(fd, data.data(), count) == static_cast<ssize_t>(count);
        }
        if (!written || ::close(fd) != 0)
            throw std::runtime_error("cannot write " + path.string());
    }
    TimedRun({"sync"});
}

struct Method {
    std::string name;
    std::function<std::vector<std::string>(const fs::path&)> command;
    std::vector<double> times;
    long peak_kib = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int files = 10000, folders = 100, rounds = 3, count_files = 100000, large_mib = 1024;
    fs::path dir = fs::current_path();
    std::string program = TARNEX_PROGRAM;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--files")
            files = std::atoi(argv[i + 1]);
        else if (flag == "--folders")
            folders = std::atoi(argv[i + 1]);
        else if (flag == "--rounds")
            rounds = std::atoi(argv[i + 1]);
        else if (flag == "--count-files")
            count_files = std::atoi(argv[i + 1]);
        else if (flag == "--large-mib")
            large_mib = std::atoi(argv[i + 1]);
        else if (flag == "--dir")
            dir = argv[i + 1];
        else if (flag == "--program")
            program = argv[i + 1];
    }
    const std::string tarnex = program;
    const double load_before = tarnex::bench::LoadAverage();
    std::vector<Method> methods = {
        {"tarnex --delete -r -y",
         [&](const fs::path& top) {
             return std::vector<std::string>{tarnex, "--delete", "-r", "-y", top.string()};
         },
         {}},
        {"find -exec shred -n1 -u + && rm -r",
         [](const fs::path& top) {
             return std::vector<std::string>{
                 "sh", "-c", "find \"$1\" -type f -exec shred -n1 -u {} + && rm -r \"$1\"", "sh",
                 top.string()};
         },
         {}},
    };
    if (tarnex::bench::OnPath("srm")) {
        methods.push_back({"srm -r -ll",
                           [](const fs::path& top) {
                               return std::vector<std::string>{"srm", "-r", "-ll", top.string()};
                           },
                           {}});
    } else {
        std::printf("srm is not installed (package secure-delete): left out\n");
    }
    const fs::path top = dir / "tarnex-folder-bench";
    fs::remove_all(top);
    try {
        for (int round = 0; round < rounds; ++round) {
            for (Method& m : methods) {
                MakeTree(top, files, folders, 4096);
                const ProcessRun run = TimedRun(m.command(top));
                m.times.push_back(run.ms / 1000);
                m.peak_kib = std::max(m.peak_kib, run.max_rss_kib);
                if (fs::exists(top))
                    throw std::runtime_error(m.name + " left the tree behind");
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fs::remove_all(top);
        return 1;
    }
    // The device's limit: the same bytes written once with direct I/O.
    std::vector<double> limit;
    fs::create_directories(top);
    for (int round = 0; round < rounds; ++round) {
        limit.push_back(
            TimedRun({"dd", "if=/dev/zero", "of=" + (top / "limit").string(), "bs=4096",
                      "count=" + std::to_string(files), "oflag=direct", "conv=fdatasync"})
                .ms /
            1000);
    }
    fs::remove_all(top);
    std::printf(
        "%d files of 4 KiB in %d folders, median of %d rounds, load %.1f before, %.1f "
        "after:\n",
        files, folders, rounds, load_before, tarnex::bench::LoadAverage());
    double fastest_peer = 0;
    for (std::size_t i = 1; i < methods.size(); ++i) {
        const double median = Median(methods[i].times);
        fastest_peer = fastest_peer == 0 ? median : std::min(fastest_peer, median);
    }
    const double ours = Median(methods[0].times);
    for (const Method& m : methods) {
        const double median = Median(m.times);
        std::printf("  %-36s %8.3f s  ratio tarnex / it %.3f  peak memory %.1f MiB\n",
                    m.name.c_str(), median, ours / median, m.peak_kib / 1024.0);
    }
    std::printf("  %-36s %8.3f s  (the device's limit for the same bytes)\n", "dd oflag=direct",
                Median(limit));
    std::printf("  goal: tarnex / find + shred + rm <= 0.60: %.3f (the faster peer: %.3f)\n",
                ours / Median(methods[1].times), ours / fastest_peer);

    // Counting, warm: the tree is read once before the clock starts.
    MakeTree(top, count_files, 100, 0);
    // As a user counts: the dry run plans the tree and checks its storage,
    // and changes nothing.
    std::vector<double> ours_count, du_count;
    TimedRun({"du", "-s", top.string()});
    for (int round = 0; round < rounds; ++round) {
        ours_count.push_back(
            TimedRun({tarnex, "--delete", "-r", "--dry-run", "-q", top.string()}).ms / 1000);
        du_count.push_back(TimedRun({"du", "-s", top.string()}).ms / 1000);
    }
    fs::remove_all(top);
    std::printf(
        "counting %d files on a warm cache: tarnex %.3f s, du -s %.3f s, ratio %.3f "
        "(goal: within 1 s)\n",
        count_files, Median(ours_count), Median(du_count), Median(ours_count) / Median(du_count));

    if (large_mib > 0) {
        const std::uint64_t bytes = static_cast<std::uint64_t>(large_mib) << 20;
        const auto run = [&](int count) {
            std::vector<double> times;
            for (int round = 0; round < rounds; ++round) {
                MakeTree(top, count, 1, bytes / static_cast<std::uint64_t>(count));
                times.push_back(TimedRun(methods[0].command(top)).ms / 1000);
            }
            return Median(times);
        };
        const double one = run(1);
        const double many = run(64);
        std::printf(
            "%d MiB: in one file %.1f MiB/s, in 64 files %.1f MiB/s, ratio %.3f "
            "(goal: about 1.0)\n",
            large_mib, large_mib / one, large_mib / many, one / many);
    }
    return 0;
}
