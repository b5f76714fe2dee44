/*
 * Folds a run's events into the tally one at a time: Apply overwrites or advances the state, while
 * Deleted and Interrupted scan `finished`, so their answers cover just the events applied so far.
 */
#include "app/delete_tally.h"

namespace tarnex {

void DeleteTally::Apply(const DeleteEvent& event) {
    switch (event.kind) {
        case DeleteEvent::Kind::kStarted:
            current = event.entry;
            entries = std::max(entries, event.entries);
            finished.resize(entries);
            entry_bytes = event.entry_bytes;
            entry_done = 0;
            run_bytes = event.run_bytes;
            erasing = false;
            progressed = false;
            break;
        case DeleteEvent::Kind::kProgress:
            entry_done = event.entry_bytes;
            progressed = true;
            run_done = event.run_bytes;
            break;
        case DeleteEvent::Kind::kPhase:
            erasing = event.phase == DeletePhase::kErasing;
            if (erasing) {
                // Adds the bytes of this entry that no progress event has reported: with
                // entry_bytes 100 and entry_done 80, run_done gains 20. The min keeps the unsigned
                // difference from wrapping, and a repeated erasing event adds 0.
                run_done += entry_bytes - std::min(entry_done, entry_bytes);
                entry_done = entry_bytes;
            }
            break;
        case DeleteEvent::Kind::kFinished:
            if (event.entry < finished.size()) {
                finished[event.entry] = event;
            }
            break;
        case DeleteEvent::Kind::kStopped:
            stopped = event.reason;
            break;
        case DeleteEvent::Kind::kEnded:
            ended = true;
            break;
        case DeleteEvent::Kind::kItem:
            item = event.item;
            items = event.items;
            item_path = event.item_path;
            break;
        case DeleteEvent::Kind::kItemVerified:
            break;
    }
}

std::size_t DeleteTally::Deleted() const {
    std::size_t count = 0;
    for (const auto& end : finished) {
        count += end && end->outcome == EntryOutcome::kDeleted;
    }
    return count;
}

// The pointer leads into `finished`: a later Apply can change what it points to, or leave it
// dangling when the vector grows.
const DeleteEvent* DeleteTally::Interrupted() const {
    for (const auto& end : finished) {
        if (end && end->outcome != EntryOutcome::kDeleted) {
            return &*end;
        }
    }
    return nullptr;
}

}  // namespace tarnex
