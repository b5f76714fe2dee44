// Times deleting a folder against what a user would run instead: shred over
// every file found, then rm -r, and, where installed, srm -r with one pass.
// Each tool runs as a user runs it, as its own process on a tree made afresh
// for it; the methods alternate over the rounds so that drift in the
// device's speed hits them all alike, and the medians and ratios are printed.
// Counting a large tree, as the confirmation needs, is timed against du.
//
//   tarnex_folder_bench [--files N] [--folders M] [--rounds R] [--dir DIR]
//                       [--count-files N] [--large-mib S]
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

#include "core/folder_walk.h"
#include "tests/core/scratch_mounts.h"

namespace {

namespace fs = std::filesystem;

// Runs a command without a shell, so no path is ever parsed as shell text;
// its output and messages are discarded.
void RunCommand(const std::vector<std::string>& args) {
    if (tarnex::testing::RunProgram(args) != 0)
        throw std::runtime_error(args[0] + " failed");
}

bool Installed(const std::string& program) {
    for (const char* dir : {"/usr/bin/", "/bin/", "/usr/local/bin/", "/usr/sbin/"})
        if (::access((std::string(dir) + program).c_str(), X_OK) == 0)
            return true;
    return false;
}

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
    RunCommand({"sync"});
}

double Seconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Method {
    std::string name;
    std::function<std::vector<std::string>(const fs::path&)> command;
    std::vector<double> times;
};

}  // namespace

int main(int argc, char** argv) {
    int files = 10000, folders = 100, rounds = 3, count_files = 100000, large_mib = 1024;
    fs::path dir = fs::current_path();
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
    }
    const std::string tarnex = TARNEX_PROGRAM;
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
    if (Installed("srm")) {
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
                m.times.push_back(Seconds([&] { RunCommand(m.command(top)); }));
                if (fs::exists(top))
                    throw std::runtime_error(m.name + " left the tree behind");
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        fs::remove_all(top);
        return 1;
    }
    std::printf("%d files of 4 KiB in %d folders, median of %d rounds:\n", files, folders, rounds);
    double fastest_peer = 0;
    for (std::size_t i = 1; i < methods.size(); ++i) {
        const double median = Median(methods[i].times);
        fastest_peer = fastest_peer == 0 ? median : std::min(fastest_peer, median);
    }
    const double ours = Median(methods[0].times);
    for (const Method& m : methods) {
        const double median = Median(m.times);
        std::printf("  %-36s %8.3f s  ratio tarnex / it %.3f\n", m.name.c_str(), median,
                    ours / median);
    }
    std::printf("  goal: tarnex / the faster peer <= 1.0: %.3f\n", ours / fastest_peer);

    // Counting, warm: the tree is read once before the clock starts.
    MakeTree(top, count_files, 100, 0);
    std::vector<double> ours_count, du_count;
    tarnex::PlanOptions options;
    RunCommand({"du", "-s", top.string()});
    for (int round = 0; round < rounds; ++round) {
        ours_count.push_back(Seconds([&] { tarnex::PlanFolderDelete(top.string(), options); }));
        du_count.push_back(Seconds([&] { RunCommand({"du", "-s", top.string()}); }));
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
                times.push_back(Seconds([&] { RunCommand(methods[0].command(top)); }));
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
