// The journal of deletes under way: one small record per long delete, written
// before the file loses its name and dropped once it is erased, so that a
// pass cut short by a kill or a power cut can be finished later instead of
// leaving the data behind unsaid.
//
// A record holds the file's device, inode, birth and file system, the
// directory it is in, the throwaway name it carries, its size and how many
// of its bytes are overwritten and flushed. Never the file's own name: the
// journal must not become a list of what the user destroyed. The directory's
// path is a list of names too, so a record is overwritten in place and
// flushed before it is removed. The process that writes a record holds a
// lock on it while the delete runs; a record nobody holds is one whose run
// has ended without erasing the file.
//
// A record begins with a line that names its kind and version; a file in
// the journal whose first line this program does not know is left alone, so
// that another kind of record can be added under a suffix of its own.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/secure_delete.h"
#include "core/unique_fd.h"

namespace tarnex {

// $XDG_STATE_HOME/tarnex, or ~/.local/state/tarnex where that is not set
// (or not an absolute path); empty when there is no home either.
std::filesystem::path DefaultJournalDirectory();

struct JournalRecord {
    std::string id;  // the record's name in the journal
    dev_t device = 0;
    ino_t inode = 0;
    // The inode's birth (FileStatus::birth_ns); 0 where the file system
    // keeps none, or in a record of the first version. An inode number is
    // given to a new file once the old one is gone: with the size, the birth
    // tells the recorded file from whatever has its number now.
    std::int64_t birth_ns = 0;
    // The file system's own identity (statfs), which, unlike the device
    // number, stays the same when a disk comes back under another device.
    std::uint64_t file_system = 0;
    std::string directory;  // exact bytes, as the system gave them
    std::string name;       // the throwaway name the file carries last
    std::uint64_t size = 0;
    std::uint64_t flushed = 0;
    // The throwaway name holds the recorded inode number, but not the
    // recorded file: a leftover to show, never one to finish.
    bool other_file = false;
};

class DeleteJournal {
  public:
    explicit DeleteJournal(std::filesystem::path directory) : directory_(std::move(directory)) {}
    const std::filesystem::path& directory() const { return directory_; }

    // The records of ended runs whose inode is still there under a
    // throwaway name, other_file set where that entry is not the recorded
    // file. Records whose file is gone are dropped on the way, silently;
    // records a running delete holds are not listed.
    std::vector<JournalRecord> Interrupted(FileServices& files) const;

  private:
    std::filesystem::path directory_;
};

// What one run of deletes knows of the journal between its files: a
// delete of a small file looks for the records of its inode to drop, and
// the journal seldom changes during a run, so it is listed and its records'
// inodes read once, and again only where the journal directory has changed
// since (its change time, which no one can set back, moves with every
// record made or removed, this run's own included). Only a listing taken
// after the directory's last change had a tick of the clock to show it is
// kept: a change in the same tick would leave the same time.
class JournalListing {
  public:
    explicit JournalListing(std::filesystem::path directory) : directory_(std::move(directory)) {}

    // The records that name `inode`, and the journal they are in; none
    // where there is no journal to look into. Whether a record is held, and
    // what it says, is for the caller to find out at the time. The
    // descriptor stays open while the caller holds it, whatever another
    // thread's look finds meanwhile.
    std::shared_ptr<const UniqueFd> RecordsOf(ino_t inode, std::vector<std::string>& ids);

  private:
    void Refresh(const FileStatus& now);

    std::filesystem::path directory_;
    std::mutex mutex_;
    std::shared_ptr<const UniqueFd> journal_;
    FileStatus listed_;  // the directory as the kept listing found it
    bool kept_ = false;
    std::multimap<ino_t, std::string> by_inode_;
};

// Keeps the record of one delete while it runs: the hook to hand to the
// delete. A file whose pass is not long gets no record: it is over in a few
// milliseconds, and without its early directory sync a crash brings it
// back under its own name anyway. Destroyed without Erased(), it leaves the
// record for a later run to finish.
//
// A delete of a file that a record names already (what an interrupted
// delete left, deleted again by any way in) makes that record its own:
// every record of the same inode nobody holds is dropped, so that no later
// run can apply an old offset to whatever file has the inode by then.
class JournalRecorder : public DeleteHook {
  public:
    // `files` makes the record's and the journal's flushes.
    // With `listing`, the journal's records of other files are looked up
    // there rather than listed again for this delete.
    JournalRecorder(const DeleteJournal& journal, FileServices& files,
                    JournalListing* listing = nullptr)
        : journal_(journal), files_(files), listing_(listing) {}

    // Where the record cannot be made durable (a state directory that is
    // read-only, full or someone else's), the delete goes on without it and
    // failure() says why.
    void BeforeRename(int dir_fd, const FileStatus& file) override;
    void Flushed(std::uint64_t bytes_done, std::uint64_t bytes_total) override;
    void Erased() override;

    // Whether a record is held.
    bool recording() const { return static_cast<bool>(record_); }
    // The errno of the record that could not be written; 0 when it was.
    int failure() const { return failure_; }
    // Takes over a record held already (open on `record` and locked, in the
    // journal open on `directory`), for the run that finishes its delete.
    void Adopt(UniqueFd directory, UniqueFd record, std::string id, std::uint64_t flushed);

  private:
    // Throws FileError (step kJournal) at the first call that fails.
    void Record(int dir_fd, const FileStatus& file);
    void DropOtherRecordsOf(int dir_fd, const FileStatus& file);

    const DeleteJournal& journal_;
    FileServices& files_;
    JournalListing* listing_;
    UniqueFd directory_;
    UniqueFd record_;
    std::string id_;
    std::uint64_t flushed_ = 0;        // what the record says
    std::uint64_t last_reported_ = 0;  // what the pass said last
    int failure_ = 0;
};

enum class FinishOutcome {
    kFinished,  // the pass and every step after it are done; the record is gone
    kGone,      // the file is no longer there; the record is dropped
    kUnderWay,  // a running delete holds the record
    // The throwaway name holds another file with the recorded inode number:
    // it is left as it is, and the record, whose file is gone, is dropped.
    kNotTheFile,
};

// Finishes the delete of the record `id`: the pass from the recorded offset
// and every step after it, holding the record meanwhile so that no other
// run takes it up too. The file is the entry under a throwaway name in the
// recorded directory whose descriptor shows the recorded inode of the same
// file system, with the recorded birth and size (or cut to zero after a
// whole pass). A failing step throws its FileError, as the delete does; the
// record then stays, with what was done so far.
FinishOutcome FinishInterruptedDelete(const DeleteJournal& journal, const std::string& id,
                                      FillGenerator& generator, FileServices& files,
                                      const ProgressCallback& progress = {});

}  // namespace tarnex
