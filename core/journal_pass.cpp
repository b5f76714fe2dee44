#include "core/journal_pass.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "core/mount_table.h"
#include "core/posix_calls.h"
#include "core/secure_delete.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint32_t kJbd2Magic = 0xC03B3998;
constexpr std::uint32_t kXfsMagic = 0x58465342;  // "XFSB"
// Files created and removed in one metadata round: enough that the
// commit's fixed cost is small beside what it writes.
constexpr int kFilesPerRound = 512;
constexpr std::size_t kRoundNameLength = 200;
// Read back in pieces: a journal may be a gigabyte.
constexpr std::size_t kReadPiece = 8 * kMiB;

void Check(int error, const char* operation) {
    if (error != 0) {
        throw FileErrorFromErrno(error, operation);
    }
}

std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint64_t Be64(const unsigned char* p) {
    return (std::uint64_t(Be32(p)) << 32) | Be32(p + 4);
}

UniqueFd OpenDirectory(const std::filesystem::path& directory) {
    int fd = -1;
    Check(posix::RetryOnInterrupt([&] {
              fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
              return fd;
          }),
          "open");
    return UniqueFd(fd);
}

// Reads exactly `size` bytes at `offset`; returns 0 or the errno value.
int ReadAt(int fd, void* buffer, std::size_t size, std::uint64_t offset) {
    auto* at = static_cast<unsigned char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::pread(fd, at, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return n == 0 ? EIO : errno;
        }
        at += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return 0;
}

// The block device that holds the file system, when it is the mount's
// source and this process may read it.
UniqueFd OpenDevice(const std::string& source, dev_t file_system, int flags, int& error) {
    int fd = -1;
    error = posix::RetryOnInterrupt([&] {
        fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | flags);
        return fd;
    });
    if (error != 0) {
        return UniqueFd();
    }
    UniqueFd device(fd);
    struct stat st {};
    if (::fstat(device.get(), &st) != 0 || !S_ISBLK(st.st_mode) || st.st_rdev != file_system) {
        error = ENODEV;  // another device than the file system's own
        return UniqueFd();
    }
    return device;
}

// The kernel's name of a block device, as /proc/fs/jbd2 and /sys/fs/xfs use it.
std::string KernelName(dev_t device) {
    std::error_code error;
    const auto link = std::filesystem::read_symlink(
        "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device)),
        error);
    return error ? std::string() : link.filename().string();
}

std::filesystem::path Jbd2Directory(dev_t device) {
    const std::string name = KernelName(device);
    std::error_code error;
    if (name.empty()) {
        return {};
    }
    for (const auto& entry : std::filesystem::directory_iterator("/proc/fs/jbd2", error)) {
        const std::string entry_name = entry.path().filename().string();
        if (entry_name.rfind(name + "-", 0) == 0) {
            return entry.path();
        }
    }
    return {};
}

struct Jbd2Counts {
    std::uint64_t transactions = 0;
    std::uint64_t logged_blocks = 0;  // rounded down per transaction by the kernel
    std::uint64_t largest_transaction = 0;
};

std::optional<Jbd2Counts> ReadJbd2Counts(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return std::nullopt;
    }
    std::ifstream in(directory / "info");
    std::string line;
    if (!std::getline(in, line)) {
        return std::nullopt;
    }
    Jbd2Counts counts;
    const auto up_to = line.find("each up to ");
    counts.transactions = std::strtoull(line.c_str(), nullptr, 10);
    if (up_to != std::string::npos) {
        counts.largest_transaction = std::strtoull(line.c_str() + up_to + 11, nullptr, 10);
    }
    while (std::getline(in, line)) {
        if (line.find("logged blocks per transaction") != std::string::npos) {
            counts.logged_blocks = std::strtoull(line.c_str(), nullptr, 10) * counts.transactions;
        }
    }
    return counts;
}

// xfs's log head as cycle and basic block: the cycle grows by one each
// time the head wraps.
std::optional<std::pair<std::uint64_t, std::uint64_t>> ReadXfsHead(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    std::ifstream in("/sys/fs/xfs/" + name + "/log/log_head_lsn");
    std::uint64_t cycle = 0, block = 0;
    char colon = 0;
    if (!(in >> cycle >> colon >> block) || colon != ':') {
        return std::nullopt;
    }
    return std::make_pair(cycle, block);
}

// Bytes xfs has written to its log since the mount.
std::optional<std::uint64_t> ReadXfsLogBytes(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    std::ifstream in("/sys/fs/xfs/" + name + "/stats/stats");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("log ", 0) == 0) {
            std::istringstream fields(line.substr(4));
            std::uint64_t writes = 0, blocks = 0;
            if (fields >> writes >> blocks) {
                return blocks * 512;
            }
        }
    }
    return std::nullopt;
}

// The extents of ext4's journal inode, from the copy of its block map the
// superblock keeps; deeper trees are read from the device.
bool Ext4Extents(int device, const unsigned char* node, std::size_t node_size,
                 std::uint64_t block_size, int depth_left, std::vector<JournalRegion>& regions) {
    if (Le16(node) != 0xF30A || depth_left < 0) {
        return false;  // mapped by blocks (ext3), not extents
    }
    const std::size_t entries = std::min<std::size_t>(Le16(node + 2), (node_size - 12) / 12);
    const std::uint16_t depth = Le16(node + 6);
    for (std::size_t i = 0; i < entries; ++i) {
        const unsigned char* entry = node + 12 + 12 * i;
        if (depth == 0) {
            std::uint32_t length = Le16(entry + 4);
            if (length > 32768) {
                length -= 32768;  // allocated, not written
            }
            const std::uint64_t start = (std::uint64_t(Le16(entry + 6)) << 32) | Le32(entry + 8);
            regions.push_back({start * block_size, length * block_size});
            continue;
        }
        const std::uint64_t leaf = (std::uint64_t(Le16(entry + 8)) << 32) | Le32(entry + 4);
        std::vector<unsigned char> child(block_size);
        if (ReadAt(device, child.data(), child.size(), leaf * block_size) != 0 ||
            !Ext4Extents(device, child.data(), child.size(), block_size, depth_left - 1, regions)) {
            return false;
        }
    }
    return true;
}

void SurveyExt4Device(int device, JournalSurvey& survey) {
    unsigned char super[1024];
    if ((survey.device_error = ReadAt(device, super, sizeof super, 1024)) != 0) {
        return;
    }
    if (Le16(super + 0x38) != 0xEF53) {
        survey.device_error = EINVAL;
        return;
    }
    survey.block_size = 1024ull << Le32(super + 0x18);
    survey.size_read = true;
    if ((Le32(super + 0x5C) & 0x4) == 0) {
        survey.reach = JournalReach::kNone;
        return;
    }
    if (Le32(super + 0xE0) == 0) {
        survey.reach = JournalReach::kExternal;
        return;
    }
    survey.reach = JournalReach::kInternal;
    const unsigned char* copy = super + 0x10C;
    survey.size_bytes = (std::uint64_t(Le32(copy + 15 * 4)) << 32) | Le32(copy + 16 * 4);
    std::vector<JournalRegion> regions;
    if (!Ext4Extents(device, copy, 60, survey.block_size, 4, regions) || regions.empty()) {
        return;  // the size stands; there is no proof
    }
    // The journal's own superblock, at its start, says how much of it the ring uses.
    unsigned char journal[1024];
    if (ReadAt(device, journal, sizeof journal, regions.front().offset) == 0 &&
        Be32(journal) == kJbd2Magic) {
        survey.size_bytes = std::uint64_t(Be32(journal + 16)) * Be32(journal + 12);
    }
    survey.regions = std::move(regions);
}

void SurveyXfsDevice(int device, JournalSurvey& survey) {
    unsigned char super[512];
    if ((survey.device_error = ReadAt(device, super, sizeof super, 0)) != 0) {
        return;
    }
    if (Be32(super) != kXfsMagic) {
        survey.device_error = EINVAL;
        return;
    }
    survey.block_size = Be32(super + 4);
    survey.size_read = true;
    const std::uint64_t log_start = Be64(super + 48);
    survey.size_bytes = std::uint64_t(Be32(super + 96)) * survey.block_size;
    if (log_start == 0) {
        survey.reach = JournalReach::kExternal;
        return;
    }
    survey.reach = JournalReach::kInternal;
    const unsigned shift = super[124];
    const std::uint64_t group = log_start >> shift;
    const std::uint64_t in_group = log_start & ((std::uint64_t(1) << shift) - 1);
    survey.regions.push_back(
        {(group * Be32(super + 84) + in_group) * survey.block_size, survey.size_bytes});
}

// mke2fs's journal for a file system of this size, with 4 KiB blocks.
std::uint64_t Ext4DefaultJournal(std::uint64_t bytes) {
    const std::uint64_t gib = 1024 * kMiB;
    if (bytes < 128 * kMiB)
        return 4 * kMiB;
    if (bytes < 1 * gib)
        return 16 * kMiB;
    if (bytes < 2 * gib)
        return 32 * kMiB;
    if (bytes < 16 * gib)
        return 64 * kMiB;
    if (bytes < 32 * gib)
        return 128 * kMiB;
    if (bytes < 64 * gib)
        return 256 * kMiB;
    if (bytes < 128 * gib)
        return 512 * kMiB;
    return gib;
}

// mkfs.xfs's log: 64 MiB at least, else a 2048th of the file system, at most 2 GiB.
std::uint64_t XfsDefaultLog(std::uint64_t bytes) {
    return std::clamp<std::uint64_t>(bytes / 2048, 64 * kMiB, 2048 * kMiB);
}

JournalSurvey Survey(int dir_fd) {
    JournalSurvey survey;
    struct stat st {};
    Check(posix::RetryOnInterrupt([&] { return ::fstat(dir_fd, &st); }), "fstat");
    struct statvfs vfs {};
    Check(posix::RetryOnInterrupt([&] { return ::fstatvfs(dir_fd, &vfs); }), "fstatvfs");
    const std::uint64_t fs_bytes = vfs.f_blocks * (vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
    if (const auto mount = MountOf(dir_fd)) {
        survey.file_system = mount->type;
        survey.device = mount->source;
        if (mount->super_options.find("logdev=") != std::string::npos) {
            survey.reach = JournalReach::kExternal;
            return survey;
        }
    }
    const bool ext = survey.file_system == "ext3" || survey.file_system == "ext4";
    const bool xfs = survey.file_system == "xfs";
    if (survey.file_system == "ext2") {
        survey.reach = JournalReach::kNone;
    }
    if (!ext && !xfs) {
        return survey;
    }
    const UniqueFd device = OpenDevice(survey.device, st.st_dev, 0, survey.device_error);
    if (device) {
        (ext ? SurveyExt4Device : SurveyXfsDevice)(device.get(), survey);
        if (survey.size_read) {
            return survey;
        }
    }
    // What a user may know: the kernel's largest transaction is a third to
    // a quarter of an ext4 journal; an xfs log is the format's default.
    survey.block_size = vfs.f_bsize;
    if (xfs) {
        survey.reach = ReadXfsHead(KernelName(st.st_dev)) ? JournalReach::kInternal
                                                          : JournalReach::kUnsupported;
        survey.size_bytes = XfsDefaultLog(fs_bytes);
        return survey;
    }
    const auto counts = ReadJbd2Counts(Jbd2Directory(st.st_dev));
    if (!counts) {
        return survey;  // no journal, or one on another device: not to be told apart
    }
    survey.reach = JournalReach::kInternal;
    survey.size_bytes = counts->largest_transaction
                            ? 4 * counts->largest_transaction * survey.block_size
                            : Ext4DefaultJournal(fs_bytes);
    return survey;
}

std::string RandomHex(std::size_t bytes) {
    std::string hex;
    Check(posix::RandomHex(bytes, hex), "getrandom");
    return hex;
}

void Sync(int fd, const char* operation) {
    Check(posix::RetryOnInterrupt([&] { return ::fsync(fd); }), operation);
}

class NameSearch {
  public:
    explicit NameSearch(const std::vector<std::string>& names) {
        std::unordered_set<std::string> seen;
        for (const std::string& name : names) {
            if (name.size() >= kShortestSoughtName && seen.insert(name).second) {
                names_.push_back(name);
                longest_ = std::max(longest_, name.size());
            }
        }
        found_.assign(names_.size(), false);
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const unsigned prefix = Prefix(names_[i].data());
            prefixes_.set(prefix);
            by_prefix_[prefix].push_back(i);
        }
    }

    void Feed(const char* data, std::size_t size) {
        if (names_.empty()) {
            return;
        }
        window_.assign(carry_);
        window_.append(data, size);
        for (std::size_t at = 0; at + 1 < window_.size(); ++at) {
            const unsigned prefix = Prefix(window_.data() + at);
            if (!prefixes_.test(prefix)) {
                continue;
            }
            for (std::size_t i : by_prefix_[prefix]) {
                const std::string& name = names_[i];
                if (!found_[i] && at + name.size() <= window_.size() &&
                    std::memcmp(window_.data() + at, name.data(), name.size()) == 0) {
                    found_[i] = true;
                }
            }
        }
        // A name across the seam is found in the next window.
        carry_ = window_.substr(window_.size() - std::min(window_.size(), longest_ - 1));
    }

    std::size_t sought() const { return names_.size(); }
    std::size_t found() const {
        return static_cast<std::size_t>(std::count(found_.begin(), found_.end(), true));
    }

  private:
    static unsigned Prefix(const char* at) {
        return static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8);
    }

    std::vector<std::string> names_;
    std::vector<bool> found_;
    std::size_t longest_ = 1;
    std::bitset<65536> prefixes_;
    std::unordered_map<unsigned, std::vector<std::size_t>> by_prefix_;
    std::string carry_;
    std::string window_;
};

// Reads the journal back from the device, past every cache, and looks for the names.
void ReadBack(int dir_fd, const JournalPassOptions& options, JournalPassOutcome& outcome) {
    struct stat st {};
    Check(posix::RetryOnInterrupt([&] { return ::fstat(dir_fd, &st); }), "fstat");
    int error = 0;
    UniqueFd device = OpenDevice(outcome.survey.device, st.st_dev, O_DIRECT, error);
    if (!device) {
        outcome.read_error = error;
        return;
    }
    NameSearch search(options.names);
    outcome.names_sought = search.sought();
    constexpr std::uint64_t kAlign = 4096;
    std::unique_ptr<char, decltype(&std::free)> buffer(
        static_cast<char*>(std::aligned_alloc(kAlign, kReadPiece)), &std::free);
    if (!buffer) {
        outcome.read_error = ENOMEM;
        return;
    }
    for (const JournalRegion& region : outcome.survey.regions) {
        std::uint64_t at = region.offset / kAlign * kAlign;
        const std::uint64_t end = (region.offset + region.length + kAlign - 1) / kAlign * kAlign;
        while (at < end) {
            const std::size_t size =
                static_cast<std::size_t>(std::min<std::uint64_t>(kReadPiece, end - at));
            if ((error = ReadAt(device.get(), buffer.get(), size, at)) != 0) {
                outcome.read_error = error;
                return;
            }
            search.Feed(buffer.get(), size);
            outcome.bytes_read += size;
            at += size;
        }
    }
    outcome.read_back = true;
    outcome.names_found = search.found();
}

double Rate(std::uint64_t bytes, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return seconds > 0 ? static_cast<double>(bytes) / seconds : 0.0;
}

bool StopRequested(const JournalPassOptions& options) {
    return options.stop && options.stop->load(std::memory_order_relaxed);
}

bool IsFull(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// Where a fill beside the pass holds the free blocks: waits until it has
// given them back. False when no fill is held to have taken them.
bool AwaitSpace(const JournalPassOptions& options) {
    if (options.space_held == nullptr || !options.space_held->load()) {
        return false;
    }
    options.space_held->wait(true);
    return true;
}

void Started(const JournalPassOptions& options) {
    if (options.started) {
        options.started();
    }
}

// A file whose data the journal carries: unnamed where the file system
// allows. Invalid where this process may not ask for data journalling.
UniqueFd JournalledFile(int dir_fd, const std::string& mount_options) {
    int fd = -1;
    int error = posix::RetryOnInterrupt([&] {
        fd = ::openat(dir_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        return fd;
    });
    if (error != 0) {
        const std::string name = ".tarnex-journal-" + RandomHex(12);
        Check(posix::RetryOnInterrupt([&] {
                  fd = ::openat(dir_fd, name.c_str(),
                                O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                  return fd;
              }),
              "open(O_CREAT)");
        error = ::unlinkat(dir_fd, name.c_str(), 0) == 0 ? 0 : errno;
        if (error != 0) {
            ::close(fd);
            Check(error, "unlinkat");
        }
    }
    UniqueFd file(fd);
    if (mount_options.find("data=journal") != std::string::npos) {
        return file;
    }
    int flags = 0;
    if (::ioctl(file.get(), FS_IOC_GETFLAGS, &flags) != 0) {
        return UniqueFd();
    }
    flags |= FS_JOURNAL_DATA_FL;
    if (::ioctl(file.get(), FS_IOC_SETFLAGS, &flags) != 0) {
        return UniqueFd();
    }
    return file;
}

// Data writes in large pieces, each committed with its own transaction. A
// few pieces' worth of file is written over and over: a block journalled
// again before it reached its place is written there once, so the device
// does little more than the journal's share.
void PassWithData(int file, const JournalPassOptions& options, JournalPassOutcome& outcome) {
    const std::uint64_t ring = outcome.survey.size_bytes;
    const std::size_t piece =
        static_cast<std::size_t>(std::clamp<std::uint64_t>(ring / 16, 256 * 1024, 8 * kMiB));
    outcome.bytes_target = ring + piece;
    const std::uint64_t goal =
        options.limit ? std::min(options.limit, outcome.bytes_target) : outcome.bytes_target;
    std::vector<unsigned char> pattern(piece);
    FillGenerator generator;
    FillBlock block;
    generator.Fill(block);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        pattern[i] = block[i % kFillBlockSize];
    }
    std::uint64_t cycle = 4 * static_cast<std::uint64_t>(piece);
    std::uint64_t offset = 0;
    // A fill beside the pass is no harm from here on: the file's first
    // write waits for space, and later ones rewrite what it has.
    Started(options);
    const Clock::time_point start = Clock::now();
    while (outcome.bytes_written < goal) {
        if (StopRequested(options)) {
            outcome.stopped = true;
            return;
        }
        if (offset >= cycle) {
            offset = 0;
        }
        std::size_t done = 0;
        while (done < piece) {
            const ssize_t n = ::pwrite(file, pattern.data() + done, piece - done,
                                       static_cast<off_t>(offset + done));
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            const int error = n == 0 ? ENOSPC : errno;
            if (error == EINTR) {
                continue;
            }
            if (IsFull(error) && offset + done == 0 && AwaitSpace(options)) {
                continue;
            }
            if (IsFull(error) && offset + done > 0) {
                cycle = offset + done;  // little free space: a shorter file, rewritten more often
                break;
            }
            Check(error, "write");
        }
        Check(posix::RetryOnInterrupt([&] { return ::fdatasync(file); }), "fdatasync");
        outcome.bytes_written += done;
        ++outcome.commits;
        offset += done;
        outcome.bytes_per_second = Rate(outcome.bytes_written, start);
        if (options.progress) {
            options.progress(std::min(outcome.bytes_written, goal), goal,
                             Rate(outcome.bytes_written, start));
        }
    }
}

// What the kernel says has gone into the journal, and whether the ring has
// gone round since `Start`.
class JournalMeter {
  public:
    JournalMeter(dev_t device, const JournalSurvey& survey)
        : jbd2_(Jbd2Directory(device)), xfs_(KernelName(device)), survey_(survey) {}

    // Returns the bytes the pass must see written.
    std::uint64_t Start() {
        if (survey_.file_system == "xfs") {
            head_ = ReadXfsHead(xfs_);
            xfs_bytes_ = ReadXfsLogBytes(xfs_);
            return survey_.size_bytes;
        }
        jbd2_start_ = ReadJbd2Counts(jbd2_);
        if (!jbd2_start_) {
            return survey_.size_bytes;
        }
        // Each transaction's count is rounded down by the kernel: as many
        // blocks more make up for what the start may have been rounded.
        const std::uint64_t margin =
            std::min(jbd2_start_->transactions, survey_.size_bytes / survey_.block_size);
        return survey_.size_bytes + margin * survey_.block_size;
    }

    bool Measured() const { return head_ || xfs_bytes_ || jbd2_start_; }

    // Bytes written to the journal since Start; `fallback` where nothing tells.
    std::uint64_t Written(std::uint64_t fallback) const {
        if (xfs_bytes_) {
            if (const auto now = ReadXfsLogBytes(xfs_)) {
                return *now - *xfs_bytes_;
            }
        }
        if (jbd2_start_) {
            if (const auto now = ReadJbd2Counts(jbd2_)) {
                return (now->logged_blocks -
                        std::min(now->logged_blocks, jbd2_start_->logged_blocks)) *
                       survey_.block_size;
            }
        }
        return fallback;
    }

    // xfs tells where its head is: round once it has come back past where it began.
    std::optional<bool> WentRound() const {
        if (!head_) {
            return std::nullopt;
        }
        const auto now = ReadXfsHead(xfs_);
        if (!now) {
            return std::nullopt;
        }
        return now->first >= head_->first + 2 ||
               (now->first == head_->first + 1 && now->second >= head_->second);
    }

  private:
    std::filesystem::path jbd2_;
    std::string xfs_;
    const JournalSurvey& survey_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> head_;
    std::optional<std::uint64_t> xfs_bytes_;
    std::optional<Jbd2Counts> jbd2_start_;
};

// Removes the round's files and its directory however the pass ends.
class RoundDirectory {
  public:
    RoundDirectory(int dir_fd) : parent_(dir_fd), name_(".tarnex-journal-" + RandomHex(12)) {
        Check(::mkdirat(parent_, name_.c_str(), 0700) == 0 ? 0 : errno, "mkdir");
        int fd = -1;
        const int error = posix::RetryOnInterrupt([&] {
            fd = ::openat(parent_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            return fd;
        });
        if (error != 0) {
            ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
            Check(error, "open");
        }
        fd_ = UniqueFd(fd);
    }
    ~RoundDirectory() {
        for (const std::string& name : made_) {
            ::unlinkat(fd_.get(), name.c_str(), 0);
        }
        fd_ = UniqueFd();
        ::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
        ::fsync(parent_);
    }
    RoundDirectory(const RoundDirectory&) = delete;
    RoundDirectory& operator=(const RoundDirectory&) = delete;

    int fd() const { return fd_.get(); }
    std::vector<std::string>& made() { return made_; }

  private:
    int parent_;
    std::string name_;
    UniqueFd fd_;
    std::vector<std::string> made_;
};

// The descriptor table grows by doubling, and in a process of several
// threads each growth waits for every processor to pass a quiet point, tens
// of milliseconds on a busy machine, while the fill beside the pass waits
// for its files. Grown once to what `count` more descriptors need, the
// table makes that wait once, not at each doubling. Only a saving: where it
// cannot grow, the opens say why. `open_fd` is any descriptor held.
void ReserveDescriptors(int open_fd, int count) {
    const int probe = ::fcntl(open_fd, F_DUPFD_CLOEXEC, count + 64);
    if (probe >= 0) {
        ::close(probe);
    }
}

// Small files' extended attributes, rewritten each round with other values:
// each call takes a block of ext4's journal, or most of one of xfs's log,
// many times what a name takes.
class AttributeRounds {
  public:
    // False where the file system takes no user attributes of this size;
    // the caller's directory removes what was made.
    bool Open(RoundDirectory& round, const JournalSurvey& survey, const std::string& prefix) {
        if (!Size(survey)) {
            return false;
        }
        ReserveDescriptors(round.fd(), count_);
        for (int i = 0; i < count_; ++i) {
            const std::string name = prefix + "-a" + std::to_string(i);
            int fd = -1;
            Check(posix::RetryOnInterrupt([&] {
                      fd = ::openat(round.fd(), name.c_str(),
                                    O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                      return fd;
                  }),
                  "open(O_CREAT)");
            files_.emplace_back(fd);
            round.made().push_back(name);
        }
        return FirstValues();
    }

    // The same with files without a name in `dir_fd`, which go with the
    // process however it ends. False where the file system makes none.
    bool OpenUnnamed(int dir_fd, const JournalSurvey& survey) {
        if (!Size(survey)) {
            return false;
        }
        ReserveDescriptors(dir_fd, count_);
        for (int i = 0; i < count_; ++i) {
            int fd = -1;
            if (posix::RetryOnInterrupt([&] {
                    fd = ::openat(dir_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
                    return fd;
                }) != 0) {
                files_.clear();
                return false;
            }
            files_.emplace_back(fd);
        }
        return FirstValues();
    }

    // Every file's value changed, then committed: fsync of the last one
    // waits for the transaction that holds it, and the ones before it.
    void Round(std::uint64_t n) {
        Check(Set(n), "fsetxattr");
        Sync(files_.back().get(), "fsync");
    }

    std::uint64_t GuessPerRound() const { return files_.size() * value_.size(); }

  private:
    bool Size(const JournalSurvey& survey) {
        const std::uint64_t block = survey.block_size ? survey.block_size : 4096;
        count_ = static_cast<int>(
            std::clamp<std::uint64_t>(survey.size_bytes / 4 / block, kFewestFiles, kMostFiles));
        // ext4 keeps a value this large in a block of its own; xfs keeps
        // one up to half a block in its attribute block, which it logs.
        const std::uint64_t size = survey.file_system == "xfs" ? block / 2 - 256 : block - 256;
        if (block < 2048) {
            return false;
        }
        value_.assign(static_cast<std::size_t>(size), 'j');
        return true;
    }

    bool FirstValues() {
        const int error = Set(0);
        if (error == EOPNOTSUPP || error == ENOSPC || error == E2BIG || error == EDQUOT ||
            error == ERANGE || error == EPERM) {
            files_.clear();
            return false;
        }
        Check(error, "fsetxattr");
        return true;
    }

    // A round's files: a quarter of the ring each round, so that a large
    // journal goes round in a few commits, each of which waits on the
    // device (and on a fill beside the pass); fewer where the ring is small.
    static constexpr int kFewestFiles = 256;
    static constexpr int kMostFiles = 4096;

    // The files are shared out among a few threads: one call at a time
    // leaves the journal waiting on the calls, not on the device.
    int Set(std::uint64_t n) {
        std::array<int, kThreads> errors{};
        auto part = [&](std::size_t thread) {
            std::vector<char> value = value_;
            for (std::size_t i = thread; i < files_.size(); i += kThreads) {
                // Values differ from file to file and round to round, so
                // that no block is shared and each round changes every one.
                const std::string mark = std::to_string(n) + ":" + std::to_string(i) + ":";
                std::copy(mark.begin(), mark.end(), value.begin());
                if (::fsetxattr(files_[i].get(), "user.tarnex-journal", value.data(), value.size(),
                                0) != 0) {
                    errors[thread] = errno;
                    return;
                }
            }
        };
        {
            std::vector<std::jthread> threads;
            for (std::size_t thread = 1; thread < kThreads; ++thread) {
                threads.emplace_back(part, thread);
            }
            part(0);
        }
        for (int error : errors) {
            if (error != 0) {
                return error;
            }
        }
        return 0;
    }

    static constexpr std::size_t kThreads = 4;

    int count_ = kFewestFiles;
    std::vector<UniqueFd> files_;
    std::vector<char> value_;
};

// Where attributes cannot be had: names of small files created, committed,
// removed and committed again.
void NameRound(RoundDirectory& round, const std::string& prefix, std::uint64_t n) {
    for (int i = 0; i < kFilesPerRound; ++i) {
        std::string name = prefix + "-" + std::to_string(n) + "-" + std::to_string(i) + "-";
        name.resize(kRoundNameLength, 'j');
        int fd = -1;
        Check(posix::RetryOnInterrupt([&] {
                  fd = ::openat(round.fd(), name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                  return fd;
              }),
              "open(O_CREAT)");
        posix::CloseDescriptor(fd);
        round.made().push_back(std::move(name));
    }
    Sync(round.fd(), "fsync");
    for (const std::string& name : round.made()) {
        Check(::unlinkat(round.fd(), name.c_str(), 0) == 0 ? 0 : errno, "unlinkat");
    }
    round.made().clear();
    Sync(round.fd(), "fsync");
}

void PassWithRounds(int dir_fd, dev_t device, const JournalPassOptions& options,
                    JournalPassOutcome& outcome) {
    JournalMeter meter(device, outcome.survey);
    const std::string prefix = RandomHex(8);
    AttributeRounds attributes;
    bool with_attributes = attributes.OpenUnnamed(dir_fd, outcome.survey);
    std::optional<RoundDirectory> round;
    if (!with_attributes) {
        // Named files would stay should the process be killed midway: not
        // while a fill beside the pass has the free space, but after it.
        if (options.space_held) {
            Started(options);
            AwaitSpace(options);
        }
        round.emplace(dir_fd);
        with_attributes = attributes.Open(*round, outcome.survey, prefix);
    }
    // The counts start after the files are made, so that what made them
    // does not count. A fill beside the pass counts: its transactions go
    // round the ring as the pass's do.
    outcome.bytes_target = meter.Start();
    Started(options);
    const std::uint64_t goal =
        options.limit ? std::min(options.limit, outcome.bytes_target) : outcome.bytes_target;
    outcome.measured = meter.Measured();
    // Without the kernel's counts: what the values or the names and inodes
    // take at least.
    const std::uint64_t guess_per_round = with_attributes
                                              ? attributes.GuessPerRound()
                                              : 2 * kFilesPerRound * (kRoundNameLength + 256);
    std::uint64_t guessed = 0;
    const Clock::time_point start = Clock::now();
    for (std::uint64_t n = 1;; ++n) {
        if (StopRequested(options)) {
            outcome.stopped = true;
            return;
        }
        try {
            if (with_attributes) {
                attributes.Round(n);
                outcome.commits += 1;
            } else {
                NameRound(*round, prefix, n);
                outcome.commits += 2;
            }
        } catch (const FileError& error) {
            // The fill beside the pass took the blocks a round needed; what
            // the round had done stands, and the next one goes on.
            if (IsFull(error.system_error()) && AwaitSpace(options)) {
                continue;
            }
            throw;
        }
        guessed += guess_per_round;
        outcome.bytes_written = meter.Written(guessed);
        outcome.bytes_per_second = Rate(outcome.bytes_written, start);
        if (options.progress) {
            options.progress(std::min(outcome.bytes_written, goal), goal,
                             Rate(outcome.bytes_written, start));
        }
        if (options.limit) {
            if (outcome.bytes_written >= goal) {
                return;
            }
            continue;
        }
        const std::optional<bool> round_gone = meter.WentRound();
        if (round_gone ? *round_gone : outcome.bytes_written >= outcome.bytes_target) {
            return;
        }
    }
}

}  // namespace

JournalSurvey SurveyJournal(const std::filesystem::path& directory) {
    const UniqueFd dir = OpenDirectory(directory);
    return Survey(dir.get());
}

std::size_t CountNamesIn(const std::vector<std::string>& names, const std::string& data) {
    NameSearch search(names);
    search.Feed(data.data(), data.size());
    return search.found();
}

JournalPassOutcome PassJournal(const std::filesystem::path& directory,
                               const JournalPassOptions& options) {
    const UniqueFd dir = OpenDirectory(directory);
    JournalPassOutcome outcome;
    outcome.survey = Survey(dir.get());
    if (outcome.survey.reach != JournalReach::kInternal || outcome.survey.size_bytes == 0) {
        return outcome;
    }
    struct stat st {};
    Check(posix::RetryOnInterrupt([&] { return ::fstat(dir.get(), &st); }), "fstat");
    const Clock::time_point start = Clock::now();
    std::string mount_options;
    if (const auto mount = MountOf(dir.get())) {
        mount_options = mount->super_options;
    }
    UniqueFd file;
    if (options.data_writes && outcome.survey.file_system != "xfs") {
        file = JournalledFile(dir.get(), mount_options);
    }
    if (file) {
        outcome.method = JournalMethod::kDataWrites;
        PassWithData(file.get(), options, outcome);
        file = UniqueFd();  // its blocks are free again
    } else {
        outcome.method = JournalMethod::kMetadataRounds;
        PassWithRounds(dir.get(), st.st_dev, options, outcome);
    }
    // What the last commits freed, committed too; best effort, the pass's
    // own writes are durable already.
    ::syncfs(dir.get());
    outcome.time_taken = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
    if (options.read_back && !outcome.stopped && !options.limit &&
        !outcome.survey.regions.empty()) {
        ReadBack(dir.get(), options, outcome);
    }
    return outcome;
}

std::chrono::nanoseconds EstimateJournalPass(const std::filesystem::path& directory,
                                             bool data_writes) {
    JournalPassOptions trial;
    trial.read_back = false;
    trial.data_writes = data_writes;
    const JournalSurvey survey = SurveyJournal(directory);
    trial.limit = std::max<std::uint64_t>(survey.size_bytes / 16, kMiB);
    const JournalPassOutcome outcome = PassJournal(directory, trial);
    if (outcome.bytes_written == 0 || outcome.bytes_per_second <= 0) {
        return std::chrono::nanoseconds(0);
    }
    // What the trial took, setting up and cleaning up included, and the
    // rest at the rate its commits went; the target comes from the same
    // counters a full pass starts from.
    const std::uint64_t rest =
        outcome.bytes_target - std::min(outcome.bytes_target, outcome.bytes_written);
    const double seconds = static_cast<double>(rest) / outcome.bytes_per_second;
    return outcome.time_taken + std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9));
}

}  // namespace tarnex
