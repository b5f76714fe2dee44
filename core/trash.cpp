/*
 * Locates the trash directories of one user and describes how to empty each; nothing is deleted
 * here. HomeTrashDirectory and MountPoints yield the inputs TrashDirectories takes, and each path
 * it returns suits TrashParts.
 */
#include "core/trash.h"

#include <sys/stat.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "core/mount_table.h"
#include "core/path.h"

namespace tarnex {
namespace {

// The name must be longer than the tail: "a.trashinfo" matches, a bare ".trashinfo" does not.
bool EndsWith(const std::string& name, const std::string& tail) {
    return name.size() > tail.size() &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::vector<std::string> TrashDirectories(const std::string& home_trash, uid_t uid,
                                          const std::vector<std::string>& mount_points) {
    std::vector<std::string> found;
    std::set<std::pair<dev_t, ino_t>> seen;
    auto add = [&](const std::string& path) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) {
            return;
        }
        // Device and inode identify a directory whatever path leads to it. The first path wins,
        // and the home trash is added first.
        if (seen.insert({st.st_dev, st.st_ino}).second) {
            found.push_back(path);
        }
    };
    add(home_trash);
    const std::string id = std::to_string(uid);
    for (const std::string& point : mount_points) {
        add(JoinPath(point, ".Trash-" + id));
        const std::string shared = JoinPath(point, ".Trash");
        struct stat st {};
        // Without the sticky bit, users who can write to the shared directory could rename or
        // remove each other's entries. lstat makes a link fail the directory test.
        if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
            add(JoinPath(shared, id));
        }
    }
    return found;
}

std::string HomeTrashDirectory() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored and the default under the home directory is used.
    if (data != nullptr && data[0] == '/') {
        return JoinPath(data, "Trash");
    }
    const std::string home = HomeDirectory();
    return home.empty() ? std::string() : JoinPath(home, ".local/share/Trash");
}

std::vector<std::string> MountPoints() {
    std::vector<std::string> points;
    for (const MountEntry& mount : ReadMountList()) {
        points.push_back(mount.point);
    }
    return points;
}

std::vector<TrashPart> TrashParts(const std::string& trash_directory, const std::string& home) {
    auto part = [&](const std::string& path, std::function<bool(const std::string&)> take) {
        TrashPart p;
        p.path = path;
        p.options.home = home;
        p.options.keep_top = true;
        p.options.take_top_entry = std::move(take);
        return p;
    };
    // The last part is the trash directory itself, so its filter must name the one entry to take;
    // otherwise files and info would be taken as well.
    return {
        part(JoinPath(trash_directory, "files"), {}),
        part(JoinPath(trash_directory, "info"),
             [](const std::string& name) { return EndsWith(name, ".trashinfo"); }),
        part(trash_directory, [](const std::string& name) { return name == "directorysizes"; }),
    };
}

}  // namespace tarnex
