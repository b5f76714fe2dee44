#include "ui/windows/folder_deletion.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include "app/delete_list.h"
#include "app/delete_run.h"
#include "app/delete_tally.h"
#include "app/interrupted_deletes.h"
#include "app/run_services.h"
#include "app/texts/folder_text.h"
#include "app/texts/resume_text.h"
#include "app/texts/verdict_text.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/path.h"
#include "core/trash.h"
#include "ui/text.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

class FolderDeletion {
    Q_DECLARE_TR_FUNCTIONS(FolderDeletion)
};

// One folder of a delete as it was counted: a folder, or a part of a trash
// directory whose own folder stays.
struct CountedFolder {
    std::string path;
    PlanOptions options;
    FolderPlan plan;
    bool holds_items = false;  // a trash directory's files/
};

QString WithFindings(std::string text, const TreeFindings& findings) {
    const std::vector<std::string> lines = TreeFindingLines(findings);
    if (!lines.empty()) {
        text += "\n";
        for (const std::string& line : lines) {
            text += "\n" + line;
        }
    }
    return QString::fromStdString(text);
}

// What a worker killed in a folder's file left: the file under way, where it
// is now as the journal records it, what of the run is left, how to finish
// it; and the offer to finish that file at once.
void KilledMidFolder(const QString& folder, const DeleteTally& tally, const OtherFolders& others,
                     const FolderPlan& plan, FolderRunOutcome& told, const AskFunction& ask_user) {
    QStringList lines;
    const QString file = DisplayText(tally.item_path);
    lines << (tally.item > 0 ? FolderDeletion::tr("The deleting process ended during the delete "
                                                  "of %1, at file %2 of %3: %4.")
                                   .arg(folder)
                                   .arg(tally.item)
                                   .arg(tally.items)
                                   .arg(file)
                             : FolderDeletion::tr("The deleting process ended during the delete "
                                                  "of %1.")
                                   .arg(folder));
    std::optional<JournalRecord> left;
    if (tally.item > 0) {
        for (JournalRecord& record :
             InterruptedIn(UserRunServices(), SplitPath(tally.item_path).directory)) {
            if (!record.other_file && (!left || record.size == tally.entry_bytes)) {
                left = std::move(record);
            }
        }
    }
    const QLocale locale;
    if (left) {
        lines << FolderDeletion::tr(
                     "It is left in its directory as \"%1\": at least %2 of %3 are overwritten "
                     "on the disk.")
                     .arg(DisplayText(left->name), locale.formattedDataSize(qint64(left->flushed)),
                          locale.formattedDataSize(qint64(left->size)));
    }
    // Files go one after the other: those before the one under way went.
    const std::size_t before = tally.item > 0 ? tally.item - 1 : 0;
    const std::size_t files = plan.files + others.files;
    lines << FolderDeletion::tr("Destroyed: %1 of %2. Left: %3, and the folders that hold them.")
                 .arg(others.files_destroyed + before)
                 .arg(QString::fromStdString(FileCount(files)),
                      QString::fromStdString(FileCount(files - others.files_destroyed - before)));
    lines << (plan.keep_top
                  ? FolderDeletion::tr("Empty the Trash again to destroy what is left.")
                  : FolderDeletion::tr("Delete %1 again to destroy what is left.").arg(folder));
    const QString text = lines.join(QLatin1Char('\n'));
    told.details += (told.details.isEmpty() ? QString() : QStringLiteral("\n")) + text;
    if (!left) {
        ask_user(text, MessageKind::kError, kOkButton);
        return;
    }
    if (ask_user(text + QLatin1Char('\n') +
                     FolderDeletion::tr("Finish the file left as \"%1\" now?")
                         .arg(DisplayText(left->name)),
                 MessageKind::kWarning, kYesButton | kNoButton) == kAnswerYes) {
        told.finish = std::move(left);
    }
}

// Runs the counted folders in the worker under the progress window and tells
// how it ended. Returns true when anything of them changed.
bool RunCountedFolders(QWidget* owner, const std::vector<CountedFolder>& folders,
                       const AskFunction& ask_user, const std::string& worker_program,
                       FolderRunOutcome* run_outcome) {
    FolderRunOutcome kept;
    FolderRunOutcome& told = run_outcome ? *run_outcome : kept;
    RunCounts counts;
    // Says what came of the run, in its box and on the strip alike.
    const auto tell = [&](const QString& text, MessageKind kind) {
        told.details += (told.details.isEmpty() ? QString() : QStringLiteral("\n")) + text;
        ask_user(text, kind, kOkButton);
    };
    const auto summed_up = qScopeGuard([&] { told.summary = RunSummaryText(counts, {}); });
    std::vector<DeleteJob> jobs;
    std::vector<QString> texts;
    for (const CountedFolder& folder : folders) {
        jobs.push_back(
            {folder.path, JobOfPlan(folder.plan, folder.options), std::nullopt, nullptr});
        texts.push_back(DisplayText(folder.path));
    }
    WorkerOptions worker;
    worker.program = worker_program;
    const DeleteTally tally = FollowDeleteRun(
        jobs.size(),
        [&](EventSink sink) { return DeleteRun::InWorker(jobs, std::move(sink), worker); },
        [&](DeleteRun& run) -> std::unique_ptr<DeleteProgressView> {
            auto window = std::make_unique<ProgressWindow>(
                texts, &run,
                [&](const QString& text, MessageKind kind, DialogButtons buttons) {
                    return static_cast<Answer>(ask_user(text, kind, buttons));
                },
                owner);
            window->SetFolder(true);
            return window;
        });
    bool changed = false;
    std::size_t data_may_remain = 0;
    std::size_t files = 0, subfolders = 0;
    std::uint64_t bytes = 0;
    // The parts before the one under way, destroyed whole, and those after it
    // not reached: the tally of a failure or a stop is over the whole run.
    OtherFolders before;
    const auto others_of = [&](std::size_t i) {
        OtherFolders others = before;
        for (std::size_t j = i + 1; j < folders.size(); ++j) {
            others.files += folders[j].plan.files;
            others.folders += folders[j].plan.folders;
        }
        return others;
    };
    // The files of the folders the run never reached are left as they were.
    const auto left_after = [&](std::size_t i) {
        for (std::size_t j = i + 1; j < folders.size(); ++j) {
            counts.left += folders[j].plan.files;
        }
    };
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::optional<DeleteEvent>& end = tally.finished[i];
        if (!end) {
            // Stopped before it, or the run ended before it began.
            counts.left += folders[i].plan.files;
            left_after(i);
            counts.stopped = true;
            break;
        }
        if (!end->facts.folder) {
            // The worker ended without its last word.
            counts.interrupted = true;
            left_after(i);
            KilledMidFolder(texts[i], tally, others_of(i), folders[i].plan, told, ask_user);
            return true;
        }
        if (end->operation == "recount") {
            counts.left += folders[i].plan.files;
            left_after(i);
            tell(FolderDeletion::tr("%1 changed after it was counted; nothing of it was deleted.")
                     .arg(texts[i]),
                 MessageKind::kError);
            return changed;
        }
        FolderOutcome outcome = *end->facts.folder;
        changed = changed ||
                  outcome.files_destroyed + outcome.folders_removed + outcome.others_removed > 0;
        data_may_remain += outcome.files_data_may_remain;
        counts.deleted += outcome.files_destroyed;
        files += outcome.files_destroyed;
        subfolders += outcome.folders_removed;
        bytes += outcome.bytes_destroyed;
        if (outcome.stopped) {
            counts.stopped = true;
            counts.left += outcome.files_left;
            left_after(i);
            tell(QString::fromStdString(FolderStopped(outcome, folders[i].plan, others_of(i))),
                 MessageKind::kInformation);
            return changed;
        }
        if (end->outcome != EntryOutcome::kDeleted) {
            outcome.failure = FailureOf(*end);
            counts.failed += 1;
            counts.left += outcome.files_left > 0 ? outcome.files_left - 1 : 0;
            left_after(i);
            tell(QString::fromStdString(FolderFailure(outcome, folders[i].plan, others_of(i))),
                 MessageKind::kError);
            return changed;
        }
        before.files += folders[i].plan.files;
        before.folders += folders[i].plan.folders;
        before.files_destroyed += outcome.files_destroyed;
        before.folders_removed += outcome.folders_removed;
    }
    // Every folder whole, and nothing said to remain: the names are what the
    // journal may still keep.
    told.completed = data_may_remain == 0;
    // A run that went well says so on the strip only: the folders are gone
    // from the list, which is what the user watches.
    told.details = FolderDeletion::tr("Deleted %1.")
                       .arg(QString::fromStdString(FolderTotals(files, subfolders, bytes)));
    if (data_may_remain > 0) {
        tell(FolderDeletion::tr(
                 "Old contents may remain on the disk of %1 of the folder: the overwrite "
                 "went elsewhere or did not reach them.")
                 .arg(QString::fromStdString(FileCount(data_may_remain))),
             MessageKind::kWarning);
    }
    return changed;
}

}  // namespace

bool DeleteFolderAfterConfirmation(QWidget* owner, const std::string& path,
                                   const AskFunction& ask_user,
                                   const TreeStorageCheck& check_storage,
                                   const std::string& worker_program, FolderRunOutcome* outcome) {
    CountedFolder folder{path, PlanOptions{}, FolderPlan{}};
    folder.options.home = HomeDirectory();
    TreeFindings findings;
    RunWithProgress(owner, DisplayText(path), [&](const ProgressCallback&) {
        folder.plan = PlanFolderDelete(path, folder.options, UserRunServices().files());
        if (!folder.plan.refused()) {
            findings = CheckTreeStorage({&folder.plan}, check_storage);
        }
    });
    if (folder.plan.refused()) {
        ask_user(QString::fromStdString(FolderRefusal(folder.plan)), MessageKind::kError,
                 kOkButton);
        return false;
    }
    if (const std::string refusal = TreeRefusal(findings); !refusal.empty()) {
        ask_user(QString::fromStdString(refusal), MessageKind::kError, kOkButton);
        return false;
    }
    if (ask_user(WithFindings(FolderConfirmation(path, folder.plan), findings),
                 MessageKind::kWarning, kYesButton | kNoButton) != kAnswerYes) {
        return false;
    }
    return RunCountedFolders(owner, {folder}, ask_user, worker_program, outcome);
}

bool EmptyTrashAfterConfirmation(QWidget* owner, const TrashLocations& trash,
                                 const AskFunction& ask_user, const TreeStorageCheck& check_storage,
                                 const std::string& worker_program, FolderRunOutcome* outcome) {
    std::vector<CountedFolder> folders;
    std::vector<std::string> refusals;
    TreeFindings findings;
    std::string left_out;
    RunWithProgress(owner, FolderDeletion::tr("the Trash"), [&](const ProgressCallback&) {
        for (const std::string& path : LeftOutSharedTrashes(::getuid(), trash.mount_points)) {
            left_out += "\n" + LeftOutTrashLine(path);
        }
        const std::string home = HomeDirectory();
        for (const std::string& directory :
             TrashDirectories(trash.home_trash, ::getuid(), trash.mount_points)) {
            for (const TrashPart& part : TrashParts(directory, home)) {
                CountedFolder folder{
                    part.path, part.options,
                    PlanFolderDelete(part.path, part.options, UserRunServices().files()),
                    part.holds_items};
                const FolderPlan& plan = folder.plan;
                // A part the desktop has not made yet holds nothing to destroy.
                if (plan.refusal == FolderRefusal::kUnreadable && plan.read_error &&
                    plan.read_error->code() == error_code::kFileNotFound &&
                    plan.paths.front() == part.path) {
                    continue;
                }
                if (plan.refused()) {
                    refusals.push_back(FolderRefusal(plan));
                } else if (plan.files + plan.folders + plan.others > 0) {
                    folders.push_back(std::move(folder));
                }
            }
        }
        std::vector<const FolderPlan*> plans;
        for (const CountedFolder& folder : folders) {
            plans.push_back(&folder.plan);
        }
        if (refusals.empty() && !plans.empty()) {
            findings = CheckTreeStorage(plans, check_storage);
        }
    });
    if (!refusals.empty()) {
        ask_user(QString::fromStdString(refusals.front()), MessageKind::kError, kOkButton);
        return false;
    }
    if (folders.empty()) {
        ask_user(FolderDeletion::tr("The Trash is empty.") + QString::fromStdString(left_out),
                 MessageKind::kInformation, kOkButton);
        return false;
    }
    if (const std::string refusal = TreeRefusal(findings); !refusal.empty()) {
        ask_user(QString::fromStdString(refusal), MessageKind::kError, kOkButton);
        return false;
    }
    // Counted as the desktop lists the Trash: what the user put there, not
    // the records kept of it.
    TrashContents contents;
    for (const CountedFolder& folder : folders) {
        contents.Add(folder.plan, folder.holds_items);
    }
    const std::string text = FolderDeletion::tr("Empty the Trash securely: ").toStdString() +
                             TrashTotals(contents) + left_out;
    if (ask_user(WithFindings(text, findings), MessageKind::kWarning, kYesButton | kNoButton) !=
        kAnswerYes) {
        return false;
    }
    return RunCountedFolders(owner, folders, ask_user, worker_program, outcome);
}

}  // namespace tarnex
