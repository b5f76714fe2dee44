// Destroys a counted folder: every file with the file procedure in its own
// directory, every other entry and every directory under a throwaway name,
// deepest first. The first failure stops the run; the outcome then says what
// is gone, what is left and where the failed entry stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/file_services.h"
#include "core/folder_walk.h"
#include "core/secure_delete.h"
#include "core/verification.h"

namespace tarnex {

struct FolderProgress {
    std::uint64_t bytes_done = 0;
    std::uint64_t bytes_total = 0;
    std::size_t file = 0;  // the file under way, counted from 1; 0 before the first
    std::size_t files_total = 0;
    std::string current;  // its path as it was counted
};
using FolderProgressCallback = std::function<void(const FolderProgress&)>;
// Asked between entries; true stops the run after the file under way.
using StopRequested = std::function<bool()>;

// Each file's overwrite checked as a single file's is.
struct FolderVerify {
    VerifyOptions options;
    // Told each file's verdict once its delete has returned or failed, with
    // the file's path as it was counted.
    std::function<void(const std::string& path, const Verification& verification)> verified;
};

struct FolderOutcome {
    bool completed = false;
    bool stopped = false;
    std::size_t files_destroyed = 0;
    std::size_t folders_removed = 0;
    std::size_t others_removed = 0;
    std::uint64_t bytes_destroyed = 0;
    // Files whose verdict says old contents may remain (moved, not overwritten).
    std::size_t files_data_may_remain = 0;
    std::size_t files_left = 0;  // the failed one included
    std::size_t folders_left = 0;
    std::size_t others_left = 0;
    // Set when an entry failed: its path as it was counted, what it is, the
    // path it has now (a throwaway name once renamed; empty where no name is
    // known to lead to it), and the failure with the state it left a file in.
    std::optional<FileError> failure;
    std::string failed_path;
    NodeKind failed_kind = NodeKind::kFile;
    std::string failed_now_at;
};

class DeleteJournal;

// Runs the plan, which must not be refused. Nothing outside the plan's
// folder is changed: each directory is checked to be the one counted before
// anything in it is touched, and nothing is ever reached through a link.
FolderOutcome DeleteFolder(const FolderPlan& plan, FillGenerator& generator, FileServices& files,
                           const FolderProgressCallback& progress = {},
                           const StopRequested& stop = {}, const FolderVerify* verify = nullptr);
// The same with each long file kept in `journal` until it is erased, as a
// single file's delete is.
FolderOutcome DeleteFolder(const FolderPlan& plan, FillGenerator& generator, FileServices& files,
                           const DeleteJournal& journal,
                           const FolderProgressCallback& progress = {},
                           const StopRequested& stop = {}, const FolderVerify* verify = nullptr);

}  // namespace tarnex
