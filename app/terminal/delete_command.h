// `--delete`: the confirmed list through the worker, without a display. On a
// terminal it asks once; elsewhere only --yes lets it go on.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/verification.h"

namespace tarnex {

struct DeleteCommand {
    std::vector<std::string> paths;
    bool yes = false;
    bool verbose = false;
    // Nothing but errors and the question: no progress line, no summary.
    bool quiet = false;
    // Changes nothing: the files that would go, one a line on the output,
    // and the findings; exit 2 when one would be refused.
    bool dry_run = false;
    VerifyMode verify = VerifyMode::kSample;
    // Where a line per file goes: a file, "-" for standard output, or none.
    std::string report;
    // The key that signs the report once it is closed; empty: unsigned.
    std::string sign_key;
};

// Exit codes: every file deleted and none found moved or not overwritten;
// any not deleted (failed, stopped or declined), or a verdict that says old
// contents may remain; a usage error, which includes asking without a
// terminal.
inline constexpr int kDeleteAllDone = 0;
inline constexpr int kDeleteNotAll = 1;
inline constexpr int kDeleteUsage = 2;

// Asks on `in` and `err` when `on_terminal`; messages go to `err`, naming
// the program as `program`; a dry run's paths go to `out`.
int RunDeleteCommand(const DeleteCommand& command, const std::string& program, bool on_terminal,
                     std::FILE* in, std::FILE* out, std::FILE* err);

// Both standard input and standard error are terminals.
bool OnTerminal();

}  // namespace tarnex
