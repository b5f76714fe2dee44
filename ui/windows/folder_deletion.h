// The window's folder delete: the tree is counted off the window thread, the
// user is asked once with its totals and findings, and the tree is destroyed
// under the progress window. The caller shows the window busy meanwhile.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/texts/folder_text.h"
#include "core/delete_journal.h"
#include "ui/widgets/message_dialog.h"

class QWidget;

namespace tarnex {

using AskFunction =
    std::function<int(const QString& text, MessageKind type, DialogButtons buttons)>;

// What the window's status strip keeps of a folder's or the Trash's run.
struct FolderRunOutcome {
    QString summary;  // empty: nothing ran
    QString details;
    // Every folder was deleted whole, and nothing of their data is said to remain.
    bool completed = false;
    // The file a killed worker left under a throwaway name, which the user
    // chose to finish at once from the journal's record: the caller runs it.
    std::optional<JournalRecord> finish;
};

// Refusals and a failed run are told through `ask_user` too. The delete
// runs in the worker process `worker_program` (WorkerProgram() when empty),
// so that the window's end does not cut it short mid-file. Returns true
// when anything of the folder changed; `completed`, when given, tells
// whether all of it went without a failure or a doubt.
bool DeleteFolderAfterConfirmation(QWidget* owner, const std::string& path,
                                   const AskFunction& ask_user,
                                   const TreeStorageCheck& check_storage,
                                   const std::string& worker_program = {},
                                   FolderRunOutcome* outcome = nullptr);

// Where the user's trash is: the home file system's, and the mount points
// whose own trash directories are looked for.
struct TrashLocations {
    std::string home_trash;
    std::vector<std::string> mount_points;
};

// "Empty the Trash securely": every trash directory of the user counted off
// the window thread, one confirmation of the totals, then everything in them
// destroyed through the worker as a folder is. Returns true when anything
// changed.
bool EmptyTrashAfterConfirmation(QWidget* owner, const TrashLocations& trash,
                                 const AskFunction& ask_user, const TreeStorageCheck& check_storage,
                                 const std::string& worker_program = {},
                                 FolderRunOutcome* outcome = nullptr);

}  // namespace tarnex
