// What the user reads about a folder delete, on the terminal and in the
// window alike: the confirmation's totals, a refusal's reason, the storage
// findings over the tree and what a failed run left. Names are escaped so
// that none can forge a line or pass for another name. UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/storage_check.h"

namespace tarnex {

std::string ShownPath(const std::string& path);
std::string FileCount(std::size_t n);    // "1 file", "3 files"
std::string FolderCount(std::size_t n);  // "1 folder", "3 folders"
// "N files in M folders, S", S as the progress window shows sizes.
std::string FolderTotals(std::size_t files, std::size_t folders, std::uint64_t bytes);
// What the Trash holds as the desktop lists it: the entries of its files/
// folders (links and all), and their size.
struct TrashContents {
    std::size_t items = 0;
    std::uint64_t bytes = 0;
    // Adds a counted part of a trash directory; only a files/ one holds items.
    void Add(const FolderPlan& plan, bool holds_items);
};
std::string ItemCount(std::size_t n);  // "1 item", "3 items"
// "N items, S".
std::string TrashTotals(const TrashContents& contents);
// Why a shared trash directory (LeftOutSharedTrashes) is left as it is.
std::string LeftOutTrashLine(const std::string& path);
// "Delete.. DIR" and, for a folder, "and everything in it: " and its totals.
std::string FolderConfirmation(const std::string& path, const FolderPlan& plan);
// Why the plan was refused, with the mount points it lists.
std::string FolderRefusal(const FolderPlan& plan);
// The rest of a run of several folders (the parts of the Trash) around the
// one a failure or a stop ended in: what all of them were counted to hold,
// and what those before it destroyed. The others' files not destroyed are left.
struct OtherFolders {
    std::size_t files = 0;
    std::size_t folders = 0;
    std::size_t files_destroyed = 0;
    std::size_t folders_removed = 0;
};
// The failed entry and why, where it is now, what was destroyed and what is
// left, counted over the whole run confirmed.
std::string FolderFailure(const FolderOutcome& outcome, const FolderPlan& plan,
                          const OtherFolders& others = {});

// What a run stopped by the user destroyed and what it left.
std::string FolderStopped(const FolderOutcome& outcome, const FolderPlan& plan,
                          const OtherFolders& others = {});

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
// One line per kind: "SENTENCE (k of N files)".
std::vector<std::string> TreeFindingLines(const TreeFindings& findings);
// Why the delete is refused, the first few files listed; empty when it is not.
std::string TreeRefusal(const TreeFindings& findings);

}  // namespace tarnex
