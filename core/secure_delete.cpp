#include "core/secure_delete.h"

#include <limits.h>
#include <sys/stat.h>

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

// The mode bits stand in for read-only/hidden/system: after this the owner
// may write the file. File systems without modes (vfat) refuse the change;
// then it is enough that the file is already writable.
void MakeWritable(FileServices& files, int dir_fd, const std::string& name) {
    const int error = files.ChangeModeAt(dir_fd, name, S_IRUSR | S_IWUSR);
    if (error == 0) {
        return;
    }
    if ((error == EPERM || error == ENOTSUP) && files.CheckWritableAt(dir_fd, name) == 0) {
        return;
    }
    Check(error, "fchmodat");
}

void WriteAll(FileServices& files, int fd, const std::vector<std::uint8_t>& pattern,
              std::uint64_t& written, std::uint64_t end) {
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
        written += done;
    }
}

void Overwrite(FileServices& files, int fd, std::uint64_t size, const FillBlock& block,
               const ProgressCallback& progress) {
    std::vector<std::uint8_t> pattern(kWriteSize);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        pattern[i] = block[i % kFillBlockSize];
    }
    auto report = [&](std::uint64_t done) {
        if (progress) {
            progress(done, size);
        }
    };
    report(0);
    std::uint64_t written = 0;
    std::uint64_t pending_start = 0;  // the step whose writeback is under way
    while (written < size) {
        const std::uint64_t step_start = written;
        WriteAll(files, fd, pattern, written, std::min(size, written + kFlushStep));
        Check(files.StartWriteback(fd, step_start, written - step_start), "sync_file_range");
        if (step_start > pending_start) {
            Check(files.WaitWriteback(fd, pending_start, step_start - pending_start),
                  "sync_file_range");
            report(step_start);
        }
        pending_start = step_start;
    }
    // Without this flush the kernel drops the dirty pages when the file is
    // cut to zero, and the old contents stay on the device untouched. It also
    // empties the device's own write cache.
    Check(files.DataSync(fd), "fdatasync");
    report(size);
}

}  // namespace

void SecureDelete(const std::filesystem::path& path, FillGenerator& generator, FileServices& files,
                  const ProgressCallback& progress) {
    const Target target = SplitPath(path);

    // Every name is resolved against this one directory, never the process's
    // current directory, so the throwaway names always sit beside the file.
    ScopedDescriptor dir(files);
    Check(files.OpenDirectory(target.directory, dir.out()), "open(directory)");

    FileStatus examined;
    Check(files.StatAt(dir.get(), target.name, examined), "fstatat");
    if (!S_ISREG(examined.mode)) {
        // Links, directories, devices, FIFOs and sockets are not the user's data to shred.
        throw FileErrorFromCode(error_code::kAccessDenied, "fstatat");
    }
    MakeWritable(files, dir.get(), target.name);

    Check(files.RenameNoReplaceAt(dir.get(), target.name, kFirstName), "renameat2");
    Check(files.RenameNoReplaceAt(dir.get(), kFirstName, kLastName), "renameat2");
    SyncDirectory(files, dir.get());

    FillBlock block;
    generator.Fill(block);

    ScopedDescriptor file(files);
    Check(files.OpenReadWriteAt(dir.get(), kLastName, file.out()), "open");
    FileStatus opened;
    Check(files.Status(file.get(), opened), "fstat");
    if (opened.device != examined.device || opened.inode != examined.inode ||
        !S_ISREG(opened.mode)) {
        // Something else took the name between the look and the open.
        throw FileErrorFromCode(error_code::kAccessDenied, "open");
    }

    Overwrite(files, file.get(), opened.size, block, progress);

    Check(files.SeekToStart(file.get()), "lseek");
    Check(files.Truncate(file.get(), 0), "ftruncate");
    Close(files, file, "close");
    Check(files.UnlinkAt(dir.get(), kLastName), "unlinkat");

    // The empty file under the last name replaces the directory entry's
    // traces of the shredded one. O_EXCL: a "~" that appeared meanwhile is
    // someone's file and must not be cut.
    Check(files.CreateExclusiveAt(dir.get(), kLastName, file.out()), "open(O_CREAT)");
    Close(files, file, "close");
    Check(files.OpenReadWriteAt(dir.get(), kLastName, file.out()), "open");
    Close(files, file, "close");
    Check(files.UnlinkAt(dir.get(), kLastName), "unlinkat");
    SyncDirectory(files, dir.get());
}

void SecureDelete(const std::filesystem::path& path, const ProgressCallback& progress) {
    // One generator for the whole process; the lock keeps its sequence
    // intact should two deletes ever run on different threads.
    static std::mutex mutex;
    static FillGenerator generator;
    const std::lock_guard lock(mutex);
    SecureDelete(path, generator, PosixFileServices(), progress);
}

void SecureDelete(const std::filesystem::path& path) {
    SecureDelete(path, ProgressCallback{});
}

}  // namespace tarnex
