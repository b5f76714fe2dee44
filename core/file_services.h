// The few file operations the secure delete needs, behind one interface so
// that tests can script failures, short writes and slow disks.
//
// Every operation returns 0 on success or the errno value of the failure;
// none of them throws. Names are single directory entries, resolved against
// an open directory descriptor and never through a symbolic link.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tarnex {

struct FileStatus {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    uid_t owner = 0;
    // A device node's device; 0 for other files.
    dev_t special_device = 0;
    std::uint64_t size = 0;
    std::uint64_t links = 0;
    // In 512-byte units.
    std::uint64_t blocks = 0;
    // STATX_ATTR_* as statx gives them, and which of them the file system knows.
    std::uint64_t attributes = 0;
    std::uint64_t attributes_known = 0;
    // The inode's last change, in nanoseconds since the epoch.
    std::int64_t change_ns = 0;
    // The inode's birth, in nanoseconds since the epoch; 0 where the file
    // system keeps none. An inode number can be given to a new file once the
    // old one is gone; its birth time tells the two apart.
    std::int64_t birth_ns = 0;
    // The mount the entry was reached through; 0 where the kernel does not
    // say. A bind mount of the same file system shares the device.
    std::uint64_t mount_id = 0;
    // Whether the entry is the root of a mount, as the kernel says.
    bool mount_root = false;
    // Whether the file system encrypts the file's contents (fscrypt), as
    // statx says: its blocks on the device hold ciphertext, never what was
    // written.
    bool encrypted = false;
};

// Whether two looks saw the same file: the same device and inode, and, where
// both looks have it, the same birth. A file given a reused inode number is
// another file.
// A file's birth changes where a union file system copies it up, so a
// descriptor held across the open of the same file compares its inode alone.
bool SameFile(const FileStatus& a, const FileStatus& b);
bool SameInode(const FileStatus& a, const FileStatus& b);

// Whether `entry`, found in the directory `parent`, is another mount: another
// device, another mount id, or the root of a mount (a bind mount of the same
// file system, even of a single file). The walk, the plan and the Trash ask
// this one question.
bool IsMountPoint(const FileStatus& parent, const FileStatus& entry);

// One name of a directory, with the kind the directory itself records
// (DT_REG, DT_DIR, ...; DT_UNKNOWN where the file system does not say).
struct DirectoryEntry {
    std::string name;
    unsigned char type = 0;
};

class FileServices {
  public:
    virtual ~FileServices() = default;

    // Opens a directory for the *At operations below.
    virtual int OpenDirectory(const std::filesystem::path& directory, int& dir_fd) = 0;
    // Examines an entry without following a symbolic link.
    virtual int StatAt(int dir_fd, const std::string& name, FileStatus& status) = 0;
    // Holds on to the entry itself (a link stays a link) without opening it
    // for reading or writing; the descriptor serves Status, ChangeMode and
    // ReopenReadWrite.
    virtual int OpenEntryAt(int dir_fd, const std::string& name, int& fd) = 0;
    // Sets the mode of the file behind a descriptor, whatever its name is now.
    virtual int ChangeMode(int fd, mode_t mode) = 0;
    // Opens the file behind a descriptor (a regular file) for reading and
    // writing, through no name; may wait for another program's lease to end.
    virtual int ReopenReadWrite(int fd, int& rw_fd) = 0;
    // Fails with EEXIST rather than replace an existing entry; with EINVAL,
    // ENOSYS or ENOTSUP where the file system cannot promise that.
    virtual int RenameNoReplaceAt(int dir_fd, const std::string& from, const std::string& to) = 0;
    // Gives the file open on `fd` one more name, `to`; fails with EEXIST
    // rather than replace an existing entry.
    virtual int LinkAt(int fd, int dir_fd, const std::string& to) = 0;
    // Opens an existing entry for reading and writing, not through a link,
    // never waiting.
    virtual int OpenReadWriteAt(int dir_fd, const std::string& name, int& fd) = 0;
    // Creates a new empty entry (failing if it exists) opened for writing.
    virtual int CreateExclusiveAt(int dir_fd, const std::string& name, int& fd) = 0;
    virtual int Status(int fd, FileStatus& status) = 0;
    // One write at the current position; `written` may be less than `count`.
    virtual int Write(int fd, const void* data, std::size_t count, std::size_t& written) = 0;
    virtual int SeekToStart(int fd) = 0;
    // Finds the first byte of data at or after `from` and the hole that ends
    // it: data is [start, end), and the file is positioned at start. When no
    // data follows, start == end.
    virtual int NextData(int fd, std::uint64_t from, std::uint64_t& start, std::uint64_t& end) = 0;
    // Takes a write lease: fails when any other descriptor has the file open,
    // and while it is held, another program's open waits for its release.
    virtual int TakeWriteLease(int fd) = 0;
    // Whether the write lease taken on `fd` is still held whole: false once
    // another program's open has started to break it.
    virtual int HoldsWriteLease(int fd, bool& held) = 0;
    // Cuts the file to `length` bytes.
    virtual int Truncate(int fd, std::uint64_t length) = 0;
    // Starts writing the byte range back to the device and returns at once.
    // Both fail with EINVAL, ENOSYS or ENOTSUP where the file system cannot
    // write a range back on its own; core/write_back.h has the one answer.
    virtual int StartWriteback(int fd, std::uint64_t offset, std::uint64_t length) = 0;
    // Returns when the byte range has been written back to the device.
    virtual int WaitWriteback(int fd, std::uint64_t offset, std::uint64_t length) = 0;
    // Drops the range's pages from the page cache; pages still dirty stay.
    virtual int DropCachedRange(int fd, std::uint64_t offset, std::uint64_t length) = 0;
    // Writes `count` bytes from `data` `copies` times over, one after the
    // other, in one call at the current position; `written` may be less.
    virtual int WriteCopies(int fd, const void* data, std::size_t count, int copies,
                            std::size_t& written) = 0;
    // Turns direct writes (O_DIRECT: past the page cache, straight to the
    // device) on or off for the open file; EINVAL where the file system has
    // none.
    virtual int SetDirectWrites(int fd, bool on) = 0;
    // What a direct write of the file must be aligned to, in offset, length
    // and memory: the larger of the two the kernel gives; 0 where the file
    // system does not say or has no direct writes for the file.
    virtual int DirectAlignment(int fd, std::uint32_t& alignment) = 0;
    // Flushes the file's data (not all metadata) to the device and its cache.
    virtual int DataSync(int fd) = 0;
    // Flushes a file or directory and its metadata to the device.
    virtual int Sync(int fd) = 0;
    // Releases the descriptor; never retried, since the descriptor is gone either way.
    virtual int Close(int fd) = 0;
    virtual int UnlinkAt(int dir_fd, const std::string& name) = 0;

    // Opens the subdirectory `name` of an open directory, never through a
    // symbolic link.
    virtual int OpenDirectoryAt(int dir_fd, const std::string& name, int& fd) = 0;
    // Every entry of an open directory but "." and "..", from its start.
    virtual int ReadDirectory(int dir_fd, std::vector<DirectoryEntry>& entries) = 0;
    // Removes the empty subdirectory `name`.
    virtual int RemoveDirectoryAt(int dir_fd, const std::string& name) = 0;
    // Reads the whole regular file `name`, never through a link and never
    // waiting on a FIFO; EFBIG when it holds more than `limit` bytes, EINVAL
    // when it is not a regular file.
    virtual int ReadFileAt(int dir_fd, const std::string& name, std::size_t limit,
                           std::string& text) = 0;
    // Flushes the whole file system that holds the descriptor's file, journal
    // and the blocks it logged included, to the device.
    virtual int SyncFileSystem(int fd) = 0;
};

// The real file services of this system.
FileServices& PosixFileServices();

}  // namespace tarnex
