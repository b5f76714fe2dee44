// One file's delete as a record keeps it: where the file was, what the
// storage check found, the verification's verdict and how the delete ended.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/storage_facts.h"
#include "core/verification.h"

namespace tarnex {

struct DeleteRecord {
    std::string path;  // the exact bytes
    std::uint64_t size = 0;
    // Taken before the delete: afterwards the file is gone.
    StorageFacts storage;
    std::vector<FindingKind> findings;
    std::vector<std::string> steps;  // StepsDone()
    Verification verification;
    std::chrono::system_clock::time_point started;
    std::chrono::system_clock::time_point ended;
    bool deleted = false;
    std::string error;  // the failure's message
    FileState state = FileState::kUnknown;
    DeleteStep step = DeleteStep::kNone;  // the step it failed in
};

// The steps of the delete that were done: all of "look", "open", "rename",
// "overwrite", "verify", "truncate", "erase", "clean-up" for a delete that
// succeeded, those before the one it failed in otherwise. "verify" is there
// when the verification was reached.
std::vector<std::string> StepsDone(bool deleted, DeleteStep failed_in,
                                   const Verification& verification);

// "look", "open", "rename", ...; empty for kNone.
std::string_view DeleteStepName(DeleteStep step);

}  // namespace tarnex
