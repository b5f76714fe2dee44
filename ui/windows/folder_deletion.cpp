#include "ui/windows/folder_deletion.h"

#include <QCoreApplication>

#include "app/delete_list.h"
#include "app/delete_run.h"
#include "app/delete_tally.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "ui/folder_text.h"
#include "ui/text.h"
#include "ui/windows/progress_window.h"

namespace tarnex {

bool DeleteFolderAfterConfirmation(QWidget* owner, const std::string& path,
                                   const AskFunction& ask_user,
                                   const TreeStorageCheck& check_storage,
                                   const std::string& worker_program) {
    FolderPlan plan;
    PlanOptions options;
    options.home = HomeDirectory();
    TreeFindings findings;
    RunWithProgress(owner, DisplayText(path), [&](const ProgressCallback&) {
        plan = PlanFolderDelete(path, options);
        if (!plan.refused()) {
            findings = CheckTreeStorage({&plan}, check_storage);
        }
    });
    if (plan.refused()) {
        ask_user(QString::fromStdString(FolderRefusal(plan)), MessageKind::kError, kOkButton);
        return false;
    }
    if (const std::string refusal = TreeRefusal(findings); !refusal.empty()) {
        ask_user(QString::fromStdString(refusal), MessageKind::kError, kOkButton);
        return false;
    }
    std::string text = FolderConfirmation(path, plan);
    const std::vector<std::string> lines = TreeFindingLines(findings);
    if (!lines.empty()) {
        text += "\n";
        for (const std::string& line : lines) {
            text += "\n" + line;
        }
    }
    if (ask_user(QString::fromStdString(text), MessageKind::kWarning, kYesButton | kNoButton) !=
        kAnswerYes) {
        return false;
    }
    const std::vector<DeleteJob> jobs{{path, JobOfPlan(plan, options)}};
    WorkerOptions worker;
    worker.program = worker_program;
    const DeleteTally tally = FollowDeleteRun(
        1, [&](EventSink sink) { return DeleteRun::InWorker(jobs, std::move(sink), worker); },
        [&](DeleteRun& run) -> std::unique_ptr<DeleteProgressView> {
            auto window = std::make_unique<ProgressWindow>(
                std::vector<QString>{DisplayText(path)}, &run,
                [&](const QString& text, MessageKind kind, DialogButtons buttons) {
                    return static_cast<Answer>(ask_user(text, kind, buttons));
                },
                owner);
            window->SetFolder(true);
            return window;
        });
    const std::optional<DeleteEvent>& end = tally.finished.front();
    if (!end || !end->facts.folder) {
        // The worker could not count the folder, or ended without its last word.
        ask_user(end ? QString::fromStdString(end->message)
                     : QCoreApplication::translate("FolderDeletion",
                                                   "The folder delete ended before it began."),
                 MessageKind::kError, kOkButton);
        return end.has_value();
    }
    if (end->operation == "recount") {
        ask_user(QCoreApplication::translate("FolderDeletion",
                                             "%1 changed after it was counted; nothing of it "
                                             "was deleted.")
                     .arg(DisplayText(path)),
                 MessageKind::kError, kOkButton);
        return false;
    }
    FolderOutcome outcome = *end->facts.folder;
    if (end->outcome != EntryOutcome::kDeleted && !outcome.stopped) {
        outcome.failure = FailureOf(*end);
    }
    if (outcome.stopped) {
        ask_user(QString::fromStdString(FolderStopped(outcome, plan)), MessageKind::kInformation,
                 kOkButton);
    } else if (!outcome.completed) {
        ask_user(QString::fromStdString(FolderFailure(outcome, plan)), MessageKind::kError,
                 kOkButton);
    } else if (outcome.files_data_may_remain > 0) {
        ask_user(QCoreApplication::translate("FolderDeletion",
                                             "Old contents may remain on the disk of %1 of the "
                                             "folder: the overwrite went elsewhere or did not "
                                             "reach them.")
                     .arg(QString::fromStdString(FileCount(outcome.files_data_may_remain))),
                 MessageKind::kWarning, kOkButton);
    }
    return outcome.files_destroyed + outcome.folders_removed + outcome.others_removed > 0;
}

}  // namespace tarnex
