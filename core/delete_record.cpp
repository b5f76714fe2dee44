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
        if (step == DeleteStep::kOverwrite && verification.reason != VerifyReason::kNotReached) {
            steps.emplace_back("verify");
        }
    }
    return steps;
}

std::string_view FileStateName(FileState state) {
    switch (state) {
        case FileState::kUnknown:
            return "unknown";
        case FileState::kUnchanged:
            return "unchanged";
        case FileState::kModeWidened:
            return "mode-widened";
        case FileState::kNamedFirstNotOverwritten:
            return "named-first-not-overwritten";
        case FileState::kNamedLastNotOverwritten:
            return "named-last-not-overwritten";
        case FileState::kNamedLastPartlyOverwritten:
            return "named-last-partly-overwritten";
        case FileState::kNamedLastOverwritten:
            return "named-last-overwritten";
        case FileState::kMovedNotOverwritten:
            return "moved-not-overwritten";
        case FileState::kMovedOverwritten:
            return "moved-overwritten";
        case FileState::kDestroyed:
            return "destroyed";
        case FileState::kModeChanged:
            return "mode-changed";
        case FileState::kOwnNamePartlyOverwritten:
            return "own-name-partly-overwritten";
        case FileState::kOwnNameOverwritten:
            return "own-name-overwritten";
        case FileState::kOwnNameEmptied:
            return "own-name-emptied";
        case FileState::kNamedFirstPartlyOverwritten:
            return "named-first-partly-overwritten";
        case FileState::kNamedFirstOverwritten:
            return "named-first-overwritten";
        case FileState::kMovedEmptied:
            return "moved-emptied";
        case FileState::kLostDestroyed:
            return "lost-destroyed";
    }
    return "unknown";
}

}  // namespace tarnex
