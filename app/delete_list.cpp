#include "app/delete_list.h"

#include <sys/stat.h>

#include <exception>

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
}

FileError FailureOf(const DeleteEvent& event) {
    FileError error(event.error_code, event.message, event.operation, event.state);
    error.set_system_error(event.system_error);
    error.set_fact(event.fact, event.file_type);
    error.set_step(event.step);
    return error;
}

void RunDeleteList(const std::vector<std::string>& paths, const DeleteFunction& remove,
                   StopControl& stop, const EventSink& sink, const PauseHook& pause) {
    std::vector<std::uint64_t> sizes;
    std::uint64_t run_bytes = 0;
    for (const std::string& path : paths) {
        sizes.push_back(SizeOf(path));
        run_bytes += sizes.back();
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
        bool paused = false;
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
            if (done > 0 && !paused && pause) {
                paused = true;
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
