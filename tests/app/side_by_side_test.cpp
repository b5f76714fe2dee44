// Two long files of one directory deleted side by side by the worker: the
// next one's pass runs under the first throwaway name while the one before
// it, still under the last, is flushed, checked and erased.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/delete_list.h"
#include "app/interrupted_deletes.h"
#include "app/run_services.h"
#include "app/worker_main.h"
#include "app/worker_protocol.h"
#include "core/file_services.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

ino_t InodeAt(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// What the directory held while both files were under way, written by the
// worker's process for the test's.
struct Seen {
    ino_t last = 0;
    ino_t first = 0;
};

// Runs the worker over `paths` in a process of its own, as the caller
// starts it, its events written to `events`, held at its named steps by
// `pause`. Returns its exit status.
int RunInChild(const std::vector<std::string>& paths, const fs::path& events,
               const PauseHook& pause) {
    std::string requests;
    for (const DeleteJob& job : LookedAtFiles(PosixFileServices(), paths, 0)) {
        requests += PathRequest(job) + '\n';
    }
    requests += std::string(worker_request::kRun) + '\n';
    int in[2];
    EXPECT_EQ(::pipe(in), 0);
    EXPECT_EQ(::write(in[1], requests.data(), requests.size()),
              static_cast<ssize_t>(requests.size()));
    const pid_t child = ::fork();
    if (child == 0) {
        // A run that never ends fails the test instead of holding it: the
        // worker leaves SIGALRM as it comes, which ends the process.
        ::alarm(300);
        const int out = ::open(events.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::_exit(RunWorker(in[0], out, pause));
    }
    // The request pipe stays open until the worker ends: its end would
    // tell the worker that the caller went away.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(in[0]);
    ::close(in[1]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<DeleteEvent> ReadEvents(const fs::path& events) {
    std::vector<DeleteEvent> read;
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        if (std::optional<DeleteEvent> event = DecodeEvent(line)) {
            read.push_back(std::move(*event));
        }
    }
    return read;
}

// A scratch directory of its own for the files, beside what a run notes.
class Scratch {
  public:
    explicit Scratch(const std::string& tag)
        : root_(fs::temp_directory_path() /
                ("tarnex-beside-" + std::to_string(::getpid()) + "-" + tag)) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "files");
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { fs::remove_all(root_); }
    fs::path dir() const { return root_ / "files"; }
    fs::path operator/(const std::string& name) const { return root_ / name; }

  private:
    fs::path root_;
};

Seen ReadSeen(const fs::path& file) {
    Seen seen;
    std::ifstream(file) >> seen.last >> seen.first;
    return seen;
}

// Each throwaway name holds one of the two files, and however the run ends,
// nothing is left once the records a kill leaves, one for each, are finished.
// The first file is held where its pass is on the disk until the second
// one's pass begins, and the directory is noted there.
TEST(SideBySideTest, TwoFilesOfOneDirectoryHoldOneNameEachAndAKillLeavesBothFinishable) {
    for (const bool die : {false, true}) {
        SCOPED_TRACE(die ? "killed while both are under way" : "run to its end");
        const Scratch scratch(die ? "kill" : "run");
        const fs::path dir = scratch.dir();
        const std::vector<std::string> paths = {dir / "one", dir / "two"};
        for (const std::string& path : paths) {
            std::ofstream(path) << std::string(8u << 20, 'x');
        }
        const ino_t one = InodeAt(paths[0]);
        const ino_t two = InodeAt(paths[1]);
        const fs::path seen_file = scratch / "seen";
        std::mutex mutex;
        std::condition_variable begun;
        bool second_begun = false;
        const PauseHook pause = [&](std::string_view step, std::size_t entry) {
            std::unique_lock lock(mutex);
            if (step == "flushed" && entry == 0) {
                begun.wait_for(lock, std::chrono::seconds(60), [&] { return second_begun; });
            } else if (step == "pass begins" && entry == 1) {
                std::ofstream(seen_file)
                    << InodeAt(dir / kLastName) << ' ' << InodeAt(dir / kFirstName) << '\n';
                if (die) {
                    ::_exit(9);
                }
                second_begun = true;
                begun.notify_all();
            }
        };

        EXPECT_EQ(RunInChild(paths, scratch / "events", pause), die ? 9 : 0);

        const Seen seen = ReadSeen(seen_file);
        EXPECT_EQ(seen.last, one);
        EXPECT_EQ(seen.first, two);
        EXPECT_FALSE(fs::exists(paths[0]) || fs::exists(paths[1]));
        RunServices& services = UserRunServices();
        const std::vector<JournalRecord> records = InterruptedIn(services, dir.string());
        ASSERT_EQ(records.size(), die ? 2u : 0u);
        if (die) {
            EXPECT_EQ(InodeAt(dir / kLastName), one);
            EXPECT_EQ(InodeAt(dir / kFirstName), two);
            for (const JournalRecord& record : records) {
                EXPECT_EQ(FinishInterruptedDelete(services, record.id), FinishOutcome::kFinished)
                    << record.name;
            }
        }
        EXPECT_TRUE(fs::is_empty(dir));
        EXPECT_TRUE(InterruptedIn(services, dir.string()).empty());
    }
}

// The next file makes ready while the first is written; a stop that comes
// before the first one's pass is written leaves it untouched and untold.
TEST(SideBySideTest, AStopBeforeThePassIsWrittenLeavesTheNextFileUntouchedAndUntold) {
    const Scratch scratch("stop");
    const fs::path dir = scratch.dir();
    // Long enough for a flush within its pass, where the run is held.
    const std::vector<std::string> paths = {dir / "first", dir / "next"};
    std::ofstream(paths[0]) << std::string(80u << 20, 'x');
    std::ofstream(paths[1]) << std::string(8u << 20, 'y');
    const PauseHook pause = [](std::string_view step, std::size_t entry) {
        if (step == "pass" && entry == 0) {
            ::raise(SIGTERM);
        }
    };

    EXPECT_EQ(RunInChild(paths, scratch / "events", pause), 0);

    const std::vector<DeleteEvent> events = ReadEvents(scratch / "events");
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.back().kind, DeleteEvent::Kind::kEnded);
    const DeleteEvent& stopped = events[events.size() - 2];
    EXPECT_EQ(stopped.kind, DeleteEvent::Kind::kStopped);
    EXPECT_EQ(stopped.reason, StopReason::kSignal);
    for (const DeleteEvent& event : events) {
        EXPECT_FALSE(event.entry == 1 && event.kind != DeleteEvent::Kind::kEnded)
            << "the next file was told of";
        if (event.kind == DeleteEvent::Kind::kFinished) {
            EXPECT_EQ(event.outcome, EntryOutcome::kDeleted);
        }
    }
    EXPECT_FALSE(fs::exists(paths[0]));
    std::ifstream next(paths[1]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(next), {}), std::string(8u << 20, 'y'));
    EXPECT_FALSE(fs::exists(dir / kLastName) || fs::exists(dir / kFirstName));
    EXPECT_TRUE(InterruptedIn(UserRunServices(), dir.string()).empty());
}

}  // namespace
}  // namespace tarnex
