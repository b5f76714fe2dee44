// Finishing the deletes a kill or a power cut interrupted: `--resume` on the
// command line, and the sentences the window offers them with.
#pragma once

#include <QString>
#include <cstdio>
#include <functional>
#include <string>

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

// Finishes every interrupted delete of `journal`, one after the other, with
// one line on `out` for each: its directory and throwaway name, and how it
// ended (the failure's message and details_of's lines on the same line).
// SIGINT, SIGTERM and SIGHUP stop it after the delete under way, never
// during one.
int RunResumeCommand(const DeleteJournal& journal, const std::string& program,
                     const std::function<QString(const FileError&)>& details_of, std::FILE* out,
                     std::FILE* err);

}  // namespace tarnex
