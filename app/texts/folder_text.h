// What the user reads about a folder delete, on the terminal and in the
// window alike: the confirmation's totals, a refusal's reason, the storage
// findings over the tree and what a failed run left. Names are escaped so
// that none can forge a line or pass for another name. UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/folder_plan.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/storage_check.h"

namespace tarnex {

std::string ShownPath(const std::string& path);

// A path as every terminal line names it: shown as ShownPath does, between
// single quotes.
std::string Quoted(const std::string& path);
std::string FileCount(std::size_t n);    // "1 file", "3 files"
std::string FolderCount(std::size_t n);  // "1 folder", "3 folders"
// "N files in M folders, S", S as the progress window shows sizes.
std::string FolderTotals(std::size_t files, std::size_t folders, std::uint64_t bytes);
std::string ItemCount(std::size_t n);  // "1 item", "3 items"
// "N items, S".
std::string TrashTotals(const TrashContents& contents);
// Why a shared trash directory (LeftOutSharedTrashes) is left as it is.
std::string LeftOutTrashLine(const std::string& path);
// Why a trash directory's items could not be dated, so none of it goes.
std::string UnreadableTrashLine(const UnreadableTrash& trash);
// "Delete.. DIR" and, for a folder, "and everything in it: " and its totals.
std::string FolderConfirmation(const std::string& path, const FolderPlan& plan);
// Why the plan was refused, with the mount points it lists.
std::string FolderRefusal(const FolderPlan& plan);
// The failed entry and why, where it is now, what was destroyed and what is
// left, counted over the whole run confirmed.
std::string FolderFailure(const FolderOutcome& outcome, const FolderPlan& plan,
                          const OtherFolders& others = {});

// What a run stopped by the user destroyed and what it left.
std::string FolderStopped(const FolderOutcome& outcome, const FolderPlan& plan,
                          const OtherFolders& others = {});

// One line per kind: "SENTENCE (k of N files)".
std::vector<std::string> TreeFindingLines(const TreeFindings& findings);
// Why the delete is refused, the first few files listed; empty when it is not.
std::string TreeRefusal(const TreeFindings& findings);

}  // namespace tarnex
