#include "core/file_services.h"

namespace tarnex {

bool SameInode(const FileStatus& a, const FileStatus& b) {
    return a.device == b.device && a.inode == b.inode;
}

bool SameFile(const FileStatus& a, const FileStatus& b) {
    if (!SameInode(a, b)) {
        return false;
    }
    return a.birth_ns == 0 || b.birth_ns == 0 || a.birth_ns == b.birth_ns;
}

bool IsMountPoint(const FileStatus& parent, const FileStatus& entry) {
    if (entry.device != parent.device || entry.mount_root) {
        return true;
    }
    return entry.mount_id != 0 && parent.mount_id != 0 && entry.mount_id != parent.mount_id;
}

}  // namespace tarnex
