// Times the journal pass of an ext4 file system with a 128 MiB journal as a
// user runs it, beside what the device takes for 128 MiB: dd of zeros with
// direct I/O and a flush, on the same mount. The pass runs in the real
// program as root (--delete -r --clean-journal of a one-file folder, which
// reads the journal back), with data=ordered and with data=journal; its peak
// memory is printed too. Then the rounds users take: the time a trial
// predicts beside the time the pass then takes. The image is on a loop
// device with direct I/O, so that a flush costs what it costs on a disk.
// Needs root.
//
//   tarnex_journal_pass_bench [--rounds R] [--dir DIR] [--tarnex PROGRAM]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/journal_pass.h"
#include "tests/core/scratch_mounts.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kMiB = 1024.0 * 1024.0;

struct Finished {
    double seconds = 0;
    long peak_kib = 0;
};

// Runs a command without a shell, its output discarded, and waits for it:
// how long it took and its peak memory.
Finished Timed(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    struct rusage usage {};
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            usage.ru_maxrss};
}

void MustRun(const std::vector<std::string>& args) {
    if (tarnex::testing::RunProgram(args) != 0)
        throw std::runtime_error(args[0] + " failed");
}

std::string Output(const std::vector<std::string>& args) {
    std::string text;
    if (tarnex::testing::RunProgram(args, &text) != 0)
        throw std::runtime_error(args[0] + " failed");
    return text.substr(0, text.find('\n'));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What the report says of the pass: its last line that names `key` (the
// report closes with its chain's own line after it).
std::string ReportValue(const fs::path& report, const std::string& key) {
    std::ifstream in(report);
    std::string line, last;
    while (std::getline(in, line))
        if (line.find("\"" + key + "\":") != std::string::npos)
            last = line;
    const auto at = last.find("\"" + key + "\":");
    if (at == std::string::npos)
        return "?";
    const auto from = at + key.size() + 3;
    return last.substr(from, last.find_first_of(",}", from) - from);
}

struct Options {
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
        if (arg == "--rounds")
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

void BenchMount(const Options& options, const std::string& device, const fs::path& mounted,
                const char* mount_options, const fs::path& work) {
    std::vector<std::string> mount{"mount"};
    if (*mount_options) {
        mount.insert(mount.end(), {"-o", mount_options});
    }
    mount.insert(mount.end(), {device, mounted.string()});
    MustRun(mount);
    std::vector<double> dd, pass, inner;
    long peak = 0;
    std::string method;
    const fs::path report = work / "report.jsonl";
    for (int round = 0; round < options.rounds; ++round) {
        const fs::path dd_file = mounted / "dd";
        dd.push_back(Timed({"dd", "if=/dev/zero", "of=" + dd_file.string(), "bs=1M", "count=128",
                            "oflag=direct", "conv=fsync"})
                         .seconds);
        fs::remove(dd_file);
        MustRun({"sync", "-f", mounted.string()});
        const fs::path tree = mounted / "tree";
        fs::create_directory(tree);
        std::ofstream(tree / "Client-Name.txt") << "x";
        const Finished run = Timed({options.tarnex, "--delete", "-r", "-y", "--clean-journal",
                                    "--report=" + report.string(), tree.string()});
        pass.push_back(run.seconds);
        peak = std::max(peak, run.peak_kib);
        inner.push_back(std::stod(ReportValue(report, "seconds")));
        method = ReportValue(report, "method");
    }
    std::printf("ext4, 128 MiB journal, %s, %d rounds, medians\n",
                *mount_options ? mount_options : "data=ordered", options.rounds);
    std::printf("  dd 128 MiB oflag=direct     %7.3f s (%.0f MiB/s)\n", Median(dd),
                128 / Median(dd));
    std::printf(
        "  tarnex --clean-journal      %7.3f s, the pass itself %.3f s, method %s, peak "
        "memory %ld KiB\n",
        Median(pass), Median(inner), method.c_str(), peak);
    std::printf("  tarnex / dd                 %7.2f (goal: <= 1.5), the pass itself %.2f\n",
                Median(pass) / Median(dd), Median(inner) / Median(dd));

    // The rounds users take, as root only for the mount: predicted, then taken.
    std::vector<double> ratios;
    for (int round = 0; round < options.rounds; ++round) {
        const double predicted =
            std::chrono::duration<double>(tarnex::EstimateJournalPass(mounted, false)).count();
        tarnex::JournalPassOptions pass_options;
        pass_options.data_writes = false;
        pass_options.read_back = false;
        const auto start = std::chrono::steady_clock::now();
        tarnex::PassJournal(mounted, pass_options);
        const double taken =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("  rounds: predicted %.3f s, took %.3f s\n", predicted, taken);
        ratios.push_back(taken / predicted);
    }
    std::printf("  rounds: taken / predicted   %7.2f (goal: 0.75 to 1.25)\n", Median(ratios));
    MustRun({"umount", mounted.string()});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Parse(argc, argv);
        if (::geteuid() != 0)
            throw std::runtime_error("needs root to mount a loop image");
        char templ[] = "tarnex-journal-bench-XXXXXX";
        std::string work = (options.dir / templ).string();
        if (::mkdtemp(work.data()) == nullptr)
            throw std::runtime_error("mkdtemp in " + options.dir.string());
        const fs::path image = fs::path(work) / "fs.img";
        const fs::path mounted = fs::path(work) / "mnt";
        {
            const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            if (fd < 0 || ::posix_fallocate(fd, 0, off_t(1) << 30) != 0 || ::close(fd) != 0)
                throw std::runtime_error("cannot allocate " + image.string());
        }
        const std::string device =
            Output({"losetup", "--find", "--show", "--direct-io=on", image.string()});
        if (device.rfind("/dev/loop", 0) != 0)
            throw std::runtime_error("losetup gave no loop device");
        int code = 0;
        try {
            MustRun({"mkfs.ext4", "-q", "-F", "-J", "size=128", device});
            fs::create_directory(mounted);
            std::printf("1 GiB image in %s on a direct-I/O loop device\n", options.dir.c_str());
            BenchMount(options, device, mounted, "", work);
            BenchMount(options, device, mounted, "data=journal", work);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tarnex_journal_pass_bench: %s\n", e.what());
            tarnex::testing::RunProgram({"umount", mounted.string()});
            code = 1;
        }
        MustRun({"losetup", "-d", device});
        fs::remove_all(work);
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnex_journal_pass_bench: %s\n", e.what());
        return 1;
    }
}
