// Times the free-space wipe against what a user would run instead, each as a
// user runs it, on one loop image: dd of zeros with direct I/O until the disk
// is full and then rm, and sfill's quickest mode (one pass of zeros, -llz;
// Debian package secure-delete). The three alternate over the rounds so that
// drift in the device's speed hits them all alike; the rates (free space
// before the run over the time to the end of the run) and their ratios are
// printed, with each one's peak memory and the machine's load. Needs root
// for the loop mount.
//
//   tarnex_free_space_bench [--size-mib N] [--rounds R] [--dir DIR] [--tarnex PROGRAM]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/core/bench_process.h"
#include "tests/core/scratch_mounts.h"

namespace {

namespace fs = std::filesystem;

using tarnex::testing::FreeBytes;

// Runs a command without a shell, its output discarded; returns its exit status.
int Run(const std::vector<std::string>& args) {
    const int status = tarnex::testing::RunProgram(args);
    if (status < 0)
        throw std::runtime_error(args[0] + " could not be run or did not exit");
    return status;
}

void MustRun(const std::vector<std::string>& args) {
    if (Run(args) != 0)
        throw std::runtime_error(args[0] + " failed");
}

// The first line a command prints, without a shell between.
std::string Output(const std::vector<std::string>& args) {
    std::string text;
    if (tarnex::testing::RunProgram(args, &text) != 0)
        throw std::runtime_error(args[0] + " failed");
    return text.substr(0, text.find('\n'));
}

// The tool's commands run one after the other as its user runs them; the
// time of all and the peak memory of the largest.
tarnex::bench::ProcessRun Timed(const std::vector<std::vector<std::string>>& commands,
                                bool first_may_fail) {
    tarnex::bench::ProcessRun all;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const tarnex::bench::ProcessRun one =
            tarnex::bench::TimedRun(commands[i], i == 0 && first_may_fail);
        all.ms += one.ms;
        all.max_rss_kib = std::max(all.max_rss_kib, one.max_rss_kib);
    }
    return all;
}

struct Options {
    std::uint64_t mib = 2048;
    int rounds = 3;
    fs::path dir = fs::temp_directory_path();
    std::string tarnex = TARNEX_PROGRAM;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            throw std::runtime_error("missing value for " + arg);
        const std::string value = argv[++i];
        if (arg == "--size-mib")
            options.mib = std::stoull(value);
        else if (arg == "--rounds")
            options.rounds = std::max(1, std::stoi(value));
        else if (arg == "--dir")
            options.dir = value;
        else if (arg == "--tarnex")
            options.tarnex = value;
        else
            throw std::runtime_error("unknown option " + arg);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        if (::geteuid() != 0)
            throw std::runtime_error("needs root to mount a loop image");
        char templ[] = "tarnex-free-space-bench-XXXXXX";
        const fs::path work = options.dir / templ;
        std::string work_name = work.string();
        if (::mkdtemp(work_name.data()) == nullptr)
            throw std::runtime_error("mkdtemp in " + options.dir.string());
        const fs::path image = fs::path(work_name) / "fs.img";
        const fs::path mounted = fs::path(work_name) / "mnt";
        // Allocated up front, so that no round pays for growing the image,
        // and attached with direct I/O, so that the image's own page cache
        // does not take writes that a disk would have to take: a flush then
        // costs here what it costs on a disk.
        {
            const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0 || ::posix_fallocate(fd, 0, static_cast<off_t>(options.mib << 20)) != 0 ||
                ::close(fd) != 0)
                throw std::runtime_error("cannot allocate " + image.string());
        }
        const std::string device =
            Output({"losetup", "--find", "--show", "--direct-io=on", image.string()});
        if (device.rfind("/dev/loop", 0) != 0)
            throw std::runtime_error("losetup gave no loop device");
        MustRun({"mkfs.ext4", "-q", "-F", device});
        fs::create_directory(mounted);
        MustRun({"mount", device, mounted.string()});

        const fs::path dd_file = mounted / "F";
        std::map<std::string, std::vector<std::vector<std::string>>> tools = {
            {"dd",
             {{"dd", "if=/dev/zero", "of=" + dd_file.string(), "bs=4M", "oflag=direct"},
              {"rm", dd_file.string()}}},
            {"tarnex", {{options.tarnex, "--wipe-free-space", "--yes", mounted.string()}}},
        };
        const bool sfill = tarnex::bench::OnPath("sfill");
        if (sfill)
            tools["sfill"] = {{"sfill", "-llz", mounted.string()}};
        else
            std::printf("sfill not installed (apt-get install secure-delete): left out\n");

        std::map<std::string, std::vector<double>> rates;
        std::map<std::string, long> peak_kib;
        std::vector<std::string> order;
        for (const auto& [name, commands] : tools)
            order.push_back(name);
        int failures = 0;
        for (int round = 0; round < options.rounds; ++round) {
            std::rotate(order.begin(), order.begin() + 1, order.end());
            for (const std::string& name : order) {
                const std::uint64_t free_before = FreeBytes(mounted);
                try {
                    // dd ends with "no space left", which is how it is used here.
                    const tarnex::bench::ProcessRun run = Timed(tools[name], name == "dd");
                    rates[name].push_back(double(free_before) / (run.ms / 1000));
                    peak_kib[name] = std::max(peak_kib[name], run.max_rss_kib);
                } catch (const std::exception& e) {
                    std::printf("%s: %s\n", name.c_str(), e.what());
                    ++failures;
                }
                if (FreeBytes(mounted) + (8u << 20) < free_before)
                    std::printf("%s: did not give all the free space back\n", name.c_str());
            }
        }
        MustRun({"umount", mounted.string()});
        MustRun({"losetup", "-d", device});
        fs::remove_all(work_name);

        std::printf(
            "free-space fill of a %llu MiB ext4 image in %s on a direct-I/O loop device, "
            "%d rounds, medians\n",
            static_cast<unsigned long long>(options.mib), options.dir.c_str(), options.rounds);
        std::printf("load %.1f\n", tarnex::bench::LoadAverage());
        for (const auto& [name, values] : rates)
            std::printf("  %-8s %8.1f MiB/s, peak memory %.1f MiB\n", name.c_str(),
                        tarnex::bench::Median(values) / (1 << 20), peak_kib[name] / 1024.0);
        if (!rates["tarnex"].empty()) {
            const double ours = tarnex::bench::Median(rates["tarnex"]);
            for (const char* peer : {"dd", "sfill"}) {
                if (!rates[peer].empty())
                    std::printf("  tarnex / %-5s %5.2f (goal: %s)\n", peer,
                                ours / tarnex::bench::Median(rates[peer]),
                                std::string(peer) == "dd" ? ">= 0.95" : "> 1");
            }
        }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnex_free_space_bench: %s\n", e.what());
        return 1;
    }
}
