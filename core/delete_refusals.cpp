#include "core/delete_refusals.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <array>
#include <cerrno>

#include "core/posix_calls.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

using RefusalList = std::vector<DeleteRefusal>;

// The entry itself, a link not followed; `name` empty: the descriptor's file.
int StatusAt(int fd, const char* name, FileStatus& status) {
    return posix::StatusAt(fd, name, AT_SYMLINK_NOFOLLOW, status);
}

// An attribute as statx reports it, or where the file system does not, as
// the inode's flags through the descriptor (which O_PATH cannot give).
bool HasAttribute(const FileStatus& status, std::uint64_t attribute, int fd, unsigned flag) {
    if ((status.attributes_known & attribute) != 0) {
        return (status.attributes & attribute) != 0;
    }
    unsigned flags = 0;
    return fd >= 0 && posix::InodeFlags(fd, flags) == 0 && (flags & flag) != 0;
}

}  // namespace

MountLook LookAtMount(int fd) {
    MountLook look;
    unsigned long magic = 0;
    unsigned long mount_flags = 0;
    if (fd >= 0 && posix::FileSystemMagicAndFlags(fd, magic, mount_flags) == 0) {
        look.magic = magic;
        look.read_only = (mount_flags & ST_RDONLY) != 0;
    }
    return look;
}

DirectoryLook LookAtDirectory(int dir_fd) {
    DirectoryLook look;
    if (StatusAt(dir_fd, "", look.status) == 0) {
        look.known = true;
        look.immutable = HasAttribute(look.status, STATX_ATTR_IMMUTABLE, dir_fd, FS_IMMUTABLE_FL);
        look.append_only = HasAttribute(look.status, STATX_ATTR_APPEND, dir_fd, FS_APPEND_FL);
        look.access_error = posix::AccessAt(dir_fd, ".", W_OK | X_OK);
    }
    for (const char* throwaway : kThrowawayNames) {
        FileStatus entry;
        if (StatusAt(dir_fd, throwaway, entry) == 0) {
            look.taken.push_back({throwaway, entry.device, entry.inode});
        }
    }
    return look;
}

namespace {

void AddFileRefusals(const RefusalLook& look, RefusalList& refusals) {
    const FileStatus& file = look.file;
    if (HasAttribute(file, STATX_ATTR_IMMUTABLE, look.flags_fd, FS_IMMUTABLE_FL)) {
        refusals.emplace_back(DeleteObstacle::kFileImmutable, EPERM);
    }
    if (HasAttribute(file, STATX_ATTR_APPEND, look.flags_fd, FS_APPEND_FL)) {
        refusals.emplace_back(DeleteObstacle::kFileAppendOnly, EPERM);
    }
    if (look.read_only) {
        refusals.emplace_back(DeleteObstacle::kReadOnlyMount, EROFS);
    }
    // The delete widens the mode of a file its user owns; another's stays.
    if (!look.user.privileged() && !look.read_only && file.owner != look.user.id &&
        posix::AccessAt(AT_FDCWD, posix::DescriptorPath(look.path_fd).c_str(), W_OK) == EACCES) {
        refusals.emplace_back(DeleteObstacle::kFileNotWritable, EACCES);
    }
}

void AddDirectoryRefusals(const RefusalLook& look, RefusalList& refusals) {
    const DirectoryLook& dir = *look.directory;
    if (!dir.known) {
        return;
    }
    if (dir.immutable) {
        refusals.emplace_back(DeleteObstacle::kDirectoryImmutable, EPERM);
    }
    if (dir.append_only) {
        refusals.emplace_back(DeleteObstacle::kDirectoryAppendOnly, EPERM);
    }
    const DeletingUser& user = look.user;
    if (!look.read_only && dir.access_error == EACCES) {
        refusals.emplace_back(DeleteObstacle::kDirectoryNotWritable, EACCES);
    } else if (!user.privileged() && (dir.status.mode & S_ISVTX) && look.file.owner != user.id &&
               dir.status.owner != user.id) {
        refusals.emplace_back(DeleteObstacle::kOwnersOnlyDirectory, EPERM);
    }
}

// A throwaway name is in the way unless it is the file's own: `name`, or
// with no name given, the same file.
void AddNamesInTheWay(const RefusalLook& look, RefusalList& refusals) {
    for (const DirectoryLook::Taken& taken : look.directory->taken) {
        const bool own = look.name.empty()
                             ? taken.device == look.file.device && taken.inode == look.file.inode
                             : look.name == taken.name;
        if (!own) {
            refusals.emplace_back(DeleteObstacle::kNameInTheWay, EEXIST, taken.name);
        }
    }
}

// Only programs and libraries are mapped as code: ELF files, and PE files
// under Wine. Reading every process's mappings costs milliseconds, which a
// file that is neither need not pay. A file whose start cannot be read
// through `fd` may be either.
bool MayRunAsCode(int fd) {
    std::array<unsigned char, 4> magic{};
    std::size_t got = 0;
    if (fd < 0 || posix::ReadAt(fd, magic.data(), magic.size(), 0, got) != 0) {
        return true;
    }
    constexpr std::array<unsigned char, 4> kElf = {0x7f, 'E', 'L', 'F'};
    const bool elf = got == 4 && magic == kElf;
    const bool pe = got >= 2 && magic[0] == 'M' && magic[1] == 'Z';
    return elf || pe;
}

// A program's file cannot be written while it runs (ETXTBSY); a library's
// can, but the overwrite would change the code its processes run.
DeleteRefusal RefusalOf(const CodeUse& use) {
    DeleteRefusal refusal(
        use.as_program ? DeleteObstacle::kRunningProgram : DeleteObstacle::kMappedExecutable,
        use.as_program ? ETXTBSY : 0);
    refusal.programs = use.programs;
    refusal.process = use.process;
    refusal.processes = use.processes;
    return refusal;
}

}  // namespace

std::vector<DeleteRefusal> JudgeRefusals(const RefusalLook& look, const MappingsSource& mappings,
                                         const ExecutableMappings* known) {
    std::vector<DeleteRefusal> refusals;
    if (!S_ISREG(look.file.mode)) {
        return refusals;
    }
    AddFileRefusals(look, refusals);
    if (look.directory) {
        AddDirectoryRefusals(look, refusals);
        AddNamesInTheWay(look, refusals);
    }
    const bool unmapped = look.alone || (known && !known->MayMap(look.file.inode));
    if (!unmapped && MayRunAsCode(look.content_fd)) {
        for (const CodeUse& use : mappings().Of(look.file.device, look.file.inode)) {
            refusals.push_back(RefusalOf(use));
        }
    }
    return refusals;
}

std::vector<DeleteRefusal> DeleteRefusals(int dir_fd, int file_fd, std::string_view name,
                                          const ExecutableMappings* mappings, FileStatus* looked,
                                          bool alone) {
    FileStatus file;
    if (StatusAt(file_fd, "", file) != 0) {
        return {};
    }
    if (looked != nullptr) {
        *looked = file;
    }
    if (!S_ISREG(file.mode)) {
        return {};
    }
    std::optional<DirectoryLook> directory;
    if (dir_fd >= 0) {
        directory = LookAtDirectory(dir_fd);
    }
    const RefusalLook look{file,    name,    directory ? &*directory : nullptr, file_fd,
                           file_fd, file_fd, LookAtMount(file_fd).read_only,    DeletingUser(),
                           alone};
    std::optional<ExecutableMappings> read_now;
    return JudgeRefusals(
        look,
        [&]() -> const ExecutableMappings& {
            if (mappings) {
                return *mappings;
            }
            read_now = ExecutableMappings::Read();
            return *read_now;
        },
        mappings);
}

}  // namespace tarnex
