// Why a delete cannot succeed, known before anything is changed: the
// file's and its directory's attributes, a read-only mount, the modes this
// user meets, a throwaway name taken, and processes that run the file as
// code. The delete asks this before its first rename; the storage check
// reports the same refusals among its findings.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_services.h"
#include "core/process_scan.h"

namespace tarnex {

// Why a delete cannot succeed, known before anything is changed.
enum class DeleteObstacle {
    kFileImmutable,         // chattr +i on the file
    kFileAppendOnly,        // chattr +a on the file
    kDirectoryImmutable,    // chattr +i on its directory
    kDirectoryAppendOnly,   // chattr +a on its directory
    kReadOnlyMount,         // the file system is mounted read-only
    kDirectoryNotWritable,  // this user may not change names in the directory
    kOwnersOnlyDirectory,   // sticky directory, and the file is another user's
    kFileNotWritable,       // another user's file that this user may not write
    kRunningProgram,        // the file is the program of a running process
    kMappedExecutable,      // a process runs code mapped from the file
    kNameInTheWay,          // a throwaway name the delete needs is taken
};

struct DeleteRefusal {
    explicit DeleteRefusal(DeleteObstacle obstacle = DeleteObstacle::kFileImmutable, int error = 0,
                           std::string name = {})
        : obstacle(obstacle), error(error), name(std::move(name)) {}

    DeleteObstacle obstacle;
    // The errno the delete would meet: EPERM, EROFS, EACCES, ETXTBSY, EEXIST.
    int error = 0;
    // kNameInTheWay: the name that is taken.
    std::string name;
    // kRunningProgram and kMappedExecutable: the programs' names as their
    // processes give them, the first process found, and how many there are.
    std::vector<std::string> programs;
    pid_t process = 0;
    std::size_t processes = 0;

    bool operator==(const DeleteRefusal&) const = default;
};

// Why deleting the file open on `file_fd` (any descriptor, O_PATH included)
// in the directory open on `dir_fd` cannot succeed; empty when nothing is
// known to stand in the way. The delete calls this before it changes
// anything. `name` is the file's name in the directory: a throwaway name the
// delete needs is in the way unless it is the file's own (with no name
// given: unless it is the same file). The processes' mappings are looked at
// only for a file that begins as a program (ELF or PE) or whose beginning
// cannot be read through `file_fd` (O_PATH); `mappings` may be given by a
// caller that asks about many files at once, or else they are read now,
// which costs milliseconds; neither is, for a caller that holds a write
// lease on the file (`alone`), which no program can then run or map. Never
// fails: a look that cannot be made adds nothing. The look at the file it
// judges from goes to `looked` (when given), or it is left as it was where
// there is none.
std::vector<DeleteRefusal> DeleteRefusals(int dir_fd, int file_fd, std::string_view name,
                                          const ExecutableMappings* mappings = nullptr,
                                          FileStatus* looked = nullptr, bool alone = false);

// What the refusals are judged from, for a caller that asks about many
// files and looks at each mount and directory once.

// What the same call says of every file of one mount.
struct MountLook {
    std::optional<unsigned long> magic;  // the file system's, where fstatfs tells it
    bool read_only = false;
};

MountLook LookAtMount(int fd);

// What is the same for every file of one directory: its attributes, whether
// this user may change names in it, and which of the throwaway names are
// taken, by which file.
struct DirectoryLook {
    bool known = false;  // the directory's own status could be read
    FileStatus status;
    bool immutable = false;
    bool append_only = false;
    int access_error = 0;
    struct Taken {
        const char* name;
        dev_t device;
        ino_t inode;
    };
    std::vector<Taken> taken;
};

DirectoryLook LookAtDirectory(int dir_fd);

// The user the delete's calls are judged as. Root may write and rename
// whatever the modes say.
struct DeletingUser {
    uid_t id = ::geteuid();
    bool privileged() const { return id == 0; }
};

// What the refusals of one file are judged from. A caller that looks at
// many files keeps the looks at their mounts and directories.
struct RefusalLook {
    const FileStatus& file;
    // The file's name in its directory; empty when not known.
    std::string_view name;
    // Null where the directory is not known.
    const DirectoryLook* directory;
    // Where statx does not tell the file's attributes, they are asked of the
    // inode's flags through `flags_fd` (-1: not asked). `path_fd` is any
    // descriptor of the file; `content_fd` one its start can be read
    // through, or -1.
    int flags_fd;
    int path_fd;
    int content_fd;
    bool read_only;
    DeletingUser user;
    // A write lease on the file was granted: no other open file of it
    // exists, a process's mapping included, so no program runs or maps it.
    bool alone = false;
};

// The refusals of the file `look` tells of; the processes' mappings are
// asked of `mappings` only where the file may run as code, read through
// `content_fd`. Where they are at hand already (`known`), a file with an
// inode number none of them maps is not read at all.
using MappingsSource = std::function<const ExecutableMappings&()>;
std::vector<DeleteRefusal> JudgeRefusals(const RefusalLook& look, const MappingsSource& mappings,
                                         const ExecutableMappings* known);

}  // namespace tarnex
