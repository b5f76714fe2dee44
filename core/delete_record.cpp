#include "core/delete_record.h"

#include <sys/stat.h>

namespace tarnex {

std::vector<std::string> StepsDone(bool deleted, FileState state,
                                   const Verification& verification) {
    std::vector<std::string> steps;
    const auto upto = [&](int count) {
        static const char* const kSteps[] = {"open",   "rename",   "overwrite", "flush",
                                             "verify", "truncate", "erase"};
        for (int i = 0; i < count; ++i) {
            if (i == 4 && verification.reason == VerifyReason::kNotReached)
                continue;
            steps.emplace_back(kSteps[i]);
        }
    };
    if (deleted) {
        upto(7);
        return steps;
    }
    switch (state) {
        case FileState::kUnknown:
        case FileState::kUnchanged:
        case FileState::kModeWidened:
            break;
        case FileState::kNamedFirstNotOverwritten:
        case FileState::kNamedLastNotOverwritten:
        case FileState::kMovedNotOverwritten:
            upto(2);
            break;
        case FileState::kNamedLastPartlyOverwritten:
            upto(3);
            break;
        case FileState::kNamedLastOverwritten:
        case FileState::kMovedOverwritten:
            upto(5);
            break;
        case FileState::kDestroyed:
            upto(7);
            break;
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
    }
    return "unknown";
}

DeleteRecord RecordedDelete(const std::filesystem::path& path, const VerifyOptions& options,
                            const ProgressCallback& progress) {
    DeleteRecord record;
    record.path = path.native();
    record.storage = StorageFactsOf(path);
    // Not through a link, as the delete looks at it.
    if (struct stat st{}; ::lstat(path.c_str(), &st) == 0)
        record.size = static_cast<std::uint64_t>(st.st_size);
    try {
        for (const Finding& finding : CheckStorage(path))
            record.findings.push_back(finding.kind);
    } catch (const StorageCheckError&) {
        // The delete says why it cannot have the file.
    }
    record.started = std::chrono::system_clock::now();
    OverwriteVerifier verifier(options);
    try {
        SecureDelete(path, progress, &verifier);
        record.deleted = true;
    } catch (const FileError& error) {
        record.error = error.what();
        record.state = error.state();
    }
    record.ended = std::chrono::system_clock::now();
    record.verification = verifier.result();
    record.steps = StepsDone(record.deleted, record.state, record.verification);
    return record;
}

}  // namespace tarnex
