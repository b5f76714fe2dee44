// What the window tells the user after a delete: what the verification
// proved, and, where it proved less, what may be left and where.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "core/storage_check.h"
#include "core/verification.h"

namespace tarnex {

// One deleted file's verdict, beside what the storage check foresaw for it.
struct FileVerdict {
    std::string path;  // the exact bytes
    Verification verification;
    std::vector<FindingKind> findings;
};

// The status panel's line after a delete in which every file was deleted:
// "Deleted and verified on the device: report.pdf", or for several files how
// many of them each verdict covers.
QString VerdictStatusText(const std::vector<FileVerdict>& files);

// What the status strip's summary counts of a run of files.
struct RunCounts {
    std::size_t deleted = 0;
    std::size_t failed = 0;
    std::size_t left = 0;      // not started, or stopped before its end
    bool stopped = false;      // the user stopped it
    bool interrupted = false;  // the deleting process ended before the run
};

// The strip's summary, short enough to fit: "5 deleted · 4 verified · 1
// moved", with "Stopped" or "Interrupted" first where the run was cut short.
QString RunSummaryText(const RunCounts& counts, const std::vector<FileVerdict>& verdicts);

// The whole outcome of the files deleted: the totals, then one line a file
// with its verdict and, where it proved less, why.
QString VerdictOutcomeText(const std::vector<FileVerdict>& files);

// "3 of 120 files selected", for the strip while it shows no outcome; empty
// when the directory lists no file.
QString SelectionText(std::size_t selected, std::size_t listed);

// Whether the window opens the warning box: a verdict says old contents may
// remain, or a file went unverified without the storage check having told
// the user before the delete of the storage that keeps it from being checked
// (a copy-on-write, union, network or memory file system).
bool VerdictNeedsWarning(const std::vector<FileVerdict>& files);

// The warning box's text when any verdict is moved, not overwritten or
// unverifiable; empty when every file was verified or read back.
QString VerdictWarningText(const std::vector<FileVerdict>& files);

// The warning the window shows after a delete, and the next step it offers.
struct VerdictWarning {
    QString text;  // empty: no warning
    // Where the old contents may be left in free blocks (a verdict of moved,
    // or a copy-on-write file system the overwrite was not proven on): the
    // directory of that file, whose file system's free space the warning
    // asks to clean. Empty: the warning only informs.
    std::string wipe_directory;
};
VerdictWarning WarningAfterDelete(const std::vector<FileVerdict>& files);

// A file deleted with a read over no bytes, which proves nothing: it was
// empty by its turn (another of its names went first), and is only deleted.
QString EmptiedByItsTurnText(const std::string& path);

}  // namespace tarnex
