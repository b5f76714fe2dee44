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
};

// The steps of the delete that were done, from how it ended: "open",
// "rename", "overwrite", "flush", "verify", "truncate", "erase".
std::vector<std::string> StepsDone(bool deleted, FileState state, const Verification& verification);

// "unchanged", "named-last-partly-overwritten", ...
std::string_view FileStateName(FileState state);

// Looks at the file at `path` as the storage check does, deletes it with the
// process's generator and the verification of `options`, and records all
// of it. Never throws: a failed delete is recorded with its error and state.
DeleteRecord RecordedDelete(const std::filesystem::path& path, const VerifyOptions& options = {},
                            const ProgressCallback& progress = {});

}  // namespace tarnex
