#include "ui/windows/folder_deletion.h"

#include <QCoreApplication>

#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "ui/folder_text.h"
#include "ui/text.h"
#include "ui/windows/progress_window.h"

namespace tarnex {

bool DeleteFolderAfterConfirmation(QWidget* owner, const std::string& path,
                                   const AskFunction& ask_user,
                                   const TreeStorageCheck& check_storage) {
    FolderPlan plan;
    TreeFindings findings;
    RunWithProgress(owner, DisplayText(path), [&](const ProgressCallback&) {
        PlanOptions options;
        options.home = HomeDirectory();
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
    FolderOutcome outcome;
    RunWithProgress(owner, DisplayText(path), [&](const ProgressCallback& progress) {
        FolderVerify verify;
        outcome = DeleteFolder(
            plan, [&](const FolderProgress& step) { progress(step.bytes_done, step.bytes_total); },
            {}, &verify);
    });
    if (!outcome.completed) {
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
