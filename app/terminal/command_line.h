// What the program was asked on its command line, read before any window or
// display is needed, so that --help and --version work without a desktop.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/verification.h"

namespace tarnex {

struct CommandLine {
    enum class Action {
        kOpenWindow,     // open the main window, on `paths` when there are any
        kPrint,          // print `output` on standard output and end with `exit_code`
        kFail,           // print `output` on standard error and end with `exit_code`
        kCheckStorage,   // check `paths` without a window, print and end with its code
        kWipeFreeSpace,  // fill the free space of the file system holding `paths[0]`
        kDelete,         // delete `paths` without a window, as `yes` and `verbose` say
        kWorker,         // run the confirmed list a caller writes on standard input
        kResume,         // finish the interrupted deletes of the journal, without a window
        kCheckReport,    // say whether the report `paths[0]` is whole, and who signed it
        kCertificate,    // render the report `paths[0]` as a document
    };
    Action action = Action::kOpenWindow;
    // The files or directory to open, or to check, as the exact bytes they
    // were given.
    std::vector<std::string> paths;
    std::string output;
    int exit_code = 0;
    // Go ahead without asking.
    bool yes = false;
    // --delete prints a line for each file.
    bool verbose = false;
    // --delete prints nothing but errors and the question.
    bool quiet = false;
    // --delete changes nothing: it prints what it would delete and the findings.
    bool dry_run = false;
    // --check and --resume print JSON Lines instead of sentences.
    bool json = false;
    // --delete: folders with everything in them, and the user's Trash.
    bool recursive = false;
    bool trash = false;
    // --delete --trash: only what has been in the Trash longer than this many days.
    std::optional<unsigned> older_than_days;
    // --delete --trash run by the timer: its report and notification are its own.
    bool scheduled = false;
    // --delete -r or --trash: overwrite the journal's copies of the names right after.
    bool clean_journal = false;
    // --delete: how much is read back.
    VerifyMode verify = VerifyMode::kSample;
    // --delete and --wipe-free-space: where the JSON lines go, a file's
    // bytes, "-" for standard output, empty for no report.
    std::string report;
    // --sign: the key that signs the report file.
    std::string sign_key;
    // --check-report --signer: the allowed signers file.
    std::string signer;
    // --certificate -o: the document's file (.pdf, .html); empty: HTML on
    // standard output.
    std::string certificate;
};

// The exit code of a command line that cannot be understood.
inline constexpr int kUsageExitCode = 2;

// Reads `arguments` (the program's name first, then its arguments, each as
// the bytes the system passed). Touches neither the disk nor the display.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The line after a usage mistake: where to read how the program is used.
QString TryHelpText(const QString& program);

}  // namespace tarnex
