// The run itself: the confirmed files one after the other through the delete
// procedure, each step told as an event. The worker process and a run on a
// thread of the window's own process both run it, so they behave alike.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/delete_events.h"
#include "core/file_services.h"

namespace tarnex {

// A folder as it was counted and confirmed. The worker counts it again and
// deletes nothing of it unless it is still the same: the same directory, the
// same totals.
struct FolderJob {
    std::string home;  // never deleted, nor what holds it
    bool keep_top = false;
    // With keep_top: the folder's own entries that go; all when empty.
    std::vector<std::string> top_entries;
    dev_t device = 0;
    ino_t inode = 0;
    std::size_t files = 0;
    std::size_t folders = 0;
    std::size_t others = 0;
    std::uint64_t bytes = 0;
};

// The job for a plan made with `options`.
FolderJob JobOfPlan(const FolderPlan& plan, const PlanOptions& options);
// The options to count the folder again with.
PlanOptions OptionsOfJob(const FolderJob& job);
// Whether a new count is the one confirmed.
bool PlanMatchesJob(const FolderPlan& plan, const FolderJob& job);

// An optional kept on the heap: a selection of a million files pays a
// pointer each for the folder none of them is, not the folder's whole size.
template <typename T>
class HeapOptional {
  public:
    HeapOptional() = default;
    HeapOptional(std::nullopt_t) {}                                           // NOLINT
    HeapOptional(T value) : value_(std::make_unique<T>(std::move(value))) {}  // NOLINT
    HeapOptional(const HeapOptional& other)
        : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    HeapOptional(HeapOptional&&) noexcept = default;
    HeapOptional& operator=(HeapOptional other) noexcept {
        value_ = std::move(other.value_);
        return *this;
    }
    ~HeapOptional() = default;

    explicit operator bool() const { return value_ != nullptr; }
    bool has_value() const { return value_ != nullptr; }
    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

  private:
    std::unique_ptr<T> value_;
};

// The facts of a file's look before it was confirmed that the worker compares
// the file with when it comes to it: what the request carries, and no more,
// so that a million confirmed files do not each keep a whole look.
struct ConfirmedLook {
    ConfirmedLook() = default;
    ConfirmedLook(const FileStatus& look)  // NOLINT: taken from any look
        : device(look.device),
          inode(look.inode),
          mode(look.mode),
          size(look.size),
          change_ns(look.change_ns),
          birth_ns(look.birth_ns) {}
    // The look as the file's comparisons take it: the fields above, the
    // others left unknown.
    FileStatus AsFileStatus() const {
        FileStatus look;
        look.device = device;
        look.inode = inode;
        look.mode = mode;
        look.size = size;
        look.change_ns = change_ns;
        look.birth_ns = birth_ns;
        return look;
    }

    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    std::uint64_t size = 0;
    std::int64_t change_ns = 0;
    std::int64_t birth_ns = 0;
};

// One confirmed thing to delete: a file, or a folder with everything in it.
struct DeleteJob {
    std::string path;
    HeapOptional<FolderJob> folder;
    // A file's look before it was confirmed: the worker deletes only that
    // file, and refuses another one that took over its name since.
    std::optional<ConfirmedLook> confirmed;
    // The file held open (O_PATH) since that look, passed on to the worker,
    // which then destroys the file confirmed even where a save has given its
    // name to another; shared, so that copies of the job hold it once. The
    // run in the worker closes it here once it is sent.
    std::shared_ptr<UniqueFd> held;
    // Why the file could not be looked at (an errno), 0 when it was.
    int look_error = 0;
    // What the storage check found of the file the confirmation showed, by
    // kind: the worker's check before the delete then looks again only at
    // what may have changed since the look. None where it was not checked.
    std::optional<std::vector<FindingKind>> confirmed_findings = {};
};

// How many files of one run are held open from the look on: a quarter of
// the process's descriptors, and at most 256, so that neither this process
// nor the worker runs short. The files after them have their look alone.
std::size_t FilesToHold();

// The jobs for files about to be confirmed, each with its look through
// `files`, and the first `hold` of them held open; a file that cannot be
// looked at goes without a look, and the delete meets the reason. Past
// 40,000 files a few threads look at once, each asking `files` itself.
std::vector<DeleteJob> LookedAtFiles(FileServices& files, const std::vector<std::string>& paths);
std::vector<DeleteJob> LookedAtFiles(FileServices& files, const std::vector<std::string>& paths,
                                     std::size_t hold);

// Deletes one file, throwing FileError as the procedure does; what it
// learns on the way goes into `facts`, failed or not.
using DeleteFunction = std::function<void(const std::filesystem::path& path,
                                          const ProgressCallback& progress, EntryFacts& facts)>;
using EventSink = std::function<void(const DeleteEvent& event)>;
// Called at named steps of the run ("pass": each flush of a file's pass
// that leaves bytes to go; "flushed": the whole pass is on the disk; and
// beside another file, "pass begins": nothing of it is written yet); tests
// hold the run there. Empty in the program as shipped.
using PauseHook = std::function<void(std::string_view step, std::size_t entry)>;

// Stop requests, from any thread and from a signal handler: only lock-free
// atomics are touched.
class StopControl {
  public:
    // Stops before the next file; the first reason given is kept.
    void RequestStop(StopReason reason) noexcept {
        int none = kNone;
        reason_.compare_exchange_strong(none, static_cast<int>(reason));
    }
    // Stops the pass under way at its next flush, leaving the file as "~";
    // a file past its pass is finished, and none is started after it.
    void RequestStopNow() noexcept {
        now_.store(true);
        RequestStop(StopReason::kStoppedNow);
    }
    bool StopRequested() const noexcept { return reason_.load() != kNone; }
    StopReason Reason() const noexcept { return static_cast<StopReason>(reason_.load()); }
    bool StopNowRequested() const noexcept { return now_.load(); }

  private:
    static constexpr int kNone = -1;
    std::atomic<int> reason_{kNone};
    std::atomic<bool> now_{false};
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
};

// Runs the deletes; ends with an kEnded event whatever happens. The first
// failure ends the run: the files after it are not started.
void RunDeleteList(const std::vector<std::string>& paths, const DeleteFunction& remove,
                   StopControl& stop, const EventSink& sink, const PauseHook& pause = {});
// The same with each entry's bytes given (a folder's are its files').
void RunDeleteList(const std::vector<std::string>& paths, std::vector<std::uint64_t> sizes,
                   const DeleteFunction& remove, StopControl& stop, const EventSink& sink,
                   const PauseHook& pause = {});

// A delete of one entry that may let the next entry begin beside it: it
// calls `next_may_begin` from the thread it runs on, once the next one may
// make ready (its look, open and record) while this one writes.
using SideBySideDelete = std::function<void(std::size_t entry, const std::filesystem::path& path,
                                            const ProgressCallback& progress, EntryFacts& facts,
                                            const std::function<void()>& next_may_begin)>;

// Thrown by a delete begun beside the one before it that gave up before it
// changed anything, because that one ended first or a stop came: the entry
// is told as not started.
class NotBegun : public FileError {
  public:
    NotBegun() : FileError(0, "Not started", "side by side") {}
};

// Whether the entry may begin beside the one before it; `third`: beside the
// two before it, the first of which is still under way.
using MayGoBeside = std::function<bool(std::size_t entry, bool third)>;

// RunDeleteList, with an entry that `may_go_beside` allows begun on a
// thread of its own once the one before it says it may, so that the device
// writes one file while the one before is flushed, checked and erased, and
// a third makes ready; three are under way at most. The events are those RunDeleteList tells, in
// the same order: an entry begun early tells its start, progress and end only after the entry
// before it has ended, and one that gives up (NotBegun) none. An entry under way is finished
// whatever happens: a stop asked for, a failure or a stop at once of another starts no entry after
// it.
void RunDeleteListSideBySide(const std::vector<std::string>& paths,
                             std::vector<std::uint64_t> sizes, const SideBySideDelete& remove,
                             const MayGoBeside& may_go_beside, StopControl& stop,
                             const EventSink& sink, const PauseHook& pause = {});

}  // namespace tarnex
