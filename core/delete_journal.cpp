#include "core/delete_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string_view>

#include "core/posix_calls.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

using posix::RetryOnInterrupt;

// The version this program writes. The first version had no birth and is
// still read: its records match by inode number and size alone.
constexpr std::string_view kHeader = "tarnex delete journal 2\n";
constexpr std::string_view kFirstVersionHeader = "tarnex delete journal 1\n";
static_assert(kHeader.size() == kFirstVersionHeader.size());
constexpr std::string_view kFlushedKey = "flushed ";
// The one field that changes while the pass runs, first and of one width, so
// that each update is a single small write in place.
constexpr std::size_t kFlushedWidth = 20;
constexpr std::size_t kFlushedOffset = kHeader.size() + kFlushedKey.size();
constexpr std::string_view kRecordSuffix = ".delete";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kMaxRecordSize = 3 * PATH_MAX + 512;

FileError JournalError(int errno_value, const char* operation) {
    FileError error = FileErrorFromErrno(errno_value, operation);
    error.set_step(DeleteStep::kJournal);
    error.set_state(FileState::kUnchanged);
    return error;
}

void CheckJournal(int error, const char* operation) {
    if (error != 0) {
        throw JournalError(error, operation);
    }
}

// Bytes that could end a field, or read as something else, are written as
// %XX; every other byte of the directory stays as it is.
std::string EncodeBytes(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte >= 0x7f || byte == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> DecodeBytes(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        if (text.size() - i < 3) {
            return std::nullopt;
        }
        const auto [end, error] =
            std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (error != std::errc() || end != text.data() + i + 3) {
            return std::nullopt;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

std::string FlushedField(std::uint64_t flushed) {
    char field[kFlushedWidth + 1];
    std::snprintf(field, sizeof field, "%020llu", static_cast<unsigned long long>(flushed));
    return std::string(field, kFlushedWidth);
}

std::string FormatRecord(const JournalRecord& record) {
    std::string text(kHeader);
    text += kFlushedKey;
    text += FlushedField(record.flushed) + '\n';
    text += "size " + std::to_string(record.size) + '\n';
    text += "device " + std::to_string(record.device) + '\n';
    text += "inode " + std::to_string(record.inode) + '\n';
    text += "birth " + std::to_string(record.birth_ns) + '\n';
    text += "filesystem " + std::to_string(record.file_system) + '\n';
    text += "name " + EncodeBytes(record.name) + '\n';
    text += "directory " + EncodeBytes(record.directory) + '\n';
    return text;
}

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<JournalRecord> ParseRecord(std::string_view text) {
    const std::string_view header = text.substr(0, kHeader.size());
    if (header != kHeader && header != kFirstVersionHeader) {
        return std::nullopt;
    }
    const int needed = header == kHeader ? 8 : 7;
    text.remove_prefix(kHeader.size());
    JournalRecord record;
    int seen = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;  // a record is written whole or not at all
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view key = line.substr(0, space);
        const std::string_view value = line.substr(space + 1);
        bool ok = true;
        if (key == "flushed") {
            ok = ParseNumber(value, record.flushed);
        } else if (key == "size") {
            ok = ParseNumber(value, record.size);
        } else if (key == "device") {
            ok = ParseNumber(value, record.device);
        } else if (key == "inode") {
            ok = ParseNumber(value, record.inode);
        } else if (key == "birth") {
            ok = ParseNumber(value, record.birth_ns);
        } else if (key == "filesystem") {
            ok = ParseNumber(value, record.file_system);
        } else if (key == "name" || key == "directory") {
            std::optional<std::string> bytes = DecodeBytes(value);
            ok = bytes.has_value() && !bytes->empty();
            if (ok) {
                (key == "name" ? record.name : record.directory) = std::move(*bytes);
            }
        } else {
            continue;  // a field of a later version
        }
        if (!ok) {
            return std::nullopt;
        }
        ++seen;
    }
    if (seen < needed || (record.name != kFirstName && record.name != kLastName)) {
        return std::nullopt;
    }
    return record;
}

int WriteAllAt(int fd, std::string_view data, off_t offset) {
    while (!data.empty()) {
        ssize_t written = -1;
        const int error = RetryOnInterrupt(
            [&] { return written = ::pwrite(fd, data.data(), data.size(), offset); });
        if (error != 0) {
            return error;
        }
        if (written == 0) {
            return ENOSPC;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

// Each missing directory on the way is made private to the user, as the
// state directory is meant to be; the journal's own directory is kept so.
int MakePrivateDirectories(const std::filesystem::path& directory) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : directory) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

int OpenJournalDirectory(const std::filesystem::path& directory, bool create, UniqueFd& fd) {
    if (directory.empty()) {
        return ENOENT;
    }
    if (create) {
        if (const int error = MakePrivateDirectories(directory); error != 0) {
            return error;
        }
    }
    int opened = -1;
    const int error = RetryOnInterrupt([&] {
        return opened = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    });
    if (error != 0) {
        return error;
    }
    fd = UniqueFd(opened);
    struct stat status {};
    if (create && ::fstat(opened, &status) == 0 && status.st_uid == ::geteuid() &&
        (status.st_mode & 077) != 0) {
        ::fchmod(opened, 0700);
    }
    return 0;
}

std::uint64_t FileSystemOf(int fd) {
    struct statfs status {};
    if (::fstatfs(fd, &status) != 0) {
        return 0;
    }
    std::uint64_t id = 0;
    static_assert(sizeof status.f_fsid <= sizeof id);
    std::memcpy(&id, &status.f_fsid, sizeof status.f_fsid);
    return id;
}

// The directory's path as the system resolves it now: absolute, whatever
// path the delete was given.
int DirectoryPathOf(int dir_fd, std::string& path) {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(posix::DescriptorPath(dir_fd).c_str(), buffer, sizeof buffer);
    if (length < 0) {
        return errno;
    }
    if (static_cast<std::size_t>(length) >= sizeof buffer || buffer[0] != '/') {
        return ENAMETOOLONG;  // or a directory that is no longer reachable by a path
    }
    path.assign(buffer, static_cast<std::size_t>(length));
    return 0;
}

enum class Held { kHeld, kUnderWay, kGone, kUnreadable };

// What a record is made unreadable with before its name goes: the same
// length, so that the write lands on the blocks that held the directory's
// names.
bool IsScrubbed(std::string_view text) {
    return !text.empty() && text.find_first_not_of('\0') == std::string_view::npos;
}

// A delete that runs holds its record's lock exclusively for its whole run
// (the system lets go when its process ends); a look at the journal holds
// it shared, for the moment of its reading. So a look never takes a record
// from a run, and a run never takes another look for a run.
enum class Hold {
    kLook,  // shared, without waiting: to read the record
    kTake,  // exclusive: to finish or drop it; waits only for other looks
};

int LockRecord(int fd, Hold hold) {
    if (hold == Hold::kTake &&
        RetryOnInterrupt([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0) {
        return 0;
    }
    if (hold == Hold::kTake && errno != EWOULDBLOCK) {
        return errno;
    }
    if (RetryOnInterrupt([&] { return ::flock(fd, LOCK_SH | LOCK_NB); }) != 0) {
        return errno;  // EWOULDBLOCK: a running delete holds it
    }
    if (hold == Hold::kLook) {
        return 0;
    }
    // Only looks hold it besides this one, each for a moment.
    return RetryOnInterrupt([&] { return ::flock(fd, LOCK_EX); }) == 0 ? 0 : errno;
}

// Opens a record and takes its lock as `hold` says.
Held HoldRecord(int journal_fd, const std::string& id, UniqueFd& fd, JournalRecord& record,
                Hold hold) {
    int opened = -1;
    const int error = RetryOnInterrupt(
        [&] { return opened = ::openat(journal_fd, id.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC); });
    if (error != 0) {
        return error == ENOENT ? Held::kGone : Held::kUnreadable;
    }
    fd = UniqueFd(opened);
    if (const int locked = LockRecord(opened, hold); locked != 0) {
        return locked == EWOULDBLOCK ? Held::kUnderWay : Held::kUnreadable;
    }
    struct stat status {};
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        return Held::kUnreadable;
    }
    if (status.st_nlink == 0) {
        return Held::kGone;  // dropped between the open and the lock
    }
    std::string text(kMaxRecordSize, '\0');
    ssize_t count = -1;
    if (RetryOnInterrupt([&] { return count = ::pread(opened, text.data(), text.size(), 0); }) !=
        0) {
        return Held::kUnreadable;
    }
    text.resize(static_cast<std::size_t>(count));
    if (IsScrubbed(text)) {
        return Held::kGone;  // cut short between its scrub and its removal
    }
    std::optional<JournalRecord> parsed = ParseRecord(text);
    if (!parsed) {
        return Held::kUnreadable;  // perhaps another version's: left alone
    }
    record = std::move(*parsed);
    record.id = id;
    return Held::kHeld;
}

// Overwrites the record open on `fd` with as many zero bytes as it has and
// flushes them: unlinked as it was, its blocks would go back to the free
// space with the directory's path in them.
void ScrubRecord(FileServices& files, int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size <= 0) {
        return;
    }
    const std::string zeros(static_cast<std::size_t>(status.st_size), '\0');
    if (WriteAllAt(fd, zeros, 0) == 0) {
        files.DataSync(fd);
    }
}

// Drops a record the caller holds (or owns), open on `fd`.
void DropRecord(FileServices& files, int journal_fd, const std::string& id, int fd) {
    ScrubRecord(files, fd);
    ::unlinkat(journal_fd, id.c_str(), 0);
}

// The names of the journal's records, and of the temporaries an earlier
// version made them under.
bool ListJournal(int journal_fd, std::vector<std::string>& ids,
                 std::vector<std::string>& temporaries) {
    return posix::ListRecords(journal_fd, kRecordSuffix, kTemporarySuffix, ids, temporaries);
}

// Whether the entry bears the recorded file: where both know a birth, the
// same; and its size, or none at all once the whole pass was on the disk
// and the file was cut.
bool IsTheRecordedFile(const FileStatus& entry, const JournalRecord& record) {
    if (record.birth_ns != 0 && entry.birth_ns != 0 && record.birth_ns != entry.birth_ns) {
        return false;
    }
    return entry.size == record.size || (entry.size == 0 && record.flushed >= record.size);
}

enum class Found { kNone, kTheFile, kOtherFile };

// Where the record's inode is in the directory open on `dir_fd`: the
// throwaway name whose entry is the recorded inode of the same file system,
// and whether it is the recorded file. The delete checks the identity again
// through the entry's descriptor.
Found FindRecordedFile(FileServices& files, int dir_fd, const JournalRecord& record,
                       std::string& name, ResumePoint& point) {
    Found found = Found::kNone;
    for (const char* candidate : {kLastName, kFirstName}) {
        FileStatus entry;
        if (files.StatAt(dir_fd, candidate, entry) != 0 || !S_ISREG(entry.mode) ||
            entry.inode != record.inode) {
            continue;
        }
        if (entry.device != record.device &&
            (record.file_system == 0 || FileSystemOf(dir_fd) != record.file_system)) {
            continue;
        }
        name = candidate;
        if (IsTheRecordedFile(entry, record)) {
            point = ResumePoint{entry.device, entry.inode, record.birth_ns, record.flushed};
            return Found::kTheFile;
        }
        found = Found::kOtherFile;
    }
    return found;
}

bool DirectoryIsGone(int error) {
    return error == ENOENT || error == ENOTDIR;
}

bool IsUnsupported(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A record made without a name (O_TMPFILE), locked and flushed, and only
// then linked under `id`: no scan ever sees it unlocked or half written.
int CreateUnnamed(FileServices& files, int journal_fd, const std::string& id, std::string_view text,
                  UniqueFd& record) {
    int opened = -1;
    if (const int error = RetryOnInterrupt([&] {
            return opened = ::openat(journal_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        });
        error != 0) {
        return error;
    }
    UniqueFd fd(opened);
    int error = RetryOnInterrupt([&] { return ::flock(opened, LOCK_EX); });
    if (error == 0) {
        error = WriteAllAt(opened, text, 0);
    }
    if (error == 0) {
        error = files.Sync(opened);
    }
    if (error == 0) {
        error = RetryOnInterrupt([&] {
            return ::linkat(AT_FDCWD, posix::DescriptorPath(opened).c_str(), journal_fd, id.c_str(),
                            AT_SYMLINK_FOLLOW);
        });
    }
    if (error != 0) {
        ScrubRecord(files, opened);
        return error;
    }
    record = std::move(fd);
    return 0;
}

// Where the file system makes no file without a name: a temporary name,
// locked at once. A scan of another process may take and drop it between
// its create and its lock; then it has no link left, and is made again.
int CreateNamed(FileServices& files, int journal_fd, const std::string& id, std::string_view text,
                UniqueFd& record) {
    for (int attempt = 0;; ++attempt) {
        std::string temporary;
        if (const int error = posix::RandomHex(12, temporary); error != 0) {
            return error;
        }
        temporary = '.' + temporary + std::string(kTemporarySuffix);
        int opened = -1;
        if (const int error = RetryOnInterrupt([&] {
                return opened = ::openat(journal_fd, temporary.c_str(),
                                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            });
            error != 0) {
            return error;
        }
        UniqueFd fd(opened);
        int error = RetryOnInterrupt([&] { return ::flock(opened, LOCK_EX); });
        struct stat status {};
        if (error == 0 && ::fstat(opened, &status) != 0) {
            error = errno;
        }
        if (error == 0 && status.st_nlink == 0) {
            if (attempt < 3) {
                continue;
            }
            error = EAGAIN;
        }
        if (error == 0) {
            error = WriteAllAt(opened, text, 0);
        }
        if (error == 0) {
            error = files.Sync(opened);
        }
        if (error == 0) {
            error = RetryOnInterrupt(
                [&] { return ::renameat(journal_fd, temporary.c_str(), journal_fd, id.c_str()); });
        }
        if (error != 0) {
            DropRecord(files, journal_fd, temporary, opened);
            return error;
        }
        record = std::move(fd);
        return 0;
    }
}

}  // namespace

std::filesystem::path DefaultJournalDirectory() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::filesystem::path(state) / "tarnex";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const struct passwd* user = ::getpwuid(::geteuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] != '/') {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "state" / "tarnex";
}

// Without its record the delete still does what the user asked for: the
// record only helps to finish it after an interruption, and a "~" left
// without one is listed, and told for what it is, all the same.
void JournalRecorder::BeforeRename(int dir_fd, const FileStatus& file) {
    if (record_) {
        return;  // a record held already: this run finishes it
    }
    if (file.size > kLongPass) {
        try {
            Record(dir_fd, file);
        } catch (const FileError& error) {
            failure_ = error.system_error();
            directory_.reset();
        }
    }
    DropOtherRecordsOf(dir_fd, file);
}

// The records of this inode that no running delete holds are of a run that
// ended early on this file, or on the file that had its number before:
// either way this delete is the one that says what becomes of it now.
void JournalRecorder::DropOtherRecordsOf(int dir_fd, const FileStatus& file) {
    std::vector<std::string> ids;
    std::shared_ptr<const UniqueFd> listed;
    UniqueFd opened;
    int journal_fd = -1;
    if (listing_ != nullptr && !directory_) {
        listed = listing_->RecordsOf(file.inode, ids);
        if (!listed) {
            return;
        }
        journal_fd = listed->get();
    } else {
        if (!directory_ && OpenJournalDirectory(journal_.directory(), false, opened) != 0) {
            return;  // no journal, so no record
        }
        journal_fd = directory_ ? directory_.get() : opened.get();
        std::vector<std::string> temporaries;
        if (!ListJournal(journal_fd, ids, temporaries)) {
            return;
        }
    }
    std::optional<std::uint64_t> file_system;
    for (const std::string& id : ids) {
        UniqueFd fd;
        JournalRecord record;
        if (id == id_ || HoldRecord(journal_fd, id, fd, record, Hold::kLook) != Held::kHeld ||
            record.inode != file.inode) {
            continue;
        }
        if (record.device != file.device) {
            if (!file_system) {
                file_system = FileSystemOf(dir_fd);
            }
            if (record.file_system == 0 || record.file_system != *file_system) {
                continue;
            }
        }
        // A run that took it since the look keeps it.
        if (LockRecord(fd.get(), Hold::kTake) == 0) {
            DropRecord(files_, journal_fd, id, fd.get());
        }
    }
}

void JournalRecorder::Record(int dir_fd, const FileStatus& file) {
    JournalRecord record;
    record.device = file.device;
    record.inode = file.inode;
    record.birth_ns = file.birth_ns;
    record.file_system = FileSystemOf(dir_fd);
    record.name = kLastName;
    record.size = file.size;
    CheckJournal(DirectoryPathOf(dir_fd, record.directory), "readlink(directory)");
    CheckJournal(OpenJournalDirectory(journal_.directory(), true, directory_), "mkdir(journal)");
    std::string id;
    CheckJournal(posix::RandomHex(12, id), "getrandom");
    id += kRecordSuffix;

    const std::string text = FormatRecord(record);
    UniqueFd written;
    int error = CreateUnnamed(files_, directory_.get(), id, text, written);
    // ENOENT: no /proc to link the record through.
    if (IsUnsupported(error) || error == ENOENT) {
        error = CreateNamed(files_, directory_.get(), id, text, written);
    }
    CheckJournal(error, "write(journal)");
    // The record must be on the disk before the file's name goes.
    error = files_.Sync(directory_.get());
    if (error != 0 && error != EINVAL) {
        DropRecord(files_, directory_.get(), id, written.get());
        throw JournalError(error, "fsync(journal)");
    }
    record_ = std::move(written);
    id_ = std::move(id);
    flushed_ = 0;
    last_reported_ = 0;
}

// Each step's writeback has reached the device, but perhaps only its write
// cache: the record lags one step behind, so that what it says is flushed is
// on the medium for certain (the next step's wait came after it was sent, and
// the record's own sync empties the cache of a shared device). The end of
// the pass follows a full data sync and is recorded as it is.
//
// The record only spares a later run part of the pass, and each update is a
// flush of the journal's device that the pass waits for, a long one where
// that device is, or holds, a loop image the host keeps in its cache. So a
// long file's record moves in steps of a sixteenth of it: a crash costs at
// most that much again, and a file of 4 GiB pays 16 flushes, not 64.
void JournalRecorder::Flushed(std::uint64_t bytes_done, std::uint64_t bytes_total) {
    if (!record_) {
        return;
    }
    constexpr std::uint64_t kShortestRecordStep = 64ull * 1024 * 1024;
    const std::uint64_t safe = bytes_done >= bytes_total ? bytes_done : last_reported_;
    last_reported_ = bytes_done;
    const std::uint64_t record_step = std::max(kShortestRecordStep, bytes_total / 16);
    if (safe <= flushed_ || (safe < bytes_total && safe - flushed_ < record_step)) {
        return;
    }
    // A failed update only leaves an earlier offset: a later run then
    // overwrites a little more than it had to.
    if (WriteAllAt(record_.get(), FlushedField(safe), kFlushedOffset) == 0 &&
        files_.DataSync(record_.get()) == 0) {
        flushed_ = safe;
    }
}

// No directory sync: a record that comes back after a crash finds its file
// gone (or is the scrubbed one), and is dropped then.
void JournalRecorder::Erased() {
    if (!record_) {
        return;
    }
    DropRecord(files_, directory_.get(), id_, record_.get());
    record_.reset();
    directory_.reset();
}

void JournalRecorder::Adopt(UniqueFd directory, UniqueFd record, std::string id,
                            std::uint64_t flushed) {
    directory_ = std::move(directory);
    record_ = std::move(record);
    id_ = std::move(id);
    flushed_ = flushed;
    last_reported_ = flushed;
}

std::shared_ptr<const UniqueFd> JournalListing::RecordsOf(ino_t inode,
                                                          std::vector<std::string>& ids) {
    FileStatus now;
    if (posix::StatusAt(AT_FDCWD, directory_.c_str(), AT_SYMLINK_NOFOLLOW, now) != 0 ||
        !S_ISDIR(now.mode)) {
        return nullptr;  // no journal, so no record; a link is not followed to one
    }
    const std::lock_guard lock(mutex_);
    if (!kept_ || !journal_ || now.device != listed_.device || now.inode != listed_.inode ||
        now.change_ns != listed_.change_ns) {
        Refresh(now);
    }
    if (!journal_) {
        return nullptr;
    }
    const auto [first, last] = by_inode_.equal_range(inode);
    for (auto it = first; it != last; ++it) {
        ids.push_back(it->second);
    }
    return journal_;
}

// Each record's inode is read without its lock: it is written whole before
// it gets its name and its inode never changes after, and a record that a
// running delete holds is one it keeps anyway.
void JournalListing::Refresh(const FileStatus& now) {
    kept_ = false;
    by_inode_.clear();
    timespec before{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &before);
    if (!journal_ || now.device != listed_.device || now.inode != listed_.inode) {
        UniqueFd opened;
        if (OpenJournalDirectory(directory_, false, opened) != 0) {
            journal_.reset();
            return;
        }
        journal_ = std::make_shared<const UniqueFd>(std::move(opened));
    }
    const int journal_fd = journal_->get();
    FileStatus listed;
    std::vector<std::string> ids;
    std::vector<std::string> temporaries;
    if (posix::StatusAt(journal_fd, "", AT_SYMLINK_NOFOLLOW, listed) != 0 ||
        !ListJournal(journal_fd, ids, temporaries)) {
        journal_.reset();
        return;
    }
    for (std::string& id : ids) {
        int opened = -1;
        if (RetryOnInterrupt([&] {
                return opened = ::openat(journal_fd, id.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            }) != 0) {
            continue;  // gone since, or unreadable: either way no record to drop
        }
        const UniqueFd fd(opened);
        std::string text(kMaxRecordSize, '\0');
        ssize_t count = -1;
        if (RetryOnInterrupt(
                [&] { return count = ::pread(opened, text.data(), text.size(), 0); }) != 0) {
            continue;
        }
        text.resize(static_cast<std::size_t>(count));
        if (const std::optional<JournalRecord> record = ParseRecord(text)) {
            by_inode_.emplace(record->inode, std::move(id));
        }
    }
    // A change within the clock's tick before the listing could bear the time
    // the listing saw: such a listing serves this file alone.
    const std::int64_t before_ns =
        static_cast<std::int64_t>(before.tv_sec) * 1'000'000'000 + before.tv_nsec;
    listed_ = listed;
    kept_ =
        listed.device == now.device && listed.inode == now.inode && listed.change_ns < before_ns;
}

std::vector<JournalRecord> DeleteJournal::Interrupted(FileServices& files) const {
    std::vector<JournalRecord> records;
    UniqueFd journal;
    if (OpenJournalDirectory(directory_, false, journal) != 0) {
        return records;
    }
    std::vector<std::string> ids;
    std::vector<std::string> temporaries;
    if (!ListJournal(journal.get(), ids, temporaries)) {
        return records;
    }
    // A record that never got its name belongs to a run that ended before
    // its first rename: its file kept its own name and was never touched.
    for (const std::string& temporary : temporaries) {
        UniqueFd fd;
        JournalRecord unused;
        const Held held = HoldRecord(journal.get(), temporary, fd, unused, Hold::kLook);
        if (held == Held::kHeld || held == Held::kUnreadable) {
            if (fd && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
                DropRecord(files, journal.get(), temporary, fd.get());
            }
        }
    }
    for (const std::string& id : ids) {
        UniqueFd fd;
        JournalRecord record;
        const Held held = HoldRecord(journal.get(), id, fd, record, Hold::kLook);
        if (held == Held::kGone && fd && LockRecord(fd.get(), Hold::kTake) == 0) {
            DropRecord(files, journal.get(), id, fd.get());  // a scrubbed one
        }
        if (held != Held::kHeld) {
            continue;
        }
        UniqueFd dir(files);
        const int error = files.OpenDirectory(record.directory, dir.out());
        if (DirectoryIsGone(error)) {
            DropRecord(files, journal.get(), id, fd.get());
            continue;
        }
        std::string name;
        ResumePoint point;
        const Found found =
            error == 0 ? FindRecordedFile(files, dir.get(), record, name, point) : Found::kTheFile;
        if (found == Found::kNone) {
            DropRecord(files, journal.get(), id, fd.get());
            continue;
        }
        if (error == 0) {
            record.name = name;
        }
        record.other_file = found == Found::kOtherFile;
        // A directory that cannot be looked into now is listed: finishing
        // it will say why it cannot be done.
        records.push_back(std::move(record));
    }
    // Two deletes of one directory that went side by side leave one file
    // under each name; the one under the last name is finished first, and
    // gives that name up to the other.
    std::stable_partition(records.begin(), records.end(),
                          [](const JournalRecord& record) { return record.name == kLastName; });
    return records;
}

FinishOutcome FinishInterruptedDelete(const DeleteJournal& journal, const std::string& id,
                                      FillGenerator& generator, FileServices& files,
                                      const ProgressCallback& progress) {
    UniqueFd directory;
    if (const int error = OpenJournalDirectory(journal.directory(), false, directory); error != 0) {
        if (error == ENOENT) {
            return FinishOutcome::kGone;
        }
        throw JournalError(error, "open(journal)");
    }
    UniqueFd held;
    JournalRecord record;
    switch (HoldRecord(directory.get(), id, held, record, Hold::kTake)) {
        case Held::kHeld:
            break;
        case Held::kUnderWay:
            return FinishOutcome::kUnderWay;
        case Held::kGone:
            return FinishOutcome::kGone;
        case Held::kUnreadable:
            throw JournalError(EIO, "read(journal)");
    }
    UniqueFd dir(files);
    if (const int error = files.OpenDirectory(record.directory, dir.out()); error != 0) {
        if (DirectoryIsGone(error)) {
            DropRecord(files, directory.get(), id, held.get());
            return FinishOutcome::kGone;
        }
        FileError failure = FileErrorFromErrno(error, "open(directory)");
        failure.set_step(DeleteStep::kOpenDirectory);
        failure.set_state(FileState::kNamedLastPartlyOverwritten);
        throw failure;
    }
    std::string name;
    ResumePoint point;
    const Found found = FindRecordedFile(files, dir.get(), record, name, point);
    if (found != Found::kTheFile) {
        DropRecord(files, directory.get(), id, held.get());
        return found == Found::kNone ? FinishOutcome::kGone : FinishOutcome::kNotTheFile;
    }
    JournalRecorder recorder(journal, files);
    recorder.Adopt(std::move(directory), std::move(held), id, record.flushed);
    FinishDeleteAt(dir.get(), name, point, generator, files, progress, &recorder);
    return FinishOutcome::kFinished;
}

}  // namespace tarnex
