#include "tests/core/scripted_files.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace tarnex::testing {

namespace {

// An eventfd takes exactly eight bytes and adds them to its counter. The loop repeats a write that
// a signal interrupted.
void Signal(int fd) {
    const std::uint64_t one = 1;
    while (::write(fd, &one, sizeof one) != sizeof one) {
    }
}

// Blocks while the counter is 0, then takes the whole count and resets it. A signal sent before
// the wait is therefore not lost, but two sent before one wait count as one.
void Await(int fd) {
    std::uint64_t value = 0;
    while (::read(fd, &value, sizeof value) != sizeof value) {
    }
}

}  // namespace

StepPause::StepPause()
    : reached_(::eventfd(0, EFD_CLOEXEC)), released_(::eventfd(0, EFD_CLOEXEC)) {}

StepPause::~StepPause() {
    ::close(reached_);
    ::close(released_);
}

// Reports arrival before waiting; the other way round, WaitReached and Hold would wait for each
// other for ever.
void StepPause::Hold() {
    Signal(reached_);
    Await(released_);
}

void StepPause::WaitReached() {
    Await(reached_);
}

void StepPause::Release() {
    Signal(released_);
}

int ScriptedFiles::Count(const std::string& operation) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), operation));
}

// The call is logged before it is counted, so the first one gets number 1, as FailAt and
// BeforeCall count. The failure is looked up after the hook, so a hook still runs for a call
// scripted to fail.
int ScriptedFiles::Enter(const std::string& operation) {
    calls.push_back(operation);
    const std::pair key{operation, Count(operation)};
    if (auto hook = hooks_.find(key); hook != hooks_.end()) {
        hook->second();
    }
    auto failure = failures_.find(key);
    return failure == failures_.end() ? 0 : failure->second;
}

// The position must be reset because the system reuses descriptor numbers and Close leaves the old
// entry in positions.
int ScriptedFiles::Opened(int error, int fd) {
    if (error == 0) {
        open_descriptors.insert(fd);
        positions[fd] = 0;
    }
    return error;
}

int ScriptedFiles::OpenDirectory(const std::filesystem::path& directory, int& dir_fd) {
    if (int e = Enter("OpenDirectory"))
        return e;
    // Kept apart from the call to Opened: as arguments of one call, dir_fd could be read before it
    // is set.
    const int error = real_->OpenDirectory(directory, dir_fd);
    return Opened(error, dir_fd);
}

int ScriptedFiles::StatAt(int dir_fd, const std::string& name, FileStatus& status) {
    if (int e = Enter("StatAt"))
        return e;
    return real_->StatAt(dir_fd, name, status);
}

int ScriptedFiles::OpenEntryAt(int dir_fd, const std::string& name, int& fd) {
    if (int e = Enter("OpenEntryAt"))
        return e;
    const int error = real_->OpenEntryAt(dir_fd, name, fd);
    // Only the first entry opened is duplicated. The copy stays out of open_descriptors, since the
    // test closes it.
    if (error == 0 && hold_examined && examined_fd < 0)
        examined_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    return Opened(error, fd);
}

int ScriptedFiles::ChangeMode(int fd, mode_t mode) {
    if (int e = Enter("ChangeMode"))
        return e;
    return real_->ChangeMode(fd, mode);
}

int ScriptedFiles::ReopenReadWrite(int fd, int& rw_fd) {
    if (int e = Enter("ReopenReadWrite"))
        return e;
    const int error = real_->ReopenReadWrite(fd, rw_fd);
    return Opened(error, rw_fd);
}

int ScriptedFiles::RenameNoReplaceAt(int dir_fd, const std::string& from, const std::string& to) {
    if (int e = Enter("RenameNoReplaceAt"))
        return e;
    if (rename_unsupported)
        return EINVAL;
    return real_->RenameNoReplaceAt(dir_fd, from, to);
}

int ScriptedFiles::LinkAt(int fd, int dir_fd, const std::string& to) {
    if (int e = Enter("LinkAt"))
        return e;
    return real_->LinkAt(fd, dir_fd, to);
}

int ScriptedFiles::OpenReadWriteAt(int dir_fd, const std::string& name, int& fd) {
    if (int e = Enter("OpenReadWriteAt"))
        return e;
    const int error = real_->OpenReadWriteAt(dir_fd, name, fd);
    return Opened(error, fd);
}

int ScriptedFiles::CreateExclusiveAt(int dir_fd, const std::string& name, int& fd) {
    if (int e = Enter("CreateExclusiveAt"))
        return e;
    const int error = real_->CreateExclusiveAt(dir_fd, name, fd);
    return Opened(error, fd);
}

int ScriptedFiles::Status(int fd, FileStatus& status) {
    if (int e = Enter("Status"))
        return e;
    const int error = real_->Status(fd, status);
    if (error == 0 && pretend) {
        status.size = pretend_size;
    }
    return error;
}

int ScriptedFiles::Write(int fd, const void* data, std::size_t count, std::size_t& written) {
    // Cleared first, so that a scripted failure also reports no bytes.
    written = 0;
    if (int e = Enter("Write"))
        return e;
    count = std::min(count, max_write);
    // With a limit of 4096 and 10000 bytes offered, the first write is cut to 4096 and the next
    // succeeds with 0. Testing first keeps the unsigned subtraction below from wrapping.
    if (bytes_written >= zero_writes_after) {
        count = 0;
    } else {
        count = static_cast<std::size_t>(
            std::min<std::uint64_t>(count, zero_writes_after - bytes_written));
    }
    if (pretend) {
        written = count;
    } else if (int e = real_->Write(fd, data, count, written)) {
        return e;
    }
    if (!pretend || record_pretended) {
        // Bytes are placed by position, not appended: a second pass replaces the first in image,
        // and a skipped hole is filled with zero bytes.
        const std::uint64_t at = positions[fd];
        if (image.size() < at + written)
            image.resize(at + written);
        image.replace(at, written, static_cast<const char*>(data), written);
    }
    positions[fd] += written;
    bytes_written += written;
    return 0;
}

// One copy at a time through Write, so that every limit and record above
// holds for these writes too.
int ScriptedFiles::WriteCopies(int fd, const void* data, std::size_t count, int copies,
                               std::size_t& written) {
    written = 0;
    for (int i = 0; i < copies; ++i) {
        std::size_t done = 0;
        if (int e = Write(fd, data, count, done))
            return written > 0 ? 0 : e;
        written += done;
        if (done < count)
            break;
    }
    return 0;
}

int ScriptedFiles::SetDirectWrites(int fd, bool on) {
    if (int e = Enter("SetDirectWrites"))
        return e;
    return pretend ? 0 : real_->SetDirectWrites(fd, on);
}

int ScriptedFiles::DirectAlignment(int fd, std::uint32_t& alignment) {
    alignment = 0;
    if (int e = Enter("DirectAlignment"))
        return e;
    return pretend ? 0 : real_->DirectAlignment(fd, alignment);
}

int ScriptedFiles::SeekToStart(int fd) {
    if (int e = Enter("SeekToStart"))
        return e;
    positions[fd] = 0;
    return real_->SeekToStart(fd);
}

int ScriptedFiles::NextData(int fd, std::uint64_t from, std::uint64_t& start, std::uint64_t& end) {
    if (int e = Enter("NextData"))
        return e;
    if (pretend) {
        // One data range reaches to the pretended end; from that end on, the range is empty.
        start = from;
        end = std::max(from, pretend_size);
    } else if (int e = real_->NextData(fd, from, start, end)) {
        return e;
    }
    positions[fd] = start;
    return 0;
}

int ScriptedFiles::TakeWriteLease(int fd) {
    if (int e = Enter("TakeWriteLease"))
        return e;
    return real_->TakeWriteLease(fd);
}

int ScriptedFiles::HoldsWriteLease(int fd, bool& held) {
    if (int e = Enter("HoldsWriteLease"))
        return e;
    if (lease_broken) {
        held = false;
        return 0;
    }
    return real_->HoldsWriteLease(fd, held);
}

int ScriptedFiles::Truncate(int fd, std::uint64_t length) {
    if (int e = Enter("Truncate"))
        return e;
    return real_->Truncate(fd, length);
}

int ScriptedFiles::StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) {
    if (int e = Enter("StartWriteback"))
        return e;
    if (writeback_unsupported)
        return EINVAL;
    return real_->StartWriteback(fd, offset, length);
}

int ScriptedFiles::WaitWriteback(int fd, std::uint64_t offset, std::uint64_t length) {
    if (int e = Enter("WaitWriteback"))
        return e;
    if (writeback_unsupported)
        return EINVAL;
    if (offset <= flushed)
        flushed = std::max(flushed, offset + length);
    return real_->WaitWriteback(fd, offset, length);
}

int ScriptedFiles::DropCachedRange(int fd, std::uint64_t offset, std::uint64_t length) {
    if (int e = Enter("DropCachedRange"))
        return e;
    // Stores flushed as it is now, so a test can tell whether the range was on the device when
    // dropped.
    dropped.push_back({offset, length, flushed});
    return real_->DropCachedRange(fd, offset, length);
}

int ScriptedFiles::DataSync(int fd) {
    if (int e = Enter("DataSync"))
        return e;
    flushed = std::max(flushed, positions[fd]);
    return real_->DataSync(fd);
}

int ScriptedFiles::Sync(int fd) {
    if (int e = Enter("Sync"))
        return e;
    return real_->Sync(fd);
}

int ScriptedFiles::Close(int fd) {
    open_descriptors.erase(fd);
    // A scripted failure still releases the descriptor, as close() does.
    const int real_error = real_->Close(fd);
    // Enter comes after the real close, so a hook on Close finds the descriptor already gone.
    if (int e = Enter("Close"))
        return e;
    return real_error;
}

int ScriptedFiles::UnlinkAt(int dir_fd, const std::string& name) {
    if (int e = Enter("UnlinkAt"))
        return e;
    return real_->UnlinkAt(dir_fd, name);
}

int ScriptedFiles::OpenDirectoryAt(int dir_fd, const std::string& name, int& fd) {
    if (int e = Enter("OpenDirectoryAt"))
        return e;
    const int error = real_->OpenDirectoryAt(dir_fd, name, fd);
    return Opened(error, fd);
}

int ScriptedFiles::ReadDirectory(int dir_fd, std::vector<DirectoryEntry>& entries) {
    if (int e = Enter("ReadDirectory"))
        return e;
    return real_->ReadDirectory(dir_fd, entries);
}

int ScriptedFiles::ReadFileAt(int dir_fd, const std::string& name, std::size_t limit,
                              std::string& text) {
    if (int e = Enter("ReadFileAt"))
        return e;
    return real_->ReadFileAt(dir_fd, name, limit, text);
}

int ScriptedFiles::RemoveDirectoryAt(int dir_fd, const std::string& name) {
    if (int e = Enter("RemoveDirectoryAt"))
        return e;
    return real_->RemoveDirectoryAt(dir_fd, name);
}

int ScriptedFiles::SyncFileSystem(int fd) {
    if (int e = Enter("SyncFileSystem"))
        return e;
    return real_->SyncFileSystem(fd);
}

}  // namespace tarnex::testing
