#include "core/secure_delete.h"

#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "core/delete_refusals.h"
#include "core/pass_writes.h"
#include "core/path.h"
#include "core/throwaway_names.h"
#include "core/unique_fd.h"
#include "core/write_back.h"

namespace tarnex {
namespace {

// Many copies of the block per write: the kernel then streams the pass at
// device speed instead of paying a system call per kilobyte.
constexpr std::size_t kWriteSize = 1024 * kFillBlockSize;
// The pass is written back in steps, so that progress counts bytes that are on
// the device and the flush at the end is short. Each step's writeback runs
// while the next step is written, which keeps the device busy throughout.
constexpr std::uint64_t kFlushStep = 64ull * 1024 * 1024;
// Within a step writeback is started every few megabytes, so that the device
// is already writing the start of a file smaller than a step while the rest
// is still being copied into the cache.
constexpr std::uint64_t kWritebackStart = 4ull * 1024 * 1024;

// Whether the renames are made durable before the pass (kLongPass), a
// decision of its own: a long pass lasts long enough (several milliseconds
// even on fast storage) for the machine to stop during it, and then the old
// name would still be on the disk. Below it one directory sync at the end
// makes everything durable at once, and an early sync would only add a
// journal commit to the fixed cost of every small delete.

static_assert(kWriteSize % kFillBlockSize == 0 && kFlushStep % kWriteSize == 0 &&
                  kWritebackStart % kWriteSize == 0 && kFlushStep % kWritebackStart == 0,
              "writes must stay aligned to the block so every byte gets its pattern byte");

void Check(int error, const char* operation) {
    if (error != 0) {
        throw FileErrorFromErrno(error, operation);
    }
}

// Closes explicitly so that a failing close is reported, not swallowed.
void Close(UniqueFd& descriptor, const char* operation) {
    Check(descriptor.Close(), operation);
}

// Directory syncs make the renames and erases durable. A file system that
// cannot sync a directory says so with EINVAL; that is no reason to stop.
void SyncDirectory(FileServices& files, int dir_fd) {
    const int error = files.Sync(dir_fd);
    if (error != EINVAL && error != ENOTSUP) {
        Check(error, "fsync(directory)");
    }
}

bool IsOutOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// What file systems without RENAME_NOREPLACE (FUSE with libfuse 2, some
// network ones) answer it with.
bool IsNoReplaceRefused(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// The block repeated to the length a pass needs, at most one write's worth.
// Built by copying the block and then doubling what is there, so that a small
// file pays for its own few kilobytes, not for a whole write's.
class FillPattern {
  public:
    explicit FillPattern(const FillBlock& block) : bytes_(block.begin(), block.end()) {}

    // Long enough for a pass over `size` bytes. Whole blocks only, so that
    // doubling keeps byte k = block[k mod 1024] when the pattern grows again.
    void Cover(std::uint64_t size) {
        const std::uint64_t blocks = (size + kFillBlockSize - 1) / kFillBlockSize;
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(blocks * kFillBlockSize, kWriteSize));
        while (bytes_.size() < wanted) {
            const std::size_t had = bytes_.size();
            const std::size_t copied = std::min(had, wanted - had);
            bytes_.resize(had + copied);
            std::memcpy(bytes_.data() + had, bytes_.data(), copied);
        }
    }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

  private:
    // Aligned, so that a direct pass can write from it.
    std::vector<std::uint8_t, PageAligned<std::uint8_t>> bytes_;
};

// Resuming mid-block after a short write keeps byte k = block[k mod 1024]:
// the writer starts each write at the pattern's byte for its offset.
void WriteAll(PassWriter& writer, const FillPattern& pattern, std::uint64_t& written,
              std::uint64_t end, bool& started) {
    while (written < end) {
        std::size_t done = 0;
        Check(writer.WriteOnce(pattern.data(), pattern.size(), kFillBlockSize, written, end, done),
              writer.failed_call());
        if (done == 0) {
            // A write that moves nothing would loop for ever.
            throw FileErrorFromFact(FailureFact::kWroteNothing, error_code::kDiskFull, "write");
        }
        started = true;
        written += done;
    }
}

// Overwrites the data in [from, size). Holes are left alone: writing them
// would allocate blocks that never held the file's data, and can run the
// disk full before the file's real data has been reached.
void Overwrite(FileServices& files, int fd, std::uint64_t from, std::uint64_t size,
               const FillPattern& pattern, const ProgressCallback& progress, DeleteHook* hook,
               bool& started) {
    auto report = [&](std::uint64_t done) {
        if (hook != nullptr) {
            hook->Flushed(done, size);
        }
        if (progress) {
            progress(done, size);
        }
    };
    report(from);
    std::uint64_t written = from;
    // A step that is on the disk is of no more use in the page cache;
    // dropped there, it leaves the other programs' cached data in place,
    // whatever the size of the file. A file smaller than one step is left
    // alone: the truncate frees its few pages anyway, and the advice would
    // only add a call to every small delete.
    WriteBack write_back(files, fd, from, size >= kFlushStep);
    PassWriter writer(files, fd, size);
    Check(writer.Begin(from), writer.failed_call());
    // A direct pass leaves nothing in the cache to start writing back early.
    const std::uint64_t piece = writer.direct() ? kFlushStep : kWritebackStart;
    ImageWriteBehind image_behind;
    if (size - from >= kFlushStep) {
        image_behind = ImageWriteBehind(files, fd);
    }
    while (written < size) {
        std::uint64_t data_end = 0;
        Check(files.NextData(fd, written, written, data_end), "lseek(SEEK_DATA)");
        data_end = std::min(data_end, size);
        if (written >= data_end) {
            break;  // only a hole is left
        }
        while (written < data_end) {
            const std::uint64_t step_start = written;
            const std::uint64_t step_end = std::min(data_end, written + kFlushStep);
            while (written < step_end) {
                const std::uint64_t piece_start = written;
                WriteAll(writer, pattern, written, std::min(step_end, written + piece), started);
                // The step's own start covers its last piece: a small file's
                // pass starts its writeback once.
                if (written < step_end) {
                    Check(write_back.PieceWritten({piece_start, written}),
                          write_back.failed_call());
                }
            }
            ByteRange done;
            Check(write_back.StepWritten({step_start, written}, done), write_back.failed_call());
            image_behind.Start();
            if (done.size() > 0) {
                report(step_start);
            }
        }
    }
    // Without this flush the kernel drops the dirty pages when the file is
    // cut to zero, and the old contents stay on the device untouched. It also
    // empties the device's own write cache.
    if (hook != nullptr) {
        hook->PassWritten();
    }
    Check(writer.End(), writer.failed_call());
    ByteRange done;
    Check(write_back.Flush(write_back.pending().end, done), write_back.failed_call());
    report(size);
}

// A writer that had the file open before the lease could be taken may still
// be appending; each round overwrites what grew during the last, until a
// flushed round ends at the size it began with. Only then is every byte the
// flush took to the device overwritten: what a writer adds after that look
// never left the cache, and goes with the cut. A file that still grows
// after this many rounds is left uncut, and the delete fails.
constexpr int kGrowthRounds = 16;
// Whole passes again for a file changed after its pass, before the delete
// gives up on a writer that does not stop.
constexpr int kPassesAfterAChange = 4;

// Where the steps so far have left the file. Each step is given the state
// before it and brings it up to date with each change it makes to the file;
// that is the state it leaves, and the state a failure in it is told with.
struct FileAt {
    FilePlace place = FilePlace::kOwnName;
    Overwritten written = Overwritten::kNothing;
    // Some byte of a pass is written, of one not finished too.
    bool wrote_any = false;
    // The name it has, while place is one of the names.
    std::string name;
    // How it was taken away, with kMoved.
    FailureFact taken_away = FailureFact::kNameTakenOver;
    // Widened to open the file: set back should the delete fail.
    bool mode_widened = false;
};

FileError KeptGrowing() {
    return FileErrorFromFact(FailureFact::kKeptGrowing, error_code::kAccessDenied, "fstat");
}

FileError TakenOver(FailureFact fact, const char* operation) {
    return FileErrorFromFact(fact, error_code::kAccessDenied, operation);
}

// The empty file under the last name replaces the directory entry's traces
// of the shredded one. O_EXCL: a "~" that appeared meanwhile is someone's
// file and must not be cut. Open until its erase, for the same reason as the
// shredded file itself: its inode number stays its own meanwhile.
void EmptyLastName(FileServices& files, int dir_fd) {
    UniqueFd empty(files);
    Check(files.CreateExclusiveAt(dir_fd, kLastName, empty.out()), "open(O_CREAT)");
    FileStatus created;
    Check(files.Status(empty.get(), created), "fstat");
    UniqueFd again(files);
    Check(files.OpenReadWriteAt(dir_fd, kLastName, again.out()), "open");
    Close(again, "close");
    FileStatus entry;
    const int error = files.StatAt(dir_fd, kLastName, entry);
    if (error != ENOENT) {
        Check(error, "fstatat");
    }
    if (error == ENOENT || !SameInode(entry, created)) {
        throw TakenOver(FailureFact::kNameTakenOver, "fstatat");
    }
    Check(files.UnlinkAt(dir_fd, kLastName), "unlinkat");
    FileStatus after;
    Check(files.Status(empty.get(), after), "fstat");
    if (after.links != 0) {
        throw TakenOver(FailureFact::kOtherEntryErased, "unlinkat");
    }
    Close(empty, "close");
}

// The renames of one file open for writing (`file`, looked at as
// `examined`) between its own name and the throwaway names of its
// directory, each checked to have moved the file and no other.
class Renames {
  public:
    Renames(FileServices& files, int dir_fd, const std::string& own_name, const UniqueFd& file,
            const FileStatus& examined, SideBySide* side, bool resumed)
        : files_(files),
          dir_fd_(dir_fd),
          own_name_(own_name),
          file_(file),
          examined_(examined),
          side_(side),
          resumed_(resumed) {}

    // Whether the entry `name` holds the file of another delete beside this one.
    bool HeldBeside(const std::string& name) {
        FileStatus entry;
        return side_ != nullptr && files_.StatAt(dir_fd_, name, entry) == 0 &&
               side_->OthersFile(entry, examined_);
    }

    // A file taken up again under the last name keeps it: its renames were
    // made before its pass began, and the first name may be another
    // interrupted delete's, which is finished once this one has given the
    // last name up.
    bool KeepsTheLastName(const FileAt& at) {
        FileStatus first;
        return resumed_ && at.name == kLastName && files_.StatAt(dir_fd_, kFirstName, first) == 0;
    }

    // A name a delete beside this one holds is no obstacle: it is given up
    // before this one takes it. Nor is the first name to a file taken up
    // again under the last, which keeps it (above).
    bool NoObstacle(const std::string& name, const std::string& current) {
        if (resumed_ && current == kLastName && name == kFirstName) {
            return true;
        }
        // Looked at again: the delete beside may have given it up since.
        FileStatus entry;
        const int error = files_.StatAt(dir_fd_, name, entry);
        return side_ != nullptr &&
               (error == ENOENT || (error == 0 && side_->OthersFile(entry, examined_)));
    }

    // Whether the entry `name` is `file`. The open can wait for a lease for
    // the whole lease-break time, and an editor may save over the file
    // meanwhile: then the name holds its new file.
    bool NameHolds(const std::string& name, const FileStatus& file) {
        FileStatus entry;
        const int error = files_.StatAt(dir_fd_, name, entry);
        if (error == ENOENT) {
            return false;
        }
        Check(error, "fstatat");
        return SameInode(entry, file);
    }

    // A rename onto the name the file already has is skipped, so that what
    // a failed delete left behind is deleted like any other file. A rename
    // moves whatever the name holds, which need not be the file: each is
    // checked, and one that moved another program's file is undone. True
    // where a name found no room in the directory before the pass; once the
    // file is cut (`after_the_cut`), a rename without room just fails.
    bool ToThrowawayNames(FileAt& at, bool after_the_cut) {
        if (!after_the_cut && !NameHolds(at.name, examined_)) {
            TakeAway(at, FailureFact::kNameTakenOver, at.name);
            return false;
        }
        if (KeepsTheLastName(at)) {
            return false;
        }
        for (const char* next : {kFirstName, kLastName}) {
            if (at.name == next) {
                continue;
            }
            // The pass goes on under the first name while the delete
            // beside it holds the last.
            if (next == kLastName && !after_the_cut && HeldBeside(next)) {
                last_name_due_ = true;
                return false;
            }
            AwaitName(next);
            const std::string from = at.name;
            if (!RenameTo(at, next, after_the_cut)) {
                return true;
            }
            if (at.place == FilePlace::kMoved) {
                return false;  // a rename by link erased another program's file
            }
            if (!NameHolds(next, examined_)) {
                bool ignored = false;
                const bool undone = Once(next, from, ignored) == 0;
                TakeAway(at, undone ? FailureFact::kSavedOver : FailureFact::kStrayRename, from);
                return false;
            }
            Changed();
        }
        return false;
    }

    // The last name, once the delete beside that held it gave it up. Where
    // the rename fails the file stays under the first name, where its record
    // finds it: its pass has begun.
    void TakeTheLastName(FileAt& at) {
        if (!last_name_due_ || at.place != FilePlace::kFirstName) {
            return;
        }
        last_name_due_ = false;
        AwaitName(kLastName);
        const std::string from = at.name;
        bool erased_other = false;
        Check(Once(from, kLastName, erased_other), "renameat2");
        if (erased_other) {
            TakeAway(at, FailureFact::kOtherEntryErased, from);
            return;
        }
        at.name = kLastName;
        at.place = FilePlace::kLastName;
        if (!NameHolds(kLastName, examined_)) {
            bool ignored = false;
            const bool undone = Once(kLastName, from, ignored) == 0;
            TakeAway(at, undone ? FailureFact::kSavedOver : FailureFact::kStrayRename, from);
        }
        Changed();
    }

    // After a failure in the pass: as above where it can be, so that the
    // file is left where a delete alone would leave it.
    void TakeTheLastNameIfDue(FileAt& at) noexcept {
        try {
            TakeTheLastName(at);
        } catch (const FileError&) {
        }
    }

    void Changed() {
        if (side_ != nullptr) {
            side_->Changed();
        }
    }

    // Where the file's own name is still free.
    void GiveOwnNameBack(FileAt& at) {
        bool ignored = false;
        if (Once(at.name, own_name_, ignored) == 0) {
            at.name = own_name_;
            at.place = FilePlace::kOwnName;
        }
    }

    // After an erase by name the file must have one name less: otherwise the
    // name held another program's file, which is gone now.
    bool OurNameWasErased(std::uint64_t links_before) {
        FileStatus after;
        Check(files_.Status(file_.get(), after), "fstat");
        return after.links + 1 == links_before;
    }

  private:
    // Until no delete beside this one holds `name`.
    void AwaitName(const std::string& name) {
        if (side_ == nullptr) {
            return;
        }
        for (std::uint64_t seen = side_->Changes(); HeldBeside(name); seen = side_->Changes()) {
            side_->AwaitChange(seen);
        }
    }

    void TakeAway(FileAt& at, FailureFact fact, const std::string& from) {
        FileStatus there;
        // A name that holds a file, but not this one: it was saved over.
        if (fact == FailureFact::kNameTakenOver && files_.StatAt(dir_fd_, from, there) == 0) {
            fact = FailureFact::kSavedOver;
        }
        at.place = FilePlace::kMoved;
        at.taken_away = fact;
    }

    // A second rename that fails leaves the file under the first throwaway
    // name, where the user would not look for it; it is given its own name
    // back where that is still free. A new name needs a directory block the
    // disk may have no room for: false says so, while the pass has not run.
    bool RenameTo(FileAt& at, const char* next, bool after_the_cut) {
        bool erased_other = false;
        const int error = Once(at.name, next, erased_other);
        if (error == 0 && erased_other) {
            // Its data is still overwritten before the failure is told.
            TakeAway(at, FailureFact::kOtherEntryErased, at.name);
        } else if (error == 0) {
            at.name = next;
            at.place = at.name == kFirstName ? FilePlace::kFirstName : FilePlace::kLastName;
        } else if (IsOutOfRoom(error) && !after_the_cut) {
            return false;
        } else {
            if (at.place == FilePlace::kFirstName) {
                GiveOwnNameBack(at);
            }
            Check(error, "renameat2");
        }
        return true;
    }

    // `erased_other` says that a rename by link erased another program's
    // entry instead of the file's old name.
    int Once(const std::string& from, const std::string& to, bool& erased_other) {
        const int error = files_.RenameNoReplaceAt(dir_fd_, from, to);
        return IsNoReplaceRefused(error) ? ByLink(from, to, error, erased_other) : error;
    }

    // Where the file system cannot rename without replacing, a new name and
    // then the erase of the old one do the same: a link fails on an existing
    // name. Where links are refused too, the delete is, with nothing changed.
    int ByLink(const std::string& from, const std::string& to, int rename_error,
               bool& erased_other) {
        FileStatus before;
        Check(files_.Status(file_.get(), before), "fstat");
        const int link_error = files_.LinkAt(file_.get(), dir_fd_, to);
        if (link_error == EEXIST || IsOutOfRoom(link_error)) {
            return link_error;
        }
        if (link_error != 0) {
            FileError refused =
                FileErrorFromFact(FailureFact::kNoSafeRename, error_code::kAccessDenied, "linkat");
            refused.set_system_error(rename_error);
            throw refused;
        }
        Check(files_.UnlinkAt(dir_fd_, from), "unlinkat");
        erased_other = !OurNameWasErased(before.links + 1);
        return 0;
    }

    FileServices& files_;
    const int dir_fd_;
    const std::string& own_name_;
    const UniqueFd& file_;
    const FileStatus& examined_;
    SideBySide* const side_;
    const bool resumed_;
    bool last_name_due_ = false;
};

// One delete of one entry of an open directory, as the steps it takes. Run
// and the two paths it may take after the renames are the whole sequence;
// each step is taken through Take, which tells a failure once, with the
// step and the state it left the file in.
class Deletion {
  public:
    Deletion(FileServices& files, int dir_fd, std::string name, FillGenerator& generator,
             const ProgressCallback& progress, PassObserver* observer, DeleteHook* hook,
             const ResumePoint* resume = nullptr, const DeleteAtOptions& options = {},
             const ConfirmedFile* confirmed = nullptr)
        : files_(files),
          dir_fd_(dir_fd),
          own_name_(std::move(name)),
          generator_(generator),
          progress_(progress),
          observer_(observer),
          hook_(hook),
          resume_(resume),
          options_(options),
          confirmed_(confirmed),
          file_(files),
          renames_(files, dir_fd, own_name_, file_, examined_, options.side_by_side,
                   resume != nullptr) {}

    DeleteDone Run(bool trailing_slash) {
        using enum DeleteStep;
        FileAt at;
        at.name = own_name_;
        at.wrote_any = resume_ != nullptr;  // what the interrupted run wrote is there already
        UniqueFd entry(files_);
        int entry_fd = -1;
        Take(kLook, at, [&](FileAt&) { entry_fd = Look(trailing_slash, entry); });
        const Beside beside(options_.side_by_side, examined_);
        at = Take(kOpenForWriting, at, [&](FileAt& now) { OpenForWriting(now, entry_fd); });
        entry.reset();
        Take(kLook, at, [&](FileAt&) { RefuseWhatElseStandsInTheWay(); });
        Take(kJournal, at, [&](FileAt&) { RecordBeforeRenaming(); });
        bool out_of_room = false;
        at = Take(kRename, at,
                  [&](FileAt& now) { out_of_room = renames_.ToThrowawayNames(now, false); });
        if (out_of_room) {
            at = MakeRoomThenRename(at);
        } else {
            Take(kRename, at, [&](FileAt& now) { SyncRenamesBeforeALongPass(now); });
            at = OverwriteAndCut(at);
        }
        Take(kRename, at, [&](FileAt& now) { FailIfTheNamesWereTakenOver(now); });
        at = Take(kErase, at, [&](FileAt& now) { Erase(now); });
        Take(kCleanUp, at, [&](FileAt&) { CleanUpLastName(); });
        DeleteDone done;
        done.new_file_under_name = NewFileUnderOwnName();
        return done;
    }

  private:
    // One of the deletes side by side from the look to the end.
    class Beside {
      public:
        Beside(SideBySide* side, const FileStatus& file) : side_(side), file_(file) {
            if (side_ != nullptr) {
                side_->Enter(file_);
            }
        }
        Beside(const Beside&) = delete;
        Beside& operator=(const Beside&) = delete;
        ~Beside() {
            if (side_ != nullptr) {
                side_->Leave(file_);
            }
        }

      private:
        SideBySide* const side_;
        const FileStatus& file_;
    };

    // Runs one step on the state so far and returns the state it leaves. A
    // failure ends the delete there: it is told with the step and that
    // state, and passed on as it is, so that a caller's own (a stop thrown
    // from the progress report) keeps its kind. Steps never take another
    // step through Take, so each failure is told once.
    template <typename Step>
    FileAt Take(DeleteStep step, FileAt at, Step&& run) {
        try {
            run(at);
        } catch (FileError& error) {
            Tell(error, step, at);
            throw;
        }
        return at;
    }

    // The rename found no room in the directory for the name: cut to zero
    // first, the file gives its blocks back, and the renames are tried again.
    FileAt MakeRoomThenRename(FileAt at) {
        using enum DeleteStep;
        at = OverwriteAndCut(at);
        Take(kRename, at, [&](FileAt&) { Check(files_.Sync(file_.get()), "fsync"); });
        at = Take(kRename, at, [&](FileAt& now) { renames_.ToThrowawayNames(now, true); });
        Take(kRename, at, [&](FileAt& now) { SyncRenamesBeforeALongPass(now); });
        return at;
    }

    // Whatever happened to the file's names, its data is overwritten through
    // the descriptor: the user chose that data, and a file without a name is
    // still on the disk until it is closed. A writer that got in after the
    // pass (no lease could be had, or it ended) changed the file since: what
    // it wrote is overwritten too, and the file looked at again, until a
    // look finds it as the last pass left it. The verification comes before
    // the cut, which frees the old blocks and takes them out of the
    // descriptor's reach; it covers all the file holds at the cut, what grew
    // during the pass too. Whatever the check did, the look after it is the
    // last before the cut.
    FileAt OverwriteAndCut(FileAt at) {
        using enum DeleteStep;
        FillBlock block{};
        generator_.Fill(block);
        FillPattern pattern(block);
        FileStatus after;
        at = Take(kOverwrite, at, [&](FileAt& now) { after = OverwriteAll(now, pattern); });
        bool verified = false;
        for (int pass = 0;; ++pass) {
            // The look after a pass is just taken: where the verification
            // follows, the look after it is the one that tells a change.
            bool unchanged = observer_ != nullptr && !verified;
            if (!unchanged) {
                Take(kTruncate, at, [&](FileAt&) { unchanged = Unchanged(after); });
            }
            if (unchanged) {
                if (verified || observer_ == nullptr) {
                    break;
                }
                observer_->AfterFlush(file_.get(), block, after.size);
                verified = true;
                continue;
            }
            at = Take(kOverwrite, at, [&](FileAt& now) { after = PassAgain(now, pass, pattern); });
            verified = false;
        }
        return Take(kTruncate, at, [&](FileAt& now) { CutToZero(now); });
    }

    // From the look on, the file is reached through its descriptor only:
    // the name may be swapped for a link to any other file meanwhile.
    // Returns the descriptor of the entry, `entry`'s or the one held.
    int Look(bool trailing_slash, UniqueFd& entry) {
        // With a slash after it the name must be a directory, as everywhere
        // in the system: a file is then refused (ENOTDIR), and a directory is
        // refused below like any other non-file.
        int entry_fd = -1;
        if (confirmed_ != nullptr && confirmed_->held_fd >= 0) {
            // Held since the look: the very file confirmed, whatever the name
            // holds now. The renames find out whether it is still named so.
            entry_fd = confirmed_->held_fd;
        } else {
            Check(files_.OpenEntryAt(dir_fd_, trailing_slash ? own_name_ + '/' : own_name_,
                                     entry.out()),
                  "open(O_PATH)");
            entry_fd = entry.get();
        }
        Check(files_.Status(entry_fd, examined_), "fstat");
        RefuseWhatTheLookFinds();
        RefuseThrowawayNamesInTheWay();
        return entry_fd;
    }

    void RefuseWhatTheLookFinds() const {
        // Asked of the descriptor the delete goes on with, so that a mount
        // made after the caller's count is seen here.
        if (options_.directory && IsMountPoint(*options_.directory, examined_)) {
            throw FileErrorFromFact(FailureFact::kMountPoint, error_code::kAccessDenied, "statx");
        }
        // Before the kind: a save that put a link or a folder there is the
        // same mistake as one that put a new file.
        if (confirmed_ != nullptr && !SameFile(examined_, confirmed_->look)) {
            throw TakenOver(FailureFact::kNotTheFileConfirmed, "fstat");
        }
        if (!S_ISREG(examined_.mode)) {
            // Links, directories, devices, FIFOs and sockets are not the user's data to shred.
            throw FileErrorFromFact(FailureFact::kNotRegularFile, error_code::kAccessDenied,
                                    "fstat", examined_.mode & S_IFMT);
        }
        if (resume_ != nullptr && !SameFile(examined_, FileStatus{.device = resume_->device,
                                                                  .inode = resume_->inode,
                                                                  .birth_ns = resume_->birth_ns})) {
            throw TakenOver(FailureFact::kNameTakenOver, "fstat");
        }
    }

    // A delete that is bound to fail must fail before anything changes,
    // with the file under its own name, rather than after the first rename.
    // A throwaway name that holds another file would stop the renames
    // halfway; the file's own name, or another of its own names, is no
    // obstacle.
    void RefuseThrowawayNamesInTheWay() {
        for (const char* throwaway : {kFirstName, kLastName}) {
            if (own_name_ == throwaway) {
                continue;
            }
            FileStatus there;
            const int error = files_.StatAt(dir_fd_, throwaway, there);
            if (error == ENOENT) {
                continue;
            }
            Check(error, "fstatat");
            if (!SameInode(there, examined_) && !renames_.NoObstacle(throwaway, own_name_)) {
                throw FileErrorFromErrno(EEXIST, "fstatat");
            }
        }
    }

    // A file that cannot be written (a running program, a lease that is not
    // let go) must fail here, before anything has changed. The mode bits
    // stand in for read-only: only when the caller may not write the file
    // is the owner's read and write permission added, every other bit kept,
    // and with the group bits an ACL's mask. File systems without modes
    // (vfat) refuse the change; the file then stays as it was and the open's
    // own failure is reported.
    void OpenForWriting(FileAt& at, int entry_fd) {
        const int error = files_.ReopenReadWrite(entry_fd, file_.out());
        if (error == 0) {
            return;
        }
        const mode_t mode = examined_.mode & 07777;
        const mode_t wider = mode | S_IRUSR | S_IWUSR;
        if (error != EACCES || wider == mode || files_.ChangeMode(entry_fd, wider) != 0) {
            throw FileErrorFromErrno(error, "open");
        }
        if (const int again = files_.ReopenReadWrite(entry_fd, file_.out()); again != 0) {
            // Set back through the entry: no descriptor of the file is open.
            FileError failed = FileErrorFromErrno(again, "open");
            SetModeBack(entry_fd, failed);
            throw failed;
        }
        at.mode_widened = true;
    }

    // What else makes the delete fail, or do harm (a library a running
    // program has mapped as code would crash it), is found before the first
    // rename, so that the file is refused under its own name. Asked of the
    // open file: the open has waited out any lease, and a file that begins as
    // a program is looked up among the processes' mappings through it. The
    // pass's lease is taken first: granted, it says that no other program has
    // the file open or mapped, and the file's start need not be read from the
    // disk to tell.
    void RefuseWhatElseStandsInTheWay() {
        leased_ = files_.TakeWriteLease(file_.get()) == 0;
        std::vector<DeleteRefusal> refusals =
            DeleteRefusals(dir_fd_, file_.get(), own_name_, nullptr, &opened_, leased_);
        std::erase_if(refusals, [&](const DeleteRefusal& refusal) {
            return refusal.obstacle == DeleteObstacle::kNameInTheWay &&
                   renames_.NoObstacle(refusal.name, own_name_);
        });
        if (refusals.empty()) {
            return;
        }
        const DeleteRefusal& first = refusals.front();
        // Code in use is refused as a running program is.
        FileError refused =
            FileErrorFromErrno(first.error != 0 ? first.error : ETXTBSY, "delete refusal");
        refused.set_refusal(first);
        throw refused;
    }

    // Told of the file as the open for writing left it: a union file system
    // copies the file up then, which gives it a new birth. The refusals'
    // look through the same descriptor, just before, saw it so already.
    void RecordBeforeRenaming() {
        if (hook_ != nullptr) {
            FileStatus now = opened_;
            if ((now.inode == 0 && files_.Status(file_.get(), now) != 0) ||
                !SameInode(now, examined_)) {
                now = examined_;
            }
            hook_->BeforeRename(dir_fd_, now);
        }
    }

    void SyncRenamesBeforeALongPass(const FileAt& at) {
        if (examined_.size > kLongPass && at.place != FilePlace::kMoved) {
            SyncDirectory(files_, dir_fd_);
        }
    }

    // Returns the look at the file after the pass.
    FileStatus OverwriteAll(FileAt& at, FillPattern& pattern) {
        // Held until the erase, the lease keeps other writers out of the
        // pass. It cannot be had while the file is open elsewhere; the delete
        // goes on then, and the rounds below catch what an open writer adds.
        // Had before the renames, it is held still, or broken since, which
        // the look after the pass finds.
        const bool leased = leased_ || files_.TakeWriteLease(file_.get()) == 0;
        // One look for the verification's start and the pass's: nothing
        // happens to the file between them.
        FileStatus opened;
        Check(files_.Status(file_.get(), opened), "fstat");
        if (observer_) {
            observer_->BeforePass(file_.get(), opened);
        }
        FileStatus after;
        try {
            after = PassFrom(at, resume_ != nullptr ? resume_->flushed : 0, pattern, &opened);
        } catch (const FileError& error) {
            // Passed on as it came; only the file's name may change.
            GiveTheNameBackIfNothingWasWritten(at, error);
            if (at.place == FilePlace::kFirstName) {
                renames_.TakeTheLastNameIfDue(at);
            }
            throw;
        }
        // The kernel breaks a lease for anyone who opens the file and ends
        // it after the lease-break time; from then on the opener may have
        // written anywhere, so the whole file is overwritten once more.
        bool held = true;
        if (leased && files_.HoldsWriteLease(file_.get(), held) == 0 && !held) {
            after = PassFrom(at, 0, pattern);
        }
        return after;
    }

    // A copy-on-write file system that is full refuses the first write: the
    // file is untouched, and under its own name the user finds it as it was.
    void GiveTheNameBackIfNothingWasWritten(FileAt& at, const FileError& error) {
        const bool renamed = at.place == FilePlace::kFirstName || at.place == FilePlace::kLastName;
        if (!at.wrote_any && renamed && IsOutOfRoom(error.system_error())) {
            renames_.GiveOwnNameBack(at);
        }
    }

    // Overwrites from `done` to the end, and again what a writer that had
    // the file open added meanwhile. Returns the look after the last round.
    // `looked`: a look at the file taken just now, else one is taken here.
    FileStatus PassFrom(FileAt& at, std::uint64_t done, FillPattern& pattern,
                        const FileStatus* looked = nullptr) {
        if (at.written == Overwritten::kWhole) {
            at.written = Overwritten::kPartly;
        }
        FileStatus opened;
        if (looked != nullptr) {
            opened = *looked;
        } else {
            Check(files_.Status(file_.get(), opened), "fstat");
        }
        std::uint64_t size = opened.size;
        done = std::min(done, size);
        for (int round = 1;; ++round) {
            pattern.Cover(size);
            Overwrite(files_, file_.get(), done, size, pattern, progress_, hook_, at.wrote_any);
            at.written = Overwritten::kWhole;
            // Before the look below: the rename changes the file's status
            // time, which must not pass for a writer's change.
            renames_.TakeTheLastName(at);
            // The look that tells a later change, after the flush: the
            // kernel (from 6.13) gives the next change a finer time then, so
            // even a change in the same tick shows.
            FileStatus after;
            Check(files_.Status(file_.get(), after), "fstat");
            if (after.size <= size) {
                return after;
            }
            at.written = Overwritten::kPartly;
            if (round == kGrowthRounds) {
                throw KeptGrowing();
            }
            done = size;
            size = after.size;
        }
    }

    // The pass once more, after the file changed since the last: the
    // `pass`th such, from 0.
    FileStatus PassAgain(FileAt& at, int pass, FillPattern& pattern) {
        if (pass >= kPassesAfterAChange) {
            at.written = Overwritten::kPartly;
            throw KeptGrowing();
        }
        return PassFrom(at, 0, pattern);
    }

    // Whether the file is as the last pass left it.
    bool Unchanged(const FileStatus& after_pass) {
        FileStatus now;
        Check(files_.Status(file_.get(), now), "fstat");
        return now.change_ns == after_pass.change_ns && now.size == after_pass.size;
    }

    void CutToZero(FileAt& at) {
        Check(files_.SeekToStart(file_.get()), "lseek");
        Check(files_.Truncate(file_.get(), 0), "ftruncate");
        at.written = Overwritten::kCut;
    }

    // Found at the renames, told once the data is gone.
    void FailIfTheNamesWereTakenOver(const FileAt& at) const {
        if (at.place == FilePlace::kMoved) {
            throw TakenOver(at.taken_away, "fstatat");
        }
    }

    void Erase(FileAt& at) {
        FileStatus before;
        Check(files_.Status(file_.get(), before), "fstat");
        if (!renames_.NameHolds(kLastName, examined_)) {
            at.place = FilePlace::kMoved;
            throw TakenOver(FailureFact::kNameTakenOver, "fstatat");
        }
        Check(files_.UnlinkAt(dir_fd_, kLastName), "unlinkat");
        at.place = FilePlace::kErased;
        renames_.Changed();
        if (!renames_.OurNameWasErased(before.links)) {
            at.place = FilePlace::kMoved;
            throw TakenOver(FailureFact::kOtherEntryErased, "unlinkat");
        }
        if (hook_ != nullptr) {
            hook_->Erased();
        }
        // Open until after the erase, the file keeps its inode number to
        // itself, so the checks above cannot mistake another file for it.
        Close(file_, "close");
    }

    // The place "~" held in the directory is taken over: by the empty file
    // made here, or, where the caller deletes the directory's next file
    // right after, by that file's own rename to "~", and once the caller is
    // done with the directory by CleanUpLastNameAt.
    void CleanUpLastName() {
        if (options_.clean_up_last_name) {
            EmptyLastName(files_, dir_fd_);
        }
        if (options_.sync_directory_at_end) {
            SyncDirectory(files_, dir_fd_);
        }
    }

    // The file's own name taken again once it was renamed away: another
    // program saved a new file under it during the delete. Only a note, so a
    // look that fails says nothing. A leftover's throwaway name is the
    // delete's own and tells nothing of the kind.
    bool NewFileUnderOwnName() {
        if (own_name_ == kFirstName || own_name_ == kLastName) {
            return false;
        }
        FileStatus there;
        return files_.StatAt(dir_fd_, own_name_, there) == 0;
    }

    // Tells the failure of `step` what the delete knows: the step, the state
    // and the name it left the file under, after a mode widened to open the
    // file is set back on any failure that leaves the file. A state the
    // failure came with (a record that could not be written before the
    // renames) is kept.
    void Tell(FileError& error, DeleteStep step, const FileAt& at) {
        error.set_step(step);
        if (at.mode_widened && at.place != FilePlace::kErased && file_) {
            SetModeBack(file_.get(), error);
        }
        if (error.state() == FileState::kUnknown) {
            error.set_state(StateNow(at, error));
        }
        const bool named = at.place == FilePlace::kOwnName || at.place == FilePlace::kFirstName ||
                           at.place == FilePlace::kLastName;
        error.set_name_now(named ? at.name : std::string());
    }

    // The failure says when the mode could not be set back, or when the
    // system dropped the set-group-ID bit on the way (it does for a user
    // outside the file's group).
    void SetModeBack(int fd, FileError& error) {
        const mode_t mode = examined_.mode & 07777;
        files_.ChangeMode(fd, mode);
        FileStatus now;
        if (files_.Status(fd, now) == 0 && (now.mode & 07777) != mode) {
            error.set_modes(mode, now.mode & 07777);
        }
    }

    FileState StateNow(const FileAt& at, const FileError& error) {
        const Overwritten written =
            at.written == Overwritten::kNothing && at.wrote_any ? Overwritten::kPartly : at.written;
        FilePlace place = at.place;
        if (place == FilePlace::kMoved && written == Overwritten::kCut) {
            FileStatus now;
            const bool named = !file_ || files_.Status(file_.get(), now) != 0 || now.links > 0;
            place = named ? FilePlace::kMoved : FilePlace::kNoName;
        }
        return StateOf(place, written, ModeOf(error));
    }

    static ModeLeft ModeOf(const FileError& error) {
        if (!error.mode_changed()) {
            return ModeLeft::kAsItWas;
        }
        const unsigned owner = S_IRUSR | S_IWUSR;
        return (error.mode_after() & ~error.mode_before() & owner) != 0 ? ModeLeft::kWidened
                                                                        : ModeLeft::kChanged;
    }

    FileServices& files_;
    const int dir_fd_;
    const std::string own_name_;
    FillGenerator& generator_;
    const ProgressCallback& progress_;
    PassObserver* const observer_;
    DeleteHook* const hook_;
    const ResumePoint* const resume_;
    const DeleteAtOptions options_;
    const ConfirmedFile* const confirmed_;
    // Set by the look and the open, and only read from then on.
    UniqueFd file_;
    FileStatus examined_;
    // The look through `file_` right after the open; inode 0 until then.
    FileStatus opened_;
    // Whether the write lease was had before the renames.
    bool leased_ = false;
    Renames renames_;
};

FileError InvalidName() {
    FileError error =
        FileErrorFromFact(FailureFact::kNotAName, error_code::kInvalidFilename, "path");
    error.set_step(DeleteStep::kName);
    return error;
}

// The names the delete takes: one entry, never a path of its own.
bool IsEntryName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= NAME_MAX &&
           name.find('/') == std::string::npos;
}

// No path is ever shortened: a shortened path could name another file.
PathParts TargetOf(const std::filesystem::path& path) {
    PathParts target = SplitPath(path.native());
    if (path.native().size() >= PATH_MAX || !IsEntryName(target.name)) {
        throw InvalidName();
    }
    return target;
}

}  // namespace

DeleteDone SecureDeleteAt(int dir_fd, const std::string& name, FillGenerator& generator,
                          FileServices& files, const ProgressCallback& progress,
                          PassObserver* observer, DeleteHook* hook,
                          const DeleteAtOptions& options) {
    if (!IsEntryName(name)) {
        throw InvalidName();
    }
    return Deletion(files, dir_fd, name, generator, progress, observer, hook, nullptr, options)
        .Run(false);
}

void FinishDeleteAt(int dir_fd, const std::string& name, const ResumePoint& from,
                    FillGenerator& generator, FileServices& files, const ProgressCallback& progress,
                    DeleteHook* hook) {
    if (name != kFirstName && name != kLastName) {
        throw InvalidName();
    }
    Deletion(files, dir_fd, name, generator, progress, nullptr, hook, &from).Run(false);
}

void CleanUpLastNameAt(int dir_fd, FileServices& files, bool sync_directory) {
    try {
        EmptyLastName(files, dir_fd);
        if (sync_directory) {
            SyncDirectory(files, dir_fd);
        }
    } catch (FileError& error) {
        error.set_step(DeleteStep::kCleanUp);
        error.set_state(FileState::kDestroyed);
        throw;
    }
}

void SideBySide::Enter(const FileStatus& file) {
    const std::lock_guard lock(mutex_);
    files_.push_back(file);
}

void SideBySide::Leave(const FileStatus& file) {
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(files_, [&](const FileStatus& other) { return SameFile(other, file); });
        ++changes_;
    }
    changed_.notify_all();
}

// With the birth where it is known: an erased file's inode number may be a
// stranger's new file by the time its delete has left.
bool SideBySide::OthersFile(const FileStatus& holder, const FileStatus& own) const {
    if (SameFile(holder, own)) {
        return false;
    }
    const std::lock_guard lock(mutex_);
    return std::any_of(files_.begin(), files_.end(),
                       [&](const FileStatus& file) { return SameFile(file, holder); });
}

std::uint64_t SideBySide::Changes() const {
    const std::lock_guard lock(mutex_);
    return changes_;
}

void SideBySide::Changed() {
    {
        const std::lock_guard lock(mutex_);
        ++changes_;
    }
    changed_.notify_all();
}

void SideBySide::AwaitChange(std::uint64_t seen) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return changes_ != seen; });
}

ConfirmationLooks::ConfirmationLooks(FileServices& files) : files_(files), dir_(files) {}

int ConfirmationLooks::Look(const std::filesystem::path& path, FileStatus& status, UniqueFd* held) {
    PathParts target;
    try {
        target = TargetOf(path);
    } catch (const FileError&) {
        return EINVAL;
    }
    if (!dir_ || target.directory != directory_) {
        directory_.clear();
        if (const int error = files_.OpenDirectory(target.directory, dir_.out()); error != 0) {
            return error;
        }
        directory_ = target.directory;
    }
    // A name with a slash after it is left to the delete's own look, which
    // refuses a file there as the system does.
    if (held == nullptr || target.trailing_slash) {
        return files_.StatAt(dir_.get(), target.name, status);
    }
    UniqueFd entry(files_);
    if (const int error = files_.OpenEntryAt(dir_.get(), target.name, entry.out()); error != 0) {
        return error;
    }
    if (const int error = files_.Status(entry.get(), status); error != 0) {
        return error;
    }
    *held = std::move(entry);
    return 0;
}

int LookBeforeConfirming(const std::filesystem::path& path, FileStatus& status, FileServices& files,
                         UniqueFd* held) {
    return ConfirmationLooks(files).Look(path, status, held);
}

DeleteDone SecureDelete(const std::filesystem::path& path, FillGenerator& generator,
                        FileServices& files, const ProgressCallback& progress,
                        PassObserver* observer, DeleteHook* hook, const ConfirmedFile* confirmed,
                        const DeleteAtOptions& options, UniqueFd* directory) {
    const PathParts target = TargetOf(path);
    // Every name is resolved against this one directory, never the process's
    // current directory, so the throwaway names always sit beside the file.
    UniqueFd dir(files);
    if (const int error = files.OpenDirectory(target.directory, dir.out()); error != 0) {
        FileError failure = FileErrorFromErrno(error, "open(directory)");
        failure.set_state(FileState::kUnchanged);
        failure.set_step(DeleteStep::kOpenDirectory);
        failure.set_name_now(target.name);
        throw failure;
    }
    const DeleteDone done = Deletion(files, dir.get(), target.name, generator, progress, observer,
                                     hook, nullptr, options, confirmed)
                                .Run(target.trailing_slash);
    if (directory != nullptr) {
        *directory = std::move(dir);
    }
    return done;
}

}  // namespace tarnex
