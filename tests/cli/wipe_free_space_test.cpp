// The free-space wipe as a user runs it: the real program on a terminal,
// killed midway, and as an unprivileged user. Needs root and loop devices.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::FreeBytes;
using testing::FreeBytesOnceBackTo;
using testing::MountedCases;
using testing::RunProgram;
using testing::RunQuietly;
using testing::ScratchMounts;
using testing::SortedNames;

struct FileSystem {
    const char* name;
    std::vector<std::string> mkfs;
    std::uintmax_t image_mib;
    std::vector<std::string> fsck;
    // The space of a killed fill comes back once the program is gone and
    // the file system has freed its unlinked file (xfs does that in the
    // background, soon after); btrfs gives it back once its cleaner has
    // dropped the last reference that writeback under way held, at the
    // latest at the next mount.
    bool frees_while_mounted;
};

// Large enough that the fill is still under way at its first progress line.
const FileSystem kFileSystems[] = {
    {"ext4", {"mkfs.ext4", "-q", "-F"}, 128, {"e2fsck", "-fn"}, true},
    {"xfs", {"mkfs.xfs", "-q", "-f"}, 320, {"xfs_repair", "-n", "-f"}, true},
    {"btrfs", {"mkfs.btrfs", "-q", "-f"}, 256, {"btrfs", "check"}, false},
};

// ext4's reserve of clusters, which the fill lowers as root; empty elsewhere.
std::string Ext4Reserve(const fs::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0)
        return {};
    std::error_code error;
    const fs::path device = fs::canonical("/sys/dev/block/" + std::to_string(major(st.st_dev)) +
                                              ":" + std::to_string(minor(st.st_dev)),
                                          error);
    std::ifstream in(fs::path("/sys/fs/ext4") / device.filename() / "reserved_clusters");
    std::string value;
    in >> value;
    return value;
}

// The program on a terminal of its own, as a user at a terminal runs it.
class Terminal {
  public:
    explicit Terminal(const std::vector<std::string>& args) {
        pid_ = ::forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~Terminal() {
        if (master_ >= 0)
            ::close(master_);
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& shown() const { return shown_; }

    // Reads what the program shows until `wanted` appears (true) or it ends;
    // an empty `wanted` reads to the end.
    bool ReadUntil(const std::string& wanted) {
        char buffer[4096];
        while (wanted.empty() || shown_.find(wanted) == std::string::npos) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return wanted.empty();
            shown_.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    void Type(const std::string& text) {
        ASSERT_EQ(::write(master_, text.data(), text.size()), ssize_t(text.size()));
    }
    int Wait() {
        int status = 0;
        EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
        waited_ = true;
        return status;
    }

  private:
    int master_ = -1;
    pid_t pid_ = -1;
    bool waited_ = false;
    std::string shown_;
};

TEST(WipeFreeSpace, KilledMidwayLeavesNoFileAndGivesTheSpaceBack) {
    // The guard that sets ext4's reserve back outlives the killed program;
    // as its subreaper this process can wait for it instead of sleeping.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    MountedCases mounted_cases;
    for (const FileSystem& fs_case : kFileSystems) {
        SCOPED_TRACE(fs_case.name);
        ScratchMounts mounts;
        std::string why_not;
        const fs::path mounted =
            mounts.MountImage("fs", fs_case.image_mib, fs_case.mkfs, "", why_not);
        if (mounted.empty()) {
            mounted_cases.Skip(fs_case.name, why_not);
            continue;
        }
        const std::uint64_t free_before = FreeBytes(mounted);
        const std::vector<std::string> names_before = SortedNames(mounted);
        const std::string reserve_before = Ext4Reserve(mounted);

        Terminal terminal({TARNEX_PROGRAM, "--wipe-free-space", "--yes", mounted.string()});
        ASSERT_GT(terminal.pid(), 0);
        const bool midway = terminal.ReadUntil("Overwritten");
        ::kill(terminal.pid(), SIGKILL);
        const int status = terminal.Wait();
        while (::waitpid(-1, nullptr, 0) > 0) {
        }
        EXPECT_TRUE(midway) << "no progress shown: " << terminal.shown();
        EXPECT_TRUE(WIFSIGNALED(status)) << "ended before the kill: " << terminal.shown();

        EXPECT_EQ(SortedNames(mounted), names_before);
        if (fs_case.frees_while_mounted) {
            EXPECT_EQ(FreeBytesOnceBackTo(mounted, free_before), free_before)
                << "the space did not come back within a minute: a file is still held";
        }
        EXPECT_EQ(Ext4Reserve(mounted), reserve_before);
        ASSERT_TRUE(mounts.UnmountAll());
        const fs::path image = mounts.dir() / "fs.img";
        std::vector<std::string> fsck = fs_case.fsck;
        fsck.push_back(image.string());
        EXPECT_TRUE(RunQuietly(fsck)) << "not clean by " << fsck[0];

        const fs::path again = mounts.dir() / "again";
        fs::create_directory(again);
        ASSERT_TRUE(RunQuietly({"mount", "-o", "loop", image.string(), again.string()}));
        const std::uint64_t free_after_mount = FreeBytes(again);
        const std::vector<std::string> names_after_mount = SortedNames(again);
        RunQuietly({"umount", again.string()});
        EXPECT_EQ(free_after_mount, free_before);
        EXPECT_EQ(names_after_mount, names_before);
        mounted_cases.Tested();
    }
    if (mounted_cases.None())
        GTEST_SKIP() << mounted_cases.WhyNone();
}

// Mounts a small ext4 image for a test of the program on a terminal.
fs::path MountExt4(ScratchMounts& mounts, std::string& why) {
    return mounts.MountImage("fs", 128, {"mkfs.ext4", "-q", "-F"}, "", why);
}

// Ends a whole tree of processes at once, as a logout ends a session: in a
// cgroup of its own where cgroup v2 can be written, else as a process group.
class KillableGroup {
  public:
    KillableGroup() {
        std::ifstream mounts("/proc/self/mounts");
        std::string source, point, type, rest;
        while (mounts >> source >> point >> type && std::getline(mounts, rest)) {
            if (type == "cgroup2") {
                const fs::path made =
                    fs::path(point) / ("tarnex-test-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(++made_count_));
                if (::mkdir(made.c_str(), 0755) == 0) {
                    if (fs::exists(made / "cgroup.kill")) {
                        cgroup_ = made;
                        return;
                    }
                    ::rmdir(made.c_str());
                }
            }
        }
    }
    ~KillableGroup() {
        if (!cgroup_.empty()) {
            // Emptied by the kill; the kernel may take a moment to say so.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (::rmdir(cgroup_.c_str()) != 0 && errno == EBUSY &&
                   std::chrono::steady_clock::now() < until) {
            }
        }
    }
    KillableGroup(const KillableGroup&) = delete;
    KillableGroup& operator=(const KillableGroup&) = delete;

    bool cgroup() const { return !cgroup_.empty(); }

    // In the child, before exec: joins the group.
    void Join() const {
        ::setpgid(0, 0);
        if (!cgroup_.empty()) {
            std::ofstream(cgroup_ / "cgroup.procs") << "0\n";
        }
    }
    void KillAll(pid_t leader) const {
        if (!cgroup_.empty()) {
            std::ofstream(cgroup_ / "cgroup.kill") << "1\n";
        } else {
            ::kill(-leader, SIGKILL);
        }
    }

  private:
    static inline int made_count_ = 0;
    fs::path cgroup_;
};

// Sets an environment variable for the test's programs while it lives.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<std::string> SettingRecords(const fs::path& journal) {
    std::vector<std::string> found;
    for (const std::string& name : SortedNames(journal)) {
        if (name.ends_with(".setting"))
            found.push_back(name);
    }
    return found;
}

// Starts the wipe in `group` and returns once it has lowered the reserve:
// its record is in the journal (told by inotify) and the value is 0.
pid_t StartWipeUntilTheReserveIsLowered(const KillableGroup& group, const fs::path& mounted,
                                        const fs::path& journal) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    EXPECT_GE(watch, 0);
    EXPECT_GE(::inotify_add_watch(watch, journal.c_str(), IN_MOVED_TO), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        group.Join();
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::execl(TARNEX_PROGRAM, TARNEX_PROGRAM, "--wipe-free-space", "--yes", mounted.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (SettingRecords(journal).empty() && std::chrono::steady_clock::now() < until) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 1000) > 0) {
            char events[4096];
            [[maybe_unused]] const ssize_t n = ::read(watch, events, sizeof events);
        }
    }
    ::close(watch);
    while (Ext4Reserve(mounted) != "0" && std::chrono::steady_clock::now() < until) {
    }
    return pid;
}

// A logout kills the whole session at once, the guard that would set ext4's
// reserve back with the program. The record written before the change lets
// the next start put it back and say so, unless the file system was mounted
// anew since: every mount computes its reserve again.
TEST(WipeFreeSpace, AReserveLeftLoweredByAKilledSessionIsPutBackByTheNextStart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may lower ext4's reserve";
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    struct Case {
        const char* start;
        bool remounted;
    };
    for (const Case c :
         {Case{"--resume", false}, Case{"--wipe-free-space", false}, Case{"--resume", true}}) {
        SCOPED_TRACE(std::string(c.start) + (c.remounted ? " after a remount" : ""));
        ScratchMounts mounts;
        std::string why_not;
        fs::path mounted = MountExt4(mounts, why_not);
        if (mounted.empty())
            GTEST_SKIP() << why_not;
        const std::string reserve_before = Ext4Reserve(mounted);
        ASSERT_NE(reserve_before, "0");
        ASSERT_NE(reserve_before, "");
        const fs::path state = mounts.dir() / "state";
        const fs::path journal = state / "tarnex";
        fs::create_directories(journal);
        const ScopedVariable state_home("XDG_STATE_HOME", state.string());

        const KillableGroup group;
        if (!group.cgroup())
            std::printf("no writable cgroup v2 here: the process group is killed instead\n");
        const pid_t pid = StartWipeUntilTheReserveIsLowered(group, mounted, journal);
        ASSERT_GT(pid, 0);
        const bool lowered = Ext4Reserve(mounted) == "0";
        group.KillAll(pid);
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        while (::waitpid(-1, nullptr, 0) > 0) {
        }
        ASSERT_TRUE(lowered) << "the wipe did not lower the reserve";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Guard and all: nothing set it back.
        EXPECT_EQ(Ext4Reserve(mounted), "0");
        EXPECT_EQ(SettingRecords(journal).size(), 1u);

        const fs::path image = mounts.dir() / "fs.img";
        const fs::path again = mounts.dir() / "again";
        struct Unmount {
            fs::path point;
            ~Unmount() {
                if (!point.empty())
                    RunQuietly({"umount", point.string()});
            }
        } unmount_again;
        if (c.remounted) {
            ASSERT_TRUE(mounts.UnmountAll());
            fs::create_directory(again);
            ASSERT_TRUE(RunQuietly({"mount", "-o", "loop", image.string(), again.string()}));
            unmount_again.point = again;
            mounted = again;
        }
        std::string said;
        std::vector<std::string> args{TARNEX_PROGRAM, c.start};
        if (std::string(c.start) == "--wipe-free-space")
            args.insert(args.end(), {"--yes", mounted.string()});
        EXPECT_EQ(RunProgram(args, &said, true), 0) << said;
        const std::string back = "the reserve is back to " + reserve_before + " clusters";
        EXPECT_EQ(said.find(back) != std::string::npos, !c.remounted) << said;
        EXPECT_EQ(Ext4Reserve(mounted), reserve_before) << said;
        EXPECT_TRUE(SettingRecords(journal).empty());

        // Put back once: the next start has nothing to say about it.
        said.clear();
        EXPECT_EQ(RunProgram({TARNEX_PROGRAM, "--resume"}, &said, true), 0);
        EXPECT_EQ(said.find("reserve"), std::string::npos) << said;
    }
}

TEST(WipeFreeSpace, OnATerminalAsksOnceAndWritesNothingWhenDeclined) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = MountExt4(mounts, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);

    Terminal terminal({TARNEX_PROGRAM, "--wipe-free-space", mounted.string()});
    ASSERT_GT(terminal.pid(), 0);
    ASSERT_TRUE(terminal.ReadUntil("[y/N] ")) << terminal.shown();
    EXPECT_NE(terminal.shown().find("other programs writing to that file system may see "
                                    "\"disk full\""),
              std::string::npos);
    EXPECT_NE(terminal.shown().find("(measured with a trial write of"), std::string::npos)
        << terminal.shown();
    EXPECT_NE(terminal.shown().find("that is expected to take about"), std::string::npos);
    // The journal's pass too, timed by a trial through the journal alone.
    EXPECT_NE(terminal.shown().find("which keeps the names of deleted files, is overwritten by "
                                    "going round it once with writes of Tarnex's own; that is "
                                    "expected to take about"),
              std::string::npos)
        << terminal.shown();
    terminal.Type("n\n");
    terminal.ReadUntil("");
    const int status = terminal.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << terminal.shown();
    EXPECT_NE(terminal.shown().find("Nothing was written."), std::string::npos);
    EXPECT_EQ(FreeBytes(mounted), free_before);
    EXPECT_EQ(SortedNames(mounted), std::vector<std::string>{"lost+found"});
}

// An editor saves over a file while `--delete` asks, and the new version is
// left as it is each time. Held open since the question, the file confirmed
// is destroyed all the same: none of its markers is left on the image. Past
// the files a run holds, the file has its look alone: the delete refuses
// it, every one of its markers is in the free blocks, and the refusal names
// the wipe, which takes them all.
TEST(WipeFreeSpace, ReachesWhatAFileSavedOverWhileTheDeleteAskedLeftBehind) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = MountExt4(mounts, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::string new_version = "the new version, never confirmed\n";
    // Deletes `files` on a terminal, saving over the last while it asks.
    const auto delete_saved_over = [&](std::vector<std::string> files, const std::string& marker) {
        const fs::path doc = files.back();
        {
            std::ofstream out(doc, std::ios::binary);
            for (int line = 0; line < 20000; ++line)
                out << marker;
        }
        EXPECT_TRUE(RunQuietly({"sync", "-f", doc.string()}));
        files.insert(files.begin(), {TARNEX_PROGRAM, "--delete", "-v"});
        Terminal terminal(files);
        EXPECT_GT(terminal.pid(), 0);
        EXPECT_TRUE(terminal.ReadUntil("[y/N] ")) << terminal.shown();
        std::ofstream(mounted / ".doc.new", std::ios::binary) << new_version;
        fs::rename(mounted / ".doc.new", doc);
        EXPECT_TRUE(RunQuietly({"sync", "-f", doc.string()}));
        terminal.Type("y\n");
        terminal.ReadUntil("");
        const int status = terminal.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << terminal.shown();
        std::ifstream in(doc, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), new_version);
        return terminal.shown();
    };
    const fs::path image = mounts.dir() / "fs.img";

    const std::string held_marker = "HELD-CONFIRMED-VERSION-MARKER\n";
    const std::string held = delete_saved_over({(mounted / "held.txt").string()}, held_marker);
    EXPECT_NE(held.find("saved a new file under the file's name"), std::string::npos) << held;
    EXPECT_EQ(held.find("--wipe-free-space"), std::string::npos) << held;
    EXPECT_EQ(testing::CountOccurrences(image, held_marker), 0u);

    std::vector<std::string> files;
    for (std::size_t i = 0; i < 256; ++i) {
        files.push_back((mounted / ("f" + std::to_string(i))).string());
        std::ofstream(files.back()) << "f";
    }
    files.push_back((mounted / "looked.txt").string());
    const std::string looked_marker = "LOOKED-CONFIRMED-VERSION-MARKER\n";
    const std::string looked = delete_saved_over(files, looked_marker);
    EXPECT_NE(looked.find("another file than the one confirmed"), std::string::npos) << looked;
    EXPECT_NE(looked.find("tarnex --wipe-free-space " + mounted.string()), std::string::npos)
        << looked;
    EXPECT_EQ(SortedNames(mounted),
              (std::vector<std::string>{"held.txt", "looked.txt", "lost+found"}));
    EXPECT_EQ(testing::CountOccurrences(image, looked_marker), 20000u);

    EXPECT_EQ(RunProgram({TARNEX_PROGRAM, "--wipe-free-space", "--yes", mounted.string()}), 0);
    ASSERT_TRUE(mounts.UnmountAll());
    EXPECT_EQ(testing::CountOccurrences(image, held_marker), 0u);
    EXPECT_EQ(testing::CountOccurrences(image, looked_marker), 0u);
    EXPECT_EQ(testing::CountOccurrences(image, new_version), 2u);
}

TEST(WipeFreeSpace, CtrlCStopsAtOnceAndSaysHowFarItCame) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = MountExt4(mounts, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const std::uint64_t free_before = FreeBytes(mounted);
    const std::string reserve_before = Ext4Reserve(mounted);

    Terminal terminal({TARNEX_PROGRAM, "--wipe-free-space", "--yes", mounted.string()});
    ASSERT_GT(terminal.pid(), 0);
    ASSERT_TRUE(terminal.ReadUntil("Overwritten")) << terminal.shown();
    ::kill(terminal.pid(), SIGINT);
    terminal.ReadUntil("");
    const int status = terminal.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << terminal.shown();
    EXPECT_NE(terminal.shown().find("the fill files are gone"), std::string::npos)
        << terminal.shown();
    EXPECT_EQ(FreeBytes(mounted), free_before);
    EXPECT_EQ(Ext4Reserve(mounted), reserve_before);
    EXPECT_EQ(SortedNames(mounted), std::vector<std::string>{"lost+found"});
}

// Checks the report's line against the free space measured around the run
// (argv: the report, the free space before and after).
const char kReportChecker[] = R"(
import json, sys
lines = open(sys.argv[1]).read().splitlines()
assert len(lines) == 2, lines
r = json.loads(lines[0])
end = json.loads(lines[1])
assert end["end"]["lines"] == 1 and end["kind"] == "free-space", end
before, after = int(sys.argv[2]), int(sys.argv[3])
assert r["outcome"] == {"status": "done"}, r
assert r["filesystem"]["type"] == "ext4", r
assert r["device"]["node"].startswith("/dev/loop"), r
assert r["free_before"] == before and r["free_after"] == after, r
assert 0.9 * before < r["bytes_overwritten"] <= before, r
assert r["seconds_full"] > 0 and r["started"] <= r["ended"], r
)";

TEST(WipeFreeSpace, TheReportGivesTheOutcomeInOneLineAndItsEndOnAFileOrOnStandardOutput) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = MountExt4(mounts, why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const fs::path report = mounts.dir() / "report.json";
    const std::uint64_t free_before = FreeBytes(mounted);
    std::string output;
    EXPECT_EQ(RunProgram({TARNEX_PROGRAM, "--wipe-free-space", "--yes",
                          "--report=" + report.string(), mounted.string()},
                         &output),
              0)
        << output;
    std::string checked;
    EXPECT_EQ(RunProgram({"python3", "-c", kReportChecker, report.string(),
                          std::to_string(free_before), std::to_string(FreeBytes(mounted))},
                         &checked),
              0)
        << checked;
    EXPECT_EQ(SortedNames(mounted), std::vector<std::string>{"lost+found"});

    // With --report=- standard output holds the line and the closing line
    // alone: the sentences go to standard error.
    const auto report_on_stdout = [](const fs::path& dir, std::string& line) {
        return RunProgram(
            {TARNEX_PROGRAM, "--wipe-free-space", "--yes", "--report=-", dir.string()}, &line);
    };
    std::string line;
    EXPECT_EQ(report_on_stdout(mounted, line), 0);
    EXPECT_EQ(line.find("{\"prev\":\"sha256:"), 0u) << line;
    EXPECT_NE(line.find("\"outcome\":{\"status\":\"done\"}}\n{\"prev\":"), std::string::npos)
        << line;
    EXPECT_NE(line.find("\"end\":{\"lines\":1,"), std::string::npos) << line;

    line.clear();
    const fs::path no_directory = mounts.dir() / "no such directory";
    // A mistake of the command line, and still a line of the report.
    EXPECT_EQ(report_on_stdout(no_directory, line), 2);
    EXPECT_EQ(line.find("{\"prev\":\"sha256:"), 0u) << line;
    EXPECT_NE(line.find("\"status\":\"failed\",\"error\":"), std::string::npos) << line;
    EXPECT_NE(line.find("\"end\":{\"lines\":1,"), std::string::npos) << line;

    EXPECT_EQ(RunProgram({TARNEX_PROGRAM, "--wipe-free-space", "--yes",
                          "--report=" + (no_directory / "r.json").string(), mounted.string()},
                         &output, true),
              1);
    EXPECT_NE(output.find("cannot write the report to"), std::string::npos) << output;
}

// Filling a file system in memory takes the memory programs run in: refused,
// and said so, not taken for a network file system.
TEST(WipeFreeSpace, RefusesAFileSystemInMemoryAndSaysWhy) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = mounts.MountTmpfs("memory", why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    std::string output;
    EXPECT_EQ(
        RunProgram({TARNEX_PROGRAM, "--wipe-free-space", "--yes", "--report=-", mounted.string()},
                   &output, true),
        1);
    EXPECT_NE(output.find(": It is on a file system in memory, which filling would take from "
                          "the programs that run.\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("network"), std::string::npos) << output;
    EXPECT_NE(output.find("\"status\":\"refused\""), std::string::npos) << output;
    EXPECT_TRUE(SortedNames(mounted).empty());
}

TEST(WipeFreeSpace, AsAUserSaysHowMuchWasReservedForTheSuperuser) {
    ScratchMounts mounts;
    std::string why_not;
    const fs::path mounted = mounts.MountImage("fs", 64, {"mkfs.ext4", "-q", "-F"}, "", why_not);
    if (mounted.empty())
        GTEST_SKIP() << why_not;
    const testing::TestUser test_user("tarnexwp");
    if (!test_user.made())
        GTEST_SKIP() << test_user.why_not();
    const std::string& user = test_user.name();
    const fs::path dir = mounted / "mine";
    fs::create_directory(dir);
    ASSERT_TRUE(RunQuietly({"chown", user, dir.string()}));
    // The user runs a copy of the program: the build tree may be in a
    // private directory (a home directory is 0700).
    const fs::path program = mounts.dir() / "tarnex";
    fs::copy_file(TARNEX_PROGRAM, program);
    fs::permissions(mounts.dir(), fs::perms::others_exec, fs::perm_options::add);

    std::string output;
    const int code = RunProgram(
        {"runuser", "-u", user, "--", program.string(), "--wipe-free-space", "--yes", dir.string()},
        &output, true);
    EXPECT_EQ(code, 0) << output;
    // mkfs reserves 5% of 64 MiB for root (3.2 MiB); ext4 keeps 2% (1.3 MiB) on top.
    EXPECT_NE(output.find("reserved for the superuser, which only root can overwrite"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Not reached: 4.5 MiB reserved"), std::string::npos) << output;
    EXPECT_EQ(SortedNames(dir), std::vector<std::string>{});
}

}  // namespace
}  // namespace tarnex
