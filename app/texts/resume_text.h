// The sentences that offer to finish the deletes a kill or a power cut
// interrupted, in the window and on the terminal.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/delete_journal.h"
#include "core/path_list.h"

namespace tarnex {

// What was left of an interrupted delete: its directory and throwaway name,
// escaped as every name is shown.
QString InterruptedFileText(const JournalRecord& record);

// "A delete in DIR was interrupted after X of Y. Finish it now?"
QString ResumeQuestion(const JournalRecord& record);

// What the window says of an interrupted delete's throwaway name that holds
// another file (JournalRecord::other_file): it is not offered to finish.
QString NotTheFileNote(const JournalRecord& record);

// `findings` for a delete's confirmation, after one line for each file
// that bears a throwaway name: what an interrupted delete left behind.
QString WithLeftoverNote(const PathList& paths, const QString& findings);
QString WithLeftoverNote(const std::vector<std::string>& paths, const QString& findings);

// A run cut short mid-file (`killed`: its deleting process ended, else
// stopped at once) whose file the journal holds as `left`: how the run ended
// for `path`, then where the file is now and how much of it is overwritten
// on the disk, as the record says.
QStringList CutShortLines(const std::string& path, const JournalRecord& left, bool killed);
// `text`, then the offer to finish the file at once.
QString FinishNowQuestion(const QString& text);

// Puts back the system settings an ended run left changed (ext4's reserve,
// lowered by a free-space wipe killed with its guard), with a line for each:
// put back, or still changed and why. Every start that can follow such a run
// calls it: the window, --resume, the next wipe.
QStringList RestoreChangedSettingsLines(const DeleteJournal& journal);

}  // namespace tarnex
