// Times `tarnex --delete -y`, the program as a user runs it (the storage
// check, the worker, the verification and the journal included), against
// the tools a user would pick instead and against the device's limit. The
// methods alternate over the rounds so that drift in the device's speed hits
// them all alike; the medians, their ratios, the goals and each one's peak
// memory are printed, with the machine's load.
//
//   tarnex_delete_bench [--size-mib N] [--split K] [--rounds R] [--dir DIR] [--program PATH]
//
// One file of N MiB (1024 by default) against `dd oflag=direct` of as much
// over it (the device's limit) and `shred -n1 -u`; then the same N MiB as K
// files (64 by default, 0 skips it) in one run, against the one file.
//
//   tarnex_delete_bench --small-files N [--file-kib K] [--rounds R] [--dir DIR]
//                       [--before PATH]
//
// N files of 4 KiB and of 64 KiB (or of K KiB) per method and round, per-file
// medians: one tarnex, one `shred -n1 -u`, one `srm -llz` (where installed)
// and one `rm` over all the files, as a user runs each. --before adds
// another build of the program to each round, so that a before and after
// meet the same minutes of a shared disk.
//
//   tarnex_delete_bench --verification 1 [--size-mib N] [--rounds R] [--dir DIR]
//
// What verifying the overwrite adds: `--verify=none`, the default sample and
// `--verify=full` of one file of N MiB.
//
// --program times another build of the program, for a before and after.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/core/bench_process.h"

namespace {

namespace fs = std::filesystem;
using tarnex::bench::Median;
using tarnex::bench::ProcessRun;
using tarnex::bench::TimedRun;

// The mount options of the file system holding `dir`: with "discard" every
// erase waits for the device to trim the freed blocks, which the bare pass
// of dd never pays.
std::string MountOptions(const fs::path& dir) {
    std::ifstream mounts("/proc/mounts");
    const std::string target = fs::canonical(dir).string();
    std::string device, mount_point, type, options, best_point, best_options;
    std::string rest;
    while (mounts >> device >> mount_point >> type >> options && std::getline(mounts, rest)) {
        const bool contains = target.compare(0, mount_point.size(), mount_point) == 0 &&
                              (target.size() == mount_point.size() || mount_point == "/" ||
                               target[mount_point.size()] == '/');
        if (contains && mount_point.size() >= best_point.size()) {
            best_point = mount_point;
            best_options = device + " " + type + " " + options;
        }
    }
    return best_options.empty() ? "unknown" : best_options;
}

// A file of `size` bytes whose only data is 4 KiB at its start; the rest is a hole.
void MakeSparseFile(const fs::path& path, std::uint64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("open " + path.string() + ": " + std::strerror(errno));
    const std::vector<char> data(4096, 'S');
    if (::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size()) ||
        ::ftruncate(fd, static_cast<off_t>(size)) != 0 || ::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error(std::string("sparse file: ") + std::strerror(errno));
    }
}

// Cached and Dirty from /proc/meminfo, in KiB.
struct CacheUse {
    long long cached = 0;
    long long dirty = 0;
};

CacheUse ReadCacheUse() {
    std::ifstream in("/proc/meminfo");
    CacheUse use;
    std::string key;
    long long value = 0;
    std::string unit;
    while (in >> key >> value >> unit) {
        if (key == "Cached:")
            use.cached = value;
        else if (key == "Dirty:")
            use.dirty = value;
    }
    return use;
}

// Samples the page cache while `work` runs and returns how far Cached and
// Dirty rose above where they stood before it: the part of other programs'
// cache a delete can push out.
CacheUse PeakCacheGrowth(const std::function<void()>& work) {
    const CacheUse before = ReadCacheUse();
    std::atomic<bool> done = false;
    CacheUse peak = before;
    std::thread sampler([&] {
        while (!done) {
            const CacheUse now = ReadCacheUse();
            peak.cached = std::max(peak.cached, now.cached);
            peak.dirty = std::max(peak.dirty, now.dirty);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    try {
        work();
    } catch (...) {
        done = true;
        sampler.join();
        throw;
    }
    done = true;
    sampler.join();
    return {peak.cached - before.cached, peak.dirty - before.dirty};
}

struct Options {
    std::uint64_t mib = 1024;
    int split = 64;
    int rounds = 5;
    int small_files = 0;
    bool verification = false;
    std::vector<std::uint64_t> small_kib = {4, 64};
    fs::path dir = fs::temp_directory_path();
    std::string program = TARNEX_PROGRAM;
    std::string before;
};

using Files = std::vector<fs::path>;

std::vector<std::string> WithFiles(std::vector<std::string> args, const Files& files) {
    for (const auto& f : files)
        args.push_back(f.string());
    return args;
}

// One tool's figures over the rounds.
struct Method {
    std::string name;
    std::vector<std::string> command;  // the files' paths go last
    std::vector<double> ms;
    long max_rss_kib = 0;
    std::vector<double> cached_mib;
    std::vector<double> dirty_mib;

    ProcessRun Run(const Files& files) {
        CacheUse growth;
        ProcessRun run;
        growth = PeakCacheGrowth([&] { run = TimedRun(WithFiles(command, files)); });
        ms.push_back(run.ms);
        max_rss_kib = std::max(max_rss_kib, run.max_rss_kib);
        cached_mib.push_back(growth.cached / 1024.0);
        dirty_mib.push_back(growth.dirty / 1024.0);
        return run;
    }
};

void ExpectGone(const Method& m, const Files& files) {
    for (const auto& f : files) {
        if (fs::exists(f))
            throw std::runtime_error(m.name + " left " + f.string() + " behind");
    }
}

void PrintHeader(const char* what, const Options& options) {
    std::printf("%s, %d rounds, in %s (%s), load %.2f\n", what, options.rounds, options.dir.c_str(),
                MountOptions(options.dir).c_str(), tarnex::bench::LoadAverage());
}

// Many small files: what counts there is the fixed cost per file. Each tool
// is run once over the batch, as a user runs it.
void RunSmallFiles(const Options& options, const fs::path& work, std::uint64_t file_bytes) {
    std::vector<Method> methods = {
        {"tarnex --delete -y FILES", {options.program, "--delete", "-y"}, {}, 0, {}, {}},
        {"shred -n1 -u FILES", {"shred", "-n1", "-u"}, {}, 0, {}, {}},
    };
    const bool srm = tarnex::bench::OnPath("srm");
    // -llz: one pass of zeros, the closest srm comes to the others.
    if (srm)
        methods.push_back({"srm -llz FILES", {"srm", "-llz"}, {}, 0, {}, {}});
    if (!options.before.empty())
        methods.push_back(
            {"before: tarnex --delete -y", {options.before, "--delete", "-y"}, {}, 0, {}, {}});
    methods.push_back({"rm -f FILES", {"rm", "-f"}, {}, 0, {}, {}});
    // The device's limit for as many small files: one flushed write of a
    // file's size each, with direct I/O, as one dd over one file.
    const fs::path limit_file = work / "limit";
    std::vector<double> limit;
    const double load_before = tarnex::bench::LoadAverage();
    for (int round = 0; round < options.rounds; ++round) {
        for (auto& m : methods) {
            Files files;
            for (int i = 0; i < options.small_files; ++i) {
                files.push_back(work / ("small-" + std::to_string(i)));
                tarnex::bench::MakeFile(files.back(), file_bytes);
            }
            m.Run(files);
            ExpectGone(m, files);
        }
        limit.push_back(
            TimedRun({"dd", "if=/dev/zero", "of=" + limit_file.string(),
                      "bs=" + std::to_string(file_bytes),
                      "count=" + std::to_string(options.small_files), "oflag=direct,dsync"})
                .ms);
        fs::remove(limit_file);
    }
    const std::string what = std::to_string(options.small_files) + " files of " +
                             std::to_string(file_bytes / 1024) + " KiB per method and round";
    PrintHeader(what.c_str(), options);
    std::printf("  (load %.2f when the rounds began)\n", load_before);
    const double ours = Median(methods[0].ms) / options.small_files;
    for (const auto& m : methods) {
        const double per_file = Median(m.ms) / options.small_files;
        std::printf("  %-26s %8.3f ms a file  tarnex / it %6.2f  peak memory %6.1f MiB\n",
                    m.name.c_str(), per_file, ours / per_file, m.max_rss_kib / 1024.0);
    }
    if (!srm)
        std::printf("  %-26s not installed\n", "srm -llz FILES");
    const double floor = Median(limit) / options.small_files;
    std::printf(
        "  %-26s %8.3f ms a file  tarnex / it %6.2f  (one flushed direct write a file: "
        "the device's limit)\n",
        "dd oflag=direct,dsync", floor, ours / floor);
    std::printf(
        "  goal: tarnex / shred -n1 -u <= 0.60 (now %.2f), tarnex / srm -llz <= 1.00 (%s)\n",
        ours / (Median(methods[1].ms) / options.small_files),
        srm ? (std::to_string(ours / (Median(methods[2].ms) / options.small_files)).substr(0, 4) +
               " now")
                  .c_str()
            : "srm not installed");
}

void PrintLarge(const Method& m, std::uint64_t mib) {
    const double seconds = Median(m.ms) / 1e3;
    std::printf(
        "  %-40s %7.3f s %7.1f MiB/s  peak memory %6.1f MiB  page cache growth: Cached %+7.1f "
        "MiB, Dirty %+7.1f MiB\n",
        m.name.c_str(), seconds, mib / seconds, m.max_rss_kib / 1024.0, Median(m.cached_mib),
        Median(m.dirty_mib));
}

// One large file, beside the device's limit; then as much in many files.
void RunLargeFile(const Options& options, const fs::path& work) {
    const std::uint64_t mib = options.mib;
    const fs::path file = work / "victim";
    Method ours{"tarnex --delete -y FILE", {options.program, "--delete", "-y"}, {}, 0, {}, {}};
    Method limit{"dd oflag=direct conv=notrunc,fdatasync",
                 {"dd", "if=/dev/zero", "bs=1M", "count=" + std::to_string(mib), "oflag=direct",
                  "conv=notrunc,fdatasync", "status=none"},
                 {},
                 0,
                 {},
                 {}};
    Method shred{"shred -n1 -u FILE", {"shred", "-n1", "-u"}, {}, 0, {}, {}};
    Method split{"tarnex --delete -y " + std::to_string(options.split) + " FILES",
                 {options.program, "--delete", "-y"},
                 {},
                 0,
                 {},
                 {}};
    Method sparse{"tarnex, 2 GiB sparse with 4 KiB of data",
                  {options.program, "--delete", "-y"},
                  {},
                  0,
                  {},
                  {}};
    std::vector<double> erase_ms;  // dd leaves its file: the cut and erase rm adds
    for (int round = 0; round < options.rounds; ++round) {
        tarnex::bench::MakeFile(file, mib << 20);
        ours.Run({file});
        ExpectGone(ours, {file});
        tarnex::bench::MakeFile(file, mib << 20);
        limit.command.push_back("of=" + file.string());
        limit.Run({});
        limit.command.pop_back();
        erase_ms.push_back(TimedRun({"rm", "-f", file.string()}).ms);
        tarnex::bench::MakeFile(file, mib << 20);
        shred.Run({file});
        ExpectGone(shred, {file});
        if (options.split > 0) {
            Files files;
            for (int i = 0; i < options.split; ++i) {
                files.push_back(work / ("part-" + std::to_string(i)));
                tarnex::bench::MakeFile(files.back(), (mib << 20) / options.split);
            }
            split.Run(files);
            ExpectGone(split, files);
        }
        MakeSparseFile(file, 2ull << 30);
        sparse.Run({file});
        ExpectGone(sparse, {file});
    }
    const std::string what = "file size " + std::to_string(mib) + " MiB (not cached at the start)";
    PrintHeader(what.c_str(), options);
    for (const Method* m : {&ours, &limit, &shred})
        PrintLarge(*m, mib);
    const double dd = Median(limit.ms);
    const double rm = Median(erase_ms);
    std::printf(
        "  rm of dd's file after its pass: %.3f s (on a mount with discard the trim of "
        "the freed blocks is paid here, by tarnex too)\n",
        rm / 1e3);
    std::printf(
        "  goal: tarnex / dd oflag=direct <= 1.10 (now %.2f; against dd + rm %.2f), "
        "memory flat in the file's size\n",
        Median(ours.ms) / dd, Median(ours.ms) / (dd + rm));
    std::printf("  tarnex / shred -n1 -u: %.2f\n", Median(ours.ms) / Median(shred.ms));
    if (options.split > 0) {
        PrintLarge(split, mib);
        std::printf("  goal: %d files / one file <= 1.20 (now %.2f)\n", options.split,
                    Median(split.ms) / Median(ours.ms));
    }
    std::printf("  %-40s %7.3f s  peak memory %6.1f MiB  (goal < 0.1 s)\n", sparse.name.c_str(),
                Median(sparse.ms) / 1e3, sparse.max_rss_kib / 1024.0);
}

// What the verification adds to the delete of one large file.
void RunVerificationCost(const Options& options, const fs::path& work) {
    const fs::path file = work / "victim";
    std::vector<Method> methods;
    for (const char* mode : {"none", "sample", "full"}) {
        methods.push_back({std::string("tarnex --delete -y --verify=") + mode,
                           {options.program, "--delete", "-y", std::string("--verify=") + mode},
                           {},
                           0,
                           {},
                           {}});
    }
    for (int round = 0; round < options.rounds; ++round) {
        for (auto& m : methods) {
            tarnex::bench::MakeFile(file, options.mib << 20);
            m.Run({file});
            ExpectGone(m, {file});
        }
    }
    const std::string what = "verification: file size " + std::to_string(options.mib) + " MiB";
    PrintHeader(what.c_str(), options);
    const double plain = Median(methods[0].ms);
    for (const auto& m : methods) {
        PrintLarge(m, options.mib);
        std::printf("    it / unverified %.3f\n", Median(m.ms) / plain);
    }
    std::printf("  goal: verified (sample) / unverified <= 1.05\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size-mib")
            options.mib = std::stoull(argv[i + 1]);
        else if (flag == "--split")
            options.split = std::stoi(argv[i + 1]);
        else if (flag == "--rounds")
            options.rounds = std::max(1, std::stoi(argv[i + 1]));
        else if (flag == "--dir")
            options.dir = argv[i + 1];
        else if (flag == "--small-files")
            options.small_files = std::stoi(argv[i + 1]);
        else if (flag == "--file-kib")
            options.small_kib = {std::stoull(argv[i + 1])};
        else if (flag == "--verification")
            options.verification = std::stoi(argv[i + 1]) != 0;
        else if (flag == "--program")
            options.program = argv[i + 1];
        else if (flag == "--before")
            options.before = argv[i + 1];
        else {
            std::fprintf(stderr,
                         "usage: %s [--size-mib N] [--split K] [--rounds R] [--dir DIR] "
                         "[--small-files N [--file-kib K] [--before PATH]] [--verification 1] "
                         "[--program PATH]\n",
                         argv[0]);
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "%s: %s wants a value\n", argv[0], argv[argc - 1]);
        return 2;
    }
    const fs::path work = options.dir / ("tarnex-bench-" + std::to_string(::getpid()));
    try {
        fs::create_directory(work);
        if (options.verification) {
            RunVerificationCost(options, work);
        } else if (options.small_files > 0) {
            for (const std::uint64_t kib : options.small_kib)
                RunSmallFiles(options, work, kib * 1024);
        } else {
            RunLargeFile(options, work);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);
    return 0;
}
