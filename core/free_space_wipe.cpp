#include "core/free_space_wipe.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace tarnex {
namespace {

// The pass on a thread of its own, with its own stop flag: the fill's ends
// it, and so does the fill's end where that was no success.
class PassBeside {
  public:
    PassBeside(const std::filesystem::path& directory, const JournalPassOptions& options)
        : progress_(options.progress) {
        JournalPassOptions own = options;
        own.stop = &stop_;
        own.space_held = &space_held_;
        own.started = [this] { Signal(started_); };
        own.progress = [this](std::uint64_t done, std::uint64_t total, double rate) {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (fill_ended_ && progress_) {
                progress_(done, total, rate);
            }
        };
        thread_ = std::thread([this, directory, own] {
            try {
                outcome_ = PassJournal(directory, own);
            } catch (...) {
                error_ = std::current_exception();
            }
            Signal(ended_);
        });
        // Its files are made before the fill takes the blocks they need.
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return started_ || ended_; });
    }
    ~PassBeside() {
        Stop();
        FillEnded();
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    PassBeside(const PassBeside&) = delete;
    PassBeside& operator=(const PassBeside&) = delete;

    void Stop() { stop_ = true; }

    // The fill has given its blocks back: a write waiting for them goes on,
    // and the progress is the pass's from now on.
    void FillEnded() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            fill_ended_ = true;
        }
        space_held_ = false;
        space_held_.notify_all();
    }

    // Waits for the pass to end, passing a stop set meanwhile on to it.
    void Finish(const std::atomic<bool>* stop, FreeSpaceWipeOutcome& outcome) {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!changed_.wait_for(lock, std::chrono::milliseconds(50), [this] { return ended_; })) {
            if (stop && stop->load()) {
                stop_ = true;
            }
        }
        lock.unlock();
        thread_.join();
        outcome.journal_pass = std::move(outcome_);
        if (error_) {
            try {
                std::rethrow_exception(error_);
            } catch (const FileError& error) {
                outcome.journal_error = error;
            }
        }
    }

  private:
    void Signal(bool& flag) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            flag = true;
        }
        changed_.notify_all();
    }

    JournalProgress progress_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> space_held_{true};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool ended_ = false;
    bool fill_ended_ = false;
    std::optional<JournalPassOutcome> outcome_;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace

FreeSpaceWipeOutcome WipeFreeSpace(const std::filesystem::path& directory, FileServices& services,
                                   FillGenerator& generator,
                                   const std::filesystem::path& journal_directory,
                                   const FreeSpaceFillOptions& fill_options,
                                   const JournalPassOptions& journal_options) {
    FreeSpaceWipeOutcome outcome;
    std::optional<PassBeside> pass;
    FreeSpaceFillOptions fill = fill_options;
    fill.surveyed = [&] {
        if (fill_options.surveyed) {
            fill_options.surveyed();
        }
        pass.emplace(directory, journal_options);
    };
    outcome.fill = FillFreeSpace(directory, services, generator, journal_directory, fill);
    if (!pass) {
        return outcome;  // refused: nothing was written
    }
    if (outcome.fill.stopped) {
        pass->Stop();
    } else {
        pass->FillEnded();
        pass->Finish(fill_options.stop, outcome);
    }
    pass.reset();
    // The pass's files took a few blocks until now.
    outcome.fill.free_after = FreeBytesNow(directory);
    return outcome;
}

}  // namespace tarnex
