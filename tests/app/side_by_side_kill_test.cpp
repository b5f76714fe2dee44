// Long files deleted side by side by the worker, cut short on a real image:
// a stop at once while two are under way, and kills at moments spread over
// whole runs. Whatever is left, each file is untouched under its own name or
// gone once the journal's records are finished, and nothing of a file gone
// is on the raw image.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/delete_list.h"
#include "app/interrupted_deletes.h"
#include "app/run_services.h"
#include "app/worker_main.h"
#include "app/worker_protocol.h"
#include "core/file_services.h"
#include "core/throwaway_names.h"
#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::CountOccurrences;
using testing::ScratchMounts;

// A file of the run: its path and the marker its content repeats, unique
// to the test's process, the try and the file.
struct MarkedFile {
    std::string path;
    std::string marker;
    std::uint64_t size = 0;
};

std::string ContentOf(const MarkedFile& file) {
    std::string content;
    content.reserve(file.size);
    while (content.size() < file.size) {
        content += file.marker;
    }
    content.resize(file.size);
    return content;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Written and on the device before the run: a marker the run leaves must
// have been there to leave.
void Make(const MarkedFile& file) {
    const std::string content = ContentOf(file);
    const int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << file.path;
    ASSERT_EQ(::write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    ASSERT_EQ(::fsync(fd), 0);
    ::close(fd);
}

// How the worker's process ended, and what it told before.
struct WorkerEnd {
    bool killed = false;
    std::vector<DeleteEvent> events;
};

// Runs the worker over `files` in a process of its own, as the window
// starts it. `pause` (made in the child, given the request pipe's writing
// end) is its pause hook; where `kill_after` is not 0 the test kills the
// process once it has told that many events.
WorkerEnd RunWorkerProcess(const std::vector<MarkedFile>& files,
                           const std::function<PauseHook(int requests)>& pause,
                           std::size_t kill_after) {
    std::vector<std::string> paths;
    for (const MarkedFile& file : files) {
        paths.push_back(file.path);
    }
    std::string requests;
    for (const DeleteJob& job : LookedAtFiles(PosixFileServices(), paths, 0)) {
        requests += PathRequest(job) + '\n';
    }
    requests += std::string(worker_request::kRun) + '\n';
    int in[2];
    int out[2];
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    EXPECT_EQ(::write(in[1], requests.data(), requests.size()),
              static_cast<ssize_t>(requests.size()));
    const pid_t child = ::fork();
    if (child == 0) {
        // A run that never ends fails the test instead of holding it: the
        // worker leaves SIGALRM as it comes, which ends the process.
        ::alarm(300);
        ::close(out[0]);
        ::_exit(RunWorker(in[0], out[1], pause ? pause(in[1]) : PauseHook{}));
    }
    ::close(out[1]);
    WorkerEnd end;
    std::string buffer;
    std::size_t told = 0;
    char bytes[4096];
    // Ends when the process does, however it ends: it holds the only
    // writing end.
    for (ssize_t got; (got = ::read(out[0], bytes, sizeof bytes)) != 0;) {
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        buffer.append(bytes, static_cast<std::size_t>(got));
        for (std::size_t line_end; (line_end = buffer.find('\n')) != std::string::npos;) {
            if (std::optional<DeleteEvent> event = DecodeEvent(buffer.substr(0, line_end))) {
                end.events.push_back(std::move(*event));
            }
            buffer.erase(0, line_end + 1);
            if (++told == kill_after) {
                ::kill(child, SIGKILL);
            }
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(out[0]);
    ::close(in[0]);
    ::close(in[1]);
    end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(end.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return end;
}

// The journal's records of the run's directories finished as --resume
// finishes them; a description of what stayed wrong, empty where each file
// is untouched under its own name or gone, no throwaway name and no record
// is left, and no marker of a file gone is on the raw `image`. Where given,
// `empty_last_names` counts, rather than tells, an empty "~" of no record:
// the one a delete makes and erases right after its file's erase, to take
// the place that name held, which a kill between the two leaves.
std::string FinishAndCheck(const std::vector<MarkedFile>& files, const std::vector<fs::path>& dirs,
                           const fs::path& image, int* empty_last_names = nullptr) {
    RunServices& services = UserRunServices();
    std::string wrong;
    for (const fs::path& dir : dirs) {
        for (const JournalRecord& record : InterruptedIn(services, dir.string())) {
            try {
                const FinishOutcome outcome = FinishInterruptedDelete(services, record.id);
                if (outcome != FinishOutcome::kFinished && outcome != FinishOutcome::kGone) {
                    wrong += "the record of " + record.name + " was not finished; ";
                }
            } catch (const FileError& error) {
                wrong += "the finish of " + record.name + " failed: " + error.what() + "; ";
            }
        }
    }
    for (const fs::path& dir : dirs) {
        if (!InterruptedIn(services, dir.string()).empty()) {
            wrong += "a record is left in " + dir.string() + "; ";
        }
        struct stat last {};
        if (empty_last_names != nullptr && ::lstat((dir / kLastName).c_str(), &last) == 0 &&
            S_ISREG(last.st_mode) && last.st_size == 0) {
            ++*empty_last_names;
            fs::remove(dir / kLastName);
        }
        for (const char* name : {kFirstName, kLastName}) {
            if (fs::exists(fs::symlink_status(dir / name))) {
                wrong += std::string(name) + " is left in " + dir.string() + "; ";
            }
        }
    }
    // What the file system holds back reaches the image too.
    if (const int fd = ::open(dirs[0].c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
    for (const MarkedFile& file : files) {
        if (!fs::exists(fs::symlink_status(file.path))) {
            if (CountOccurrences(image, file.marker) != 0) {
                wrong += "the marker of " + file.path + " is on the image; ";
            }
        } else if (Read(file.path) != ContentOf(file)) {
            wrong += file.path + " is changed under its own name; ";
        }
    }
    return wrong;
}

// An ext4 image on a loop device, mounted for the test.
class SmallImage {
  public:
    explicit SmallImage(std::uintmax_t size_mib) {
        point_ =
            mounts_.MountImage("side-by-side", size_mib, {"mkfs.ext4", "-q", "-F"}, "", why_not_);
        image_ = mounts_.dir() / "side-by-side.img";
    }
    bool mounted() const { return !point_.empty(); }
    const std::string& why_not() const { return why_not_; }
    const fs::path& point() const { return point_; }
    const fs::path& image() const { return image_; }
    [[nodiscard]] bool Unmount() { return mounts_.UnmountAll(); }

  private:
    ScratchMounts mounts_;
    std::string why_not_;
    fs::path image_;
    fs::path point_;
};

std::string Tag() {
    return "tarnex-side-" + std::to_string(::getpid());
}

// Holds the run at its named steps: the first file, where its pass is on
// the disk, until what `at_step` does is done at the step `step` of the
// file `entry`; bounded, so that a run that never gets there ends.
class HeldAtStep {
  public:
    HeldAtStep(std::string step, std::size_t entry, std::function<void()> at_step)
        : step_(std::move(step)), entry_(entry), at_step_(std::move(at_step)) {}
    void operator()(std::string_view step, std::size_t entry) {
        std::unique_lock lock(mutex_);
        if (step == "flushed" && entry == 0 && entry_ > 0) {
            reached_.wait_for(lock, std::chrono::seconds(60), [&] { return done_; });
        } else if (step == step_ && entry == entry_ && !done_) {
            at_step_();
            done_ = true;
            reached_.notify_all();
        }
    }

  private:
    std::string step_;
    std::size_t entry_;
    std::function<void()> at_step_;
    std::mutex mutex_;
    std::condition_variable reached_;
    bool done_ = false;
};

// The stop-now request as the window writes it, once the worker has read
// it: it then takes effect at the next check of the delete under way.
void StopNowThrough(int requests) {
    const std::string line = std::string(worker_request::kStopNow) + '\n';
    if (::write(requests, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int unread = 1;
    while (::ioctl(requests, FIONREAD, &unread) == 0 && unread > 0 &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::yield();
    }
}

const DeleteEvent* FinishedOf(const std::vector<DeleteEvent>& events, std::size_t entry) {
    for (const DeleteEvent& event : events) {
        if (event.kind == DeleteEvent::Kind::kFinished && event.entry == entry) {
            return &event;
        }
    }
    return nullptr;
}

// A stop while two files are under way, in the worker as the program runs
// it: a stop at once asked for while the first is written (the next one
// makes ready) or while the next is written (the first is flushed, checked
// and erased), and a signal there. Each file is left as it was and told not
// started, destroyed and told so, or under a throwaway name with its record,
// which the finish takes to its end.
TEST(SideBySideStopTest, AStopWhileTwoFilesAreUnderWayLeavesEachFileWholeGoneOrFinishable) {
    // Past two flush steps: a stop at once asked for at the first meets the
    // pass still under way at the second, however late the worker reads it.
    constexpr std::uint64_t kLong = 130ull << 20;
    struct Case {
        const char* name;
        const char* step;   // where the stop comes
        std::size_t entry;  // of this file; the first is held flushed until then
        bool signal;        // SIGINT rather than the stop-now request
        // What is left of the first and the next file: 'd' destroyed, 'u'
        // untouched and not told of, 'l' left under a throwaway name with
        // its record.
        char first, next;
    };
    const Case cases[] = {
        {"stop at once while the first is written", "pass", 0, false, 'l', 'u'},
        {"stop at once while the next is written", "pass", 1, false, 'd', 'l'},
        {"SIGINT while the next is written", "pass begins", 1, true, 'd', 'd'},
    };
    int tried = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallImage image(400);
        if (!image.mounted()) {
            GTEST_SKIP() << image.why_not();
        }
        const fs::path dir = image.point() / "files";
        fs::create_directories(dir);
        const std::string tag = Tag() + "-" + std::to_string(++tried) + "-";
        const std::vector<MarkedFile> files = {{dir / "first", tag + "first#", kLong},
                                               {dir / "next", tag + "next#", kLong},
                                               {dir / "third", tag + "third#", 3u << 20}};
        for (const MarkedFile& file : files) {
            Make(file);
        }
        const WorkerEnd end = RunWorkerProcess(
            files,
            [&c](int requests) -> PauseHook {
                auto held = std::make_shared<HeldAtStep>(c.step, c.entry, [&c, requests] {
                    if (c.signal) {
                        ::raise(SIGINT);
                    } else {
                        StopNowThrough(requests);
                    }
                });
                return [held](std::string_view step, std::size_t entry) { (*held)(step, entry); };
            },
            0);
        ASSERT_FALSE(end.killed);

        const std::vector<JournalRecord> records = InterruptedIn(UserRunServices(), dir.string());
        for (std::size_t entry = 0; entry < 2; ++entry) {
            SCOPED_TRACE(files[entry].path);
            const char left = entry == 0 ? c.first : c.next;
            const DeleteEvent* finished = FinishedOf(end.events, entry);
            if (left == 'u') {
                EXPECT_EQ(finished, nullptr);
                EXPECT_EQ(Read(files[entry].path), ContentOf(files[entry]));
                continue;
            }
            ASSERT_NE(finished, nullptr);
            EXPECT_FALSE(fs::exists(files[entry].path));
            EXPECT_EQ(finished->outcome,
                      left == 'd' ? EntryOutcome::kDeleted : EntryOutcome::kStopped);
        }
        // One record for each file left under a throwaway name, and the
        // third, not started, as it was.
        std::size_t left_over = 0;
        for (const char* name : {kFirstName, kLastName}) {
            left_over += fs::exists(dir / name) ? 1 : 0;
        }
        EXPECT_EQ(records.size(), left_over);
        EXPECT_EQ(FinishedOf(end.events, 2), nullptr);
        // Told as stopped, and why: the files it did not come to are not
        // started.
        const auto stopped = std::find_if(end.events.begin(), end.events.end(), [](const auto& e) {
            return e.kind == DeleteEvent::Kind::kStopped;
        });
        ASSERT_NE(stopped, end.events.end());
        EXPECT_EQ(stopped->reason, c.signal ? StopReason::kSignal : StopReason::kStoppedNow);
        EXPECT_EQ(Read(files[2].path), ContentOf(files[2]));

        EXPECT_EQ(FinishAndCheck(files, {dir}, image.image()), "");
        ASSERT_TRUE(image.Unmount());
        // Once more with the file system's last writes on the image.
        for (std::size_t entry = 0; entry < 2; ++entry) {
            if ((entry == 0 ? c.first : c.next) != 'u') {
                EXPECT_EQ(CountOccurrences(image.image(), files[entry].marker), 0u);
            }
        }
    }
}

// The worker killed at moments spread over whole runs of three long files,
// two in one directory and one in another, in both orders that put the
// other directory's file beside one of the two: at the n-th of its named
// steps, from within (the moment exact), or once it has told n events, from
// the test (the moment wherever the run has got to by then). After each
// kill, the records finished as --resume finishes them leave each file
// untouched or gone and nothing of a file gone on the image.
TEST(SideBySideKillTest, AKillAtAnyMomentLeavesEachFileUntouchedOrFinishable) {
    SmallImage image(48);
    if (!image.mounted()) {
        GTEST_SKIP() << image.why_not();
    }
    // Hundreds of tries, but within a bound a loaded machine keeps too:
    // fewer there, and it says so.
    constexpr int kTries = 300;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    const std::string tag = Tag() + "-kill-";
    std::size_t steps = 0;   // of a whole run, counted by the first try
    std::size_t events = 0;  // the same
    int killed = 0;
    int empty_last_names = 0;
    int tried = 0;
    for (; tried < kTries && std::chrono::steady_clock::now() < until; ++tried) {
        const fs::path root = image.point() / ("t" + std::to_string(tried));
        const fs::path a = root / "a";
        const fs::path b = root / "b";
        fs::create_directories(a);
        fs::create_directories(b);
        const std::string mark = tag + std::to_string(tried) + "-";
        std::vector<MarkedFile> files = {{a / "one", mark + "one#", (2u << 20) + 4321},
                                         {a / "two", mark + "two#", (3u << 20) - 777},
                                         {b / "three", mark + "three#", (5u << 19) + 99}};
        if (tried % 4 >= 2) {
            std::swap(files[1], files[2]);
        }
        for (const MarkedFile& file : files) {
            Make(file);
        }
        if (tried == 0) {
            ASSERT_GT(CountOccurrences(image.image(), files[0].marker), 0u)
                << "the image does not show what the files hold";
        }
        // The first try runs whole and counts; the others kill, in turn
        // from within and from the test, at each moment those counts give.
        const bool from_within = tried % 2 == 0;
        const std::size_t n = tried == 0    ? 0
                              : from_within ? 1 + (tried / 4) % (steps + 1)
                                            : 1 + (tried / 4) % (events + 1);
        std::atomic<std::size_t> counted{0};
        const WorkerEnd end = RunWorkerProcess(
            files,
            [&](int) -> PauseHook {
                return [&, n, from_within](std::string_view, std::size_t) {
                    if (++counted == n && from_within) {
                        ::raise(SIGKILL);
                    }
                };
            },
            from_within ? 0 : n);
        if (tried == 0) {
            ASSERT_FALSE(end.killed);
            steps = 6;  // each file's pass begins and is flushed
            events = end.events.size();
        }
        killed += end.killed ? 1 : 0;
        const std::string wrong = FinishAndCheck(files, {a, b}, image.image(), &empty_last_names);
        ASSERT_EQ(wrong, "") << "try " << tried << ", killed "
                             << (from_within ? "at step " : "after event ") << n
                             << (end.killed ? "" : " (the run ended first)");
        fs::remove_all(root);
    }
    std::printf("%d tries, %d of them killed%s; %d left an empty \"~\" of no record\n", tried,
                killed, tried < kTries ? " (the machine was too slow for all of them)" : "",
                empty_last_names);
    EXPECT_GT(killed, tried / 2);
    ASSERT_TRUE(image.Unmount());
}

}  // namespace
}  // namespace tarnex
