#include "core/delete_record.h"

namespace tarnex {

std::string_view DeleteStepName(DeleteStep step) {
    switch (step) {
        case DeleteStep::kNone:
            return "";
        case DeleteStep::kName:
            return "name";
        case DeleteStep::kOpenDirectory:
            return "open-directory";
        case DeleteStep::kLook:
            return "look";
        case DeleteStep::kOpenForWriting:
            return "open";
        case DeleteStep::kRename:
            return "rename";
        case DeleteStep::kOverwrite:
            return "overwrite";
        case DeleteStep::kTruncate:
            return "truncate";
        case DeleteStep::kErase:
            return "erase";
        case DeleteStep::kCleanUp:
            return "clean-up";
        case DeleteStep::kJournal:
            return "journal";
    }
    // Reached only by a value that is no enumerator. The switch has no default, so a compiler can
    // warn when a new step lacks a name.
    return "";
}

std::vector<std::string> StepsDone(bool deleted, DeleteStep failed_in,
                                   const Verification& verification) {
    // The steps that touch the file, in the order the delete takes them; the
    // verification ends the overwrite.
    static constexpr DeleteStep kSteps[] = {
        DeleteStep::kLook,      DeleteStep::kOpenForWriting, DeleteStep::kRename,
        DeleteStep::kOverwrite, DeleteStep::kTruncate,       DeleteStep::kErase,
        DeleteStep::kCleanUp,
    };
    std::vector<std::string> steps;
    // These values are not in kSteps, so the loop below would never break on them and would list
    // every step as done. With kNone the failing step is not known, and nothing is claimed.
    const bool stopped_before_any = failed_in == DeleteStep::kNone ||
                                    failed_in == DeleteStep::kName ||
                                    failed_in == DeleteStep::kOpenDirectory;
    if (!deleted && stopped_before_any) {
        return steps;
    }
    for (const DeleteStep step : kSteps) {
        if (!deleted && step == failed_in) {
            break;
        }
        steps.emplace_back(DeleteStepName(step));
        // Verification has no DeleteStep of its own, so its name is added here. A delete that
        // failed in kTruncate after verifying gives look, open, rename, overwrite, verify; one
        // that failed in kOverwrite breaks out earlier and shows neither of the last two.
        if (step == DeleteStep::kOverwrite && verification.reason != VerifyReason::kNotReached) {
            steps.emplace_back("verify");
        }
    }
    return steps;
}

}  // namespace tarnex
