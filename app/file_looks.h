// The looks a selection of files waits at its question with, and the one
// pass over the selection that takes them with the storage check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/delete_list.h"
#include "core/file_services.h"
#include "core/path_list.h"
#include "core/storage_check.h"
#include "core/unique_fd.h"

namespace tarnex {

// The looks of a selection of files in the paths' order, kept apart from the
// paths, which the caller holds. A million files wait at the question with
// theirs, so each look is kept as how it differs from the file's before it:
// the files of one directory mostly share their device and mode and have
// nearby inodes and times, and take about ten bytes each, not a whole look.
// Nothing is rounded: every fact comes back exactly as it was looked at.
class FileLooks {
  public:
    // Looks are recorded and kept this many files at a time: as many as the
    // check hands over at once.
    static constexpr std::size_t kBlock = 256;

    FileLooks() = default;
    // `files` files, none looked at yet.
    explicit FileLooks(std::size_t files);

    std::size_t size() const { return size_; }
    // Records the looks of the `count` files from `first` on, `looks[k]`
    // being file `first + k`'s, empty for a file not looked at. `first` is
    // a multiple of kBlock, and so is `count` unless the files end there.
    // Different blocks may be recorded from different threads at once.
    void Record(std::size_t first, const std::optional<FileStatus>* looks, std::size_t count);
    // File `i`'s look, if it was looked at. Asked from one thread at a time:
    // the block last read is kept for the next file's look.
    std::optional<ConfirmedLook> LookOf(std::size_t i) const;
    // The job of `path`, the file `i`, as LookOf.
    DeleteJob JobOf(std::size_t i, const std::string& path) const;

    // The first files, held open since their look; none past them.
    std::vector<std::shared_ptr<UniqueFd>> held;
    // What a storage check made after the looks found of each file, when
    // one was: DeleteJob::confirmed_findings of the files looked at.
    FileFindings findings;

  private:
    std::size_t size_ = 0;
    std::vector<std::vector<std::uint8_t>> blocks_;
    mutable std::size_t read_block_ = std::size_t(-1);
    mutable std::vector<std::optional<ConfirmedLook>> read_;
};

// The looks of `paths`, the first FilesToHold() of them held open.
FileLooks LooksOfFiles(FileServices& files, const std::vector<std::string>& paths);
FileLooks LooksOfFiles(FileServices& files, const PathList& paths);

// A selection's looks and what the storage check finds, in one pass.
struct LookedAndChecked {
    FileLooks looks;
    FileFindings findings;
};

// The looks the confirmation is shown with and the check's findings, each
// file looked at once: the check's own look at a name is the look the
// confirmation takes (the entry in its directory, no link followed), and
// serves as it. The files held open from their look, and those whose look
// the check could not take for the confirmation's (a name the delete
// refuses, or one the check could not look at), are looked at through
// `files` as LooksOfFiles looks.
LookedAndChecked LookAndCheck(FileServices& files, StorageChecker& checker, const PathList& paths);

}  // namespace tarnex
