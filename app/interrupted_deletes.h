// Finding and finishing the deletes a kill or a power cut interrupted, as
// the journal records them: for --resume and for the window alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/delete_list.h"
#include "app/run_services.h"
#include "core/delete_journal.h"

namespace tarnex {

// The interrupted deletes of the run's journal whose file is in `directory`
// (the same directory, whatever path names it).
std::vector<JournalRecord> InterruptedIn(RunServices& services, const std::string& directory);

// The file a run cut short (killed, or stopped mid-file) left in `directory`:
// of several records there, the one of the file's `size`. None when the
// journal has no record of it, or only of another file under its name.
std::optional<JournalRecord> LeftByCutRun(RunServices& services, const std::string& directory,
                                          std::uint64_t size);

// Where a failed finish left the file `name` (the throwaway name it had
// when the finish began), as the record knows it: under that name, never
// "its own name", and overwritten whole where `all_flushed` (the record
// says every byte was flushed) rather than partly.
FileState LeftoverState(FileState state, const std::string& name, bool all_flushed);

// Finishes the record `id` of the run's journal as a delete of the run does its file, for the
// run's own thread: a failure, or another run holding the record, is thrown
// as FileError, its state as LeftoverState tells it. The path it is given
// is the file's, for the run to show; `all_flushed` as the record says.
DeleteFunction FinishingFunction(RunServices& services, const std::string& id,
                                 bool all_flushed = false);

}  // namespace tarnex
