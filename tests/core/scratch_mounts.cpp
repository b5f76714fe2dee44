#include "tests/core/scratch_mounts.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tarnex::testing {

namespace fs = std::filesystem;

int RunProgram(std::vector<std::string> args, std::string* output, bool errors_too) {
    // The pointers lead into the strings of args, which must stay unchanged until the spawn. The
    // list ends with a null pointer, as posix_spawnp requires.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipe_fds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's own two descriptors out of the program; the copies that dup2
    // makes on 1 and 2 do not inherit the flag and stay open.
    if (output && ::pipe2(pipe_fds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
        if (errors_too)
            posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed before reading, or read would never report the end.
    // Reading comes before waitpid because a program that fills the pipe blocks until someone
    // drains it, and would never exit.
    if (output) {
        ::close(pipe_fds[1]);
        char buffer[4096];
        ssize_t n = 0;
        // After a failed spawn there is nothing to read, so only the descriptors are closed. A
        // read interrupted by a signal is tried again; other errors end the loop.
        while (spawned == 0 && (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0) {
            if (n > 0)
                output->append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        }
        ::close(pipe_fds[0]);
    }
    int status = 0;
    // A program ended by a signal has no exit status and counts as -1, like one that never
    // started.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool RunQuietly(std::vector<std::string> args) {
    return RunProgram(std::move(args)) == 0;
}

std::uint64_t FreeBytes(const fs::path& dir) {
    RunQuietly({"sync", "-f", dir.string()});
    struct statvfs vfs {};
    if (::statvfs(dir.c_str(), &vfs) != 0)
        throw std::runtime_error("statvfs " + dir.string() + ": " + std::strerror(errno));
    return vfs.f_bfree * vfs.f_frsize;
}

std::uint64_t FreeBytesOnceBackTo(const fs::path& dir, std::uint64_t expected,
                                  std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        const std::uint64_t free = FreeBytes(dir);
        if (free == expected || std::chrono::steady_clock::now() >= deadline)
            return free;
        // Nothing tells when the background work is done: asked again a
        // little later, each time after a sync of the file system.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string LoopBackingFile(const fs::path& loop_dir) {
    std::string image;
    std::getline(std::ifstream(loop_dir / "backing_file"), image);
    return image;
}

bool AwaitLoopReleased(const fs::path& loop_dir, const std::string& image,
                       std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!image.empty() && LoopBackingFile(loop_dir) == image) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // sysfs tells nobody when the device goes: looked at again shortly.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The sysfs directory of the loop device mounted on `point` with -o loop,
// which lets go of its image with the unmount; empty for any other mount.
fs::path AutoclearLoopOf(const std::string& point) {
    struct stat st {};
    if (::stat(point.c_str(), &st) != 0)
        return {};
    const fs::path loop = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                          std::to_string(minor(st.st_dev)) + "/loop";
    std::string autoclear;
    std::ifstream(loop / "autoclear") >> autoclear;
    return autoclear == "1" ? loop : fs::path();
}

std::vector<std::string> SortedNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t CountOccurrences(const fs::path& image, const std::string& needle, std::uint64_t offset,
                             std::uint64_t length) {
    std::ifstream in(image, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string carry;
    std::vector<char> piece(16 << 20);
    std::size_t count = 0;
    while (length > 0) {
        // The last piece is cut to what remains of the range. With the default length the end of
        // the file stops the loop instead.
        const auto want =
            static_cast<std::streamsize>(std::min<std::uint64_t>(piece.size(), length));
        in.read(piece.data(), want);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        length -= got;
        // With a needle of 10 bytes, 9 are carried over: a match with 4 bytes in one piece and 6
        // in the next is whole here. Searching on from at + 1 also counts overlapping matches, so
        // "aa" occurs twice in "aaa".
        std::string data = carry + std::string(piece.data(), got);
        for (auto at = data.find(needle); at != std::string::npos; at = data.find(needle, at + 1))
            ++count;
        // A match across the seam is counted once: the carry is shorter than the needle.
        carry = data.substr(data.size() - std::min(data.size(), needle.size() - 1));
    }
    return count;
}

std::int64_t PagesNotOnDisk(const fs::path& file, std::uint64_t offset, std::uint64_t length,
                            std::string& why) {
    // Linux's cachestat(2), older than the headers of some systems.
    constexpr long kCachestat = 451;
    struct Range {
        std::uint64_t offset;
        std::uint64_t length;
    };
    struct Counts {
        std::uint64_t cached, dirty, writeback, evicted, recently_evicted;
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot open " + file.string() + ": " + std::strerror(errno);
        return -1;
    }
    Range range{offset, length};
    Counts counts{};
    const long result = ::syscall(kCachestat, fd, &range, &counts, 0);
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        why = std::string("cachestat: ") + std::strerror(error);
        return -1;
    }
    return static_cast<std::int64_t>(counts.dirty + counts.writeback);
}

TestUser::TestUser(const std::string& prefix) {
    if (::geteuid() != 0) {
        why_not_ = "needs root to add a user for the test";
        return;
    }
    // useradd itself waits while another holds the password file; another
    // try is for a name a killed run left behind.
    static int made_here = 0;
    for (int attempt = 0; attempt < 5 && !made_; ++attempt) {
        name_ = prefix + std::to_string(::getpid()) + "n" + std::to_string(made_here++);
        made_ = RunQuietly({"useradd", "--no-create-home", "--shell", "/usr/sbin/nologin", name_});
    }
    if (!made_)
        why_not_ = "cannot add a user for the test (useradd " + name_ + " failed)";
}

TestUser::~TestUser() {
    if (made_ && !RunQuietly({"userdel", name_}))
        std::fprintf(stderr, "[  LEAK    ] userdel %s failed: the user is left behind\n",
                     name_.c_str());
}

void MountedCases::Skip(const std::string& name, const std::string& why) {
    std::printf("[ SKIPPED  ] %s: %s\n", name.c_str(), why.c_str());
    why_last_ = why;
}

std::string MountedCases::WhyNone() const {
    return "no file system could be loop-mounted here: " + why_last_;
}

ScratchMounts::ScratchMounts() {
    // mkdtemp writes the final name over the X's, so this must be a writable array. On failure
    // dir_ stays empty and the destructor removes nothing.
    char templ[] = "/tmp/tarnex-mounts-XXXXXX";
    if (::mkdtemp(templ) != nullptr) {
        dir_ = templ;
    }
}

ScratchMounts::~ScratchMounts() {
    // Has to come before the removal, which would otherwise descend into file systems still
    // mounted below dir_.
    [[maybe_unused]] const bool unmounted = UnmountAll();
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}

bool ScratchMounts::UnmountAll() {
    // A loop device mounted with -o loop is let go with its last unmount.
    bool all = true;
    while (!mounted_.empty()) {
        const std::string point = mounted_.back().string();
        mounted_.pop_back();
        const fs::path loop = AutoclearLoopOf(point);
        const std::string image = loop.empty() ? "" : LoopBackingFile(loop);
        std::string said;
        if (RunProgram({"umount", point}, &said, true) == 0) {
            // The file system under it (holding an image inside an image)
            // can be unmounted only once the device has let go of its image.
            if (!AwaitLoopReleased(loop, image)) {
                all = false;
                std::fprintf(stderr, "[  LEAK    ] %s still holds its image\n", loop.c_str());
            }
            continue;
        }
        all = false;
        std::fprintf(stderr, "[  LEAK    ] %s", said.empty() ? "umount failed\n" : said.c_str());
        // Else the file system stays mounted after the test, and the removal
        // of the scratch directory would go on into it.
        RunQuietly({"umount", "--lazy", point});
    }
    return all;
}

fs::path ScratchMounts::Mount(std::vector<std::string> args, const fs::path& point,
                              std::string& why) {
    if (::geteuid() != 0) {
        why = "needs root to mount file systems";
        return {};
    }
    std::error_code error;
    if (!fs::exists(point, error)) {
        fs::create_directories(point, error);
    }
    args.insert(args.begin(), "mount");
    args.push_back(point.string());
    if (error || !RunQuietly(args)) {
        why =
            "cannot mount here: " + args[1] + " " + args[2] + (error ? " " + error.message() : "");
        return {};
    }
    mounted_.push_back(point);
    return point;
}

fs::path ScratchMounts::MountImage(const std::string& name, std::uintmax_t size_mib,
                                   std::vector<std::string> mkfs, const std::string& options,
                                   std::string& why) {
    return MountImageIn(dir_, name, size_mib, std::move(mkfs), options, why);
}

fs::path ScratchMounts::MountImageIn(const fs::path& image_dir, const std::string& name,
                                     std::uintmax_t size_mib, std::vector<std::string> mkfs,
                                     const std::string& options, std::string& why) {
    if (::geteuid() != 0) {
        why = "needs root to mount a loop device";
        return {};
    }
    const fs::path image = image_dir / (name + ".img");
    // resize_file needs an existing file, so an empty one is made first. The shift turns MiB into
    // bytes: 64 becomes 67108864.
    std::ofstream(image).close();
    std::error_code error;
    fs::resize_file(image, size_mib << 20, error);  // sparse: costs no space
    mkfs.push_back(image.string());
    if (error || !RunQuietly(mkfs)) {
        why = mkfs[0] + " failed or is not installed";
        return {};
    }
    // Options join the loop option in one list: "data=journal" gives "loop,data=journal". The
    // mount point lies in dir_ even when the image was made elsewhere.
    return Mount({"-o", options.empty() ? "loop" : "loop," + options, image.string()}, dir_ / name,
                 why);
}

bool ScratchMounts::SetLoopDirectIo(const fs::path& point, bool on, std::string& why) {
    std::string source;
    if (RunProgram({"findmnt", "-n", "-o", "SOURCE", "--mountpoint", point.string()}, &source) !=
        0) {
        why = "findmnt cannot say what is mounted on " + point.string();
        return false;
    }
    source.erase(source.find_last_not_of("\n ") + 1);
    const std::string state = on ? "on" : "off";
    const fs::path dio_file = fs::path("/sys/block") / fs::path(source).filename() / "loop/dio";
    std::string dio;
    if (!RunQuietly({"losetup", "--direct-io=" + state, source}) ||
        !(std::ifstream(dio_file) >> dio) || dio != (on ? "1" : "0")) {
        why = "losetup cannot turn direct I/O " + state + " for " + source;
        return false;
    }
    return true;
}

fs::path ScratchMounts::MountTmpfs(const std::string& name, std::string& why) {
    // A tmpfs has no device behind it; the last argument is just the label shown as its source.
    return Mount({"-t", "tmpfs", "tarnex-test"}, dir_ / name, why);
}

fs::path ScratchMounts::MountBind(const fs::path& source, const std::string& name,
                                  std::string& why) {
    const fs::path point = dir_ / name;
    if (!fs::is_directory(source)) {
        // A file is mounted on a file; Mount makes only the directories.
        std::error_code error;
        fs::create_directories(point.parent_path(), error);
        std::ofstream(point).close();
    }
    return Mount({"--bind", source.string()}, point, why);
}

fs::path ScratchMounts::MountOverlay(const fs::path& lower, std::string& why) {
    // The upper layer on a tmpfs of its own: the directory of the test may
    // itself be on an overlay, which cannot hold another's upper layer.
    const fs::path layers = MountTmpfs("layers", why);
    if (layers.empty()) {
        return {};
    }
    // Overlayfs wants the upper and work directories on the same file system, and separate from
    // each other, hence two siblings on the one tmpfs.
    fs::create_directories(layers / "upper");
    fs::create_directories(layers / "work");
    return Mount({"-t", "overlay", "-o",
                  "lowerdir=" + lower.string() + ",upperdir=" + (layers / "upper").string() +
                      ",workdir=" + (layers / "work").string(),
                  "overlay"},
                 dir_ / "merged", why);
}

}  // namespace tarnex::testing
