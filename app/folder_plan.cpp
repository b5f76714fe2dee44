#include "app/folder_plan.h"

#include <sys/stat.h>

#include <filesystem>

#include "core/path.h"
#include "core/secure_delete.h"

namespace tarnex {
namespace {

// A path given, counted as a folder; with files_too, a regular file there
// is taken alone, with the look the worker checks it against.
void PlanPath(const FolderPlanRequest& request, const std::string& path, FileServices& files,
              FolderDeletePlan& planned) {
    PlannedEntry entry{path, {}, {}, false, std::nullopt, false, false};
    entry.options.home = request.home;
    entry.plan = PlanFolderDelete(path, entry.options, files);
    FileStatus look;
    // A name with a slash after it names a folder, as the system reads it.
    if (request.files_too && entry.plan.refusal == FolderRefusal::kNotADirectory &&
        !path.ends_with('/') && ConfirmationLooks(files).Look(path, look) == 0 &&
        S_ISREG(look.mode)) {
        entry.single_file = true;
        entry.look = look;
        entry.plan = FolderPlan{};
        entry.plan.nodes.push_back(TreeNode{path, NodeKind::kFile, look.size, 0, 0, 0, 0, {}});
        entry.plan.files = 1;
        entry.plan.bytes = look.size;
    } else if (entry.plan.refused()) {
        planned.refusals.push_back(std::move(entry.plan));
        return;
    }
    planned.entries.push_back(std::move(entry));
}

// With an age: which items of a trash directory go, and those kept for want
// of a date. False when the directory cannot be read.
bool SelectTrash(const FolderPlanRequest& request, const std::string& trash, FileServices& files,
                 FolderDeletePlan& planned, std::vector<TrashPart>& parts) {
    const TrashSelection selection =
        SelectTrashOlderThan(trash, request.now, *request.older_than_days, files);
    if (selection.read_error) {
        planned.unreadable_trash.push_back({selection.read_path, *selection.read_error});
        return false;
    }
    planned.ages.older += selection.older;
    planned.ages.newer += selection.newer;
    planned.ages.undated += selection.undated;
    for (const TrashItem& item : selection.items) {
        if (item.age == TrashAge::kNoInfo || item.age == TrashAge::kBadDate) {
            planned.kept.push_back(
                {item.in_files ? JoinPath(JoinPath(trash, "files"), item.name)
                               : JoinPath(JoinPath(trash, "info"), item.name + ".trashinfo"),
                 item.age});
        }
    }
    parts = TrashParts(trash, request.home, selection);
    return true;
}

// A part the desktop has not made yet holds nothing to destroy.
bool IsMissingPart(const FolderPlan& plan, const std::string& part) {
    return plan.refusal == FolderRefusal::kUnreadable && plan.read_error &&
           plan.read_error->code() == error_code::kFileNotFound && !plan.paths.empty() &&
           plan.paths.front() == part;
}

// Every trash directory of the user, as the parts to empty.
void PlanTrash(const FolderPlanRequest& request, FileServices& files, FolderDeletePlan& planned) {
    planned.left_out_trashes = LeftOutSharedTrashes(request.uid, request.mount_points);
    for (const std::string& trash :
         TrashDirectories(request.home_trash, request.uid, request.mount_points)) {
        std::vector<TrashPart> parts;
        if (!request.older_than_days) {
            parts = TrashParts(trash, request.home);
        } else if (!SelectTrash(request, trash, files, planned, parts)) {
            continue;
        }
        for (const TrashPart& part : parts) {
            PlannedEntry entry{part.path,       PlanFolderDelete(part.path, part.options, files),
                               part.options,    false,
                               std::nullopt,    true,
                               part.holds_items};
            if (IsMissingPart(entry.plan, part.path)) {
                continue;
            }
            if (entry.plan.refused()) {
                planned.refusals.push_back(std::move(entry.plan));
            } else if (entry.plan.files + entry.plan.folders + entry.plan.others > 0) {
                planned.entries.push_back(std::move(entry));
            }
        }
    }
}

}  // namespace

void TrashContents::Add(const FolderPlan& plan, bool holds_items) {
    if (holds_items && !plan.nodes.empty()) {
        items += plan.nodes[0].children.size();
        bytes += plan.bytes;
    }
}

FileFindings CheckStorageOfFiles(const std::vector<std::string>& paths) {
    // A file that cannot be examined has no findings: the delete meets the
    // same problem and reports it.
    return StorageChecker().FindingsOfAll(paths);
}

TreeFindings CheckTreeStorage(const std::vector<const FolderPlan*>& plans,
                              const TreeStorageCheck& check) {
    std::vector<std::string> paths;
    for (const FolderPlan* plan : plans) {
        for (std::size_t node = 0; node < plan->nodes.size(); ++node) {
            if (plan->nodes[node].kind == NodeKind::kFile) {
                paths.push_back(plan->PathOf(node));
            }
        }
    }
    TreeFindings found;
    found.files = paths.size();
    const FileFindings findings = check(paths);
    for (std::size_t i = 0; i < paths.size() && i < findings.size(); ++i) {
        for (const Finding& finding : findings[i]) {
            if (finding.kind == FindingKind::kCannotDelete) {
                found.cannot_delete.emplace_back(paths[i], finding);
                continue;
            }
            TreeFindings::Kind& kind = found.kinds[finding.kind];
            if (kind.files++ == 0) {
                kind.first = finding;
            }
        }
    }
    return found;
}

std::vector<DeleteJob> FolderDeletePlan::Jobs() const {
    std::vector<DeleteJob> jobs;
    jobs.reserve(entries.size());
    for (const PlannedEntry& entry : entries) {
        if (entry.single_file) {
            jobs.push_back({entry.path, std::nullopt, entry.look, nullptr});
        } else {
            jobs.push_back(
                {entry.path, JobOfPlan(entry.plan, entry.options), std::nullopt, nullptr});
        }
    }
    return jobs;
}

FolderDeletePlan PlanFolderDeletes(const FolderPlanRequest& request, const TreeStorageCheck& check,
                                   FileServices& files) {
    FolderDeletePlan planned;
    for (const std::string& path : request.paths) {
        PlanPath(request, path, files, planned);
    }
    if (request.trash) {
        PlanTrash(request, files, planned);
    }
    std::vector<const FolderPlan*> plans;
    for (const PlannedEntry& entry : planned.entries) {
        plans.push_back(&entry.plan);
        planned.files += entry.plan.files;
        planned.folders += entry.plan.folders;
        planned.bytes += entry.plan.bytes;
        if (entry.trash) {
            planned.any_trash = true;
            // Counted as the desktop lists the Trash: what the user put
            // there, not the records kept of it.
            planned.trash.Add(entry.plan, entry.holds_items);
        }
    }
    if (!planned.refused() && !plans.empty()) {
        planned.findings = CheckTreeStorage(plans, check);
    }
    return planned;
}

OtherFolders OthersAround(const FolderDeletePlan& plan, std::size_t entry,
                          const std::vector<std::optional<DeleteEvent>>& finished) {
    OtherFolders others;
    for (std::size_t i = 0; i < plan.entries.size(); ++i) {
        const FolderPlan& counted = plan.entries[i].plan;
        if (i > entry) {
            others.files += counted.files;
            others.folders += counted.folders;
            continue;
        }
        if (i == entry || i >= finished.size() || !finished[i] ||
            finished[i]->outcome != EntryOutcome::kDeleted) {
            continue;
        }
        const std::optional<FolderOutcome>& done = finished[i]->facts.folder;
        // The entries before it, destroyed whole.
        others.files += counted.files;
        others.folders += counted.folders;
        others.files_destroyed += done ? done->files_destroyed : counted.files;
        others.folders_removed += done ? done->folders_removed : counted.folders;
    }
    return others;
}

}  // namespace tarnex
