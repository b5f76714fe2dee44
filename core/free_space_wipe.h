// The free-space wipe as a whole: the fill of the free blocks and the pass
// round the file system's journal, side by side. The fill waits on the
// device, the pass mostly on the file system's own work per record, so
// together they take little more than the fill alone. What the journal
// holds at the end is the same as with the pass after the fill: the ring
// has gone round since the wipe began, so nothing written to it before is
// left, and what the fill wrote to it since describes blocks as they stand.
// Facts only, for the caller to put in words.
#pragma once

#include <filesystem>
#include <optional>

#include "core/free_space_fill.h"
#include "core/journal_pass.h"
#include "core/secure_delete.h"

namespace tarnex {

struct FreeSpaceWipeOutcome {
    FreeSpaceOutcome fill;
    // None where the fill was refused or stopped, which ends the pass too.
    std::optional<JournalPassOutcome> journal_pass;
    // What ended the pass, when it failed on its own; the fill ran to its end.
    std::optional<FileError> journal_error;
};

// Fills the free space and passes the journal of the file system that holds
// `directory` at once. The fill takes `services`, `generator`,
// `journal_directory` and its options as FillFreeSpace does, the pass its
// options as PassJournal does; the fill's stop flag ends both, and the pass's
// progress is told only once the fill's has ended. Throws what the fill
// throws, the pass stopped and its files gone first.
FreeSpaceWipeOutcome WipeFreeSpace(const std::filesystem::path& directory, FileServices& services,
                                   FillGenerator& generator,
                                   const std::filesystem::path& journal_directory,
                                   const FreeSpaceFillOptions& fill_options,
                                   const JournalPassOptions& journal_options);

}  // namespace tarnex
