#include "core/secure_delete.h"

#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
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

// The mode bits stand in for read-only: only when the caller may not write
// the file is the owner's read and write permission added, every other bit
// kept, and with the group bits an ACL's mask. File systems without modes
// (vfat) refuse the change; the file then stays as it was and the open's own
// failure is reported. `widened` says from the change on that the mode must
// be set back should the delete fail.
void ReopenForWriting(FileServices& files, int entry_fd, const FileStatus& examined, UniqueFd& file,
                      bool& widened) {
    const int error = files.ReopenReadWrite(entry_fd, file.out());
    if (error == 0) {
        return;
    }
    const mode_t mode = examined.mode & 07777;
    const mode_t wider = mode | S_IRUSR | S_IWUSR;
    if (error != EACCES || wider == mode || files.ChangeMode(entry_fd, wider) != 0) {
        throw FileErrorFromErrno(error, "open");
    }
    widened = true;
    Check(files.ReopenReadWrite(entry_fd, file.out()), "open");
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
                Check(write_back.PieceWritten({piece_start, written}), write_back.failed_call());
            }
            ByteRange done;
            Check(write_back.StepWritten({step_start, written}, done), write_back.failed_call());
            if (done.size() > 0) {
                report(step_start);
            }
        }
    }
    // Without this flush the kernel drops the dirty pages when the file is
    // cut to zero, and the old contents stay on the device untouched. It also
    // empties the device's own write cache.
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

// One delete of one entry of an open directory, as the steps it takes. Each
// step throws FileError at its first failing call; where_ and written_
// always say what the steps so far have left, for the failure to carry.
class Deletion {
  public:
    Deletion(FileServices& files, int dir_fd, FillGenerator& generator,
             const ProgressCallback& progress, PassObserver* observer, DeleteHook* hook,
             const ResumePoint* resume = nullptr, const DeleteAtOptions& options = {},
             const ConfirmedFile* confirmed = nullptr)
        : files_(files),
          dir_fd_(dir_fd),
          generator_(generator),
          progress_(progress),
          observer_(observer),
          hook_(hook),
          resume_(resume),
          options_(options),
          confirmed_(confirmed),
          entry_(files),
          file_(files),
          // What the interrupted run wrote is there already.
          wrote_any_(resume != nullptr) {}

    DeleteDone Run(const std::string& name, bool trailing_slash) {
        try {
            Look(name, trailing_slash);
            RefuseThrowawayNamesInTheWay();
            OpenForWriting();
            RefuseWhatElseStandsInTheWay();
            RecordBeforeRenaming();
            RenameToThrowawayNames();
            SyncRenamesBeforeALongPass();
            OverwriteAll();
            Cut();
            FailIfTheNamesWereTakenOver();
            Erase();
            CleanUpLastName();
        } catch (FileError& error) {
            RecordState(error);
            throw;
        }
        DeleteDone done;
        done.new_file_under_name = NewFileUnderOwnName();
        return done;
    }

  private:
    enum class Where { kOwnName, kFirstName, kLastName, kTakenAway, kErased };
    enum class Written { kNothing, kPartly, kWhole, kCut };

    // From the look on, the file is reached through its descriptor only:
    // the name may be swapped for a link to any other file meanwhile.
    void Look(const std::string& name, bool trailing_slash) {
        step_ = DeleteStep::kLook;
        own_name_ = name_ = name;
        // With a slash after it the name must be a directory, as everywhere
        // in the system: a file is then refused (ENOTDIR), and a directory is
        // refused below like any other non-file.
        if (confirmed_ != nullptr && confirmed_->held_fd >= 0) {
            // Held since the look: the very file confirmed, whatever the name
            // holds now. The renames find out whether it is still named so.
            entry_fd_ = confirmed_->held_fd;
        } else {
            Check(files_.OpenEntryAt(dir_fd_, trailing_slash ? name + '/' : name, entry_.out()),
                  "open(O_PATH)");
            entry_fd_ = entry_.get();
        }
        Check(files_.Status(entry_fd_, examined_), "fstat");
        // Asked of the descriptor the delete goes on with, so that a mount
        // made after the caller's count is seen here.
        if (options_.directory && IsMountPoint(*options_.directory, examined_)) {
            throw FileErrorFromFact(FailureFact::kMountPoint, error_code::kAccessDenied, "statx");
        }
        // Before the kind: a save that put a link or a folder there is the
        // same mistake as one that put a new file.
        if (confirmed_ != nullptr && !SameFile(examined_, confirmed_->look)) {
            throw FileErrorFromFact(FailureFact::kNotTheFileConfirmed, error_code::kAccessDenied,
                                    "fstat");
        }
        if (!S_ISREG(examined_.mode)) {
            // Links, directories, devices, FIFOs and sockets are not the user's data to shred.
            throw FileErrorFromFact(FailureFact::kNotRegularFile, error_code::kAccessDenied,
                                    "fstat", examined_.mode & S_IFMT);
        }
        if (resume_ != nullptr && !SameFile(examined_, FileStatus{.device = resume_->device,
                                                                  .inode = resume_->inode,
                                                                  .birth_ns = resume_->birth_ns})) {
            throw FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied,
                                    "fstat");
        }
    }

    // A delete that is bound to fail must fail before anything changes,
    // with the file under its own name, rather than after the first rename.
    void RefuseThrowawayNamesInTheWay() {
        for (const char* throwaway : {kFirstName, kLastName}) {
            CheckNameIsFree(throwaway);
        }
    }

    // A throwaway name that holds another file would stop the renames
    // halfway. The file's own name, or another of its own names, is no
    // obstacle.
    void CheckNameIsFree(const char* throwaway) {
        if (name_ == throwaway) {
            return;
        }
        FileStatus there;
        const int error = files_.StatAt(dir_fd_, throwaway, there);
        if (error == ENOENT) {
            return;
        }
        Check(error, "fstatat");
        if (!SameInode(there, examined_)) {
            throw FileErrorFromErrno(EEXIST, "fstatat");
        }
    }

    // A file that cannot be written (a running program, a lease that is not
    // let go) must fail here, before anything has changed.
    void OpenForWriting() {
        step_ = DeleteStep::kOpenForWriting;
        ReopenForWriting(files_, entry_fd_, examined_, file_, mode_widened_);
        entry_.reset();
        entry_fd_ = -1;
    }

    // What else makes the delete fail, or do harm (a library a running
    // program has mapped as code would crash it), is found before the first
    // rename, so that the file is refused under its own name. Asked of the
    // open file: the open has waited out any lease, and a file that begins as
    // a program is looked up among the processes' mappings through it.
    void RefuseWhatElseStandsInTheWay() {
        step_ = DeleteStep::kLook;
        const std::vector<DeleteRefusal> refusals = DeleteRefusals(dir_fd_, file_.get(), name_);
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

    // Whether the entry `name` is the file open for writing now. The open
    // can wait for a lease for the whole lease-break time, and an editor may
    // save over the file meanwhile: then the name holds its new file.
    bool NameHoldsTheFile(const std::string& name) { return NameHolds(name, examined_); }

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
    // checked, and one that moved another program's file is undone.
    void RenameToThrowawayNames() {
        step_ = DeleteStep::kRename;
        if (!NameHoldsTheFile(name_)) {
            TakenAway(FailureFact::kNameTakenOver, name_);
            return;
        }
        for (const char* next : {kFirstName, kLastName}) {
            if (name_ == next) {
                continue;
            }
            const std::string from = name_;
            RenameTo(next);
            if (where_ == Where::kTakenAway) {
                return;  // the erase of the old name took another program's file
            }
            name_ = next;
            where_ = name_ == kFirstName ? Where::kFirstName : Where::kLastName;
            if (!NameHoldsTheFile(next)) {
                const bool undone = RenameOnce(next, from) == 0;
                TakenAway(undone ? FailureFact::kSavedOver : FailureFact::kStrayRename, from);
                return;
            }
        }
    }

    void TakenAway(FailureFact fact, const std::string& from) {
        FileStatus there;
        // A name that holds a file, but not this one: it was saved over.
        if (fact == FailureFact::kNameTakenOver && files_.StatAt(dir_fd_, from, there) == 0) {
            fact = FailureFact::kSavedOver;
        }
        where_ = Where::kTakenAway;
        taken_away_ = fact;
    }

    // A second rename that fails leaves the file under the first throwaway
    // name, where the user would not look for it; it is given its own name
    // back where that is still free.
    void RenameTo(const char* next) {
        int error = RenameOnce(name_, next);
        if (IsOutOfRoom(error) && written_ == Written::kNothing) {
            // The new name needs a directory block the disk has no room
            // for. Cut to zero first, the file gives its blocks back.
            OverwriteAll();
            Cut();
            step_ = DeleteStep::kRename;
            Check(files_.Sync(file_.get()), "fsync");
            error = RenameOnce(name_, next);
        }
        if (error != 0 && where_ == Where::kFirstName && RenameOnce(name_, own_name_) == 0) {
            name_ = own_name_;
            where_ = Where::kOwnName;
        }
        Check(error, "renameat2");
    }

    int RenameOnce(const std::string& from, const std::string& to) {
        const int error = files_.RenameNoReplaceAt(dir_fd_, from, to);
        return IsNoReplaceRefused(error) ? RenameByLink(from, to, error) : error;
    }

    // Where the file system cannot rename without replacing, a new name and
    // then the erase of the old one do the same: a link fails on an existing
    // name. Where links are refused too, the delete is, with nothing changed.
    int RenameByLink(const std::string& from, const std::string& to, int rename_error) {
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
        if (!OurNameWasErased(before.links + 1)) {
            // Its data is still overwritten before the failure is told.
            TakenAway(FailureFact::kOtherEntryErased, from);
        }
        return 0;
    }

    // After an erase by name the file must have one name less: otherwise the
    // name held another program's file, which is gone now.
    bool OurNameWasErased(std::uint64_t links_before) {
        FileStatus after;
        Check(files_.Status(file_.get(), after), "fstat");
        return after.links + 1 == links_before;
    }

    // Told of the file as the open for writing left it: a union file system
    // copies the file up then, which gives it a new birth.
    void RecordBeforeRenaming() {
        if (hook_ != nullptr) {
            step_ = DeleteStep::kJournal;
            FileStatus now;
            if (files_.Status(file_.get(), now) != 0 || !SameInode(now, examined_)) {
                now = examined_;
            }
            hook_->BeforeRename(dir_fd_, now);
        }
    }

    void SyncRenamesBeforeALongPass() {
        if (examined_.size > kLongPass && where_ != Where::kTakenAway) {
            SyncDirectory(files_, dir_fd_);
        }
    }

    // Whatever happened to the file's names, its data is overwritten through
    // the descriptor: the user chose that data, and a file without a name is
    // still on the disk until it is closed.
    void OverwriteAll() {
        if (written_ != Written::kNothing) {
            return;  // done before a rename that needed room
        }
        step_ = DeleteStep::kOverwrite;
        generator_.Fill(block_);
        pattern_.emplace(block_);

        // Held until the erase, the lease keeps other writers out of the
        // pass. It cannot be had while the file is open elsewhere; the delete
        // goes on then, and the rounds below catch what an open writer adds.
        const bool leased = files_.TakeWriteLease(file_.get()) == 0;
        if (observer_) {
            observer_->BeforePass(file_.get());
        }
        try {
            PassFrom(resume_ != nullptr ? resume_->flushed : 0);
        } catch (const FileError& error) {
            GiveTheNameBackIfNothingWasWritten(error);
            throw;
        }
        // The kernel breaks a lease for anyone who opens the file and ends
        // it after the lease-break time; from then on the opener may have
        // written anywhere, so the whole file is overwritten once more.
        bool held = true;
        if (leased && files_.HoldsWriteLease(file_.get(), held) == 0 && !held) {
            PassFrom(0);
        }
    }

    // A copy-on-write file system that is full refuses the first write: the
    // file is untouched, and under its own name the user finds it as it was.
    void GiveTheNameBackIfNothingWasWritten(const FileError& error) {
        if (wrote_any_ || !IsOutOfRoom(error.system_error()) ||
            (where_ != Where::kFirstName && where_ != Where::kLastName)) {
            return;
        }
        if (RenameOnce(name_, own_name_) == 0) {
            name_ = own_name_;
            where_ = Where::kOwnName;
        }
    }

    // Overwrites from `done` to the end, and again what a writer that had
    // the file open added meanwhile.
    void PassFrom(std::uint64_t done) {
        if (written_ == Written::kWhole) {
            written_ = Written::kPartly;
        }
        FileStatus opened;
        Check(files_.Status(file_.get(), opened), "fstat");
        std::uint64_t size = opened.size;
        done = std::min(done, size);
        for (int round = 1;; ++round) {
            pattern_->Cover(size);
            Overwrite(files_, file_.get(), done, size, *pattern_, progress_, hook_, wrote_any_);
            written_ = Written::kWhole;
            // The look that tells a later change, after the flush: the
            // kernel (from 6.13) gives the next change a finer time then, so
            // even a change in the same tick shows.
            Check(files_.Status(file_.get(), after_pass_), "fstat");
            if (after_pass_.size <= size) {
                break;
            }
            written_ = Written::kPartly;
            if (round == kGrowthRounds) {
                throw KeptGrowing();
            }
            done = size;
            size = after_pass_.size;
        }
    }

    static FileError KeptGrowing() {
        return FileErrorFromFact(FailureFact::kKeptGrowing, error_code::kAccessDenied, "fstat");
    }

    void Cut() {
        if (written_ == Written::kCut) {
            return;
        }
        step_ = DeleteStep::kTruncate;
        // A writer that got in after the pass (no lease could be had, or it
        // ended) changed the file since: what it wrote is overwritten too,
        // and the file looked at again, until a look finds it as the last
        // pass left it.
        // The verification comes before the cut, which frees the old blocks
        // and takes them out of the descriptor's reach; it covers all the
        // file holds at the cut, what grew during the pass too. Whatever the
        // check did, the look after it is the last before the cut.
        bool verified = false;
        for (int pass = 0;; ++pass) {
            if (Unchanged()) {
                if (verified || observer_ == nullptr) {
                    break;
                }
                observer_->AfterFlush(file_.get(), block_, after_pass_.size);
                verified = true;
                continue;
            }
            step_ = DeleteStep::kOverwrite;
            if (pass >= kPassesAfterAChange) {
                written_ = Written::kPartly;
                throw KeptGrowing();
            }
            PassFrom(0);
            verified = false;
            step_ = DeleteStep::kTruncate;
        }
        Check(files_.SeekToStart(file_.get()), "lseek");
        Check(files_.Truncate(file_.get(), 0), "ftruncate");
        written_ = Written::kCut;
    }

    // Whether the file is as the last pass left it.
    bool Unchanged() {
        FileStatus now;
        Check(files_.Status(file_.get(), now), "fstat");
        return now.change_ns == after_pass_.change_ns && now.size == after_pass_.size;
    }

    // Found at the renames, told once the data is gone.
    void FailIfTheNamesWereTakenOver() {
        if (where_ == Where::kTakenAway) {
            step_ = DeleteStep::kRename;
            throw FileErrorFromFact(taken_away_, error_code::kAccessDenied, "fstatat");
        }
    }

    void Erase() {
        step_ = DeleteStep::kErase;
        FileStatus before;
        Check(files_.Status(file_.get(), before), "fstat");
        if (!NameHoldsTheFile(kLastName)) {
            where_ = Where::kTakenAway;
            throw FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied,
                                    "fstatat");
        }
        Check(files_.UnlinkAt(dir_fd_, kLastName), "unlinkat");
        where_ = Where::kErased;
        if (!OurNameWasErased(before.links)) {
            where_ = Where::kTakenAway;
            throw FileErrorFromFact(FailureFact::kOtherEntryErased, error_code::kAccessDenied,
                                    "unlinkat");
        }
        if (hook_ != nullptr) {
            hook_->Erased();
        }
        // Open until after the erase, the file keeps its inode number to
        // itself, so the checks above cannot mistake another file for it.
        Close(file_, "close");
    }

    // The empty file under the last name replaces the directory entry's
    // traces of the shredded one. O_EXCL: a "~" that appeared meanwhile is
    // someone's file and must not be cut. Open until its erase, for the same
    // reason as the file itself.
    void CleanUpLastName() {
        step_ = DeleteStep::kCleanUp;
        UniqueFd empty(files_);
        Check(files_.CreateExclusiveAt(dir_fd_, kLastName, empty.out()), "open(O_CREAT)");
        FileStatus created;
        Check(files_.Status(empty.get(), created), "fstat");
        UniqueFd again(files_);
        Check(files_.OpenReadWriteAt(dir_fd_, kLastName, again.out()), "open");
        Close(again, "close");
        if (!NameHolds(kLastName, created)) {
            throw FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied,
                                    "fstatat");
        }
        Check(files_.UnlinkAt(dir_fd_, kLastName), "unlinkat");
        FileStatus after;
        Check(files_.Status(empty.get(), after), "fstat");
        if (after.links != 0) {
            throw FileErrorFromFact(FailureFact::kOtherEntryErased, error_code::kAccessDenied,
                                    "unlinkat");
        }
        Close(empty, "close");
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

    void RecordState(FileError& error) {
        error.set_step(step_);
        RestoreMode(error);
        if (error.state() == FileState::kUnknown) {
            error.set_state(StateNow(error));
        }
    }

    // A mode widened to open the file is set back on any failure that leaves
    // the file, and the failure says when it could not be, or when the
    // system dropped the set-group-ID bit on the way (it does for a user
    // outside the file's group).
    void RestoreMode(FileError& error) {
        const int fd = file_ ? file_.get() : entry_fd_;
        if (!mode_widened_ || where_ == Where::kErased || fd < 0) {
            return;
        }
        const mode_t mode = examined_.mode & 07777;
        files_.ChangeMode(fd, mode);
        FileStatus now;
        if (files_.Status(fd, now) == 0 && (now.mode & 07777) != mode) {
            error.set_modes(mode, now.mode & 07777);
        }
    }

    FileState StateNow(const FileError& error) {
        using enum FileState;
        const Written w = written_ == Written::kNothing && wrote_any_ ? Written::kPartly : written_;
        switch (where_) {
            case Where::kOwnName:
                if (w == Written::kNothing) {
                    if (!error.mode_changed()) {
                        return kUnchanged;
                    }
                    const unsigned owner = S_IRUSR | S_IWUSR;
                    return (error.mode_after() & ~error.mode_before() & owner) != 0 ? kModeWidened
                                                                                    : kModeChanged;
                }
                return w == Written::kPartly  ? kOwnNamePartlyOverwritten
                       : w == Written::kWhole ? kOwnNameOverwritten
                                              : kOwnNameEmptied;
            case Where::kFirstName:
                return w == Written::kNothing  ? kNamedFirstNotOverwritten
                       : w == Written::kPartly ? kNamedFirstPartlyOverwritten
                                               : kNamedFirstOverwritten;
            case Where::kLastName:
                return w == Written::kNothing  ? kNamedLastNotOverwritten
                       : w == Written::kPartly ? kNamedLastPartlyOverwritten
                                               : kNamedLastOverwritten;
            case Where::kTakenAway: {
                if (w != Written::kCut) {
                    return w == Written::kNothing ? kMovedNotOverwritten : kMovedOverwritten;
                }
                FileStatus now;
                const bool named = !file_ || files_.Status(file_.get(), now) != 0 || now.links > 0;
                return named ? kMovedEmptied : kLostDestroyed;
            }
            case Where::kErased:
                return kDestroyed;
        }
        return kUnknown;
    }

    FileServices& files_;
    const int dir_fd_;
    FillGenerator& generator_;
    const ProgressCallback& progress_;
    PassObserver* observer_;
    DeleteHook* const hook_;
    const ResumePoint* const resume_;
    const DeleteAtOptions options_;
    const ConfirmedFile* const confirmed_;
    UniqueFd entry_;
    int entry_fd_ = -1;  // entry_, or the descriptor held since the confirmation
    UniqueFd file_;
    FileStatus examined_;
    FileStatus after_pass_;
    FillBlock block_{};
    std::optional<FillPattern> pattern_;
    std::string own_name_;
    std::string name_;  // the name the file has now, while where_ is a name
    Where where_ = Where::kOwnName;
    Written written_ = Written::kNothing;
    FailureFact taken_away_ = FailureFact::kNameTakenOver;
    DeleteStep step_ = DeleteStep::kNone;
    bool mode_widened_ = false;
    bool wrote_any_;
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
    return Deletion(files, dir_fd, generator, progress, observer, hook, nullptr, options)
        .Run(name, false);
}

void FinishDeleteAt(int dir_fd, const std::string& name, const ResumePoint& from,
                    FillGenerator& generator, FileServices& files, const ProgressCallback& progress,
                    DeleteHook* hook) {
    if (name != kFirstName && name != kLastName) {
        throw InvalidName();
    }
    Deletion(files, dir_fd, generator, progress, nullptr, hook, &from).Run(name, false);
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

int LookBeforeConfirming(const std::filesystem::path& path, FileStatus& status) {
    return LookBeforeConfirming(path, status, PosixFileServices());
}

DeleteDone SecureDelete(const std::filesystem::path& path, FillGenerator& generator,
                        FileServices& files, const ProgressCallback& progress,
                        PassObserver* observer, DeleteHook* hook, const ConfirmedFile* confirmed) {
    const PathParts target = TargetOf(path);
    // Every name is resolved against this one directory, never the process's
    // current directory, so the throwaway names always sit beside the file.
    UniqueFd dir(files);
    try {
        Check(files.OpenDirectory(target.directory, dir.out()), "open(directory)");
    } catch (FileError& error) {
        error.set_state(FileState::kUnchanged);
        error.set_step(DeleteStep::kOpenDirectory);
        throw;
    }
    return Deletion(files, dir.get(), generator, progress, observer, hook, nullptr, {}, confirmed)
        .Run(target.name, target.trailing_slash);
}

// One generator for the whole process; the lock keeps its sequence intact
// should two deletes ever run on different threads.
void WithProcessGenerator(const std::function<void(FillGenerator&)>& run) {
    static std::mutex mutex;
    static FillGenerator generator;
    const std::lock_guard lock(mutex);
    run(generator);
}

DeleteDone SecureDelete(const std::filesystem::path& path, const ProgressCallback& progress,
                        PassObserver* observer, DeleteHook* hook, const ConfirmedFile* confirmed) {
    DeleteDone done;
    WithProcessGenerator([&](FillGenerator& generator) {
        done =
            SecureDelete(path, generator, PosixFileServices(), progress, observer, hook, confirmed);
    });
    return done;
}

DeleteDone SecureDelete(const std::filesystem::path& path) {
    return SecureDelete(path, ProgressCallback{});
}

DeleteDone SecureDeleteAt(int dir_fd, const std::string& name, const ProgressCallback& progress,
                          PassObserver* observer, DeleteHook* hook,
                          const DeleteAtOptions& options) {
    DeleteDone done;
    WithProcessGenerator([&](FillGenerator& generator) {
        done = SecureDeleteAt(dir_fd, name, generator, PosixFileServices(), progress, observer,
                              hook, options);
    });
    return done;
}

void FinishDeleteAt(int dir_fd, const std::string& name, const ResumePoint& from,
                    const ProgressCallback& progress, DeleteHook* hook) {
    WithProcessGenerator([&](FillGenerator& generator) {
        FinishDeleteAt(dir_fd, name, from, generator, PosixFileServices(), progress, hook);
    });
}

}  // namespace tarnex
