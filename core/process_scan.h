// What the other processes do with files, as /proc shows them at one moment:
// the leases held (/proc/locks), the files held open (/proc/*/fd) and the
// files mapped as code (/proc/*/maps). Only the processes this user may
// inspect are seen; root sees them all. Facts only: the storage check and
// the delete's refusals judge them.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarnex {

// The leases held on files. Any open but an O_PATH one breaks a write
// lease, even a failing non-blocking one: this is how a look learns of a
// lease without breaking it.
class FileLeases {
  public:
    static FileLeases Read(const std::filesystem::path& proc_root = "/proc");

    // /proc/locks names the file system's own device, which for btrfs is not
    // the one its files report; the caller gives the mount's device then.
    // Without it, a file of such a device is matched by its inode number
    // alone, which at worst leaves checks out.
    bool Held(dev_t device, ino_t inode, bool device_known) const;

  private:
    std::vector<std::pair<dev_t, ino_t>> leases_;
};

// Files that other processes than this one hold open, from their descriptor
// tables, by device and inode.
std::set<std::pair<dev_t, ino_t>> FilesOpenElsewhere(
    const std::filesystem::path& proc_root = "/proc");

// Who runs a file as code: as the program of its processes, or as a library
// or other code mapped into them.
struct CodeUse {
    bool as_program = false;
    // The programs' names as their processes give them, the first process
    // found, and how many there are.
    std::vector<std::string> programs;
    pid_t process = 0;
    std::size_t processes = 0;
    bool operator==(const CodeUse&) const = default;
};

// The processes' executable mappings: which files run as code, and in which
// program.
class ExecutableMappings {
  public:
    static ExecutableMappings Read(const std::filesystem::path& proc_root = "/proc");

    // The uses of the file, at most one as a program and one as mapped code.
    std::vector<CodeUse> Of(dev_t device, ino_t inode) const;
    // Whether any mapping is of a file with this inode number: where none
    // is, Of() has nothing to say of any file with it.
    bool MayMap(ino_t inode) const;

  private:
    struct Mapping {
        dev_t device;
        ino_t inode;
        pid_t process;
        std::string path;  // as the mapping names the file
    };
    std::filesystem::path proc_root_;
    std::vector<Mapping> mappings_;
    std::vector<ino_t> inodes_;  // sorted
};

}  // namespace tarnex
