// Overwrites the free space of a file system: the blocks that earlier plain
// deletes, truncations and copy-on-write updates left with old contents.
// Fill files are made without a name, so that however the process ends they
// vanish with it; the outcome is facts only, for the caller to put in words.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/file_services.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"

namespace tarnex {

// The file system that holds a directory, as it stands.
struct FreeSpaceSurvey {
    std::string file_system;  // the mount's type, "ext4", "xfs"; empty when unknown
    std::uint64_t block_size = 0;
    std::uint64_t free_bytes = 0;       // every free block, the superuser's reserve included
    std::uint64_t available_bytes = 0;  // what an unprivileged writer may take
    // What this process's fill is expected to take: the superuser's reserve
    // too where it runs as root.
    std::uint64_t reachable_bytes = 0;
    bool network = false;  // refused: the blocks are on another machine
    bool memory = false;   // refused: filling it takes the memory programs run in
    // Kept by the file system apart from the free blocks, out of the fill's
    // reach: a journal of metadata (or, with data journalling, of data).
    bool journal = false;
    // What the storage check finds for the file system and its device
    // (copy-on-write, solid-state, overlay, memory, network, data journal).
    std::vector<FindingKind> out_of_reach;

    std::uint64_t reserved_bytes() const { return free_bytes - available_bytes; }
};

// Looks at the file system that holds `directory`; writes nothing. Throws
// FileError when the directory cannot be opened.
FreeSpaceSurvey SurveyFreeSpace(const std::filesystem::path& directory);

// The free bytes of that file system as they stand, the superuser's reserve
// included. Throws FileError as SurveyFreeSpace does.
std::uint64_t FreeBytesNow(const std::filesystem::path& directory);

// bytes_done of the free space are overwritten and on the device, at
// bytes_per_second since the fill began.
using FreeSpaceProgress = std::function<void(std::uint64_t bytes_done, std::uint64_t bytes_total,
                                             double bytes_per_second)>;

struct FreeSpaceFillOptions {
    FreeSpaceProgress progress;
    // Checked between writes; once set, the fill files go at once.
    const std::atomic<bool>* stop = nullptr;
    // Ends the fill after this many bytes instead of at a full disk: a short
    // trial that measures the rate before the user is asked. 0: until full.
    std::uint64_t limit = 0;
    // Tests take the path of file systems without unnamed files.
    bool unnamed_files = true;
    // Tests take the path of file systems that refuse direct writes.
    bool direct_writes = true;
    // Called once the file system is surveyed, before anything is written:
    // what runs beside the fill starts there, its blocks not counted as free.
    std::function<void()> surveyed;
};

struct FreeSpaceOutcome {
    FreeSpaceSurvey before;
    bool refused = false;  // a network or memory file system: nothing was written
    bool stopped = false;  // the stop flag ended it, or the limit did
    bool reached_full = false;
    bool quota_reached = false;           // full for this user: the rest is beyond the quota
    std::uint64_t bytes_overwritten = 0;  // written and flushed to the device
    // The free blocks no write could take: the superuser's reserve, or what
    // the file system keeps for its own records (btrfs metadata).
    std::uint64_t free_when_full = 0;
    // Of those, the superuser's reserve, which only root may fill.
    std::uint64_t reserved_not_reached = 0;
    std::uint64_t free_after = 0;
    // From the first "no space" to the moment the space was given back.
    std::chrono::nanoseconds time_full{0};
    std::chrono::nanoseconds time_taken{0};
    double bytes_per_second = 0;
    unsigned fill_files = 0;   // more than one where a file size limit was met
    bool named_files = false;  // unnamed files were not supported here
    // Every write went past the page cache straight to the device; false
    // where the file system refused that and the page cache took them.
    bool direct_writes = false;
};

// Fills the free space of the file system that holds `directory` with the
// pattern of one block of `generator`, flushes it and gives the space back.
// `services` takes the fill files' steps to the device (tests script a file
// system without range writeback through it). A setting the fill changes
// for a while (ext4's reserve) is recorded in `journal_directory` first, for
// a later run to put back should this one be killed. Throws FileError on a
// failure other than a full disk or a file size limit; the fill files are
// gone then too.
FreeSpaceOutcome FillFreeSpace(const std::filesystem::path& directory, FileServices& services,
                               FillGenerator& generator,
                               const std::filesystem::path& journal_directory,
                               const FreeSpaceFillOptions& options = {});

}  // namespace tarnex
