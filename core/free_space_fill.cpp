#include "core/free_space_fill.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <utility>

#include "core/changed_settings.h"
#include "core/mount_table.h"
#include "core/posix_calls.h"
#include "core/unique_fd.h"
#include "core/write_back.h"

namespace tarnex {
namespace {

using Clock = std::chrono::steady_clock;

// The pattern's buffer; a write gives it as many times as its size needs.
constexpr std::size_t kPatternSize = 1024 * kFillBlockSize;
// Large writes stream at the device's speed: a direct write this large is on
// its way to the device in many requests at once, where the device takes
// them side by side. The size halves at each "no space" down to one block,
// so the last partly free blocks are taken too.
constexpr std::size_t kWriteSize = 16 * kPatternSize;
constexpr std::size_t kPiecesPerWrite = kWriteSize / kPatternSize + 1;
// Written back in steps, as the file delete does: progress counts what is on
// the device, each step's writeback overlaps the next step's writes, and a
// flushed step leaves the page cache to the other programs.
// A small file system gets smaller steps and writes, so that its progress
// moves too.
constexpr std::uint64_t kFlushStep = 32ull * 1024 * 1024;
constexpr std::uint64_t kSmallestFlushStep = 4 * kPatternSize;
// Some file systems (btrfs) reserve room for writes not yet on the device
// and give it back once they are; after a flush the last "no space" is tried
// again, this many times at most.
constexpr int kRetriesAfterFlush = 8;

// Direct writes take buffers and sizes aligned to the device's logical
// block, which no device makes larger than a page.
constexpr std::size_t kDirectAlignment = 4096;

static_assert(kPatternSize % kFillBlockSize == 0 && kWriteSize % kPatternSize == 0,
              "writes must stay aligned to the block so every byte gets its pattern byte");

bool IsJournalling(const std::string& type) {
    for (const char* name : {"ext3", "ext4", "xfs", "jfs", "reiserfs", "ocfs2", "gfs2"}) {
        if (type == name) {
            return true;
        }
    }
    return false;
}

// Elsewhere what statvfs does not count as available is kept for the file
// system's own records (btrfs metadata), which no one's data may take.
bool HasSuperuserReserve(const std::string& type) {
    return type == "ext2" || type == "ext3" || type == "ext4";
}

void Check(int error, const char* operation) {
    if (error != 0) {
        throw FileErrorFromErrno(error, operation);
    }
}

UniqueFd OpenDirectory(const std::filesystem::path& directory) {
    int fd = -1;
    const int error = posix::RetryOnInterrupt([&] {
        fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return fd;
    });
    if (error != 0) {
        // The step tells a path that is no directory, a mistake of the
        // command line, from a failure of the wipe.
        FileError failure = FileErrorFromErrno(error, "open");
        failure.set_step(DeleteStep::kOpenDirectory);
        throw failure;
    }
    return UniqueFd(fd);
}

// The mount's type as the kernel names it, which tells ext2 from ext4 where
// the magic number does not.
std::string MountType(int dir_fd) {
    const auto mount = MountOf(dir_fd);
    return mount ? mount->type : std::string();
}

struct SpaceNow {
    std::uint64_t free = 0;
    std::uint64_t available = 0;
    std::uint64_t block = 0;
};

SpaceNow Space(int dir_fd) {
    struct statvfs vfs {};
    Check(posix::RetryOnInterrupt([&] { return ::fstatvfs(dir_fd, &vfs); }), "fstatvfs");
    const std::uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
    return {vfs.f_bfree * unit, vfs.f_bavail * unit, vfs.f_bsize ? vfs.f_bsize : unit};
}

FreeSpaceSurvey Survey(int dir_fd) {
    FreeSpaceSurvey survey;
    const SpaceNow space = Space(dir_fd);
    survey.file_system = MountType(dir_fd);
    survey.free_bytes = space.free;
    survey.available_bytes = std::min(space.available, space.free);
    survey.block_size = space.block;
    survey.reachable_bytes = HasSuperuserReserve(survey.file_system) && ::geteuid() == 0
                                 ? survey.free_bytes
                                 : survey.available_bytes;
    survey.journal = IsJournalling(survey.file_system);
    for (const Finding& finding : CheckStorage(dir_fd)) {
        switch (finding.kind) {
            case FindingKind::kNetwork:
                survey.network = true;
                survey.out_of_reach.push_back(finding.kind);
                break;
            case FindingKind::kMemory:
                survey.memory = true;
                survey.out_of_reach.push_back(finding.kind);
                break;
            case FindingKind::kCopyOnWrite:
            case FindingKind::kOverlay:
            case FindingKind::kJournal:
            case FindingKind::kSolidState:
                survey.out_of_reach.push_back(finding.kind);
                break;
            default:
                break;  // about one file, not the file system
        }
    }
    return survey;
}

// A name no other program picks, for file systems that cannot make a file
// without one; hidden, so that a file manager does not show it meanwhile.
std::string HiddenName() {
    std::string hex;
    Check(posix::RandomHex(12, hex), "getrandom");
    return ".tarnex-fill-" + hex;
}

class FillFiles {
  public:
    FillFiles(int dir_fd, bool unnamed) : dir_fd_(dir_fd), unnamed_(unnamed) {}

    // Opens the next fill file. Unlinked before anything is written, the
    // named kind is as nameless as the other from then on.
    int OpenNext() {
        int fd = -1;
        if (unnamed_) {
            const int error = posix::RetryOnInterrupt([&] {
                fd = ::openat(dir_fd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
                return fd;
            });
            if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL) {
                unnamed_ = false;
            } else {
                Check(error, "open(O_TMPFILE)");
            }
        }
        if (!unnamed_) {
            named_ = true;
            if (name_.empty()) {
                name_ = HiddenName();
            }
            Check(posix::RetryOnInterrupt([&] {
                      fd = ::openat(dir_fd_, name_.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                      return fd;
                  }),
                  "open(O_CREAT)");
            const int error = ::unlinkat(dir_fd_, name_.c_str(), 0) == 0 ? 0 : errno;
            if (error != 0) {
                ::close(fd);
                Check(error, "unlinkat");
            }
        }
        files_.emplace_back(fd);
        return fd;
    }

    unsigned count() const { return static_cast<unsigned>(files_.size()); }
    bool named() const { return named_; }
    void CloseAll() { files_.clear(); }

  private:
    int dir_fd_;
    bool unnamed_;
    bool named_ = false;
    std::string name_;
    // Closed at the end, fill files first: closing the last descriptor of a
    // file without a name is what frees its blocks.
    std::vector<UniqueFd> files_;
};

// One fill file's writes, flushed in steps that overlap the writes.
class StepWriter {
  public:
    StepWriter(FileServices& files, int fd, std::uint64_t step, bool try_direct)
        : fd_(fd), step_(step), write_back_(files, fd, 0, true), image_behind_(files, fd) {
        // Past the page cache the data goes to the device as it is written,
        // as fast as the device takes it, with nothing left for the
        // writeback to copy, hold in memory or flush later.
        direct_ = try_direct && posix::SetDirectWrites(fd_, true) == 0;
    }

    int fd() const { return fd_; }
    bool direct() const { return direct_; }

    // The file system refused a direct write (its blocks smaller than the
    // device's, or no direct writes at all): the page cache takes the rest.
    bool EndDirect() {
        if (!direct_ || posix::SetDirectWrites(fd_, false) != 0) {
            return false;
        }
        direct_ = false;
        return true;
    }
    std::uint64_t offset() const { return offset_; }
    void Advance(std::size_t written) { offset_ += written; }
    bool StepDue() const { return offset_ - step_start_ >= step_; }

    // Starts the writeback of the step just written; waits for the one
    // before it. Returns the bytes now on the device, or 0 with `error`.
    std::uint64_t EndStep(int& error) {
        ByteRange done;
        error = write_back_.StepWritten({step_start_, offset_}, done);
        image_behind_.Start();
        step_start_ = offset_;
        return done.size();
    }

    // Everything written is on the device once this returns 0.
    std::uint64_t Flush(int& error) {
        ByteRange done;
        error = write_back_.Flush(offset_, done);
        step_start_ = offset_;
        return done.size();
    }

    const char* failed_call() const { return write_back_.failed_call(); }

  private:
    int fd_;
    std::uint64_t step_;
    bool direct_ = false;
    std::uint64_t offset_ = 0;
    std::uint64_t step_start_ = 0;
    WriteBack write_back_;
    ImageWriteBehind image_behind_;
};

// Writes `count` bytes of the pattern from its byte `at` (below one block),
// giving the buffer again where the count goes past its end: the buffer
// ends on a block, so each byte still meets its pattern byte.
ssize_t WritePattern(int fd, const std::uint8_t* pattern, std::size_t at, std::size_t count) {
    std::array<iovec, kPiecesPerWrite> pieces{};
    int used = 0;
    for (std::size_t from = at; count > 0 && used < static_cast<int>(pieces.size()); ++used) {
        const std::size_t take = std::min(count, kPatternSize - from);
        pieces[used] = {const_cast<std::uint8_t*>(pattern + from), take};
        count -= take;
        from = 0;
    }
    return ::writev(fd, pieces.data(), used);
}

std::chrono::nanoseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
}

}  // namespace

FreeSpaceSurvey SurveyFreeSpace(const std::filesystem::path& directory) {
    const UniqueFd dir = OpenDirectory(directory);
    return Survey(dir.get());
}

std::uint64_t FreeBytesNow(const std::filesystem::path& directory) {
    const UniqueFd dir = OpenDirectory(directory);
    return Space(dir.get()).free;
}

FreeSpaceOutcome FillFreeSpace(const std::filesystem::path& directory, FileServices& services,
                               FillGenerator& generator,
                               const std::filesystem::path& journal_directory,
                               const FreeSpaceFillOptions& options) {
    const UniqueFd dir = OpenDirectory(directory);
    FreeSpaceOutcome outcome;
    outcome.before = Survey(dir.get());
    if (outcome.before.network || outcome.before.memory) {
        outcome.refused = true;
        return outcome;
    }
    if (options.surveyed) {
        options.surveyed();
    }

    FillBlock block;
    generator.Fill(block);
    // Aligned for direct writes; as the pattern starts on a block, so does
    // every write that starts on one.
    std::vector<std::uint8_t> buffer(kPatternSize + kDirectAlignment);
    const auto misalignment = reinterpret_cast<std::uintptr_t>(buffer.data()) % kDirectAlignment;
    std::uint8_t* const pattern =
        buffer.data() + (misalignment ? kDirectAlignment - misalignment : 0);
    for (std::size_t i = 0; i < kPatternSize; ++i) {
        pattern[i] = block[i % kFillBlockSize];
    }

    const std::uint64_t total = options.limit
                                    ? std::min(options.limit, outcome.before.reachable_bytes)
                                    : outcome.before.reachable_bytes;
    const std::uint64_t smallest =
        std::clamp<std::uint64_t>(outcome.before.block_size, kFillBlockSize, kWriteSize);
    const Clock::time_point start = Clock::now();
    std::optional<Clock::time_point> full_since;
    Ext4ReserveLowering ext4_reserve(dir.get(), outcome.before.file_system, journal_directory);
    if (options.limit == 0) {
        ext4_reserve.Lower();  // a trial never comes near the reserve
    }
    FillFiles files(dir.get(), options.unnamed_files);
    auto rate = [&] {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return seconds > 0 ? static_cast<double>(outcome.bytes_overwritten) / seconds : 0.0;
    };
    auto account = [&](std::uint64_t flushed) {
        if (flushed > 0) {
            outcome.bytes_overwritten += flushed;
            if (options.progress) {
                options.progress(std::min(outcome.bytes_overwritten, total), total, rate());
            }
        }
    };
    auto note_full = [&] {
        if (!full_since) {
            full_since = Clock::now();
        }
    };
    auto stop_requested = [&] {
        return options.stop && options.stop->load(std::memory_order_relaxed);
    };

    try {
        const std::uint64_t step = std::clamp<std::uint64_t>(
            total / 16 / kPatternSize * kPatternSize, kSmallestFlushStep, kFlushStep);
        StepWriter writer(services, files.OpenNext(), step, options.direct_writes);
        outcome.direct_writes = writer.direct();
        std::uint64_t size = std::min<std::uint64_t>(kWriteSize, step);
        int retries = 0;
        std::uint64_t written = 0;
        bool flushed_since_full = false;
        for (;;) {
            if (stop_requested()) {
                outcome.stopped = true;
                break;
            }
            if (options.limit && written >= options.limit) {
                break;
            }
            // Resuming mid-block after a short write keeps each byte's pattern byte.
            const std::size_t at = writer.offset() % kFillBlockSize;
            const std::size_t count = static_cast<std::size_t>(size) - (at % size);
            const ssize_t n = WritePattern(writer.fd(), pattern, at, count);
            if (n > 0) {
                writer.Advance(static_cast<std::size_t>(n));
                written += static_cast<std::uint64_t>(n);
                flushed_since_full = false;
                if (writer.StepDue()) {
                    int error = 0;
                    account(writer.EndStep(error));
                    if (error == ENOSPC) {
                        note_full();
                    } else {
                        Check(error, writer.failed_call());
                    }
                }
                continue;
            }
            const int error = n == 0 ? ENOSPC : errno;
            if (error == EINTR) {
                continue;
            }
            if (error == EINVAL && writer.EndDirect()) {
                outcome.direct_writes = false;
                continue;
            }
            if (error == EFBIG) {
                // This file is as large as the file system allows: it keeps
                // its blocks, and the next file takes the rest.
                if (writer.offset() == 0) {
                    Check(error, "write");
                }
                int flush_error = 0;
                account(writer.Flush(flush_error));
                Check(flush_error, "fdatasync");
                writer = StepWriter(services, files.OpenNext(), step, outcome.direct_writes);
                outcome.direct_writes = writer.direct();
                continue;
            }
            if (error == EDQUOT) {
                outcome.quota_reached = true;
            } else if (error != ENOSPC) {
                Check(error, "write");
            }
            note_full();
            if (size > smallest) {
                size = std::max(smallest, size / 2);
                continue;
            }
            // What writes not yet on the device held back may come free
            // once they are.
            int flush_error = 0;
            account(writer.Flush(flush_error));
            if (flush_error != 0 && flush_error != ENOSPC) {
                Check(flush_error, "fdatasync");
            }
            if (flushed_since_full || ++retries > kRetriesAfterFlush) {
                outcome.reached_full = true;
                break;
            }
            flushed_since_full = true;
        }
        if (!outcome.stopped) {
            int error = 0;
            account(writer.Flush(error));
            if (error != ENOSPC) {
                Check(error, "fdatasync");
            }
            if (outcome.reached_full) {
                // The file system's own records of the fill files went to
                // its journal with the flush; written in place too, they
                // overwrite the free blocks they were given, which no data
                // write can reach. Best effort: the data is on the device.
                ::syncfs(dir.get());
                outcome.free_when_full = Space(dir.get()).free;
                if (HasSuperuserReserve(outcome.before.file_system) && !outcome.quota_reached) {
                    outcome.reserved_not_reached =
                        std::min(outcome.free_when_full, outcome.before.reserved_bytes());
                }
            }
        }
    } catch (...) {
        files.CloseAll();
        throw;
    }
    outcome.fill_files = files.count();
    outcome.named_files = files.named();
    files.CloseAll();
    // Freed blocks of some file systems (btrfs, xfs) come back to writers
    // only when the file system commits; until then it is still full.
    ::syncfs(dir.get());
    if (full_since) {
        outcome.time_full = Since(*full_since);
    }
    outcome.time_taken = Since(start);
    outcome.bytes_per_second = rate();
    outcome.free_after = Space(dir.get()).free;
    return outcome;
}

}  // namespace tarnex
