// What a run's events add up to: where the run is, and at its end which file
// came to what. The window's progress and outcome and the command line's
// lines and exit code are all read from it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/delete_events.h"

namespace tarnex {

struct DeleteTally {
    std::size_t entries = 0;
    // The file under way, or the last one started.
    std::optional<std::size_t> current;
    std::uint64_t entry_bytes = 0;
    std::uint64_t entry_done = 0;
    std::uint64_t run_bytes = 0;
    std::uint64_t run_done = 0;
    bool erasing = false;
    // The entry under way has reported its pass at least once.
    bool progressed = false;
    // Each file's end as it came; a file not started has none.
    std::vector<std::optional<DeleteEvent>> finished;
    std::optional<StopReason> stopped;
    bool ended = false;
    // In a folder: its file under way, K (from 1) of N, by its counted path.
    std::size_t item = 0;
    std::size_t items = 0;
    std::string item_path;

    explicit DeleteTally(std::size_t count = 0) : entries(count), finished(count) {}
    void Apply(const DeleteEvent& event);

    std::size_t Deleted() const;
    // The failed or stopped file's end, if one failed or was stopped midway.
    const DeleteEvent* Interrupted() const;
    bool AllDeleted() const { return Deleted() == entries; }
};

}  // namespace tarnex
