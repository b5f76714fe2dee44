// The record of deletes and checks for other programs: one JSON object per
// line and per file (JSON Lines), names shown as the window shows them and
// also as their exact bytes.
#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/delete_record.h"
#include "core/free_space_fill.h"
#include "core/journal_pass.h"
#include "core/storage_check.h"

namespace tarnex {

// One line, ending in a newline, with the keys path, path_base64, size,
// device, filesystem, findings, steps, verification, version, started, ended
// and outcome.
std::string DeleteReportLine(const DeleteRecord& record);

// One line of path, path_base64, device, filesystem and findings.
std::string CheckReportLine(const std::string& path, const StorageFacts& storage,
                            const std::vector<Finding>& findings);

// The line of a path the check could not examine: path, path_base64 and
// error, the reason as the user reads it.
std::string CheckErrorLine(const std::string& path, const std::string& reason);

// How a free-space wipe ended, as its report line says it.
enum class FreeSpaceWipeStatus {
    kDone,      // filled and given back
    kStopped,   // stopped by the user; the fill files are gone
    kRefused,   // a network or memory file system: nothing written
    kDeclined,  // the user said no: nothing written
    kFailed,    // with the reason in `error`
};

// One line of path, path_base64, device, filesystem, findings, journal,
// free_before, bytes_overwritten, free_after, free_when_full,
// reserved_not_reached, seconds_full, journal_pass (null when no pass ran),
// version, started, ended and outcome (status, and error when there is one).
struct FreeSpaceReport {
    std::string directory;
    StorageFacts storage;
    FreeSpaceOutcome outcome;
    std::optional<JournalPassOutcome> journal_pass;
    FreeSpaceWipeStatus status = FreeSpaceWipeStatus::kFailed;
    std::string error;
    std::chrono::system_clock::time_point started;
    std::chrono::system_clock::time_point ended;
};
std::string FreeSpaceReportLine(const FreeSpaceReport& report);

// The journal pass as one JSON object: status ("overwritten": read back
// without a name left; "names_left"; "written": not read back; "stopped";
// "not_reached"), reach, method, size, size_read, bytes_written, measured,
// commits, read_back, bytes_read, names_sought, names_found and seconds.
std::string JournalPassJson(const JournalPassOutcome& outcome);

// One line of path, path_base64, journal_pass, version, started and ended.
std::string JournalPassReportLine(const std::string& directory, const JournalPassOutcome& outcome,
                                  std::chrono::system_clock::time_point started,
                                  std::chrono::system_clock::time_point ended);

// UTC, to the millisecond: "2026-12-23T10:14:00.123Z".
std::string IsoTime(std::chrono::system_clock::time_point time);

}  // namespace tarnex
