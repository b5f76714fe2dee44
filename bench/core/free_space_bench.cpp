// Times the free-space wipe against what a user would run instead, each as a
// user runs it, on loop images of both kinds: one attached with direct I/O,
// where a flush costs what it costs on a disk, and one attached the default
// way, whose writes the page cache of the backing file takes first. Beside
// the program: dd of zeros with direct I/O until the disk is full, then rm
// (the device's limit); the same with a flush at the end (conv=fsync), the
// limit for data that is on the device as the wipe's is; and sfill's
// quickest mode (one pass of zeros, -llz; Debian package secure-delete)
// where installed, in the first rounds only, as it takes minutes. The tools
// alternate over the rounds so that drift in the device's speed hits them
// all alike; each run starts from a settled device (the one before it
// synced, untimed). Printed: the rates (free space before the run over the
// time of the run), the median of each round's ratio, each tool's peak
// memory, the load, and the time of the program's journal pass (a fixed
// cost, whatever the free space) beside its whole time, read from the report
// it writes. Needs root for the loop mounts. The images
// go in --dir, which must be on a disk, not in memory.
//
//   tarnex_free_space_bench [--size-mib N] [--rounds R] [--sfill-rounds S]
//                           [--images direct,default] [--dir DIR] [--tarnex PROGRAM]
#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/core/bench_process.h"
#include "tests/core/scratch_mounts.h"

namespace {

namespace fs = std::filesystem;

using tarnex::bench::Median;
using tarnex::testing::FreeBytes;

constexpr double kMiB = 1024.0 * 1024.0;
constexpr unsigned long kTmpfsMagic = 0x01021994;

void MustRun(const std::vector<std::string>& args) {
    if (tarnex::testing::RunProgram(args) != 0)
        throw std::runtime_error(args[0] + " failed");
}

// The first line a command prints, without a shell between.
std::string Output(const std::vector<std::string>& args) {
    std::string text;
    if (tarnex::testing::RunProgram(args, &text) != 0)
        throw std::runtime_error(args[0] + " failed");
    return text.substr(0, text.find('\n'));
}

struct Options {
    std::uint64_t mib = 2048;
    int rounds = 5;
    int sfill_rounds = 1;
    std::vector<std::string> images = {"direct", "default"};
    fs::path dir = "/var/tmp";
    std::string tarnex = TARNEX_PROGRAM;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            throw std::runtime_error("missing value for " + arg);
        const std::string value = argv[++i];
        if (arg == "--size-mib") {
            options.mib = std::stoull(value);
        } else if (arg == "--rounds") {
            options.rounds = std::max(1, std::stoi(value));
        } else if (arg == "--sfill-rounds") {
            options.sfill_rounds = std::max(0, std::stoi(value));
        } else if (arg == "--images") {
            options.images.clear();
            std::istringstream list(value);
            for (std::string kind; std::getline(list, kind, ',');) {
                if (kind != "direct" && kind != "default")
                    throw std::runtime_error("--images takes direct and default");
                options.images.push_back(kind);
            }
        } else if (arg == "--dir") {
            options.dir = value;
        } else if (arg == "--tarnex") {
            options.tarnex = value;
        } else {
            throw std::runtime_error("unknown option " + arg);
        }
    }
    return options;
}

// Zeros in every block of the image, on the disk: no round pays for the
// host's allocation of blocks the one before it did not touch.
void WriteImage(const fs::path& image, std::uint64_t bytes) {
    const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot create " + image.string());
    const std::vector<char> zeros(4 << 20, 0);
    for (std::uint64_t left = bytes; left > 0;) {
        const std::size_t count = std::min<std::uint64_t>(left, zeros.size());
        if (::write(fd, zeros.data(), count) != static_cast<ssize_t>(count)) {
            ::close(fd);
            throw std::runtime_error("cannot write " + image.string());
        }
        left -= count;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0)
        throw std::runtime_error("cannot flush " + image.string());
}

// The journal pass's seconds in the program's report, 0 where it has none.
double JournalPassSeconds(const fs::path& report) {
    std::ifstream in(report);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto pass = text.find("\"journal_pass\":{");
    const auto seconds = pass == std::string::npos ? pass : text.find("\"seconds\":", pass);
    return seconds == std::string::npos ? 0 : std::atof(text.c_str() + seconds + 10);
}

struct Tool {
    std::vector<std::vector<std::string>> commands;  // run one after the other
    bool may_fail = false;                           // dd ends with "no space left"
};

struct Results {
    std::map<std::string, std::vector<double>> rates;   // bytes per second
    std::map<std::string, std::vector<double>> ratios;  // the program's over each peer's, per round
    std::map<std::string, long> peak_kib;
    std::vector<double> pass_seconds;
    std::vector<double> seconds;  // the program's runs, whole
    std::vector<std::string> notes;
    double load_before = 0;
    double load_after = 0;
};

// Runs `tool` once; its time, or a note and a negative time when it failed.
double RunOnce(const std::string& name, const Tool& tool, Results& results) {
    double ms = 0;
    for (std::size_t i = 0; i < tool.commands.size(); ++i) {
        const tarnex::bench::ProcessRun run =
            tarnex::bench::TimedRun(tool.commands[i], i == 0 && tool.may_fail);
        if (run.signal != 0 || (run.exit_status != 0 && name != "dd" && name != "dd+flush")) {
            char note[160];
            std::snprintf(note, sizeof note, "%s %s %d after %.1f s", name.c_str(),
                          run.signal ? "died of signal" : "exited with",
                          run.signal ? run.signal : run.exit_status, run.ms / 1000);
            results.notes.push_back(note);
            return -1;
        }
        ms += run.ms;
        results.peak_kib[name] = std::max(results.peak_kib[name], run.max_rss_kib);
    }
    return ms;
}

// What a tool left behind (sfill, when it dies midway) goes before the next one runs.
void RemoveLeftovers(const fs::path& mounted, const std::vector<std::string>& names_before,
                     const std::string& name, Results& results) {
    std::size_t left = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(mounted)) {
        const std::string entry_name = entry.path().filename().string();
        if (std::find(names_before.begin(), names_before.end(), entry_name) == names_before.end()) {
            fs::remove_all(entry.path());
            ++left;
        }
    }
    if (left > 0)
        results.notes.push_back(name + " left " + std::to_string(left) + " files, removed");
}

Results Rounds(const Options& options, const fs::path& mounted, const fs::path& report) {
    const fs::path dd_file = mounted / "F";
    std::map<std::string, Tool> tools = {
        {"dd",
         {{{"dd", "if=/dev/zero", "of=" + dd_file.string(), "bs=4M", "oflag=direct"},
           {"rm", dd_file.string()}},
          true}},
        {"dd+flush",
         {{{"dd", "if=/dev/zero", "of=" + dd_file.string(), "bs=4M", "oflag=direct", "conv=fsync"},
           {"rm", dd_file.string()}},
          true}},
        {"tarnex",
         {{{options.tarnex, "--wipe-free-space", "--yes", "--report=" + report.string(),
            mounted.string()}}}},
    };
    const bool sfill = tarnex::bench::OnPath("sfill") && options.sfill_rounds > 0;
    if (sfill)
        tools["sfill"] = {{{"sfill", "-llz", mounted.string()}}, true};
    Results results;
    results.load_before = tarnex::bench::LoadAverage();
    const std::vector<std::string> names_before = tarnex::testing::SortedNames(mounted);
    std::vector<std::string> order;
    for (const auto& [name, tool] : tools)
        order.push_back(name);
    for (int round = 0; round < options.rounds; ++round) {
        std::rotate(order.begin(), order.begin() + 1, order.end());
        std::map<std::string, double> rate;
        for (const std::string& name : order) {
            if (name == "sfill" && round >= options.sfill_rounds)
                continue;
            const std::uint64_t free_before = FreeBytes(mounted);
            double ms = -1;
            try {
                ms = RunOnce(name, tools[name], results);
            } catch (const std::exception& e) {
                results.notes.push_back(name + ": " + e.what());
            }
            // Settled before the next tool: nothing it left to the device's cache or the
            // file system's next commit is paid by another.
            MustRun({"sync", "-f", mounted.string()});
            RemoveLeftovers(mounted, names_before, name, results);
            if (FreeBytes(mounted) + (8u << 20) < free_before)
                results.notes.push_back(name + " did not give all the free space back");
            if (ms <= 0)
                continue;
            rate[name] = double(free_before) / (ms / 1000);
            results.rates[name].push_back(rate[name]);
            if (name == "tarnex") {
                const double pass = JournalPassSeconds(report);
                results.pass_seconds.push_back(pass);
                results.seconds.push_back(ms / 1000);
            }
        }
        for (const auto& [name, value] : rate) {
            if (name != "tarnex" && rate.count("tarnex"))
                results.ratios[name].push_back(rate["tarnex"] / value);
        }
    }
    results.load_after = tarnex::bench::LoadAverage();
    return results;
}

void Print(const Options& options, const std::string& kind, const Results& results) {
    std::printf(
        "\n%s loop image, ext4 of %llu MiB, backing file in %s, %d rounds (sfill %d), medians; "
        "load %.1f before, %.1f after\n",
        kind == "direct" ? "direct-I/O" : "default (buffered)",
        static_cast<unsigned long long>(options.mib), options.dir.c_str(), options.rounds,
        std::min(options.rounds, options.sfill_rounds), results.load_before, results.load_after);
    for (const auto& [name, values] : results.rates) {
        std::printf("  %-9s %8.1f MiB/s  peak memory %5.1f MiB  (%zu runs)\n", name.c_str(),
                    Median(values) / kMiB, results.peak_kib.at(name) / 1024.0, values.size());
    }
    if (!results.pass_seconds.empty()) {
        std::printf("  tarnex's journal pass took %.3f s of its %.3f s\n",
                    Median(results.pass_seconds), Median(results.seconds));
    }
    for (const auto& [name, values] : results.ratios) {
        std::printf("  tarnex / %-9s %6.2f  (goal: %s)\n", name.c_str(), Median(values),
                    name == "sfill" ? "> 1" : ">= 0.95");
    }
    for (const std::string& note : results.notes)
        std::printf("  note: %s\n", note.c_str());
}

// One image of `kind`, its rounds, and the image gone again.
Results RunImage(const Options& options, const std::string& kind) {
    std::string work = (options.dir / ("tarnex-free-space-bench-" + kind + "-XXXXXX")).string();
    if (::mkdtemp(work.data()) == nullptr)
        throw std::runtime_error("mkdtemp in " + options.dir.string());
    const fs::path image = fs::path(work) / "fs.img";
    const fs::path mounted = fs::path(work) / "mnt";
    WriteImage(image, options.mib << 20);
    const std::string device =
        Output({"losetup", "--find", "--show",
                kind == "direct" ? "--direct-io=on" : "--direct-io=off", image.string()});
    if (device.rfind("/dev/loop", 0) != 0)
        throw std::runtime_error("losetup gave no loop device");
    Results results;
    std::string failure;
    try {
        MustRun({"mkfs.ext4", "-q", "-F", device});
        fs::create_directory(mounted);
        MustRun({"mount", device, mounted.string()});
        try {
            results = Rounds(options, mounted, fs::path(work) / "report.json");
        } catch (const std::exception& e) {
            failure = e.what();
        }
        MustRun({"umount", mounted.string()});
    } catch (const std::exception& e) {
        failure = e.what();
    }
    tarnex::testing::RunProgram({"losetup", "-d", device});
    fs::remove_all(work);
    if (!failure.empty())
        throw std::runtime_error(failure);
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        if (::geteuid() != 0)
            throw std::runtime_error("needs root to mount a loop image");
        struct statfs where {};
        if (::statfs(options.dir.c_str(), &where) != 0)
            throw std::runtime_error("cannot look at " + options.dir.string());
        if (static_cast<unsigned long>(where.f_type) == kTmpfsMagic)
            throw std::runtime_error(options.dir.string() + " is in memory; give --dir on a disk");
        int failures = 0;
        for (const std::string& kind : options.images) {
            const Results results = RunImage(options, kind);
            Print(options, kind, results);
            failures += static_cast<int>(results.notes.size());
        }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnex_free_space_bench: %s\n", e.what());
        return 1;
    }
}
