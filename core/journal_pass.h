// Overwrites a file system's journal: the ring in which it writes each
// change before making it in place, and which keeps the names of deleted
// files long after their entries are gone. What the file system writes next
// goes over what it wrote last, so the pass writes transactions of its own
// until the ring has gone round once. Facts only, for the caller to put in
// words; the names looked for afterwards are held in memory, never written.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tarnex {

enum class JournalReach {
    kInternal,     // a ring inside the file system, which the pass writes through
    kNone,         // a file system without one (ext2, or ext4 made without)
    kExternal,     // on another device, which no write here reaches
    kUnsupported,  // a file system whose journal the pass does not know
};

// Where a journal lies on its device, in bytes.
struct JournalRegion {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct JournalSurvey {
    std::string file_system;  // the mount's type, "ext4", "xfs"
    std::string device;       // the mount's source, "/dev/sda1"
    JournalReach reach = JournalReach::kUnsupported;
    std::uint64_t size_bytes = 0;
    // The size comes from the file system's own records on the device,
    // which only root may read; else it is the kernel's or the format's
    // default for a file system of this size, an estimate on the large side.
    bool size_read = false;
    std::uint64_t block_size = 0;
    // Where the journal can be read back to prove the pass (root only).
    std::vector<JournalRegion> regions;
    // Why the device could not be read: 0, EACCES for a user.
    int device_error = 0;
};

// Looks at the journal of the file system that holds `directory`; writes
// nothing. Throws FileError when the directory cannot be opened.
JournalSurvey SurveyJournal(const std::filesystem::path& directory);

enum class JournalMethod {
    kNone,
    // Data of a file whose writes go through the journal (ext4, root):
    // large writes, each committed.
    kDataWrites,
    // Small files created, named and removed, each round committed: the
    // file system's own records of them fill the ring (xfs, and users).
    kMetadataRounds,
};

// bytes_done of bytes_total have gone through the journal, at bytes_per_second.
using JournalProgress = std::function<void(std::uint64_t bytes_done, std::uint64_t bytes_total,
                                           double bytes_per_second)>;

struct JournalPassOptions {
    JournalProgress progress;
    // Checked between commits; once set, the pass ends and cleans up.
    const std::atomic<bool>* stop = nullptr;
    // Looked for in what the journal holds after the pass, where it can be
    // read back. Names shorter than kShortestSoughtName are not looked for:
    // they occur by chance in any journal.
    std::vector<std::string> names;
    // Ends after this many bytes: a short trial that measures the rate. 0: a full round.
    std::uint64_t limit = 0;
    // Tests and the benchmark take the path of users on ext4 as root too.
    bool data_writes = true;
    // Reads the journal back after the pass (where it can be read).
    bool read_back = true;
    // Set while a free-space fill runs beside the pass and may hold every
    // free block: a write of the pass that finds none waits for it to be
    // cleared (and notified) and tries again, instead of failing.
    const std::atomic<bool>* space_held = nullptr;
    // Called once the pass has made what it writes through (its files, the
    // first blocks of its data), or has found it has nothing to do: from
    // then on it needs no new blocks, and a fill may take them.
    std::function<void()> started;
};

constexpr std::size_t kShortestSoughtName = 4;

struct JournalPassOutcome {
    JournalSurvey survey;
    JournalMethod method = JournalMethod::kNone;
    bool stopped = false;
    // What the pass had to write: the ring, and on ext4 a margin for the
    // kernel's rounded counters.
    std::uint64_t bytes_target = 0;
    std::uint64_t bytes_written = 0;  // through the journal, committed
    // bytes_written is what the kernel counted it wrote to the journal;
    // else what the pass itself wrote (data writes), or an estimate.
    bool measured = false;
    std::uint64_t commits = 0;
    // The proof: the journal was read back from the device after the pass.
    bool read_back = false;
    int read_error = 0;  // why it could not be read back, when it was tried
    std::uint64_t bytes_read = 0;
    std::size_t names_sought = 0;
    std::size_t names_found = 0;  // distinct names still in the journal
    std::chrono::nanoseconds time_taken{0};
    double bytes_per_second = 0;  // of the commits, what came before them left out
};

// Writes transactions of its own through the journal of the file system
// that holds `directory` until the ring has gone round once, each durable,
// then reads it back where it can. Its files live in `directory` for the
// time of the pass, without a name where the file system allows. Throws
// FileError on a failure; what it made is gone then too.
JournalPassOutcome PassJournal(const std::filesystem::path& directory,
                               const JournalPassOptions& options = {});

// How long a full pass would take here, from a short trial pass (which
// writes through the journal too, and nothing else); 0 where none could be
// made. `data_writes` as in JournalPassOptions.
std::chrono::nanoseconds EstimateJournalPass(const std::filesystem::path& directory,
                                             bool data_writes = true);

// How many of `names` (those long enough to look for) occur in `data`,
// each counted once. Exposed for the tests.
std::size_t CountNamesIn(const std::vector<std::string>& names, const std::string& data);

}  // namespace tarnex
