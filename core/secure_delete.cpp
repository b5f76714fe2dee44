#include "core/secure_delete.h"

#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

namespace tarnex {
namespace {

constexpr const char* kFirstName = "~~~~~~~~.~~~";
constexpr const char* kLastName = "~";

// Many copies of the block per write: the kernel then streams the pass at
// device speed instead of paying a system call per kilobyte.
constexpr std::size_t kWriteSize = 1024 * kFillBlockSize;
// The pass is written back in steps, so that progress counts bytes that are on
// the device and the flush at the end is short. Each step's writeback runs
// while the next step is written, which keeps the device busy throughout.
constexpr std::uint64_t kFlushStep = 64ull * 1024 * 1024;

// A pass over more data than this takes long enough for the renames to be
// worth making durable before it starts.
constexpr std::uint64_t kLongPass = kWriteSize;

static_assert(kWriteSize % kFillBlockSize == 0 && kFlushStep % kWriteSize == 0,
              "writes must stay aligned to the block so every byte gets its pattern byte");

// Closes the descriptor it owns on every path out of a scope, unless released.
class ScopedDescriptor {
  public:
    explicit ScopedDescriptor(FileServices& files, int fd = -1) : files_(files), fd_(fd) {}
    ScopedDescriptor(const ScopedDescriptor&) = delete;
    ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;
    ~ScopedDescriptor() {
        if (fd_ >= 0) {
            files_.Close(fd_);
        }
    }

    int get() const { return fd_; }
    int& out() { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    FileServices& files_;
    int fd_;
};

void Check(int error, const char* operation) {
    if (error != 0) {
        throw FileErrorFromErrno(error, operation);
    }
}

// Closes explicitly so that a failing close is reported, not swallowed.
void Close(FileServices& files, ScopedDescriptor& descriptor, const char* operation) {
    Check(files.Close(descriptor.release()), operation);
}

// Directory syncs make the renames and erases durable. A file system that
// cannot sync a directory says so with EINVAL; that is no reason to stop.
void SyncDirectory(FileServices& files, int dir_fd) {
    const int error = files.Sync(dir_fd);
    if (error != EINVAL && error != ENOTSUP) {
        Check(error, "fsync(directory)");
    }
}

struct Target {
    std::filesystem::path directory;
    std::string name;
};

// No path is ever shortened: a shortened path could name another file.
Target SplitPath(const std::filesystem::path& path) {
    const std::string name = path.filename().native();
    if (path.native().empty() || path.native().size() >= PATH_MAX || name.empty() || name == "." ||
        name == ".." || name.size() > NAME_MAX) {
        throw FileErrorFromCode(error_code::kInvalidFilename, "path");
    }
    std::filesystem::path directory = path.parent_path();
    return {directory.empty() ? std::filesystem::path(".") : directory, name};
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
    if (error == ENOENT || (error == 0 && !SameFile(entry, file))) {
        state = when_moved;
    }
    Check(error, "fstatat");
    if (!SameFile(entry, file)) {
        throw FileErrorFromCode(error_code::kAccessDenied, "fstatat");
    }
}

// The mode bits stand in for read-only: only when the caller may not write
// the file is the owner's read and write permission added, every other bit
// kept, and with the group bits an ACL's mask. File systems without modes
// (vfat) refuse the change; the file then stays as it was and the open's own
// failure is reported. Returns whether the mode was changed.
bool OpenForWriting(FileServices& files, int entry_fd, const FileStatus& examined,
                    ScopedDescriptor& file) {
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

void WriteAll(FileServices& files, int fd, const std::vector<std::uint8_t>& pattern,
              std::uint64_t& written, std::uint64_t end, bool& started) {
    while (written < end) {
        // Resuming mid-block after a short write keeps byte k = block[k mod 1024].
        const std::size_t offset = written % kFillBlockSize;
        const std::size_t count =
            static_cast<std::size_t>(std::min<std::uint64_t>(kWriteSize - offset, end - written));
        std::size_t done = 0;
        Check(files.Write(fd, pattern.data() + offset, count, done), "write");
        if (done == 0) {
            // A write that moves nothing would loop for ever.
            throw FileErrorFromCode(error_code::kDiskFull, "write");
        }
        started = true;
        written += done;
    }
}

// A step that is on the disk is of no more use in the page cache; dropped
// there, it leaves the other programs' cached data in place, whatever the
// size of the file. Only advice: where it is not taken the pages age out as
// usual, so a refusal is no reason to stop.
void DropFromCache(FileServices& files, int fd, std::uint64_t start, std::uint64_t end) {
    if (end > start) {
        files.DropCachedRange(fd, start, end - start);
    }
}

// Overwrites the data in [from, size). Holes are left alone: writing them
// would allocate blocks that never held the file's data, and can run the
// disk full before the file's real data has been reached.
void Overwrite(FileServices& files, int fd, std::uint64_t from, std::uint64_t size,
               const FillBlock& block, const ProgressCallback& progress, bool& started) {
    std::vector<std::uint8_t> pattern(kWriteSize);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        pattern[i] = block[i % kFillBlockSize];
    }
    auto report = [&](std::uint64_t done) {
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
                DropFromCache(files, fd, pending_start, pending_end);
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
    DropFromCache(files, fd, pending_start, pending_end);
    report(size);
}

// A writer that had the file open before the lease could be taken may still
// be appending; each round overwrites what grew during the last. What a
// writer adds after the last round is cut off with the rest.
constexpr int kGrowthRounds = 8;

}  // namespace

void SecureDelete(const std::filesystem::path& path, FillGenerator& generator, FileServices& files,
                  const ProgressCallback& progress, PassObserver* observer) {
    const Target target = SplitPath(path);

    ScopedDescriptor dir(files);
    ScopedDescriptor file(files);
    FileState state = FileState::kUnchanged;
    FileStatus examined;
    bool mode_widened = false;
    bool overwrite_started = false;
    try {
        // Every name is resolved against this one directory, never the
        // process's current directory, so the throwaway names always sit
        // beside the file.
        Check(files.OpenDirectory(target.directory, dir.out()), "open(directory)");

        // From the look on, the file is reached through its descriptor only:
        // the name may be swapped for a link to any other file meanwhile.
        {
            ScopedDescriptor entry(files);
            Check(files.OpenEntryAt(dir.get(), target.name, entry.out()), "open(O_PATH)");
            Check(files.Status(entry.get(), examined), "fstat");
            if (!S_ISREG(examined.mode)) {
                // Links, directories, devices, FIFOs and sockets are not the user's data to shred.
                throw FileErrorFromCode(error_code::kAccessDenied, "fstat");
            }
            // A file that cannot be written (a running program, a lease that
            // is not let go) must fail here, before anything has changed.
            mode_widened = OpenForWriting(files, entry.get(), examined, file);
        }

        // A rename onto the name the file already has is skipped, so that
        // what a failed delete left behind is deleted like any other file.
        std::string name = target.name;
        for (const char* next : {kFirstName, kLastName}) {
            if (name != next) {
                Check(files.RenameNoReplaceAt(dir.get(), name, next), "renameat2");
                name = next;
                state = name == kFirstName ? FileState::kNamedFirstNotOverwritten
                                           : FileState::kNamedLastNotOverwritten;
            }
        }
        // A rename moves whatever the name holds, which need not be the file.
        CheckEntryIs(files, dir.get(), kLastName, examined, state, FileState::kMovedNotOverwritten);
        // Made durable now, the renames keep the old name off the disk should
        // the machine stop during a long pass. A small file's pass is over in
        // a moment, and the sync at the end makes everything durable at once;
        // there this sync would only add to the fixed cost of every delete.
        if (examined.size > kLongPass) {
            SyncDirectory(files, dir.get());
        }

        FillBlock block;
        generator.Fill(block);

        // Held until the erase, the lease keeps other writers out of the
        // pass. It cannot be had while the file is open elsewhere; the delete
        // goes on then, and the rounds below catch what an open writer adds.
        files.TakeWriteLease(file.get());

        FileStatus opened;
        Check(files.Status(file.get(), opened), "fstat");
        std::uint64_t done = 0;
        std::uint64_t size = opened.size;
        if (observer) {
            observer->BeforePass(file.get());
        }
        for (int round = 1;; ++round) {
            Overwrite(files, file.get(), done, size, block, progress, overwrite_started);
            state = FileState::kNamedLastOverwritten;
            FileStatus now;
            Check(files.Status(file.get(), now), "fstat");
            if (now.size <= size || round == kGrowthRounds) {
                break;
            }
            state = FileState::kNamedLastPartlyOverwritten;
            done = size;
            size = now.size;
        }

        // Once cut, the old blocks are freed and out of the descriptor's reach.
        if (observer) {
            observer->AfterFlush(file.get(), block, size);
        }
        Check(files.SeekToStart(file.get()), "lseek");
        Check(files.Truncate(file.get(), 0), "ftruncate");
        CheckEntryIs(files, dir.get(), kLastName, examined, state, FileState::kMovedOverwritten);
        Check(files.UnlinkAt(dir.get(), kLastName), "unlinkat");
        state = FileState::kDestroyed;
        // Open until after the erase, the file keeps its inode number to
        // itself, so the check above cannot mistake another file for it.
        Close(files, file, "close");

        // The empty file under the last name replaces the directory entry's
        // traces of the shredded one. O_EXCL: a "~" that appeared meanwhile is
        // someone's file and must not be cut.
        Check(files.CreateExclusiveAt(dir.get(), kLastName, file.out()), "open(O_CREAT)");
        FileStatus created;
        Check(files.Status(file.get(), created), "fstat");
        Close(files, file, "close");
        Check(files.OpenReadWriteAt(dir.get(), kLastName, file.out()), "open");
        Close(files, file, "close");
        CheckEntryIs(files, dir.get(), kLastName, created, state, FileState::kDestroyed);
        Check(files.UnlinkAt(dir.get(), kLastName), "unlinkat");
        SyncDirectory(files, dir.get());
    } catch (FileError& error) {
        if (error.state() != FileState::kUnknown) {
            throw;  // it knows better
        }
        if (state == FileState::kUnchanged && mode_widened &&
            files.ChangeMode(file.get(), examined.mode & 07777) != 0) {
            state = FileState::kModeWidened;
        }
        if (state == FileState::kNamedLastNotOverwritten && overwrite_started) {
            state = FileState::kNamedLastPartlyOverwritten;
        }
        error.set_state(state);
        throw;
    }
}

void SecureDelete(const std::filesystem::path& path, const ProgressCallback& progress,
                  PassObserver* observer) {
    // One generator for the whole process; the lock keeps its sequence
    // intact should two deletes ever run on different threads.
    static std::mutex mutex;
    static FillGenerator generator;
    const std::lock_guard lock(mutex);
    SecureDelete(path, generator, PosixFileServices(), progress, observer);
}

void SecureDelete(const std::filesystem::path& path) {
    SecureDelete(path, ProgressCallback{});
}

}  // namespace tarnex
