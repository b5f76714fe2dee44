// The pass through the journals of the file systems a folder delete was on,
// where the names of what went may stay: the estimate before the question,
// the pass itself with --clean-journal, and the offer of it otherwise.
#pragma once

#include <vector>

#include "app/folder_plan.h"
#include "app/report_chain.h"
#include "app/terminal/folder_delete_command.h"

namespace tarnex {

// What the pass after the tree will do, and for how long, from a short
// trial through each journal.
void ShowTreeJournalPrompt(const std::vector<PlannedEntry>& entries, Console& console);

// Goes round the journal of each file system the entries were on, its line
// in `report` (may be null); false when a pass failed or fell short.
bool PassTreeJournals(const std::vector<PlannedEntry>& entries, Console& console,
                      ChainedReport* report);

// Where the names of what went may stay: the journal of the first entry's
// file system that keeps them, said once.
void OfferTreeJournalPass(const std::vector<PlannedEntry>& entries, Console& console);

}  // namespace tarnex
