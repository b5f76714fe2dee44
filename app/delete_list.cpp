#include "app/delete_list.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <exception>

#include "core/shared_work.h"

namespace tarnex {
namespace {

// Thrown from the progress report, so that the procedure's own clean-up
// decides where the file stands, exactly as for a failing call.
class StoppedNow : public FileError {
  public:
    StoppedNow() : FileError(0, "Stopped", "stop") {}
};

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
    record.steps = StepsDone(record.deleted, finished.step, record.verification);
    return record;
}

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
        options.take_top_entry = [names = job.top_entries](const std::string& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
    }
    return options;
}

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

DeleteJob FileLooks::JobOf(std::size_t i, const std::string& path) const {
    DeleteJob job;
    job.path = path;
    if (i < looks.size() && i < looked.size() && looked[i] != 0) {
        job.confirmed = looks[i];
        if (i < held.size()) {
            job.held = held[i];
        }
        if (i < findings.size()) {
            std::vector<FindingKind>& kinds = job.confirmed_findings.emplace();
            for (const Finding& finding : findings[i]) {
                kinds.push_back(finding.kind);
            }
        }
    }
    return job;
}

FileLooks LooksOfFiles(FileServices& files, const std::vector<std::string>& paths) {
    FileLooks found;
    found.looks.resize(paths.size());
    found.looked.resize(paths.size());
    found.held.resize(std::min(paths.size(), FilesToHold()));
    Looks(files, paths, found.held.size(),
          [&](std::size_t i, int error, const FileStatus& look, UniqueFd held) {
              if (error == 0) {
                  found.looks[i] = look;
                  found.looked[i] = 1;
                  if (held) {
                      found.held[i] = std::make_shared<UniqueFd>(std::move(held));
                  }
              }
          });
    return found;
}

void RunDeleteList(const std::vector<std::string>& paths, const DeleteFunction& remove,
                   StopControl& stop, const EventSink& sink, const PauseHook& pause) {
    std::vector<std::uint64_t> sizes;
    for (const std::string& path : paths) {
        sizes.push_back(SizeOf(path));
    }
    RunDeleteList(paths, std::move(sizes), remove, stop, sink, pause);
}

void RunDeleteList(const std::vector<std::string>& paths, std::vector<std::uint64_t> sizes,
                   const DeleteFunction& remove, StopControl& stop, const EventSink& sink,
                   const PauseHook& pause) {
    sizes.resize(paths.size());
    std::uint64_t run_bytes = 0;
    for (const std::uint64_t size : sizes) {
        run_bytes += size;
    }
    std::uint64_t run_done = 0;
    for (std::size_t entry = 0; entry < paths.size(); ++entry) {
        if (stop.StopRequested()) {
            DeleteEvent stopped = Event(DeleteEvent::Kind::kStopped, entry);
            stopped.reason = stop.Reason();
            sink(stopped);
            break;
        }
        DeleteEvent started = Event(DeleteEvent::Kind::kStarted, entry);
        started.entries = paths.size();
        started.entry_bytes = sizes[entry];
        started.run_bytes = run_bytes;
        sink(started);

        bool erasing = false;
        const ProgressCallback progress = [&](std::uint64_t done, std::uint64_t total) {
            if (done >= total) {
                if (!erasing) {
                    erasing = true;
                    DeleteEvent phase = Event(DeleteEvent::Kind::kPhase, entry);
                    phase.phase = DeletePhase::kErasing;
                    sink(phase);
                }
                return;
            }
            DeleteEvent event = Event(DeleteEvent::Kind::kProgress, entry);
            event.entry_bytes = done;
            event.run_bytes = run_done + std::min(done, sizes[entry]);
            sink(event);
            if (done > 0 && pause) {
                pause("pass", entry);
            }
            if (stop.StopNowRequested()) {
                throw StoppedNow();
            }
        };
        EntryFacts facts;
        try {
            remove(std::filesystem::path(paths[entry]), progress, facts);
        } catch (const StoppedNow& error) {
            // The file stays as "~" with the bytes so far on the disk. The
            // journal of deletes under way keeps its record from here, so
            // that the pass can be finished from where it stopped.
            Finished(sink, entry, EntryOutcome::kStopped, &error, nullptr, std::move(facts));
            DeleteEvent stopped = Event(DeleteEvent::Kind::kStopped, entry + 1);
            stopped.reason = StopReason::kStoppedNow;
            sink(stopped);
            break;
        } catch (const FileError& error) {
            Finished(sink, entry, EntryOutcome::kFailed, &error, error.what(), std::move(facts));
            break;
        } catch (const std::exception& error) {
            Finished(sink, entry, EntryOutcome::kFailed, nullptr, error.what(), std::move(facts));
            break;
        } catch (...) {
            Finished(sink, entry, EntryOutcome::kFailed, nullptr,
                     "Unexpected failure of an unknown kind", std::move(facts));
            break;
        }
        run_done += sizes[entry];
        Finished(sink, entry, EntryOutcome::kDeleted, nullptr, nullptr, std::move(facts));
    }
    sink(Event(DeleteEvent::Kind::kEnded, paths.size()));
}

}  // namespace tarnex
