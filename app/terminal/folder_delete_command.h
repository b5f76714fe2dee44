// Deleting folders and the Trash from the command line: everything is
// counted and checked first, the user confirms the totals once, then each
// folder goes with everything in it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/command_line.h"
#include "core/verification.h"

namespace tarnex {

struct FolderDeleteRequest {
    std::vector<std::string> paths;  // the exact bytes given
    bool recursive = false;
    bool trash = false;
    // Then overwrite the journals of the file systems the tree was on.
    bool clean_journal = false;
    bool yes = false;
    bool verbose = false;
    // Nothing but errors and the question: no progress line, no summary.
    bool quiet = false;
    // Changes nothing: every path that would go, one a line on `out`, and
    // the confirmation's totals and findings.
    bool dry_run = false;
    VerifyMode verify = VerifyMode::kSample;
    std::string report;    // a file, "-" for standard output, or none
    std::string sign_key;  // signs the report once it is closed; empty: unsigned
    // With trash: only what has been in the Trash longer than this many days.
    std::optional<unsigned> older_than_days;
    // A run of the timer: a report file of its own in Console's
    // reports_directory, and a notification when it destroyed something.
    bool scheduled = false;
};

// Whether a --delete is one this module runs: with -r, --recursive or
// --trash, or of a directory without them, which is refused as rm refuses it.
bool IsFolderDeleteCommandLine(const CommandLine& command_line);
// The same for the arguments (the program's name first), read by the one parser.
bool IsFolderDeleteCommandLine(const std::vector<std::string>& arguments);

FolderDeleteRequest FolderDeleteRequestOf(const CommandLine& command_line);
// Reads the arguments of such a command line; `error` is set for a usage error.
FolderDeleteRequest ParseFolderDeleteCommandLine(const std::vector<std::string>& arguments,
                                                 std::string& error);

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // A person can answer: standard input and standard error are terminals.
    bool interactive = false;
    std::string home;        // never deleted, nor what holds it
    std::string home_trash;  // the trash of the home file system
    std::vector<std::string> mount_points;
    // Asked between files; true stops the run after the file under way.
    std::function<bool()> stop_requested;
    // The worker that runs the deletes; WorkerProgram() when empty.
    std::string worker_program;
    // Where a scheduled run writes its report, one file a run, and removes
    // those older than 90 days.
    std::string reports_directory;
    // Tells the desktop what a scheduled run destroyed; nothing when empty.
    std::function<void(const std::string& text)> notify;
};

// Exit codes: 0 when everything was deleted, 1 when something failed or the
// user said no, 2 for a usage error or a refusal (nothing changed).
int RunFolderDelete(const FolderDeleteRequest& request, Console& console);

// The file managers' way in: "--delete-folder DIR" opens the window with DIR
// chosen for deletion (asked about at once, not opened for browsing). Takes
// the option and its folder, made absolute, out of `arguments`; false when
// they hold no such option.
bool TakeFolderChosenForDeletion(std::vector<std::string>& arguments, std::string& folder);

// The whole command line, on this process's terminal and environment.
int RunFolderDeleteCommandLine(const CommandLine& command_line);

}  // namespace tarnex
