// Where the user's deleted files wait: the trash of the home file system and
// those on other mounted file systems, each as the folders to empty.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/folder_walk.h"

namespace tarnex {

// One folder of a trash directory to empty: what it holds goes, the folder stays.
struct TrashPart {
    std::string path;
    PlanOptions options;
    // files/: each entry in it is one item the user trashed, as the desktop
    // lists them; the other parts hold only its records of them.
    bool holds_items = false;
};

// The user's trash directories: `home_trash` ($XDG_DATA_HOME/Trash), then
// for each mount point, its ".Trash-UID" and its ".Trash/UID" (only where
// ".Trash" is a real directory with the sticky bit, as the desktops make
// it). Only directories that exist, belong to `uid` and are not links; each
// directory once, however many mounts show it.
std::vector<std::string> TrashDirectories(const std::string& home_trash, uid_t uid,
                                          const std::vector<std::string>& mount_points);

// The shared trash directories left out: ".Trash/UID" where it exists but
// ".Trash" is no real directory with the sticky bit, so that any user could
// have put it there; what the desktop lists as trashed there stays.
std::vector<std::string> LeftOutSharedTrashes(uid_t uid,
                                              const std::vector<std::string>& mount_points);

// The home trash: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash.
std::string HomeTrashDirectory();
// Every mount point of this process's view, from /proc/self/mountinfo.
std::vector<std::string> MountPoints();

// What emptying one trash directory takes: everything in files/, the
// .trashinfo files in info/ (which hold the original paths), and the
// directorysizes cache (which holds the names of trashed folders).
std::vector<TrashPart> TrashParts(const std::string& trash_directory, const std::string& home);

// Where an item of a trash directory stands when only old ones are taken.
enum class TrashAge {
    kOlder,    // in the Trash longer than the days asked: taken
    kNewer,    // put there since, or dated in the future
    kNoInfo,   // no .trashinfo, or one that is not a regular file to read
    kBadDate,  // a .trashinfo without one DeletionDate that can be read
};

// One name of a trash directory: its entry in files/, its .trashinfo in
// info/, or both.
struct TrashItem {
    std::string name;  // in files/; the .trashinfo is this name + ".trashinfo"
    bool in_files = false;
    bool has_info = false;
    TrashAge age = TrashAge::kNoInfo;
};

struct TrashSelection {
    std::vector<TrashItem> items;  // in the order of their names
    std::size_t older = 0;
    std::size_t newer = 0;
    std::size_t undated = 0;  // kNoInfo and kBadDate
    // files/ or info/ could not be read (it is missing is no error): nothing
    // of the trash directory is taken.
    std::optional<FileError> read_error;
    std::string read_path;
};

// The DeletionDate of a .trashinfo, "YYYY-MM-DDThh:mm:ss" in local time,
// as seconds since the epoch; none when the [Trash Info] group has no such
// key, has it twice, or its value is not a real date in that form.
std::optional<std::time_t> TrashDeletionDate(std::string_view info_text);

// The age of an item whose .trashinfo holds `info_text` (none: no readable
// .trashinfo): older when more than `days` whole days lie between its
// deletion and `now`.
TrashAge TrashAgeOf(const std::optional<std::string>& info_text, std::time_t now, unsigned days);

// Every item of the trash directory with its age at `now`. Reads names and
// .trashinfo files only; changes nothing.
TrashSelection SelectTrashOlderThan(const std::string& trash_directory, std::time_t now,
                                    unsigned days, FileServices& files);

// The parts of a trash directory that take only the older items of
// `selection`, their .trashinfo files, and the directorysizes cache (which
// names trashed folders and is only ever rebuilt).
std::vector<TrashPart> TrashParts(const std::string& trash_directory, const std::string& home,
                                  const TrashSelection& selection);

}  // namespace tarnex
