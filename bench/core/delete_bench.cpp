// Times SecureDelete against the tools a user would pick instead: one plain
// overwrite pass with a flush (dd), and shred's single pass with removal.
// The three alternate over several rounds so that drift in the device's speed
// hits them all alike; the medians and their ratios are printed.
//
//   tarnex_delete_bench [--size-mib N] [--rounds R] [--dir DIR]
#include <fcntl.h>
#include <spawn.h>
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

#include "core/secure_delete.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a command without a shell, so no path is ever parsed as shell text.
void RunCommand(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("posix_spawnp " + args[0] + ": " + std::strerror(errno));
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " failed");
    }
}

// A file of real (non-zero) data, flushed, so every method starts from the same disk state.
void MakeFile(const fs::path& path, std::uint64_t mib) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("open " + path.string() + ": " + std::strerror(errno));
    std::vector<char> chunk(1 << 20, 'S');
    for (std::uint64_t i = 0; i < mib; ++i) {
        if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size())) {
            throw std::runtime_error(std::string("write: ") + std::strerror(errno));
        }
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        throw std::runtime_error(std::string("fsync/close: ") + std::strerror(errno));
    }
}

// The mount options of the file system holding `dir`: with "discard" every
// erase waits for the device to trim the freed blocks, which the plain pass
// never pays.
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
            best_options = type + " " + options;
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

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t mib = 1024;
    int rounds = 5;
    fs::path dir = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size-mib")
            mib = std::stoull(argv[i + 1]);
        else if (flag == "--rounds")
            rounds = std::stoi(argv[i + 1]);
        else if (flag == "--dir")
            dir = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--size-mib N] [--rounds R] [--dir DIR]\n", argv[0]);
            return 2;
        }
    }
    const fs::path work = dir / ("tarnex-bench-" + std::to_string(::getpid()));
    fs::create_directory(work);
    const fs::path file = work / "victim";

    struct Method {
        const char* name;
        std::function<void()> run;
        std::vector<double> times;
        std::vector<double> erase_times;
    };
    std::vector<Method> methods = {
        {"tarnex SecureDelete", [&] { tarnex::SecureDelete(file); }, {}, {}},
        {"dd one pass + fdatasync",
         [&] {
             RunCommand({"dd", "if=/dev/zero", "of=" + file.string(), "bs=1M",
                         "count=" + std::to_string(mib), "conv=notrunc,fdatasync", "status=none"});
         },
         {},
         {}},
        {"shred -n1 -u",
         [&] {
             RunCommand({"shred", "-n1", "-u", file.string()});
         },
         {},
         {}},
    };

    // Only the data of a sparse file is overwritten, so a large file with
    // little data goes as quickly as a small one.
    std::vector<double> sparse_times;
    std::vector<double> small_times;
    try {
        for (int round = 0; round < rounds; ++round) {
            MakeSparseFile(file, 2ull << 30);
            sparse_times.push_back(Seconds([&] { tarnex::SecureDelete(file); }));
            MakeSparseFile(file, 4096);
            small_times.push_back(Seconds([&] { tarnex::SecureDelete(file); }));
            for (auto& m : methods) {
                MakeFile(file, mib);
                m.times.push_back(Seconds(m.run));
                // The plain pass leaves its file behind; erasing it is timed
                // apart, since on a file system mounted with discard the
                // erase alone costs as much as a third of the pass.
                m.erase_times.push_back(Seconds([&] { fs::remove(file); }));
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);

    const double ours = Median(methods[0].times);
    std::printf("file size %llu MiB, %d rounds, in %s (%s)\n", static_cast<unsigned long long>(mib),
                rounds, dir.c_str(), MountOptions(dir).c_str());
    for (const auto& m : methods) {
        const double median = Median(m.times);
        std::printf("%-26s median %7.3f s  %7.1f MiB/s\n", m.name, median, mib / median);
    }
    std::printf("ratio tarnex / dd one pass : %.3f (goal <= 1.10)\n",
                ours / Median(methods[1].times));
    std::printf("ratio tarnex / (dd one pass + rm): %.3f\n",
                ours / (Median(methods[1].times) + Median(methods[1].erase_times)));
    std::printf("ratio tarnex / shred -n1 -u: %.3f (goal < 1)\n", ours / Median(methods[2].times));
    std::printf(
        "tarnex 2 GiB sparse, 4 KiB data: median %7.3f s (goal < 0.1 s); 4 KiB file: %.3f s\n",
        Median(sparse_times), Median(small_times));
    return 0;
}
