#include "app/interrupted_deletes.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/throwaway_names.h"

namespace tarnex {

std::vector<JournalRecord> InterruptedIn(RunServices& services, const std::string& directory) {
    std::vector<JournalRecord> found;
    struct stat open {};
    if (::stat(directory.c_str(), &open) != 0) {
        return found;
    }
    for (JournalRecord& record : services.journal().Interrupted(services.files())) {
        struct stat recorded {};
        if (::stat(record.directory.c_str(), &recorded) == 0 && recorded.st_dev == open.st_dev &&
            recorded.st_ino == open.st_ino) {
            found.push_back(std::move(record));
        }
    }
    return found;
}

std::optional<JournalRecord> LeftByCutRun(RunServices& services, const std::string& directory,
                                          std::uint64_t size) {
    std::optional<JournalRecord> left;
    for (JournalRecord& record : InterruptedIn(services, directory)) {
        // A record nobody holds is one whose run has ended, this one among them.
        if (!record.other_file && (!left || record.size == size)) {
            left = std::move(record);
        }
    }
    return left;
}

FileState LeftoverState(FileState state, const std::string& name, bool all_flushed) {
    const bool first = name == kFirstName;
    if (!first && name != kLastName) {
        return state;
    }
    switch (state) {
        case FileState::kOwnNamePartlyOverwritten:
        case FileState::kNamedFirstPartlyOverwritten:
        case FileState::kNamedLastPartlyOverwritten:
            if (all_flushed) {
                return first ? FileState::kNamedFirstOverwritten : FileState::kNamedLastOverwritten;
            }
            return first ? FileState::kNamedFirstPartlyOverwritten
                         : FileState::kNamedLastPartlyOverwritten;
        case FileState::kOwnNameOverwritten:
        case FileState::kOwnNameEmptied:
            return first ? FileState::kNamedFirstOverwritten : FileState::kNamedLastOverwritten;
        default:
            return state;
    }
}

DeleteFunction FinishingFunction(RunServices& services, const std::string& id, bool all_flushed) {
    return [&services, id, all_flushed](const std::filesystem::path& path,
                                        const ProgressCallback& progress, EntryFacts&) {
        FinishOutcome outcome = FinishOutcome::kGone;
        try {
            outcome = FinishInterruptedDelete(services, id, progress);
        } catch (FileError& failure) {
            // The delete under way took the throwaway name for the file's own.
            failure.set_state(
                LeftoverState(failure.state(), path.filename().string(), all_flushed));
            throw;
        }
        if (outcome == FinishOutcome::kUnderWay) {
            FileError busy = FileErrorFromErrno(EBUSY, "flock(journal)");
            busy.set_step(DeleteStep::kJournal);
            busy.set_state(LeftoverState(FileState::kNamedLastPartlyOverwritten,
                                         path.filename().string(), all_flushed));
            throw busy;
        }
        if (outcome == FinishOutcome::kNotTheFile) {
            // Asked about as the file it was, it has become another since.
            FileError taken =
                FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied, "fstat");
            taken.set_step(DeleteStep::kLook);
            taken.set_state(FileState::kUnchanged);
            throw taken;
        }
    };
}

}  // namespace tarnex
