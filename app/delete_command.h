// `--delete`: the confirmed list through the worker, without a display. On a
// terminal it asks once; elsewhere only --yes lets it go on.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/delete_texts.h"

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

// The storage check's findings for the files, as the confirmation shows
// them; empty when there are none.
// The place in a command's paths of a file the delete cannot succeed on
// (the check's cannot-delete), and why, in one sentence.
struct KnownRefusal {
    std::size_t path = 0;
    QString why;
};

// The findings of the files, and into `refused` those known to fail.
using FindingsTextFunction = std::function<QString(const std::vector<std::string>& paths,
                                                   std::vector<KnownRefusal>* refused)>;

// The lines below a failure's message: why, during which step, and where
// the file stands.
using DetailsFunction = std::function<QString(const FileError& failure)>;

// A report's line, newline included, for a file's record.
using ReportLineFunction = std::function<std::string(const DeleteRecord& record)>;

// Asks on `in` and `err` when `on_terminal`; messages go to `err`, naming
// the program as `program`; a dry run's paths go to `out`.
int RunDeleteCommand(const DeleteCommand& command, const std::string& program,
                     const FindingsTextFunction& findings_text, const DetailsFunction& details_of,
                     const ReportLineFunction& report_line, bool on_terminal, std::FILE* in,
                     std::FILE* out, std::FILE* err);

// Both standard input and standard error are terminals.
bool OnTerminal();

}  // namespace tarnex
