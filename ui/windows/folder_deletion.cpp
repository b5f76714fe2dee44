#include "ui/windows/folder_deletion.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>

#include "app/delete_list.h"
#include "app/delete_run.h"
#include "app/delete_tally.h"
#include "app/folder_plan.h"
#include "app/interrupted_deletes.h"
#include "app/run_services.h"
#include "app/texts/folder_text.h"
#include "app/texts/resume_text.h"
#include "app/texts/verdict_text.h"
#include "core/file_services.h"
#include "core/folder_delete.h"
#include "core/path.h"
#include "ui/text.h"
#include "ui/windows/progress_window.h"

namespace tarnex {
namespace {

// Holds no state; it only gives the free functions below a tr() with a translation context of
// their own.
class FolderDeletion {
    Q_DECLARE_TR_FUNCTIONS(FolderDeletion)
};

// The first newline ends the text and each finding brings its own, so an empty line sets the
// findings apart: "Q" with findings a and b becomes Q, an empty line, a, b. Without findings the
// text is returned as it came.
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
    std::optional<JournalRecord> left =
        tally.item > 0 ? LeftByCutRun(UserRunServices(), SplitPath(tally.item_path).directory,
                                      tally.entry_bytes)
                       : std::nullopt;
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

// Says what came of the run, in its box and on the strip alike.
void Tell(FolderRunOutcome& told, const AskFunction& ask_user, const QString& text,
          MessageKind kind) {
    told.details += (told.details.isEmpty() ? QString() : QStringLiteral("\n")) + text;
    ask_user(text, kind, kOkButton);
}

// Runs the plan's entries in the worker under the progress window.
DeleteTally RunUnderProgress(QWidget* owner, const FolderDeletePlan& planned,
                             const std::vector<QString>& texts, const AskFunction& ask_user,
                             const std::string& worker_program) {
    const std::vector<DeleteJob> jobs = planned.Jobs();
    WorkerOptions worker;
    worker.program = worker_program;
    return FollowDeleteRun(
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
}

bool WentWhole(const std::optional<DeleteEvent>& end) {
    return end && end->facts.folder && end->operation != "recount" && !end->facts.folder->stopped &&
           end->outcome == EntryOutcome::kDeleted;
}

// What the run did to entry `i`, which it began and did not destroy whole,
// so that the run ended there: counted for the strip and told. True when
// anything of it changed.
bool TellEndedIn(std::size_t i, const FolderDeletePlan& planned, const DeleteTally& tally,
                 const QString& folder, RunCounts& counts, FolderRunOutcome& told,
                 const AskFunction& ask_user) {
    const FolderPlan& plan = planned.entries[i].plan;
    const DeleteEvent& end = *tally.finished[i];
    // The tally of a failure or a stop is over the whole run.
    const OtherFolders others = OthersAround(planned, i, tally.finished);
    if (!end.facts.folder) {
        // The worker ended without its last word.
        counts.interrupted = true;
        KilledMidFolder(folder, tally, others, plan, told, ask_user);
        return true;
    }
    if (end.operation == "recount") {
        counts.left += plan.files;
        Tell(told, ask_user,
             FolderDeletion::tr("%1 changed after it was counted; nothing of it was deleted.")
                 .arg(folder),
             MessageKind::kError);
        return false;
    }
    FolderOutcome outcome = *end.facts.folder;
    counts.deleted += outcome.files_destroyed;
    if (outcome.stopped) {
        counts.stopped = true;
        counts.left += outcome.files_left;
        Tell(told, ask_user, QString::fromStdString(FolderStopped(outcome, plan, others)),
             MessageKind::kInformation);
    } else {
        outcome.failure = FailureOf(end);
        counts.failed += 1;
        counts.left += outcome.files_left > 0 ? outcome.files_left - 1 : 0;
        Tell(told, ask_user, QString::fromStdString(FolderFailure(outcome, plan, others)),
             MessageKind::kError);
    }
    return outcome.files_destroyed + outcome.folders_removed + outcome.others_removed > 0;
}

// Runs the counted folders in the worker under the progress window and tells
// how it ended. Returns true when anything of them changed.
bool RunCountedFolders(QWidget* owner, const FolderDeletePlan& planned, const AskFunction& ask_user,
                       const std::string& worker_program, FolderRunOutcome* run_outcome) {
    FolderRunOutcome kept;
    FolderRunOutcome& told = run_outcome ? *run_outcome : kept;
    RunCounts counts;
    const auto summed_up = qScopeGuard([&] { told.summary = RunSummaryText(counts, {}); });
    const std::vector<PlannedEntry>& folders = planned.entries;
    std::vector<QString> texts;
    for (const PlannedEntry& folder : folders) {
        texts.push_back(DisplayText(folder.path));
    }
    const DeleteTally tally = RunUnderProgress(owner, planned, texts, ask_user, worker_program);
    bool changed = false;
    bool all_run = true;
    std::size_t data_may_remain = 0, files = 0, subfolders = 0;
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const std::optional<DeleteEvent>& end = tally.finished[i];
        if (!WentWhole(end)) {
            // The files of the folders the run never reached are left as they were.
            for (std::size_t j = end ? i + 1 : i; j < folders.size(); ++j) {
                counts.left += folders[j].plan.files;
            }
            if (end) {
                return TellEndedIn(i, planned, tally, texts[i], counts, told, ask_user) || changed;
            }
            // Stopped before it, or the run ended before it began.
            counts.stopped = true;
            all_run = false;
            break;
        }
        const FolderOutcome& outcome = *end->facts.folder;
        changed = changed ||
                  outcome.files_destroyed + outcome.folders_removed + outcome.others_removed > 0;
        data_may_remain += outcome.files_data_may_remain;
        counts.deleted += outcome.files_destroyed;
        files += outcome.files_destroyed;
        subfolders += outcome.folders_removed;
        bytes += outcome.bytes_destroyed;
    }
    // Every folder whole, and nothing said to remain: the names are what the
    // journal may still keep.
    told.completed = all_run && data_may_remain == 0;
    // A run that went well says so on the strip only: the folders are gone
    // from the list, which is what the user watches.
    told.details = FolderDeletion::tr("Deleted %1.")
                       .arg(QString::fromStdString(FolderTotals(files, subfolders, bytes)));
    if (data_may_remain > 0) {
        Tell(told, ask_user,
             FolderDeletion::tr(
                 "Old contents may remain on the disk of %1 of the folder: the overwrite "
                 "went elsewhere or did not reach them.")
                 .arg(QString::fromStdString(FileCount(data_may_remain))),
             MessageKind::kWarning);
    }
    return changed;
}

// Tells why the plan is refused, if it is; true then.
bool TellRefusal(const FolderDeletePlan& planned, const AskFunction& ask_user) {
    std::string refusal;
    if (!planned.refusals.empty()) {
        refusal = FolderRefusal(planned.refusals.front());
    } else if (!planned.unreadable_trash.empty()) {
        refusal = UnreadableTrashLine(planned.unreadable_trash.front());
    } else {
        refusal = TreeRefusal(planned.findings);
    }
    if (refusal.empty()) {
        return false;
    }
    ask_user(QString::fromStdString(refusal), MessageKind::kError, kOkButton);
    return true;
}

}  // namespace

bool DeleteFolderAfterConfirmation(QWidget* owner, const std::string& path,
                                   const AskFunction& ask_user,
                                   const TreeStorageCheck& check_storage,
                                   const std::string& worker_program, FolderRunOutcome* outcome) {
    FolderDeletePlan planned;
    RunWithProgress(owner, DisplayText(path), [&](const ProgressCallback&) {
        FolderPlanRequest request;
        request.paths = {path};
        request.home = HomeDirectory();
        planned = PlanFolderDeletes(request, check_storage, UserRunServices().files());
    });
    if (TellRefusal(planned, ask_user)) {
        return false;
    }
    if (ask_user(
            WithFindings(FolderConfirmation(path, planned.entries.front().plan), planned.findings),
            MessageKind::kWarning, kYesButton | kNoButton) != kAnswerYes) {
        return false;
    }
    return RunCountedFolders(owner, planned, ask_user, worker_program, outcome);
}

bool EmptyTrashAfterConfirmation(QWidget* owner, const TrashLocations& trash,
                                 const AskFunction& ask_user, const TreeStorageCheck& check_storage,
                                 const std::string& worker_program, FolderRunOutcome* outcome) {
    FolderDeletePlan planned;
    RunWithProgress(owner, FolderDeletion::tr("the Trash"), [&](const ProgressCallback&) {
        FolderPlanRequest request;
        request.trash = true;
        request.home = HomeDirectory();
        request.home_trash = trash.home_trash;
        request.mount_points = trash.mount_points;
        request.uid = ::getuid();
        planned = PlanFolderDeletes(request, check_storage, UserRunServices().files());
    });
    if (TellRefusal(planned, ask_user)) {
        return false;
    }
    std::string left_out;
    for (const std::string& path : planned.left_out_trashes) {
        left_out += "\n" + LeftOutTrashLine(path);
    }
    if (planned.entries.empty()) {
        ask_user(FolderDeletion::tr("The Trash is empty.") + QString::fromStdString(left_out),
                 MessageKind::kInformation, kOkButton);
        return false;
    }
    const std::string text = FolderDeletion::tr("Empty the Trash securely: ").toStdString() +
                             TrashTotals(planned.trash) + left_out;
    if (ask_user(WithFindings(text, planned.findings), MessageKind::kWarning,
                 kYesButton | kNoButton) != kAnswerYes) {
        return false;
    }
    return RunCountedFolders(owner, planned, ask_user, worker_program, outcome);
}

}  // namespace tarnex
