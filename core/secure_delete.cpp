#include "core/secure_delete.h"

#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <vector>

#include "core/path.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

constexpr const char* kFirstName = kFirstThrowawayName;
constexpr const char* kLastName = kLastThrowawayName;

// Many copies of the block per write: the kernel then streams the pass at
// device speed instead of paying a system call per kilobyte.
constexpr std::size_t kWriteSize = 1024 * kFillBlockSize;
// The pass is written back in steps, so that progress counts bytes that are on
// the device and the flush at the end is short. Each step's writeback runs
// while the next step is written, which keeps the device busy throughout.
constexpr std::uint64_t kFlushStep = 64ull * 1024 * 1024;

// Whether the renames are made durable before the pass (kLongPass), a
// decision of its own: a long pass lasts long enough (several milliseconds
// even on fast storage) for the machine to stop during it, and then the old
// name would still be on the disk. Below it one directory sync at the end
// makes everything durable at once, and an early sync would only add a
// journal commit to the fixed cost of every small delete.

static_assert(kWriteSize % kFillBlockSize == 0 && kFlushStep % kWriteSize == 0,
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

bool SameFile(const FileStatus& a, const FileStatus& b) {
    return a.device == b.device && a.inode == b.inode;
}

// A name can be taken over between any two calls: another program may save
// its own file under it. Fails, and says so in `state`, unless the entry is
// still `file`.
void CheckEntryIs(FileServices& files, int dir_fd, const char* name, const FileStatus& file,
                  FileState& state, FileState when_moved) {
    FileStatus entry;
    const int error = files.StatAt(dir_fd, name, entry);
    if (error == ENOENT) {
        state = when_moved;
        FileError gone = FileErrorFromErrno(error, "fstatat");
        gone.set_fact(FailureFact::kNameTakenOver);
        throw gone;
    }
    Check(error, "fstatat");
    if (!SameFile(entry, file)) {
        state = when_moved;
        throw FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied, "fstatat");
    }
}

// The mode bits stand in for read-only: only when the caller may not write
// the file is the owner's read and write permission added, every other bit
// kept, and with the group bits an ACL's mask. File systems without modes
// (vfat) refuse the change; the file then stays as it was and the open's own
// failure is reported. Returns whether the mode was changed.
bool ReopenForWriting(FileServices& files, int entry_fd, const FileStatus& examined,
                      UniqueFd& file) {
    const int error = files.ReopenReadWrite(entry_fd, file.out());
    if (error == 0) {
        return false;
    }
    const mode_t mode = examined.mode & 07777;
    const mode_t widened = mode | S_IRUSR | S_IWUSR;
    if (error != EACCES || widened == mode || files.ChangeMode(entry_fd, widened) != 0) {
        throw FileErrorFromErrno(error, "open");
    }
    const int reopen_error = files.ReopenReadWrite(entry_fd, file.out());
    if (reopen_error != 0) {
        FileError failure = FileErrorFromErrno(reopen_error, "open");
        if (files.ChangeMode(entry_fd, mode) != 0) {
            failure.set_state(FileState::kModeWidened);
        }
        throw failure;
    }
    return true;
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
    std::vector<std::uint8_t> bytes_;
};

void WriteAll(FileServices& files, int fd, const FillPattern& pattern, std::uint64_t& written,
              std::uint64_t end, bool& started) {
    while (written < end) {
        // Resuming mid-block after a short write keeps byte k = block[k mod 1024].
        const std::size_t offset = written % kFillBlockSize;
        const std::size_t count = static_cast<std::size_t>(
            std::min<std::uint64_t>(pattern.size() - offset, end - written));
        std::size_t done = 0;
        Check(files.Write(fd, pattern.data() + offset, count, done), "write");
        if (done == 0) {
            // A write that moves nothing would loop for ever.
            throw FileErrorFromFact(FailureFact::kWroteNothing, error_code::kDiskFull, "write");
        }
        started = true;
        written += done;
    }
}

// A step that is on the disk is of no more use in the page cache; dropped
// there, it leaves the other programs' cached data in place, whatever the
// size of the file. Only advice: where it is not taken the pages age out as
// usual, so a refusal is no reason to stop. A file smaller than one step
// is left alone: the truncate frees its few pages anyway, and the advice
// would only add a call to every small delete.
void DropFromCache(FileServices& files, int fd, std::uint64_t start, std::uint64_t end,
                   std::uint64_t size) {
    if (end > start && size >= kFlushStep) {
        files.DropCachedRange(fd, start, end - start);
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
    // The step whose writeback is under way.
    std::uint64_t pending_start = from;
    std::uint64_t pending_end = from;
    while (written < size) {
        std::uint64_t data_end = 0;
        Check(files.NextData(fd, written, written, data_end), "lseek(SEEK_DATA)");
        data_end = std::min(data_end, size);
        if (written >= data_end) {
            break;  // only a hole is left
        }
        while (written < data_end) {
            const std::uint64_t step_start = written;
            WriteAll(files, fd, pattern, written, std::min(data_end, written + kFlushStep),
                     started);
            Check(files.StartWriteback(fd, step_start, written - step_start), "sync_file_range");
            if (pending_end > pending_start) {
                Check(files.WaitWriteback(fd, pending_start, pending_end - pending_start),
                      "sync_file_range");
                DropFromCache(files, fd, pending_start, pending_end, size);
                report(step_start);
            }
            pending_start = step_start;
            pending_end = written;
        }
    }
    // Without this flush the kernel drops the dirty pages when the file is
    // cut to zero, and the old contents stay on the device untouched. It also
    // empties the device's own write cache.
    Check(files.DataSync(fd), "fdatasync");
    DropFromCache(files, fd, pending_start, pending_end, size);
    report(size);
}

// A writer that had the file open before the lease could be taken may still
// be appending; each round overwrites what grew during the last. What a
// writer adds after the last round is cut off with the rest.
constexpr int kGrowthRounds = 8;

// One delete of one entry of an open directory, as the steps it takes. Each
// step throws FileError at its first failing call; state_ always says what
// the steps so far have left, for the failure to carry.
class Deletion {
  public:
    Deletion(FileServices& files, int dir_fd, FillGenerator& generator,
             const ProgressCallback& progress, PassObserver* observer, DeleteHook* hook,
             const ResumePoint* resume = nullptr)
        : files_(files),
          dir_fd_(dir_fd),
          generator_(generator),
          progress_(progress),
          observer_(observer),
          hook_(hook),
          resume_(resume),
          entry_(files),
          file_(files) {
        if (resume_ != nullptr) {
            state_ = FileState::kNamedLastPartlyOverwritten;  // what the interrupted run left
        }
    }

    void Run(const std::string& name, bool trailing_slash) {
        try {
            Look(name, trailing_slash);
            OpenForWriting();
            RecordBeforeRenaming();
            RenameToThrowawayNames(name);
            SyncRenamesBeforeALongPass();
            OverwriteAll();
            TruncateAndErase();
            CleanUpLastName();
        } catch (FileError& error) {
            RecordState(error);
            throw;
        }
    }

  private:
    // From the look on, the file is reached through its descriptor only:
    // the name may be swapped for a link to any other file meanwhile.
    void Look(const std::string& name, bool trailing_slash) {
        step_ = DeleteStep::kLook;
        // With a slash after it the name must be a directory, as everywhere
        // in the system: a file is then refused (ENOTDIR), and a directory is
        // refused below like any other non-file.
        Check(files_.OpenEntryAt(dir_fd_, trailing_slash ? name + '/' : name, entry_.out()),
              "open(O_PATH)");
        Check(files_.Status(entry_.get(), examined_), "fstat");
        if (!S_ISREG(examined_.mode)) {
            // Links, directories, devices, FIFOs and sockets are not the user's data to shred.
            throw FileErrorFromFact(FailureFact::kNotRegularFile, error_code::kAccessDenied,
                                    "fstat", examined_.mode & S_IFMT);
        }
        if (resume_ != nullptr &&
            (examined_.device != resume_->device || examined_.inode != resume_->inode)) {
            throw FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied,
                                    "fstat");
        }
    }

    // A file that cannot be written (a running program, a lease that is not
    // let go) must fail here, before anything has changed.
    void OpenForWriting() {
        step_ = DeleteStep::kOpenForWriting;
        mode_widened_ = ReopenForWriting(files_, entry_.get(), examined_, file_);
        entry_.reset();
    }

    void RecordBeforeRenaming() {
        if (hook_ != nullptr) {
            step_ = DeleteStep::kJournal;
            hook_->BeforeRename(dir_fd_, examined_);
        }
    }

    // A rename onto the name the file already has is skipped, so that what
    // a failed delete left behind is deleted like any other file.
    void RenameToThrowawayNames(std::string name) {
        step_ = DeleteStep::kRename;
        for (const char* next : {kFirstName, kLastName}) {
            if (name != next) {
                Check(files_.RenameNoReplaceAt(dir_fd_, name, next), "renameat2");
                name = next;
                state_ = name == kFirstName ? FileState::kNamedFirstNotOverwritten
                                            : FileState::kNamedLastNotOverwritten;
            }
        }
        // A rename moves whatever the name holds, which need not be the file.
        CheckEntryIs(files_, dir_fd_, kLastName, examined_, state_,
                     FileState::kMovedNotOverwritten);
    }

    void SyncRenamesBeforeALongPass() {
        if (examined_.size > kLongPass) {
            SyncDirectory(files_, dir_fd_);
        }
    }

    void OverwriteAll() {
        step_ = DeleteStep::kOverwrite;
        FillBlock block;
        generator_.Fill(block);
        FillPattern pattern(block);

        // Held until the erase, the lease keeps other writers out of the
        // pass. It cannot be had while the file is open elsewhere; the delete
        // goes on then, and the rounds below catch what an open writer adds.
        files_.TakeWriteLease(file_.get());

        FileStatus opened;
        Check(files_.Status(file_.get(), opened), "fstat");
        std::uint64_t size = opened.size;
        std::uint64_t done = resume_ != nullptr ? std::min(resume_->flushed, size) : 0;
        if (observer_) {
            observer_->BeforePass(file_.get());
        }
        for (int round = 1;; ++round) {
            pattern.Cover(size);
            Overwrite(files_, file_.get(), done, size, pattern, progress_, hook_,
                      overwrite_started_);
            state_ = FileState::kNamedLastOverwritten;
            FileStatus now;
            Check(files_.Status(file_.get(), now), "fstat");
            if (now.size <= size || round == kGrowthRounds) {
                break;
            }
            state_ = FileState::kNamedLastPartlyOverwritten;
            done = size;
            size = now.size;
        }
        // Before the cut, which frees the old blocks and takes them out of
        // the descriptor's reach.
        if (observer_) {
            observer_->AfterFlush(file_.get(), block, size);
        }
    }

    void TruncateAndErase() {
        step_ = DeleteStep::kTruncate;
        Check(files_.SeekToStart(file_.get()), "lseek");
        Check(files_.Truncate(file_.get(), 0), "ftruncate");
        step_ = DeleteStep::kErase;
        CheckEntryIs(files_, dir_fd_, kLastName, examined_, state_, FileState::kMovedOverwritten);
        Check(files_.UnlinkAt(dir_fd_, kLastName), "unlinkat");
        state_ = FileState::kDestroyed;
        if (hook_ != nullptr) {
            hook_->Erased();
        }
        // Open until after the erase, the file keeps its inode number to
        // itself, so the check above cannot mistake another file for it.
        Close(file_, "close");
    }

    // The empty file under the last name replaces the directory entry's
    // traces of the shredded one. O_EXCL: a "~" that appeared meanwhile is
    // someone's file and must not be cut.
    void CleanUpLastName() {
        step_ = DeleteStep::kCleanUp;
        UniqueFd& empty = file_;
        Check(files_.CreateExclusiveAt(dir_fd_, kLastName, empty.out()), "open(O_CREAT)");
        FileStatus created;
        Check(files_.Status(empty.get(), created), "fstat");
        Close(empty, "close");
        Check(files_.OpenReadWriteAt(dir_fd_, kLastName, empty.out()), "open");
        Close(empty, "close");
        CheckEntryIs(files_, dir_fd_, kLastName, created, state_, FileState::kDestroyed);
        Check(files_.UnlinkAt(dir_fd_, kLastName), "unlinkat");
        SyncDirectory(files_, dir_fd_);
    }

    void RecordState(FileError& error) {
        error.set_step(step_);
        if (error.state() != FileState::kUnknown) {
            return;  // it knows better
        }
        if (state_ == FileState::kUnchanged && mode_widened_ &&
            files_.ChangeMode(file_.get(), examined_.mode & 07777) != 0) {
            state_ = FileState::kModeWidened;
        }
        if (state_ == FileState::kNamedLastNotOverwritten && overwrite_started_) {
            state_ = FileState::kNamedLastPartlyOverwritten;
        }
        error.set_state(state_);
    }

    FileServices& files_;
    const int dir_fd_;
    FillGenerator& generator_;
    const ProgressCallback& progress_;
    PassObserver* observer_;
    DeleteHook* const hook_;
    const ResumePoint* const resume_;
    UniqueFd entry_;
    UniqueFd file_;
    FileStatus examined_;
    FileState state_ = FileState::kUnchanged;
    DeleteStep step_ = DeleteStep::kNone;
    bool mode_widened_ = false;
    bool overwrite_started_ = false;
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

void SecureDeleteAt(int dir_fd, const std::string& name, FillGenerator& generator,
                    FileServices& files, const ProgressCallback& progress, PassObserver* observer,
                    DeleteHook* hook) {
    if (!IsEntryName(name)) {
        throw InvalidName();
    }
    Deletion(files, dir_fd, generator, progress, observer, hook).Run(name, false);
}

void FinishDeleteAt(int dir_fd, const std::string& name, const ResumePoint& from,
                    FillGenerator& generator, FileServices& files, const ProgressCallback& progress,
                    DeleteHook* hook) {
    if (name != kFirstName && name != kLastName) {
        throw InvalidName();
    }
    Deletion(files, dir_fd, generator, progress, nullptr, hook, &from).Run(name, false);
}

void SecureDelete(const std::filesystem::path& path, FillGenerator& generator, FileServices& files,
                  const ProgressCallback& progress, PassObserver* observer, DeleteHook* hook) {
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
    Deletion(files, dir.get(), generator, progress, observer, hook)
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

void SecureDelete(const std::filesystem::path& path, const ProgressCallback& progress,
                  PassObserver* observer, DeleteHook* hook) {
    WithProcessGenerator([&](FillGenerator& generator) {
        SecureDelete(path, generator, PosixFileServices(), progress, observer, hook);
    });
}

void SecureDelete(const std::filesystem::path& path) {
    SecureDelete(path, ProgressCallback{});
}

void SecureDeleteAt(int dir_fd, const std::string& name, const ProgressCallback& progress,
                    PassObserver* observer, DeleteHook* hook) {
    WithProcessGenerator([&](FillGenerator& generator) {
        SecureDeleteAt(dir_fd, name, generator, PosixFileServices(), progress, observer, hook);
    });
}

void FinishDeleteAt(int dir_fd, const std::string& name, const ResumePoint& from,
                    const ProgressCallback& progress, DeleteHook* hook) {
    WithProcessGenerator([&](FillGenerator& generator) {
        FinishDeleteAt(dir_fd, name, from, generator, PosixFileServices(), progress, hook);
    });
}

}  // namespace tarnex
