#include "core/delete_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/posix_calls.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

using posix::RetryOnInterrupt;

constexpr std::string_view kHeader = "tarnex delete journal 1\n";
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
    if (text.substr(0, kHeader.size()) != kHeader) {
        return std::nullopt;
    }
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
    if (seen < 7 || (record.name != kFirstName && record.name != kLastName)) {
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

int RandomId(std::string& id) {
    unsigned char bytes[12];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t count = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        got += static_cast<std::size_t>(count);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    for (const unsigned char byte : bytes) {
        id += kHex[byte >> 4];
        id += kHex[byte & 0xf];
    }
    return 0;
}

enum class Held { kHeld, kUnderWay, kGone, kUnreadable };

// Opens a record and takes its lock without waiting: the lock is held by a
// delete that still runs, and let go by the system when its process ends.
Held HoldRecord(int journal_fd, const std::string& id, UniqueFd& fd, JournalRecord& record) {
    int opened = -1;
    const int error = RetryOnInterrupt(
        [&] { return opened = ::openat(journal_fd, id.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC); });
    if (error != 0) {
        return error == ENOENT ? Held::kGone : Held::kUnreadable;
    }
    fd = UniqueFd(opened);
    if (RetryOnInterrupt([&] { return ::flock(opened, LOCK_EX | LOCK_NB); }) != 0) {
        return errno == EWOULDBLOCK ? Held::kUnderWay : Held::kUnreadable;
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
    std::optional<JournalRecord> parsed = ParseRecord(text);
    if (!parsed) {
        return Held::kUnreadable;  // perhaps another version's: left alone
    }
    record = std::move(*parsed);
    record.id = id;
    return Held::kHeld;
}

void DropRecord(int journal_fd, const std::string& id) {
    ::unlinkat(journal_fd, id.c_str(), 0);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Where the record's file is in the directory open on `dir_fd`: the
// throwaway name whose entry is the recorded inode of the same file system.
// The delete checks the identity again through the entry's descriptor.
bool FindRecordedFile(FileServices& files, int dir_fd, const JournalRecord& record,
                      std::string& name, ResumePoint& point) {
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
        point = ResumePoint{entry.device, entry.inode, record.flushed};
        return true;
    }
    return false;
}

bool DirectoryIsGone(int error) {
    return error == ENOENT || error == ENOTDIR;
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
    if (record_ || file.size <= kLongPass) {
        return;  // a record held already: this run finishes it
    }
    try {
        Record(dir_fd, file);
    } catch (const FileError& error) {
        failure_ = error.system_error();
        directory_.reset();
    }
}

void JournalRecorder::Record(int dir_fd, const FileStatus& file) {
    JournalRecord record;
    record.device = file.device;
    record.inode = file.inode;
    record.file_system = FileSystemOf(dir_fd);
    record.name = kLastName;
    record.size = file.size;
    CheckJournal(DirectoryPathOf(dir_fd, record.directory), "readlink(directory)");
    CheckJournal(OpenJournalDirectory(journal_.directory(), true, directory_), "mkdir(journal)");
    std::string id;
    CheckJournal(RandomId(id), "getrandom");
    const std::string temporary = '.' + id + std::string(kTemporarySuffix);
    id += kRecordSuffix;

    int opened = -1;
    CheckJournal(RetryOnInterrupt([&] {
                     return opened =
                                ::openat(directory_.get(), temporary.c_str(),
                                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                 }),
                 "open(journal)");
    UniqueFd written(opened);
    // Locked before it has a record's name, so that no one ever sees the
    // record of a running delete unlocked.
    CheckJournal(RetryOnInterrupt([&] { return ::flock(opened, LOCK_EX); }), "flock(journal)");
    int error = WriteAllAt(opened, FormatRecord(record), 0);
    if (error == 0) {
        error = RetryOnInterrupt([&] { return ::fsync(opened); });
    }
    if (error == 0) {
        error = RetryOnInterrupt([&] {
            return ::renameat(directory_.get(), temporary.c_str(), directory_.get(), id.c_str());
        });
    }
    if (error != 0) {
        DropRecord(directory_.get(), temporary);
        throw JournalError(error, "write(journal)");
    }
    // The record must be on the disk before the file's name goes.
    error = RetryOnInterrupt([&] { return ::fsync(directory_.get()); });
    if (error != 0 && error != EINVAL) {
        DropRecord(directory_.get(), id);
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
void JournalRecorder::Flushed(std::uint64_t bytes_done, std::uint64_t bytes_total) {
    if (!record_) {
        return;
    }
    const std::uint64_t safe = bytes_done >= bytes_total ? bytes_done : last_reported_;
    last_reported_ = bytes_done;
    if (safe <= flushed_) {
        return;
    }
    // A failed update only leaves an earlier offset: a later run then
    // overwrites a little more than it had to.
    if (WriteAllAt(record_.get(), FlushedField(safe), kFlushedOffset) == 0 &&
        RetryOnInterrupt([&] { return ::fdatasync(record_.get()); }) == 0) {
        flushed_ = safe;
    }
}

// No directory sync: a record that comes back after a crash finds its file
// gone, and is dropped then.
void JournalRecorder::Erased() {
    if (!record_) {
        return;
    }
    DropRecord(directory_.get(), id_);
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

std::vector<JournalRecord> DeleteJournal::Interrupted(FileServices& files) const {
    std::vector<JournalRecord> records;
    UniqueFd journal;
    if (OpenJournalDirectory(directory_, false, journal) != 0) {
        return records;
    }
    std::vector<std::string> ids;
    std::vector<std::string> temporaries;
    {
        const int listed = ::dup(journal.get());
        DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
        if (listing == nullptr) {
            if (listed >= 0) {
                ::close(listed);
            }
            return records;
        }
        while (const dirent* entry = ::readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name.front() != '.' && EndsWith(name, kRecordSuffix)) {
                ids.emplace_back(name);
            } else if (name.front() == '.' && EndsWith(name, kTemporarySuffix)) {
                temporaries.emplace_back(name);
            }
        }
        ::closedir(listing);
    }
    // A record that never got its name belongs to a run that ended before
    // its first rename: its file kept its own name and was never touched.
    for (const std::string& temporary : temporaries) {
        UniqueFd fd;
        JournalRecord unused;
        const Held held = HoldRecord(journal.get(), temporary, fd, unused);
        if (held == Held::kHeld || held == Held::kUnreadable) {
            if (fd && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
                DropRecord(journal.get(), temporary);
            }
        }
    }
    for (const std::string& id : ids) {
        UniqueFd fd;
        JournalRecord record;
        if (HoldRecord(journal.get(), id, fd, record) != Held::kHeld) {
            continue;
        }
        UniqueFd dir(files);
        const int error = files.OpenDirectory(record.directory, dir.out());
        if (DirectoryIsGone(error)) {
            DropRecord(journal.get(), id);
            continue;
        }
        std::string name;
        ResumePoint point;
        if (error == 0 && !FindRecordedFile(files, dir.get(), record, name, point)) {
            DropRecord(journal.get(), id);
            continue;
        }
        if (error == 0) {
            record.name = name;
        }
        // A directory that cannot be looked into now is listed: finishing
        // it will say why it cannot be done.
        records.push_back(std::move(record));
    }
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
    switch (HoldRecord(directory.get(), id, held, record)) {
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
            DropRecord(directory.get(), id);
            return FinishOutcome::kGone;
        }
        FileError failure = FileErrorFromErrno(error, "open(directory)");
        failure.set_step(DeleteStep::kOpenDirectory);
        failure.set_state(FileState::kNamedLastPartlyOverwritten);
        throw failure;
    }
    std::string name;
    ResumePoint point;
    if (!FindRecordedFile(files, dir.get(), record, name, point)) {
        DropRecord(directory.get(), id);
        return FinishOutcome::kGone;
    }
    JournalRecorder recorder(journal);
    recorder.Adopt(std::move(directory), std::move(held), id, record.flushed);
    FinishDeleteAt(dir.get(), name, point, generator, files, progress, &recorder);
    return FinishOutcome::kFinished;
}

FinishOutcome FinishInterruptedDelete(const DeleteJournal& journal, const std::string& id,
                                      const ProgressCallback& progress) {
    FinishOutcome outcome = FinishOutcome::kGone;
    WithProcessGenerator([&](FillGenerator& generator) {
        outcome = FinishInterruptedDelete(journal, id, generator, PosixFileServices(), progress);
    });
    return outcome;
}

}  // namespace tarnex
