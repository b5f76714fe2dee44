#include "app/delete_list.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/shared_work.h"

namespace tarnex {
namespace {

// Thrown from the progress report, so that the procedure's own clean-up
// decides where the file stands, exactly as for a failing call.
class StoppedNow : public FileError {
  public:
    // As a FileError it needs its own handler ahead of the FileError one in RunDeleteList, or a
    // stop would be told as kFailed.
    StoppedNow() : FileError(0, "Stopped", "stop") {}
};

// lstat does not follow a symbolic link, so a link counts 0, as do a folder and a path that cannot
// be read. The size feeds the totals only: an entry of 0 is still handed to the delete.
std::uint64_t SizeOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return 0;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

DeleteEvent Event(DeleteEvent::Kind kind, std::size_t entry) {
    DeleteEvent event;
    event.kind = kind;
    event.entry = entry;
    return event;
}

// A success passes neither error nor message, a stop the error alone, a FileError both, and
// another exception just its message.
void Finished(const EventSink& sink, std::size_t entry, EntryOutcome outcome,
              const FileError* error, const char* message, EntryFacts facts) {
    DeleteEvent event = Event(DeleteEvent::Kind::kFinished, entry);
    event.outcome = outcome;
    event.facts = std::move(facts);
    if (error != nullptr) {
        SetFailure(event, *error);
    }
    if (message != nullptr) {
        event.message = message;
    }
    sink(event);
}

}  // namespace

void SetFailure(DeleteEvent& event, const FileError& error) {
    event.error_code = error.code();
    event.operation = error.operation();
    event.step = error.step();
    event.system_error = error.system_error();
    event.fact = error.fact();
    event.file_type = error.file_type();
    event.state = error.state();
    event.mode_before = error.mode_before();
    event.mode_after = error.mode_after();
    event.refusal = error.refusal();
    event.name_now = error.name_now();
}

FileError FailureOf(const DeleteEvent& event) {
    FileError error(event.error_code, event.message, event.operation, event.state);
    error.set_system_error(event.system_error);
    error.set_fact(event.fact, event.file_type);
    error.set_step(event.step);
    error.set_modes(event.mode_before, event.mode_after);
    if (event.refusal) {
        error.set_refusal(*event.refusal);
    }
    error.set_name_now(event.name_now);
    return error;
}

// A stopped entry counts as not deleted, just like a failed one. On success the record's error,
// state and step keep their defaults.
DeleteRecord RecordOf(const std::string& path, std::uint64_t size, const DeleteEvent& finished) {
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    DeleteRecord record;
    record.path = path;
    record.size = size;
    if (finished.facts.storage) {
        record.storage = *finished.facts.storage;
    }
    record.findings = finished.facts.findings;
    if (finished.facts.verification) {
        record.verification = *finished.facts.verification;
    }
    record.started = system_clock::time_point(milliseconds(finished.facts.started_ms));
    record.ended = system_clock::time_point(milliseconds(finished.facts.ended_ms));
    record.deleted = finished.outcome == EntryOutcome::kDeleted;
    if (!record.deleted) {
        record.error = finished.message;
        record.state = finished.state;
        record.step = finished.step;
    }
    // Comes last because it reads record.deleted and record.verification, which are filled in
    // above.
    record.steps = StepsDone(record.deleted, finished.step, record.verification);
    return record;
}

// The choice of top entries is a function in the options; the job holds it as a list of names
// instead, taken from the children of the plan's first node. An empty plan leaves device and inode
// at 0.
FolderJob JobOfPlan(const FolderPlan& plan, const PlanOptions& options) {
    FolderJob job;
    job.home = options.home;
    job.keep_top = options.keep_top;
    if (options.keep_top && options.take_top_entry && !plan.nodes.empty()) {
        for (const std::size_t child : plan.nodes.front().children) {
            job.top_entries.push_back(plan.nodes[child].name);
        }
    }
    if (!plan.nodes.empty()) {
        job.device = plan.nodes.front().device;
        job.inode = plan.nodes.front().inode;
    }
    job.files = plan.files;
    job.folders = plan.folders;
    job.others = plan.others;
    job.bytes = plan.bytes;
    return job;
}

PlanOptions OptionsOfJob(const FolderJob& job) {
    PlanOptions options;
    options.home = job.home;
    options.keep_top = job.keep_top;
    if (job.keep_top && !job.top_entries.empty()) {
        // The names are copied into the function, so the options may outlive the job. With "a" and
        // "b" listed, an entry "c" is not taken; with no names listed, no filter is set.
        options.take_top_entry = [names = job.top_entries](const std::string& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
    }
    return options;
}

// Identity and all four totals must agree: a directory replaced under the same path differs in its
// inode, and 4 files where 3 were confirmed do not match. The check for empty nodes has to stay
// ahead of front().
bool PlanMatchesJob(const FolderPlan& plan, const FolderJob& job) {
    return !plan.refused() && !plan.nodes.empty() && plan.nodes.front().device == job.device &&
           plan.nodes.front().inode == job.inode && plan.files == job.files &&
           plan.folders == job.folders && plan.others == job.others && plan.bytes == job.bytes;
}

std::size_t FilesToHold() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return 256;
    }
    return std::min<std::size_t>(256, static_cast<std::size_t>(limit.rlim_cur / 4));
}

std::vector<DeleteJob> LookedAtFiles(FileServices& files, const std::vector<std::string>& paths) {
    return LookedAtFiles(files, paths, FilesToHold());
}

namespace {

// The looks at `paths[first]` up to `paths[last]`, each directory opened once
// for the paths of it that follow each other.
// Called with each file's index, its look's error (0 when looked at), its
// look and, for the first files, its descriptor.
using LookStore =
    std::function<void(std::size_t i, int error, const FileStatus& look, UniqueFd held)>;

// The looks at `paths[first]` up to `paths[last]`, each directory opened once
// for the paths of it that follow each other.
void LookAt(FileServices& files, const std::vector<std::string>& paths, std::size_t first,
            std::size_t last, std::size_t hold, const LookStore& store) {
    ConfirmationLooks looks(files);
    for (std::size_t i = first; i < last; ++i) {
        FileStatus look;
        UniqueFd held;
        const int error = looks.Look(paths[i], look, i < hold ? &held : nullptr);
        store(i, error, look, std::move(held));
    }
}

// Each file's store is called once, from one of the threads.
void Looks(FileServices& files, const std::vector<std::string>& paths, std::size_t hold,
           const LookStore& store) {
    // A million files take a second looked at one by one; a few threads,
    // each with blocks of its own, share the wait for the system's answers.
    constexpr std::size_t kBlock = 4096;
    constexpr std::size_t kFilesPerThread = 20000;
    std::atomic<std::size_t> next{0};
    ShareWork(ThreadsFor(paths.size(), kFilesPerThread), [&] {
        for (std::size_t first; (first = next.fetch_add(kBlock)) < paths.size();) {
            LookAt(files, paths, first, std::min(paths.size(), first + kBlock), hold, store);
        }
    });
}

}  // namespace

std::vector<DeleteJob> LookedAtFiles(FileServices& files, const std::vector<std::string>& paths,
                                     std::size_t hold) {
    std::vector<DeleteJob> jobs(paths.size());
    Looks(files, paths, hold, [&](std::size_t i, int error, const FileStatus& look, UniqueFd held) {
        DeleteJob& job = jobs[i];
        job.path = paths[i];
        job.look_error = error;
        if (error == 0) {
            job.confirmed = look;
            if (held) {
                job.held = std::make_shared<UniqueFd>(std::move(held));
            }
        }
    });
    return jobs;
}

void RunDeleteList(const std::vector<std::string>& paths, const DeleteFunction& remove,
                   StopControl& stop, const EventSink& sink, const PauseHook& pause) {
    std::vector<std::uint64_t> sizes;
    for (const std::string& path : paths) {
        // Every size is taken before the first delete, so the first kStarted already tells the
        // whole run's bytes.
        sizes.push_back(SizeOf(path));
    }
    RunDeleteList(paths, std::move(sizes), remove, stop, sink, pause);
}

namespace {

enum class EntryEnd { kDeleted, kFailed, kStoppedNow };

// An entry's end told as RunDeleteList tells it, from what its delete threw.
EntryEnd TellEnd(const EventSink& sink, std::size_t entry, const std::exception_ptr& failure,
                 EntryFacts facts) {
    if (!failure) {
        Finished(sink, entry, EntryOutcome::kDeleted, nullptr, nullptr, std::move(facts));
        return EntryEnd::kDeleted;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const StoppedNow& error) {
        // The file stays as "~" with the bytes so far on the disk. The
        // journal of deletes under way keeps its record from here, so that
        // the pass can be finished from where it stopped.
        Finished(sink, entry, EntryOutcome::kStopped, &error, nullptr, std::move(facts));
        return EntryEnd::kStoppedNow;
    } catch (const FileError& error) {
        Finished(sink, entry, EntryOutcome::kFailed, &error, error.what(), std::move(facts));
    } catch (const std::exception& error) {
        Finished(sink, entry, EntryOutcome::kFailed, nullptr, error.what(), std::move(facts));
    } catch (...) {
        Finished(sink, entry, EntryOutcome::kFailed, nullptr,
                 "Unexpected failure of an unknown kind", std::move(facts));
    }
    return EntryEnd::kFailed;
}

// The progress of one entry's delete as events, told through `tell`; the
// run's bytes are added where they are told.
ProgressCallback ProgressOf(std::size_t entry, StopControl& stop, const PauseHook& pause,
                            std::function<void(DeleteEvent)> tell) {
    return [entry, &stop, &pause, tell = std::move(tell), erasing = false](
               std::uint64_t done, std::uint64_t total) mutable {
        if (done >= total) {
            if (!erasing) {
                erasing = true;
                DeleteEvent phase = Event(DeleteEvent::Kind::kPhase, entry);
                phase.phase = DeletePhase::kErasing;
                tell(phase);
                if (pause) {
                    pause("flushed", entry);
                }
            }
            return;
        }
        DeleteEvent event = Event(DeleteEvent::Kind::kProgress, entry);
        event.entry_bytes = done;
        tell(event);
        if (done == 0 && pause) {
            pause("pass begins", entry);
        }
        if (done > 0 && pause) {
            pause("pass", entry);
        }
        if (stop.StopNowRequested()) {
            throw StoppedNow();
        }
    };
}

// The run of RunDeleteListSideBySide: the entry under way on the calling
// thread or, begun early, on one of its own, whose events wait here until
// it is the entry under way.
class SideBySideRun {
  public:
    SideBySideRun(const std::vector<std::string>& paths, std::vector<std::uint64_t> sizes,
                  const SideBySideDelete& remove, const MayGoBeside& may_go_beside,
                  StopControl& stop, const EventSink& sink, const PauseHook& pause)
        : paths_(paths),
          sizes_(std::move(sizes)),
          remove_(remove),
          may_go_beside_(may_go_beside),
          stop_(stop),
          sink_(sink),
          pause_(pause) {
        sizes_.resize(paths_.size());
        for (const std::uint64_t size : sizes_) {
            run_bytes_ += size;
        }
    }

    SideBySideRun(const SideBySideRun&) = delete;
    SideBySideRun& operator=(const SideBySideRun&) = delete;
    // Every entry begun is passed on before the run ends; this only keeps a
    // thread from outliving the run should a sink throw.
    ~SideBySideRun() {
        for (const std::unique_ptr<Early>& early : early_) {
            if (early->thread.joinable()) {
                early->thread.join();
            }
        }
    }

    void Run() {
        std::size_t entry = 0;
        bool stopped_now = false;
        for (; entry < paths_.size(); ++entry) {
            std::unique_ptr<Early> own = TakeEarly();
            if (!own && ending_) {
                break;
            }
            if (!own && stop_.StopRequested()) {
                DeleteEvent stopped = Event(DeleteEvent::Kind::kStopped, entry);
                stopped.reason = stop_.Reason();
                sink_(stopped);
                break;
            }
            if (own && !Begun(*own)) {
                // It gave up: as if it had never been begun.
                own.reset();
                if (ending_) {
                    break;
                }
                if (stop_.StopRequested()) {
                    DeleteEvent stopped = Event(DeleteEvent::Kind::kStopped, entry);
                    stopped.reason = stop_.Reason();
                    sink_(stopped);
                    break;
                }
            }
            DeleteEvent started = Event(DeleteEvent::Kind::kStarted, entry);
            started.entries = paths_.size();
            started.entry_bytes = sizes_[entry];
            started.run_bytes = run_bytes_;
            sink_(started);
            std::exception_ptr failure;
            EntryFacts facts;
            if (own) {
                PassOn(*own);
                failure = own->failure;
                facts = std::move(own->facts);
            } else {
                failure = Delete(
                    entry, [this](DeleteEvent event) { Tell(std::move(event)); }, facts);
            }
            switch (TellEnd(sink_, entry, failure, std::move(facts))) {
                case EntryEnd::kDeleted:
                    run_done_ += sizes_[entry];
                    break;
                case EntryEnd::kStoppedNow:
                    stopped_now = true;
                    [[fallthrough]];
                case EntryEnd::kFailed:
                    SetEnding();
                    break;
            }
        }
        if (stopped_now) {
            DeleteEvent stopped = Event(DeleteEvent::Kind::kStopped, entry);
            stopped.reason = StopReason::kStoppedNow;
            sink_(stopped);
        }
        sink_(Event(DeleteEvent::Kind::kEnded, paths_.size()));
    }

  private:
    // An entry begun beside the one before it.
    struct Early {
        std::thread thread;
        std::deque<DeleteEvent> told;  // not passed on yet
        bool done = false;
        std::exception_ptr failure;
        EntryFacts facts;
    };

    void Tell(DeleteEvent event) {
        if (event.kind == DeleteEvent::Kind::kProgress) {
            event.run_bytes = run_done_ + std::min(event.entry_bytes, sizes_[event.entry]);
        }
        sink_(event);
    }

    std::exception_ptr Delete(std::size_t entry, std::function<void(DeleteEvent)> tell,
                              EntryFacts& facts) {
        const ProgressCallback progress = ProgressOf(entry, stop_, pause_, std::move(tell));
        try {
            remove_(entry, std::filesystem::path(paths_[entry]), progress, facts,
                    [this, entry] { BeginNext(entry + 1); });
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    // Once, and only while nothing ends the run: a stop asked for by then
    // leaves the entry as it is, not started. Three are under way at most
    // (one ending, one writing, one making ready): an entry asked for
    // beyond them begins once the first of them has ended.
    void BeginNext(std::size_t entry) {
        const std::lock_guard lock(mutex_);
        if (early_.size() >= kEarlyAtMost) {
            wanted_ = entry;
            return;
        }
        Begin(entry);
    }

    void Begin(std::size_t entry) {
        if (entry >= paths_.size() || begun_ >= entry || ending_ || stop_.StopRequested()) {
            return;
        }
        const bool third = !early_.empty();
        if (!may_go_beside_(entry, third)) {
            // Perhaps beside one only, once the first of the two has ended.
            wanted_ = third ? entry : 0;
            return;
        }
        begun_ = entry;
        early_.push_back(std::make_unique<Early>());
        Early& early = *early_.back();
        try {
            early.thread = Start(entry, early);
        } catch (const std::system_error&) {
            // No thread for it: it goes in its turn, as if never begun.
            early.failure = std::make_exception_ptr(NotBegun());
            early.done = true;
        }
    }

    std::thread Start(std::size_t entry, Early& early) {
        return std::thread([this, entry, &early] {
            EntryFacts facts;
            const std::exception_ptr failure = Delete(
                entry,
                [this, &early](DeleteEvent event) {
                    {
                        const std::lock_guard held(mutex_);
                        early.told.push_back(std::move(event));
                    }
                    changed_.notify_all();
                },
                facts);
            {
                const std::lock_guard held(mutex_);
                early.failure = failure;
                early.facts = std::move(facts);
                early.done = true;
            }
            changed_.notify_all();
        });
    }

    std::unique_ptr<Early> TakeEarly() {
        const std::lock_guard lock(mutex_);
        if (early_.empty()) {
            return nullptr;
        }
        std::unique_ptr<Early> own = std::move(early_.front());
        early_.pop_front();
        if (wanted_ == begun_ + 1) {
            Begin(wanted_);
        }
        wanted_ = 0;
        return own;
    }

    void SetEnding() {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }

    // Whether an entry begun early went on: until it tells something or
    // ends, which it does without a word where it gave up.
    bool Begun(Early& early) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !early.told.empty() || early.done; });
        if (!early.told.empty() || !early.failure) {
            return true;
        }
        lock.unlock();
        try {
            std::rethrow_exception(early.failure);
        } catch (const NotBegun&) {
            if (early.thread.joinable()) {
                early.thread.join();
            }
            return false;
        } catch (...) {
        }
        return true;
    }

    // Its events as they come, until it ends.
    void PassOn(Early& early) {
        std::unique_lock lock(mutex_);
        while (true) {
            while (!early.told.empty()) {
                DeleteEvent event = std::move(early.told.front());
                early.told.pop_front();
                lock.unlock();
                Tell(std::move(event));
                lock.lock();
            }
            if (early.done) {
                break;
            }
            changed_.wait(lock);
        }
        lock.unlock();
        early.thread.join();
    }

    const std::vector<std::string>& paths_;
    std::vector<std::uint64_t> sizes_;
    const SideBySideDelete& remove_;
    const MayGoBeside& may_go_beside_;
    StopControl& stop_;
    const EventSink& sink_;
    const PauseHook& pause_;
    std::uint64_t run_bytes_ = 0;
    std::uint64_t run_done_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    static constexpr std::size_t kEarlyAtMost = 2;
    // Begun early, in the list's order, not yet the entry under way.
    std::deque<std::unique_ptr<Early>> early_;
    std::size_t begun_ = 0;   // the last entry begun early; 0 for none
    std::size_t wanted_ = 0;  // to begin once the early one is under way alone
    bool ending_ = false;
};

}  // namespace

void RunDeleteListSideBySide(const std::vector<std::string>& paths,
                             std::vector<std::uint64_t> sizes, const SideBySideDelete& remove,
                             const MayGoBeside& may_go_beside, StopControl& stop,
                             const EventSink& sink, const PauseHook& pause) {
    SideBySideRun(paths, std::move(sizes), remove, may_go_beside, stop, sink, pause).Run();
}

// One entry after the other: the side-by-side run with none beside.
void RunDeleteList(const std::vector<std::string>& paths, std::vector<std::uint64_t> sizes,
                   const DeleteFunction& remove, StopControl& stop, const EventSink& sink,
                   const PauseHook& pause) {
    RunDeleteListSideBySide(
        paths, std::move(sizes),
        [&remove](std::size_t, const std::filesystem::path& path, const ProgressCallback& progress,
                  EntryFacts& facts,
                  const std::function<void()>&) { remove(path, progress, facts); },
        [](std::size_t, bool) { return false; }, stop, sink, pause);
}

}  // namespace tarnex
