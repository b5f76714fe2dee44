// File services for tests: the real ones underneath, with failures, short
// writes, a pretend size and a record of every call scripted on top.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/file_services.h"

namespace tarnex::testing {

// Holds a delete at a chosen call until the test lets it go, so that another
// program can act at exactly that moment. Works across threads and, being
// eventfds, across a fork.
class StepPause {
  public:
    StepPause();
    ~StepPause();
    StepPause(const StepPause&) = delete;
    StepPause& operator=(const StepPause&) = delete;

    // Called by the delete: says it is there, then waits for Release().
    void Hold();
    // Called by the test: returns once the delete is held.
    void WaitReached();
    void Release();

  private:
    int reached_;
    int released_;
};

class ScriptedFiles : public FileServices {
  public:
    // The nth call (counted from 1) of `operation` fails with `error`.
    void FailAt(const std::string& operation, int nth, int error) {
        failures_[{operation, nth}] = error;
    }
    // Runs before the nth call of `operation` reaches the real services.
    void BeforeCall(const std::string& operation, int nth, std::function<void()> hook) {
        hooks_[{operation, nth}] = std::move(hook);
    }
    // Holds the nth call of `operation` in `pause` before it runs.
    void PauseAt(const std::string& operation, int nth, StepPause& pause) {
        BeforeCall(operation, nth, [&pause] { pause.Hold(); });
    }
    // When set, the first entry the delete looks at is held open here
    // (O_PATH, for fstat), so a test can see what became of the very file
    // the delete chose. The test closes it.
    bool hold_examined = false;
    int examined_fd = -1;
    // The lease is reported broken whenever it is asked after.
    bool lease_broken = false;
    // Every rename is refused as file systems without RENAME_NOREPLACE refuse it.
    bool rename_unsupported = false;
    // Ranges are not written back on their own, as on file systems without
    // sync_file_range: every StartWriteback and WaitWriteback fails with EINVAL.
    bool writeback_unsupported = false;
    // No write hands over more than this many bytes.
    std::size_t max_write = SIZE_MAX;
    // Writes past this many bytes in all transfer nothing.
    std::uint64_t zero_writes_after = UINT64_MAX;
    // When set, fstat reports this size, the file is data throughout, and
    // writes are counted, not performed.
    std::uint64_t pretend_size = 0;
    bool pretend = false;
    // Pretended writes go to `image` too, for passes too large to write.
    bool record_pretended = false;

    // Every byte written, at its offset (when pretending, only if recorded).
    std::string image;
    std::uint64_t bytes_written = 0;
    std::vector<std::string> calls;
    std::set<int> open_descriptors;
    std::map<int, std::uint64_t> positions;
    // How far from the start the file's bytes are known to be on the device.
    std::uint64_t flushed = 0;
    // Each range dropped from the cache, with how far the file was flushed then.
    struct Dropped {
        std::uint64_t offset, length, flushed;
    };
    std::vector<Dropped> dropped;

    int Count(const std::string& operation) const;

    int OpenDirectory(const std::filesystem::path& directory, int& dir_fd) override;
    int StatAt(int dir_fd, const std::string& name, FileStatus& status) override;
    int OpenEntryAt(int dir_fd, const std::string& name, int& fd) override;
    int ChangeMode(int fd, mode_t mode) override;
    int ReopenReadWrite(int fd, int& rw_fd) override;
    int RenameNoReplaceAt(int dir_fd, const std::string& from, const std::string& to) override;
    int LinkAt(int fd, int dir_fd, const std::string& to) override;
    int OpenReadWriteAt(int dir_fd, const std::string& name, int& fd) override;
    int CreateExclusiveAt(int dir_fd, const std::string& name, int& fd) override;
    int Status(int fd, FileStatus& status) override;
    int Write(int fd, const void* data, std::size_t count, std::size_t& written) override;
    int SeekToStart(int fd) override;
    int NextData(int fd, std::uint64_t from, std::uint64_t& start, std::uint64_t& end) override;
    int TakeWriteLease(int fd) override;
    int HoldsWriteLease(int fd, bool& held) override;
    int Truncate(int fd, std::uint64_t length) override;
    int StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) override;
    int WaitWriteback(int fd, std::uint64_t offset, std::uint64_t length) override;
    int DropCachedRange(int fd, std::uint64_t offset, std::uint64_t length) override;
    int WriteCopies(int fd, const void* data, std::size_t count, int copies,
                    std::size_t& written) override;
    int SetDirectWrites(int fd, bool on) override;
    int DirectAlignment(int fd, std::uint32_t& alignment) override;
    int DataSync(int fd) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int UnlinkAt(int dir_fd, const std::string& name) override;
    int OpenDirectoryAt(int dir_fd, const std::string& name, int& fd) override;
    int ReadDirectory(int dir_fd, std::vector<DirectoryEntry>& entries) override;
    int RemoveDirectoryAt(int dir_fd, const std::string& name) override;
    int SyncFileSystem(int fd) override;
    int ReadFileAt(int dir_fd, const std::string& name, std::size_t limit,
                   std::string& text) override;

  private:
    // Records the call; returns the scripted error for it, or 0.
    int Enter(const std::string& operation);
    int Opened(int error, int fd);

    FileServices* real_ = &PosixFileServices();
    std::map<std::pair<std::string, int>, int> failures_;
    std::map<std::pair<std::string, int>, std::function<void()>> hooks_;
};

}  // namespace tarnex::testing
