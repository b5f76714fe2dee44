// What the user reads about a free-space wipe, on the command line and in
// the window alike: the confirmation and the outcome, one sentence a line.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "core/free_space_fill.h"

namespace tarnex {

// How fast the fill is expected to go, and how that was found.
struct FillRateEstimate {
    double bytes_per_second = 0;
    QString how;
};

// Measures the rate with a short trial fill of the file system that holds
// `directory` (given back at once), or assumes one for the device class
// where no trial can be made. Writes for a moment; call off a window's thread.
FillRateEstimate EstimateFillRate(const std::string& directory, const FreeSpaceSurvey& survey);

// The question, with what others may see meanwhile and for how long, and
// what the fill cannot reach. With `journal_pass` the journal is not among
// that: the pass after the fill says what it does to it.
QStringList FreeSpaceConfirmationLines(const std::string& directory, const FreeSpaceSurvey& survey,
                                       const FillRateEstimate& rate, bool journal_pass = false);

// What was overwritten, how long the file system was full, what was not reached.
QStringList FreeSpaceOutcomeLines(const std::string& directory, const FreeSpaceOutcome& outcome,
                                  bool journal_pass = false);

// "Overwritten 12.0 MiB of 54.7 MiB free (230 MiB/s)".
QString FreeSpaceProgressText(std::uint64_t done, std::uint64_t total, double bytes_per_second);

// Why the fill refuses the file system `survey` describes, as a sentence of
// its own; empty when it does not refuse it.
QString FreeSpaceRefusalText(const FreeSpaceSurvey& survey);

// Why the fill failed: the message, what the system said, and the call.
QString FreeSpaceFailureText(const FileError& error);

// "12.0 MiB", "1.25 GiB".
QString FreeSpaceSize(std::uint64_t bytes);

}  // namespace tarnex
