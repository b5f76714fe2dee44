// Finishing the deletes a kill or a power cut interrupted: `--resume` on the
// command line, and the sentences the window offers them with.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <string>

#include "app/delete_list.h"
#include "core/delete_journal.h"

namespace tarnex {

// Exit codes of --resume: every interrupted delete finished (or none was
// left); any not finished.
inline constexpr int kResumeAllDone = 0;
inline constexpr int kResumeNotAll = 1;

// What was left of an interrupted delete: its directory and throwaway name,
// escaped as every name is shown.
QString InterruptedFileText(const JournalRecord& record);

// "A delete in DIR was interrupted after X of Y. Finish it now?"
QString ResumeQuestion(const JournalRecord& record);

// What the window says of an interrupted delete's throwaway name that holds
// another file (JournalRecord::other_file): it is not offered to finish.
QString NotTheFileNote(const JournalRecord& record);

// The interrupted deletes whose file is in `directory` (the same directory,
// whatever path names it).
std::vector<JournalRecord> InterruptedIn(const DeleteJournal& journal,
                                         const std::string& directory);

// Where a failed finish left the file `name` (the throwaway name it had
// when the finish began), as the record knows it: under that name, never
// "its own name", and overwritten whole where `all_flushed` (the record
// says every byte was flushed) rather than partly.
FileState LeftoverState(FileState state, const std::string& name, bool all_flushed);

// Finishes the record `id` as a delete of the run does its file, for the
// run's own thread: a failure, or another run holding the record, is thrown
// as FileError, its state as LeftoverState tells it. The path it is given
// is the file's, for the run to show; `all_flushed` as the record says.
DeleteFunction FinishingFunction(const DeleteJournal& journal, const std::string& id,
                                 bool all_flushed = false);

// `findings` for a delete's confirmation, after one line for each file
// that bears a throwaway name: what an interrupted delete left behind.
QString WithLeftoverNote(const std::vector<std::string>& paths, const QString& findings);

// Puts back the system settings an ended run left changed (ext4's reserve,
// lowered by a free-space wipe killed with its guard), with a line for each:
// put back, or still changed and why. Every start that can follow such a run
// calls it: the window, --resume, the next wipe.
QStringList RestoreChangedSettingsLines(const DeleteJournal& journal);

// Finishes every interrupted delete of `journal`, one after the other, with
// one line on `out` for each: its directory and throwaway name, and how it
// ended (the failure's message and details_of's lines on the same line).
// SIGINT, SIGTERM and SIGHUP stop it after the delete under way, never
// during one. With `json`, each line on `out` is a JSON object instead:
// path, path_base64, size, done (the bytes the record had on the disk) and
// outcome {status: finished | not-finished, reason, message}.
int RunResumeCommand(const DeleteJournal& journal, const std::string& program,
                     const std::function<QString(const FileError&)>& details_of, std::FILE* out,
                     std::FILE* err, bool json = false);

}  // namespace tarnex
