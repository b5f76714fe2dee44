// What the user reads about the journal pass, on the command line and in the
// window alike: what it will do and how long it is expected to take, how far
// it came and what was proven, one sentence a line.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <string>

#include "core/journal_pass.h"

namespace tarnex {

// What the pass is about to do to the journal of the file system `survey`
// describes, and for how long; or why it cannot reach it.
QString JournalConfirmationLine(const JournalSurvey& survey, std::chrono::nanoseconds estimate);

// What went through the journal and what reading it back showed.
QStringList JournalOutcomeLines(const JournalPassOutcome& outcome);

// "Journal: 12.0 MiB of 32.0 MiB written through it (80 MiB/s)".
QString JournalProgressText(std::uint64_t done, std::uint64_t total, double bytes_per_second);

// The next step after a folder or the Trash was deleted: the names may stay
// in the journal of the file system that holds `directory`.
QString JournalOfferText(const std::string& directory);
// The window's question of the same: clean the journal now?
QString CleanJournalQuestion(const std::string& directory);

// Whether the outcome leaves names the pass was to overwrite, or did not reach the journal.
bool JournalPassFellShort(const JournalPassOutcome& outcome);

}  // namespace tarnex
