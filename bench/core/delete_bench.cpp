// Times SecureDelete against the tools a user would pick instead: one plain
// overwrite pass with a flush (dd), and shred's single pass with removal.
// The three alternate over several rounds so that drift in the device's speed
// hits them all alike; the medians and their ratios are printed, with how far
// each one made the page cache grow.
//
//   tarnex_delete_bench [--size-mib N] [--rounds R] [--dir DIR]
//   tarnex_delete_bench --small-files N [--file-kib K] [--rounds R] [--dir DIR]
//
// The second form deletes N files of 4 KiB and of 64 KiB (or of K KiB) per
// method and round and prints the per-file medians, against one shred over
// all the files, dd with rm and, where installed, one srm.
//
//   tarnex_delete_bench --verification 1 [--size-mib N] [--rounds R] [--dir DIR]
//
// The third form prints what verifying the overwrite adds to the delete of a
// large file.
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

#include "core/secure_delete.h"
#include "core/verification.h"
#include "tests/core/scratch_mounts.h"

namespace {

namespace fs = std::filesystem;

// Runs a command without a shell, so no path is ever parsed as shell text;
// its output and messages are discarded.
void RunCommand(const std::vector<std::string>& args) {
    if (tarnex::testing::RunProgram(args) != 0)
        throw std::runtime_error(args[0] + " failed");
}

// A file of real (non-zero) data, flushed and dropped from the page cache,
// so every method starts from the same disk state with nothing cached.
void MakeFile(const fs::path& path, std::uint64_t mib, std::uint64_t extra_bytes = 0) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("open " + path.string() + ": " + std::strerror(errno));
    std::vector<char> chunk(1 << 20, 'S');
    auto write_bytes = [&](std::size_t count) {
        if (::write(fd, chunk.data(), count) != static_cast<ssize_t>(count)) {
            throw std::runtime_error(std::string("write: ") + std::strerror(errno));
        }
    };
    for (std::uint64_t i = 0; i < mib; ++i)
        write_bytes(chunk.size());
    if (extra_bytes > 0)
        write_bytes(extra_bytes);
    if (::fsync(fd) != 0 || ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) != 0 ||
        ::close(fd) != 0) {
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

bool Discards(const std::string& mount_options) {
    std::string options = mount_options.substr(mount_options.find(' ') + 1);
    for (std::size_t at = 0; at <= options.size();) {
        const std::size_t comma = std::min(options.find(',', at), options.size());
        if (options.compare(at, comma - at, "discard") == 0)
            return true;
        at = comma + 1;
    }
    return false;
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

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t at = 0; at <= dirs.size();) {
        const std::size_t colon = std::min(dirs.find(':', at), dirs.size());
        if (::access((dirs.substr(at, colon - at) + "/" + tool).c_str(), X_OK) == 0)
            return true;
        at = colon + 1;
    }
    return false;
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

// Cutting a file alone: on a file system mounted with discard this is where
// the freed blocks are trimmed, a cost an erase with rm pays just the same.
double TruncateSeconds(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("open " + file.string() + ": " + std::strerror(errno));
    const double seconds = Seconds([&] {
        if (::ftruncate(fd, 0) != 0)
            throw std::runtime_error(std::string("ftruncate: ") + std::strerror(errno));
    });
    ::close(fd);
    return seconds;
}

struct Options {
    std::uint64_t mib = 1024;
    int rounds = 5;
    int small_files = 0;
    bool verification = false;
    std::vector<std::uint64_t> small_kib = {4, 64};
    fs::path dir = fs::temp_directory_path();
};

// Many small files: what counts there is the fixed cost per file. Each tool
// is run as a user runs it over a batch: tarnex in one process, as the
// window does, shred and srm once over all the files; dd has no batch form,
// so a user runs it once per file and removes the files with one rm.
void RunSmallFiles(const Options& options, const fs::path& work, std::uint64_t file_bytes) {
    using Files = std::vector<fs::path>;
    struct Method {
        std::string name;
        std::function<void(const Files&)> run;
        std::vector<double> times;  // per file, one for each round
    };
    auto with_files = [](std::vector<std::string> args, const Files& files) {
        for (const auto& f : files)
            args.push_back(f.string());
        return args;
    };
    std::vector<Method> methods = {
        {"tarnex SecureDelete",
         [](const Files& files) {
             for (const auto& f : files)
                 tarnex::SecureDelete(f);
         },
         {}},
        {"shred -n1 -u FILES...",
         [&](const Files& files) {
             RunCommand(with_files({"shred", "-n1", "-u"}, files));
         },
         {}},
        {"dd + fdatasync each, rm FILES...",
         [&](const Files& files) {
             for (const auto& f : files) {
                 RunCommand({"dd", "if=/dev/zero", "of=" + f.string(),
                             "bs=" + std::to_string(file_bytes), "count=1",
                             "conv=notrunc,fdatasync", "status=none"});
             }
             RunCommand(with_files({"rm", "-f"}, files));
         },
         {}},
    };
    if (OnPath("srm")) {
        // -ll: one pass only, the closest srm comes to the others.
        methods.push_back({"srm -ll FILES...",
                           [&](const Files& files) {
                               RunCommand(with_files({"srm", "-ll"}, files));
                           },
                           {}});
    }
    for (int round = 0; round < options.rounds; ++round) {
        for (auto& m : methods) {
            Files files;
            for (int i = 0; i < options.small_files; ++i) {
                files.push_back(work / ("small-" + std::to_string(i)));
                MakeFile(files.back(), 0, file_bytes);
            }
            m.times.push_back(Seconds([&] { m.run(files); }) / options.small_files);
        }
    }
    std::printf("%d files of %llu KiB per method and round, %d rounds, in %s (%s)\n",
                options.small_files, static_cast<unsigned long long>(file_bytes / 1024),
                options.rounds, options.dir.c_str(), MountOptions(options.dir).c_str());
    const double ours = Median(methods[0].times);
    for (const auto& m : methods) {
        const double median = Median(m.times);
        std::printf("%-32s median per file %7.3f ms  ratio tarnex / it %.3f\n", m.name.c_str(),
                    median * 1e3, ours / median);
    }
    std::printf("goal: tarnex / shred -n1 -u <= 0.60\n");
}

// What the verification adds: the same delete unverified, with the default
// sample, and reading everything back, alternating in each round. The read
// goes to the device where the process may open it, else through the file.
void RunVerificationCost(const Options& options, const fs::path& work) {
    const fs::path file = work / "victim";
    struct Method {
        std::string name;
        std::function<tarnex::Verification()> run;
        std::vector<double> times;
        tarnex::Verification last;
    };
    const auto verified = [&](tarnex::VerifyMode mode) {
        return [&file, mode] {
            tarnex::VerifyOptions options;
            options.mode = mode;
            return tarnex::SecureDeleteVerified(file, options);
        };
    };
    std::vector<Method> methods = {
        {"tarnex unverified",
         [&] {
             tarnex::SecureDelete(file);
             return tarnex::Verification{};
         },
         {},
         {}},
        {"tarnex verified (sample)", verified(tarnex::VerifyMode::kSample), {}, {}},
        {"tarnex verified (full)", verified(tarnex::VerifyMode::kFull), {}, {}},
    };
    for (int round = 0; round < options.rounds; ++round) {
        for (auto& m : methods) {
            MakeFile(file, options.mib);
            m.times.push_back(Seconds([&] { m.last = m.run(); }));
        }
    }
    std::printf(
        "verification: file size %llu MiB (not cached at the start), %d rounds, in %s (%s)\n",
        static_cast<unsigned long long>(options.mib), options.rounds, options.dir.c_str(),
        MountOptions(options.dir).c_str());
    const double plain = Median(methods[0].times);
    for (const auto& m : methods) {
        const double median = Median(m.times);
        std::printf("%-26s median %7.3f s  ratio it / unverified %.3f", m.name.c_str(), median,
                    median / plain);
        if (&m != &methods[0]) {
            std::printf("  %s by %s, %llu MiB read", tarnex::VerdictName(m.last.verdict).data(),
                        tarnex::VerifyMethodName(m.last.method).data(),
                        static_cast<unsigned long long>(m.last.bytes_checked >> 20));
        }
        std::printf("\n");
    }
    std::printf("goal: verified (sample) / unverified <= 1.05\n");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size-mib")
            options.mib = std::stoull(argv[i + 1]);
        else if (flag == "--rounds")
            options.rounds = std::stoi(argv[i + 1]);
        else if (flag == "--dir")
            options.dir = argv[i + 1];
        else if (flag == "--small-files")
            options.small_files = std::stoi(argv[i + 1]);
        else if (flag == "--file-kib")
            options.small_kib = {std::stoull(argv[i + 1])};
        else if (flag == "--verification")
            options.verification = std::stoi(argv[i + 1]) != 0;
        else {
            std::fprintf(stderr,
                         "usage: %s [--size-mib N] [--rounds R] [--dir DIR] [--small-files N "
                         "[--file-kib K]] [--verification 1]\n",
                         argv[0]);
            return 2;
        }
    }
    const std::uint64_t mib = options.mib;
    const int rounds = options.rounds;
    const fs::path& dir = options.dir;
    const fs::path work = dir / ("tarnex-bench-" + std::to_string(::getpid()));
    fs::create_directory(work);
    const fs::path file = work / "victim";

    if (options.verification) {
        try {
            RunVerificationCost(options, work);
            fs::remove_all(work);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "benchmark failed: %s\n", e.what());
            fs::remove_all(work);
            return 1;
        }
    }
    if (options.small_files > 0) {
        try {
            for (const std::uint64_t kib : options.small_kib)
                RunSmallFiles(options, work, kib * 1024);
            fs::remove_all(work);
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "benchmark failed: %s\n", e.what());
            fs::remove_all(work);
            return 1;
        }
    }

    struct Method {
        const char* name;
        std::function<void()> run;
        std::vector<double> times;
        std::vector<double> erase_times;
        std::vector<double> cached_mib;
        std::vector<double> dirty_mib;
    };
    std::vector<Method> methods = {
        {"tarnex SecureDelete", [&] { tarnex::SecureDelete(file); }, {}, {}, {}, {}},
        {"dd one pass + fdatasync",
         [&] {
             RunCommand({"dd", "if=/dev/zero", "of=" + file.string(), "bs=1M",
                         "count=" + std::to_string(mib), "conv=notrunc,fdatasync", "status=none"});
         },
         {},
         {},
         {},
         {}},
        {"shred -n1 -u",
         [&] {
             RunCommand({"shred", "-n1", "-u", file.string()});
         },
         {},
         {},
         {},
         {}},
    };

    // Only the data of a sparse file is overwritten, so a large file with
    // little data goes as quickly as a small one.
    std::vector<double> sparse_times;
    std::vector<double> small_times;
    std::vector<double> truncate_times;
    try {
        for (int round = 0; round < rounds; ++round) {
            MakeSparseFile(file, 2ull << 30);
            sparse_times.push_back(Seconds([&] { tarnex::SecureDelete(file); }));
            MakeSparseFile(file, 4096);
            small_times.push_back(Seconds([&] { tarnex::SecureDelete(file); }));
            for (auto& m : methods) {
                MakeFile(file, mib);
                CacheUse growth;
                m.times.push_back(Seconds([&] { growth = PeakCacheGrowth(m.run); }));
                m.cached_mib.push_back(growth.cached / 1024.0);
                m.dirty_mib.push_back(growth.dirty / 1024.0);
                if (fs::exists(file)) {
                    // The plain pass leaves its file behind; cutting and
                    // erasing it are timed apart.
                    truncate_times.push_back(TruncateSeconds(file));
                    m.erase_times.push_back(Seconds([&] { fs::remove(file); }));
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "benchmark failed: %s\n", e.what());
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);

    const double ours = Median(methods[0].times);
    std::printf("file size %llu MiB (not cached at the start), %d rounds, in %s (%s)\n",
                static_cast<unsigned long long>(mib), rounds, dir.c_str(),
                MountOptions(dir).c_str());
    for (const auto& m : methods) {
        const double median = Median(m.times);
        std::printf(
            "%-26s median %7.3f s  %7.1f MiB/s  peak growth: Cached %+8.1f MiB, Dirty %+8.1f MiB\n",
            m.name, median, mib / median, Median(m.cached_mib), Median(m.dirty_mib));
    }
    const double dd = Median(methods[1].times);
    const double rm = Median(methods[1].erase_times);
    const double truncate = Median(truncate_times);
    // On a mount with discard every erase waits for the trim of the freed
    // blocks; the bare pass never pays it, so there the fair comparison is
    // the pass with its cut and erase, and the goal moves to that ratio.
    const bool discard = Discards(MountOptions(dir));
    std::printf("ratio tarnex / dd one pass : %.3f%s\n", ours / dd,
                discard ? "" : " (goal <= 1.10)");
    std::printf("ratio tarnex / (dd one pass + truncate + rm): %.3f%s\n",
                ours / (dd + truncate + rm),
                discard ? " (goal <= 1.10 on this discard mount)" : "");
    std::printf("ratio tarnex / shred -n1 -u: %.3f (goal < 1)\n", ours / Median(methods[2].times));
    std::printf(
        "truncate alone after the pass: median %.3f s (%.0f%% of the tarnex delete)%s\n", truncate,
        100 * truncate / ours,
        discard ? "; discard trims the freed blocks here, and rm pays it just the same" : "");
    std::printf(
        "tarnex 2 GiB sparse, 4 KiB data: median %7.3f s (goal < 0.1 s); 4 KiB file: %.3f s\n",
        Median(sparse_times), Median(small_times));
    return 0;
}
