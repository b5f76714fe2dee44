// The plan of a folder delete or of emptying the Trash, made once for the
// terminal and the window alike: every folder counted, the Trash's parts
// (only the old items where an age is asked), the refusals known before
// anything changes, the storage check over every file, and the totals the
// confirmation shows. Facts and counts only; each front end says them in
// its own way and asks. Nothing on the disk changes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/delete_events.h"
#include "app/delete_list.h"
#include "core/file_services.h"
#include "core/folder_walk.h"
#include "core/storage_check.h"
#include "core/trash.h"

namespace tarnex {

// What the plan is asked to take.
struct FolderPlanRequest {
    std::vector<std::string> paths;  // the exact bytes given
    // A regular file among the paths is taken alone, as rm -r takes files too;
    // otherwise it is refused as not a folder.
    bool files_too = false;
    bool trash = false;  // every trash directory of `uid` as well
    // With trash: only what has been in the Trash longer than this many days at `now`.
    std::optional<unsigned> older_than_days;
    std::time_t now = 0;
    std::string home;        // never deleted, nor what holds it
    std::string home_trash;  // the trash of the home file system
    std::vector<std::string> mount_points;
    uid_t uid = 0;
};

// One thing the delete takes: a counted folder, a part of a trash directory
// whose own folder stays, or a single file.
struct PlannedEntry {
    std::string path;
    FolderPlan plan;
    PlanOptions options;  // what the worker counts the folder again with
    bool single_file = false;
    // A single file's look before the confirmation: the worker deletes only it.
    std::optional<FileStatus> look;
    bool trash = false;
    bool holds_items = false;  // a trash directory's files/
};

// Where the items of the Trash stood when only the old ones were taken.
struct TrashAges {
    std::size_t older = 0;
    std::size_t newer = 0;
    std::size_t undated = 0;
};

// An item of the Trash kept for want of a date: its entry in files/, or
// its .trashinfo where it has no entry.
struct KeptTrashItem {
    std::string path;
    TrashAge age = TrashAge::kNoInfo;  // kNoInfo or kBadDate
};

// A trash directory whose items could not be dated: none of it is taken.
struct UnreadableTrash {
    std::string path;
    FileError error;
};

// What the Trash holds as the desktop lists it: the entries of its files/
// folders (links and all), and their size.
struct TrashContents {
    std::size_t items = 0;
    std::uint64_t bytes = 0;
    // Adds a counted part of a trash directory; only a files/ one holds items.
    void Add(const FolderPlan& plan, bool holds_items);
};

// The storage check's findings for each of the files, in their order.
using TreeStorageCheck = std::function<FileFindings(const std::vector<std::string>& paths)>;
// The check's own, one run for all the files.
FileFindings CheckStorageOfFiles(const std::vector<std::string>& paths);

// The storage findings over every file of the plans: each kind once with
// how many files it concerns, and apart the files the delete would be
// refused for, which refuse the whole delete.
struct TreeFindings {
    struct Kind {
        Finding first;
        std::size_t files = 0;
    };
    std::map<FindingKind, Kind> kinds;  // most serious first
    std::vector<std::pair<std::string, Finding>> cannot_delete;
    std::size_t files = 0;
};
TreeFindings CheckTreeStorage(const std::vector<const FolderPlan*>& plans,
                              const TreeStorageCheck& check);

struct FolderDeletePlan {
    std::vector<PlannedEntry> entries;  // in the order they run
    // Refused before anything changes: the plans refused, in the order met,
    // and the trash directories that could not be read.
    std::vector<FolderPlan> refusals;
    std::vector<UnreadableTrash> unreadable_trash;
    // Shared trash directories left as they are (LeftOutSharedTrashes).
    std::vector<std::string> left_out_trashes;
    std::vector<KeptTrashItem> kept;  // with an age only
    TrashAges ages;
    bool any_trash = false;  // some entry is a part of a trash directory
    TrashContents trash;
    // Over every file of the entries; checked only when nothing was refused
    // and there is something to delete.
    TreeFindings findings;
    std::size_t files = 0;
    std::size_t folders = 0;
    std::uint64_t bytes = 0;

    // Refused by a count or a trash directory (the storage check's refusal
    // is in `findings`).
    bool refused() const { return !refusals.empty() || !unreadable_trash.empty(); }
    // The jobs the worker runs, one for each entry.
    std::vector<DeleteJob> Jobs() const;
};

// Counts and checks everything the request names. A refusal is given in the
// plan, never thrown; a trash directory's part that does not exist, or
// holds nothing, is left out.
FolderDeletePlan PlanFolderDeletes(const FolderPlanRequest& request, const TreeStorageCheck& check,
                                   FileServices& files);

// The rest of a run of several entries (the parts of the Trash) around the
// one a failure or a stop ended in: what all of them were counted to hold,
// and what those before it destroyed. The others' files not destroyed are left.
struct OtherFolders {
    std::size_t files = 0;
    std::size_t folders = 0;
    std::size_t files_destroyed = 0;
    std::size_t folders_removed = 0;
};
// The others around entry `entry`, from how each entry's run ended.
OtherFolders OthersAround(const FolderDeletePlan& plan, std::size_t entry,
                          const std::vector<std::optional<DeleteEvent>>& finished);

}  // namespace tarnex
