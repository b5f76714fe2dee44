// What a run of confirmed deletes reports while it goes, in one shape for the
// window, the command line and a report: the worker process sends these over
// its pipe, a run on a thread hands them over directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/delete_record.h"
#include "core/folder_delete.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/storage_facts.h"
#include "core/verification.h"

namespace tarnex {

enum class DeletePhase { kErasing, kVerifying };

enum class EntryOutcome {
    kDeleted,
    kFailed,
    // A stop at once left the file under the last throwaway name, partly
    // overwritten; never counted as deleted.
    kStopped,
};

enum class StopReason {
    kRequested,   // Stop, after the file under way
    kStoppedNow,  // Stop at once, during a pass
    kSignal,      // SIGTERM, SIGINT or SIGHUP to the worker
    kCallerGone,  // the window's or the command line's process went away
    kFailure,     // the first failure ends the run
};

// What one delete tells besides whether it succeeded, for the window's
// verdicts and a report's record.
struct EntryFacts {
    std::optional<Verification> verification;
    std::vector<FindingKind> findings;
    std::optional<StorageFacts> storage;  // looked up before the delete
    // Milliseconds since the epoch, UTC; 0 when not told.
    std::int64_t started_ms = 0;
    std::int64_t ended_ms = 0;
    // A folder's: what went and what is left. Its failure is the event's
    // own, so `failure` stays empty here.
    std::optional<FolderOutcome> folder;
    // A deleted file's own name holds a new file another program saved
    // under it during the delete; that file was left as it is.
    bool new_file_under_name = false;
};

struct DeleteEvent {
    enum class Kind {
        kStarted,
        kProgress,
        kPhase,
        kFinished,
        kStopped,
        kEnded,
        kItem,          // a folder's next file
        kItemVerified,  // a folder's file is destroyed, with its verdict
    };
    Kind kind = Kind::kEnded;

    // kStarted: entry K (from 0) of `entries`, the bytes of the entry and of
    // the whole run. kProgress: bytes overwritten and flushed, of the entry
    // and of the run.
    std::size_t entry = 0;
    std::size_t entries = 0;
    std::uint64_t entry_bytes = 0;
    std::uint64_t run_bytes = 0;

    DeletePhase phase = DeletePhase::kErasing;

    // kFinished. A failure carries the core's message and every fact of its
    // FileError: the error code, the call that failed, the step of the
    // procedure, the system's errno or the procedure's own finding, and
    // where the file stands.
    EntryOutcome outcome = EntryOutcome::kDeleted;
    int error_code = 0;
    std::string message;
    std::string operation;
    DeleteStep step = DeleteStep::kNone;
    int system_error = 0;
    FailureFact fact = FailureFact::kSystemError;
    unsigned file_type = 0;
    FileState state = FileState::kUnknown;
    unsigned mode_before = 0;
    unsigned mode_after = 0;
    std::optional<DeleteRefusal> refusal;  // with FailureFact::kCannotDelete
    // The entry name the delete left the file under; empty when no name
    // leads to it.
    std::string name_now;
    // A deleted file's verification and what the storage check found for
    // it just before; what else a report records of it goes here too.
    EntryFacts facts;

    // kStopped
    StopReason reason = StopReason::kRequested;

    // kItem: the folder's file K (from 1) of N, by the path it was counted
    // under. kItemVerified: item_path and facts.verification.
    std::size_t item = 0;
    std::size_t items = 0;
    std::string item_path;
};

// The facts of a failure into a finished event, and back.
void SetFailure(DeleteEvent& event, const FileError& error);
FileError FailureOf(const DeleteEvent& event);

// A finished event as a report records it, for the file at `path` of
// `size` bytes.
DeleteRecord RecordOf(const std::string& path, std::uint64_t size, const DeleteEvent& finished);

}  // namespace tarnex
