// Where the user's deleted files wait: the trash of the home file system and
// those on other mounted file systems, each as the folders to empty.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "core/folder_walk.h"

namespace tarnex {

// One folder of a trash directory to empty: what it holds goes, the folder stays.
struct TrashPart {
    std::string path;
    PlanOptions options;
};

// The user's trash directories: `home_trash` ($XDG_DATA_HOME/Trash), then
// for each mount point, its ".Trash-UID" and its ".Trash/UID" (only where
// ".Trash" is a real directory with the sticky bit, as the desktops make
// it). Only directories that exist, belong to `uid` and are not links; each
// directory once, however many mounts show it.
std::vector<std::string> TrashDirectories(const std::string& home_trash, uid_t uid,
                                          const std::vector<std::string>& mount_points);

// The home trash: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
std::string HomeTrashDirectory();
// Every mount point of this process's view, from /proc/self/mountinfo.
std::vector<std::string> MountPoints();

// What emptying one trash directory takes: everything in files/, the
// .trashinfo files in info/ (which hold the original paths), and the
// directorysizes cache (which holds the names of trashed folders).
std::vector<TrashPart> TrashParts(const std::string& trash_directory, const std::string& home);

}  // namespace tarnex
