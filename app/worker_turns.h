// How the deletes of one run that go side by side take turns: a file begun
// beside the one before it renames only once that one's pass is written,
// and the files' ends are settled in the list's order.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "app/delete_list.h"
#include "core/delete_journal.h"
#include "core/file_services.h"
#include "core/secure_delete.h"

namespace tarnex {

// What a delete beside another waits for and tells: a file begun beside the
// one before it makes ready (its look, open and record) while that one
// writes, and renames only once that one's pass is written; where that one
// ends first, or a stop comes before, it gives up with nothing changed.
struct Beside {
    // Told when the pass begins, and when it is written.
    std::function<void()> pass_begun;
    std::function<void()> pass_written;
    // Whether to go on to the renames; empty for a file not begun early.
    std::function<bool()> may_rename;
};

// The journal's record of one delete, and what the delete beside it hears.
class RecordAndTell : public DeleteHook {
  public:
    RecordAndTell(JournalRecorder& recorder, const Beside& beside)
        : recorder_(recorder), beside_(beside) {}
    void BeforeRename(int dir_fd, const FileStatus& file) override {
        recorder_.BeforeRename(dir_fd, file);
        if (beside_.may_rename && !beside_.may_rename()) {
            recorder_.Erased();
            throw NotBegun();
        }
    }
    void Flushed(std::uint64_t bytes_done, std::uint64_t bytes_total) override {
        recorder_.Flushed(bytes_done, bytes_total);
        if (!begun_ && beside_.pass_begun) {
            begun_ = true;
            beside_.pass_begun();
        }
    }
    void Erased() override { recorder_.Erased(); }
    void PassWritten() override {
        if (beside_.pass_written) {
            beside_.pass_written();
        }
    }

  private:
    JournalRecorder& recorder_;
    const Beside& beside_;
    bool begun_ = false;
};

// For each file begun beside the one before it, whether it may rename, as
// that one decides: once its pass is written, unless a stop came first; not
// where it ended before. The decision may come before the file is begun.
class RenameGates {
  public:
    explicit RenameGates(std::size_t entries)
        : state_(entries + 1, kUndecided), early_(entries + 1, false) {}
    void BegunEarly(std::size_t entry, bool early) {
        const std::lock_guard lock(mutex_);
        early_[entry] = early;
    }
    // Once: what comes later is too late.
    void Decide(std::size_t entry, bool go) {
        {
            const std::lock_guard lock(mutex_);
            if (state_[entry] != kUndecided) {
                return;
            }
            state_[entry] = go ? kGo : kShut;
        }
        decided_.notify_all();
    }
    bool Early(std::size_t entry) {
        const std::lock_guard lock(mutex_);
        return early_[entry];
    }
    bool Await(std::size_t entry) {
        std::unique_lock lock(mutex_);
        decided_.wait(lock, [&] { return state_[entry] != kUndecided; });
        return state_[entry] == kGo;
    }
    // Whether the file went on beside the one before it.
    bool Went(std::size_t entry) {
        const std::lock_guard lock(mutex_);
        return early_[entry] && state_[entry] == kGo;
    }

  private:
    enum State { kUndecided, kGo, kShut };
    std::mutex mutex_;
    std::condition_variable decided_;
    std::vector<State> state_;
    std::vector<bool> early_;
};

// The files' ends in the directories (DirectoryEnds) are settled in the
// list's order: a file begun beside the one before it waits for that one's
// turn.
class EndsInTurn {
  public:
    void Await(std::size_t entry) {
        std::unique_lock lock(mutex_);
        turn_changed_.wait(lock, [&] { return turn_ >= entry; });
    }
    void Pass(std::size_t entry) {
        {
            const std::lock_guard lock(mutex_);
            turn_ = std::max(turn_, entry + 1);
        }
        turn_changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    std::size_t turn_ = 0;
};

}  // namespace tarnex
