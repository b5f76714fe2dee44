#include "core/changed_settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

#include "core/mount_table.h"
#include "core/posix_calls.h"

namespace tarnex {
namespace {

using posix::RetryOnInterrupt;

constexpr std::string_view kHeader = "tarnex changed setting 1\n";
constexpr std::string_view kSuffix = ".setting";
// Not the delete records' temporary suffix: those are another reader's.
constexpr std::string_view kTemporarySuffix = ".setting-new";
constexpr std::size_t kMaxRecordSize = 4096;

// What a record says: the attribute, the file system it belongs to, known
// three ways, and the value to put back.
struct SettingRecord {
    std::string attribute;  // its path under /sys
    std::string device;     // the block device's name there
    dev_t device_number = 0;
    // The attribute's directory as sysfs numbers it: a new one at every
    // mount, so a remount is told from the mount the change was made on.
    ino_t node = 0;
    std::uint64_t file_system = 0;  // statfs's identity, from the superblock's UUID
    std::uint64_t value = 0;        // before the change
    std::uint64_t set = 0;          // what the run set
};

template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::string FormatRecord(const SettingRecord& record) {
    std::string text(kHeader);
    text += "attribute " + record.attribute + '\n';
    text += "device " + record.device + '\n';
    text += "number " + std::to_string(record.device_number) + '\n';
    text += "node " + std::to_string(record.node) + '\n';
    text += "filesystem " + std::to_string(record.file_system) + '\n';
    text += "value " + std::to_string(record.value) + '\n';
    text += "set " + std::to_string(record.set) + '\n';
    return text;
}

std::optional<SettingRecord> ParseRecord(std::string_view text) {
    if (text.substr(0, kHeader.size()) != kHeader) {
        return std::nullopt;
    }
    text.remove_prefix(kHeader.size());
    SettingRecord record;
    int seen = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t space = text.find(' ');
        if (end == std::string_view::npos || space > end) {
            return std::nullopt;  // written whole or not at all
        }
        const std::string_view key = text.substr(0, space);
        const std::string_view value = text.substr(space + 1, end - space - 1);
        text.remove_prefix(end + 1);
        bool ok = true;
        if (key == "attribute") {
            record.attribute = value;
            ok = value.starts_with("/sys/fs/");
        } else if (key == "device") {
            record.device = value;
            ok = !value.empty() && value.find('/') == std::string_view::npos;
        } else if (key == "number") {
            ok = ParseNumber(value, record.device_number);
        } else if (key == "node") {
            ok = ParseNumber(value, record.node);
        } else if (key == "filesystem") {
            ok = ParseNumber(value, record.file_system);
        } else if (key == "value") {
            ok = ParseNumber(value, record.value);
        } else if (key == "set") {
            ok = ParseNumber(value, record.set);
        } else {
            continue;  // a field of a later version
        }
        if (!ok) {
            return std::nullopt;
        }
        ++seen;
    }
    return seen == 7 ? std::optional(record) : std::nullopt;
}

std::uint64_t FileSystemOf(int fd) {
    struct statfs status {};
    if (RetryOnInterrupt([&] { return ::fstatfs(fd, &status); }) != 0) {
        return 0;
    }
    std::uint64_t id = 0;
    static_assert(sizeof status.f_fsid <= sizeof id);
    std::memcpy(&id, &status.f_fsid, sizeof status.f_fsid);
    return id;
}

std::uint64_t FileSystemAt(const std::string& path) {
    int fd = -1;
    if (RetryOnInterrupt(
            [&] { return fd = ::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC); }) != 0) {
        return 0;
    }
    const UniqueFd opened(fd);
    return FileSystemOf(fd);
}

// The value of a sysfs attribute; nullopt where it cannot be read.
std::optional<std::uint64_t> ReadValue(const std::filesystem::path& attribute) {
    std::ifstream in(attribute);
    std::uint64_t value = 0;
    if (!(in >> value)) {
        return std::nullopt;
    }
    return value;
}

int WriteValue(const std::filesystem::path& attribute, std::uint64_t value) {
    int fd = -1;
    if (const int error =
            RetryOnInterrupt([&] { return fd = ::open(attribute.c_str(), O_WRONLY | O_CLOEXEC); });
        error != 0) {
        return error;
    }
    const UniqueFd opened(fd);
    const std::string text = std::to_string(value) + '\n';
    ssize_t written = -1;
    if (const int error =
            RetryOnInterrupt([&] { return written = ::write(fd, text.data(), text.size()); });
        error != 0) {
        return error;
    }
    return written == static_cast<ssize_t>(text.size()) ? 0 : EIO;
}

// Whether the file system the record was made on is still mounted as it was
// then: the attribute's directory is the same node, its device is still
// that number, and a mount of that number is the same file system.
bool SameMountAsRecorded(const SettingRecord& record) {
    struct stat node {};
    if (::stat(std::filesystem::path(record.attribute).parent_path().c_str(), &node) != 0 ||
        node.st_ino != record.node) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path block =
        std::filesystem::canonical("/sys/dev/block/" + std::to_string(major(record.device_number)) +
                                       ":" + std::to_string(minor(record.device_number)),
                                   error);
    if (error || block.filename() != record.device) {
        return false;
    }
    const std::string number = std::to_string(major(record.device_number)) + ":" +
                               std::to_string(minor(record.device_number));
    for (const MountEntry& mount : ReadMountList()) {
        if (mount.device == number && FileSystemAt(mount.point) == record.file_system) {
            return true;
        }
    }
    return false;
}

// The journal's directory, made private to the user where it is missing.
int OpenJournal(const std::filesystem::path& directory, bool create, UniqueFd& fd) {
    if (directory.empty()) {
        return ENOENT;
    }
    if (create) {
        std::filesystem::path made;
        for (const std::filesystem::path& part : directory) {
            made /= part;
            if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
                return errno;
            }
        }
    }
    int opened = -1;
    const int error = RetryOnInterrupt([&] {
        return opened = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    });
    if (error == 0) {
        fd = UniqueFd(opened);
    }
    return error;
}

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t written = -1;
        if (const int error =
                RetryOnInterrupt([&] { return written = ::write(fd, data.data(), data.size()); });
            error != 0) {
            return error;
        }
        if (written == 0) {
            return ENOSPC;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::vector<std::string> Listed(int journal_fd, std::vector<std::string>& temporaries) {
    std::vector<std::string> records;
    posix::ListRecords(journal_fd, kSuffix, kTemporarySuffix, records, temporaries);
    return records;
}

// Opens a record and takes its lock without waiting; false for a record a
// running fill (or its guard) holds, or one gone meanwhile.
bool Hold(int journal_fd, const std::string& name, UniqueFd& fd) {
    int opened = -1;
    if (RetryOnInterrupt([&] {
            return opened = ::openat(journal_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        }) != 0) {
        return false;
    }
    fd = UniqueFd(opened);
    struct stat status {};
    return RetryOnInterrupt([&] { return ::flock(opened, LOCK_EX | LOCK_NB); }) == 0 &&
           ::fstat(opened, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 0;
}

std::optional<SettingRecord> ReadRecord(int fd) {
    std::string text(kMaxRecordSize, '\0');
    ssize_t count = -1;
    if (RetryOnInterrupt([&] { return count = ::pread(fd, text.data(), text.size(), 0); }) != 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(count));
    return ParseRecord(text);
}

}  // namespace

std::vector<SettingPutBack> RestoreChangedSettings(const std::filesystem::path& journal_directory) {
    std::vector<SettingPutBack> done;
    UniqueFd journal;
    if (OpenJournal(journal_directory, false, journal) != 0) {
        return done;
    }
    std::vector<std::string> temporaries;
    const std::vector<std::string> names = Listed(journal.get(), temporaries);
    // A record that never got its name belongs to a run that ended before
    // the change: nothing was changed.
    for (const std::string& temporary : temporaries) {
        UniqueFd fd;
        if (Hold(journal.get(), temporary, fd)) {
            ::unlinkat(journal.get(), temporary.c_str(), 0);
        }
    }
    for (const std::string& name : names) {
        UniqueFd fd;
        if (!Hold(journal.get(), name, fd)) {
            continue;
        }
        const std::optional<SettingRecord> record = ReadRecord(fd.get());
        if (!record) {
            continue;  // perhaps another version's: left alone
        }
        if (!SameMountAsRecorded(*record) || ReadValue(record->attribute) != record->set) {
            ::unlinkat(journal.get(), name.c_str(), 0);
            continue;
        }
        SettingPutBack put_back{record->device, record->value, 0};
        put_back.error = WriteValue(record->attribute, record->value);
        if (put_back.error == 0) {
            ::unlinkat(journal.get(), name.c_str(), 0);
        }
        done.push_back(std::move(put_back));
    }
    return done;
}

Ext4ReserveLowering::Ext4ReserveLowering(int dir_fd, const std::string& type,
                                         std::filesystem::path journal_directory)
    : journal_directory_(std::move(journal_directory)) {
    struct stat st {};
    if ((type != "ext4" && type != "ext3") || ::fstat(dir_fd, &st) != 0) {
        return;
    }
    std::error_code error;
    const std::filesystem::path device =
        std::filesystem::canonical("/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                                       std::to_string(minor(st.st_dev)),
                                   error);
    if (error) {
        return;
    }
    const std::filesystem::path directory =
        std::filesystem::path("/sys/fs/ext4") / device.filename();
    struct stat node {};
    const std::optional<std::uint64_t> value = ReadValue(directory / "reserved_clusters");
    if (!value || ::stat(directory.c_str(), &node) != 0) {
        return;
    }
    knob_ = directory / "reserved_clusters";
    device_name_ = device.filename();
    device_ = st.st_dev;
    node_ = node.st_ino;
    file_system_ = FileSystemOf(dir_fd);
    original_ = *value;
}

Ext4ReserveLowering::~Ext4ReserveLowering() {
    bool restored = false;
    if (lowered_) {
        restored = WriteValue(knob_, original_) == 0;
        if (restored) {
            DropRecord();
        }
    }
    if (guard_ > 0) {
        // A byte tells the guard the reserve is back; without one, it sets
        // the reserve back itself.
        if (restored) {
            const char done = 1;
            [[maybe_unused]] const ssize_t written = ::write(guard_pipe_.get(), &done, 1);
        }
        guard_pipe_.reset();
        RetryOnInterrupt([&] { return ::waitpid(guard_, nullptr, 0); });
    }
}

bool Ext4ReserveLowering::Lower() {
    if (knob_.empty() || original_ == 0 || ::access(knob_.c_str(), W_OK) != 0) {
        return false;
    }
    if (!WriteRecord()) {
        return false;
    }
    if (!StartGuard() || WriteValue(knob_, 0) != 0) {
        DropRecord();
        return false;
    }
    lowered_ = true;
    return true;
}

// On the disk before the change: written whole under a temporary name,
// synced, named, and the name synced. Locked from the start, so that no
// other run puts the setting back while this one's fill runs.
bool Ext4ReserveLowering::WriteRecord() {
    if (OpenJournal(journal_directory_, true, journal_) != 0) {
        return false;
    }
    std::string name;
    if (posix::RandomHex(12, name) != 0) {
        return false;
    }
    const std::string temporary = '.' + name + std::string(kTemporarySuffix);
    name += kSuffix;
    int opened = -1;
    if (RetryOnInterrupt([&] {
            return opened = ::openat(journal_.get(), temporary.c_str(),
                                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        }) != 0) {
        return false;
    }
    UniqueFd record(opened);
    const SettingRecord fields{knob_.string(), device_name_, device_, node_,
                               file_system_,   original_,    0};
    int error = RetryOnInterrupt([&] { return ::flock(opened, LOCK_EX); });
    if (error == 0) {
        error = WriteAll(opened, FormatRecord(fields));
    }
    if (error == 0) {
        error = RetryOnInterrupt([&] { return ::fsync(opened); });
    }
    if (error == 0) {
        error = RetryOnInterrupt([&] {
            return ::renameat(journal_.get(), temporary.c_str(), journal_.get(), name.c_str());
        });
    }
    if (error != 0) {
        ::unlinkat(journal_.get(), temporary.c_str(), 0);
        return false;
    }
    error = RetryOnInterrupt([&] { return ::fsync(journal_.get()); });
    record_ = std::move(record);
    record_name_ = std::move(name);
    if (error != 0 && error != EINVAL) {
        DropRecord();
        return false;
    }
    return true;
}

void Ext4ReserveLowering::DropRecord() {
    if (record_) {
        ::unlinkat(journal_.get(), record_name_.c_str(), 0);
        record_.reset();
    }
}

bool Ext4ReserveLowering::StartGuard() {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
        return false;
    }
    UniqueFd read_end(pipe_fds[0]);
    UniqueFd write_end(pipe_fds[1]);
    // Made before the fork: the guard may only make calls that are safe in
    // the child of a process with threads.
    const std::string knob = knob_.string();
    const std::string value = std::to_string(original_) + "\n";
    const std::string record = record_name_;
    const int fds[] = {read_end.get(), record_.get(), journal_.get()};
    const pid_t pid = ::fork();
    if (pid == 0) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
            ::sigaction(signal, &ignore, nullptr);
        }
        // Holds nothing of the process's but the pipe, the record (and so
        // its lock) and the journal: no reader waits for it.
        int high[3];
        for (int i = 0; i < 3; ++i) {
            high[i] = ::fcntl(fds[i], F_DUPFD, 10);
        }
        for (int i = 0; i < 3; ++i) {
            ::dup2(high[i], i);
        }
        ::close_range(3, ~0U, 0);
        char byte = 0;
        ssize_t got = -1;
        while ((got = ::read(0, &byte, 1)) < 0 && errno == EINTR) {
        }
        if (got == 1) {
            ::_exit(0);  // the process put the reserve back itself
        }
        const int fd = ::open(knob.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            const ssize_t written = ::write(fd, value.data(), value.size());
            ::close(fd);
            if (written == static_cast<ssize_t>(value.size())) {
                ::unlinkat(2, record.c_str(), 0);
            }
        }
        ::_exit(0);
    }
    if (pid < 0) {
        return false;
    }
    guard_ = pid;
    guard_pipe_ = std::move(write_end);
    return true;
}

}  // namespace tarnex
