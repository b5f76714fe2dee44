// Times what a script pays to delete one small file: `tarnex --delete -y`
// of one fresh file of 4 KiB against `shred -n1 -u` of one, each run as its
// own process, timed from its start to its end, the two alternating over the
// rounds so that drift in the device's speed hits both alike. Prints the
// medians, their ratio and each one's peak resident memory (the largest
// process of its tree, the worker included), then the device's limit: one
// overwrite of the file in place with dd and direct I/O.
//
//   tarnex_one_file_bench [--rounds R] [--file-kib K] [--dir DIR] [--program PATH]
//
// --program times another build of the program, for a before and after.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/core/bench_process.h"

namespace {

namespace fs = std::filesystem;
using tarnex::bench::Median;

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
                tarnex::bench::MakeFile(file, file_kib * 1024);
                std::vector<std::string> command = m.command;
                command.push_back(file.string());
                const tarnex::bench::ProcessRun run = tarnex::bench::TimedRun(command);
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
    std::printf("one file of %zu KiB in %s, process to process, median of %d rounds, load %.2f:\n",
                file_kib, dir.c_str(), rounds, tarnex::bench::LoadAverage());
    for (const Method& m : methods) {
        std::printf("  %-20s %8.2f ms  (fastest %.2f, slowest %.2f)  peak memory %ld KiB\n",
                    m.name.c_str(), Median(m.ms), *std::min_element(m.ms.begin(), m.ms.end()),
                    *std::max_element(m.ms.begin(), m.ms.end()), m.max_rss_kib);
    }
    std::printf("  tarnex / shred: %.2f (goal: at most 1.5)\n",
                Median(methods[0].ms) / Median(methods[1].ms));
    // The device's limit: the file's bytes written over it once, in place,
    // with direct I/O and a flush.
    std::vector<double> limit;
    try {
        for (int round = 0; round < rounds; ++round) {
            tarnex::bench::MakeFile(file, file_kib * 1024);
            limit.push_back(
                tarnex::bench::TimedRun({"dd", "if=/dev/zero", "of=" + file.string(),
                                         "bs=" + std::to_string(file_kib) + "K", "count=1",
                                         "oflag=direct", "conv=notrunc,fdatasync"})
                    .ms);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    fs::remove(file);
    if (!limit.empty())
        std::printf("  %-20s %8.2f ms  (the device's limit: one overwrite in place)\n",
                    "dd oflag=direct", Median(limit));
    return 0;
}
