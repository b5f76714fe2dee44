#include "core/trash.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "core/mount_table.h"
#include "core/path.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

// The name must be longer than the tail: "a.trashinfo" matches, a bare ".trashinfo" does not.
bool EndsWith(const std::string& name, const std::string& tail) {
    return name.size() > tail.size() &&
           name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

constexpr std::string_view kInfoSuffix = ".trashinfo";
// A .trashinfo holds two short lines; anything far larger is no trash
// information and is not read whole.
constexpr std::size_t kInfoLimit = 64 * 1024;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Digits only, exactly as many as the field has.
bool ReadField(std::string_view text, std::size_t at, std::size_t width, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::optional<std::time_t> LocalTimeOf(std::string_view value) {
    if (value.size() != 19 || value[4] != '-' || value[7] != '-' || value[10] != 'T' ||
        value[13] != ':' || value[16] != ':') {
        return std::nullopt;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadField(value, 0, 4, year) || !ReadField(value, 5, 2, month) ||
        !ReadField(value, 8, 2, day) || !ReadField(value, 11, 2, hour) ||
        !ReadField(value, 14, 2, minute) || !ReadField(value, 17, 2, second) || year < 1970 ||
        month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // whichever the zone had on that day
    const std::time_t when = std::mktime(&local);
    // mktime carries a day past the month's end into the next month: such
    // a date was never written by a desktop.
    if (when == static_cast<std::time_t>(-1) || local.tm_mday != day || local.tm_mon != month - 1 ||
        local.tm_year != year - 1900) {
        return std::nullopt;
    }
    return when;
}

}  // namespace

std::optional<std::time_t> TrashDeletionDate(std::string_view info_text) {
    bool in_group = false;
    std::optional<std::string_view> value;
    while (!info_text.empty()) {
        const std::size_t end = info_text.find('\n');
        const std::string_view line =
            Trimmed(info_text.substr(0, end == std::string_view::npos ? info_text.size() : end));
        info_text.remove_prefix(end == std::string_view::npos ? info_text.size() : end + 1);
        if (!line.empty() && line.front() == '[') {
            in_group = line == "[Trash Info]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!in_group || equals == std::string_view::npos ||
            Trimmed(line.substr(0, equals)) != "DeletionDate") {
            continue;
        }
        if (value) {
            return std::nullopt;  // two dates: neither is trusted
        }
        value = Trimmed(line.substr(equals + 1));
    }
    return value ? LocalTimeOf(*value) : std::nullopt;
}

TrashAge TrashAgeOf(const std::optional<std::string>& info_text, std::time_t now, unsigned days) {
    if (!info_text) {
        return TrashAge::kNoInfo;
    }
    const std::optional<std::time_t> deleted = TrashDeletionDate(*info_text);
    if (!deleted) {
        return TrashAge::kBadDate;
    }
    const double seconds = std::difftime(now, *deleted);
    return seconds > 86400.0 * days ? TrashAge::kOlder : TrashAge::kNewer;
}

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

std::vector<std::string> LeftOutSharedTrashes(uid_t uid,
                                              const std::vector<std::string>& mount_points) {
    std::vector<std::string> left;
    for (const std::string& point : mount_points) {
        const std::string shared = JoinPath(point, ".Trash");
        const std::string own = JoinPath(shared, std::to_string(uid));
        struct stat st {};
        struct stat inside {};
        if (::lstat(shared.c_str(), &st) == 0 && !(S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) &&
            ::lstat(own.c_str(), &inside) == 0 &&
            std::find(left.begin(), left.end(), own) == left.end()) {
            left.push_back(own);
        }
    }
    return left;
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
    auto part = [&](const std::string& path, std::function<bool(const std::string&)> take,
                    bool holds_items = false) {
        TrashPart p;
        p.path = path;
        p.holds_items = holds_items;
        p.options.home = home;
        p.options.keep_top = true;
        p.options.take_top_entry = std::move(take);
        return p;
    };
    return {
        part(JoinPath(trash_directory, "files"), {}, true),
        part(JoinPath(trash_directory, "info"),
             [](const std::string& name) { return EndsWith(name, ".trashinfo"); }),
        part(trash_directory, [](const std::string& name) { return name == "directorysizes"; }),
    };
}

namespace {

// The names of the directory `name` of the trash directory open on `trash`,
// never through a link; none when it is missing, which a trash the desktop
// has not used yet may be.
int TrashFolderNames(FileServices& files, int trash, const std::string& name, UniqueFd& opened,
                     std::vector<DirectoryEntry>& entries) {
    entries.clear();
    int fd = -1;
    int error = files.OpenDirectoryAt(trash, name, fd);
    if (error == ENOENT) {
        return 0;
    }
    if (error != 0) {
        return error;
    }
    opened = UniqueFd(files, fd);
    return files.ReadDirectory(opened.get(), entries);
}

}  // namespace

TrashSelection SelectTrashOlderThan(const std::string& trash_directory, std::time_t now,
                                    unsigned days, FileServices& files) {
    TrashSelection selection;
    std::map<std::string, TrashItem> items;
    UniqueFd trash(files), files_dir(files), info_dir(files);
    std::vector<DirectoryEntry> entries;
    int trash_fd = -1;
    if (int error = files.OpenDirectory(trash_directory, trash_fd)) {
        selection.read_error = FileErrorFromErrno(error, "read");
        selection.read_path = trash_directory;
        return selection;
    }
    trash = UniqueFd(files, trash_fd);
    for (const char* folder : {"files", "info"}) {
        UniqueFd& opened = folder[0] == 'f' ? files_dir : info_dir;
        if (int error = TrashFolderNames(files, trash.get(), folder, opened, entries)) {
            selection.read_error = FileErrorFromErrno(error, "read");
            selection.read_path = JoinPath(trash_directory, folder);
            return selection;
        }
        for (const DirectoryEntry& entry : entries) {
            if (folder[0] == 'f') {
                items[entry.name].in_files = true;
            } else if (EndsWith(entry.name, std::string(kInfoSuffix))) {
                items[entry.name.substr(0, entry.name.size() - kInfoSuffix.size())].has_info = true;
            }
        }
    }
    for (auto& [name, item] : items) {
        item.name = name;
        std::optional<std::string> info;
        std::string text;
        if (item.has_info && info_dir.get() >= 0 &&
            files.ReadFileAt(info_dir.get(), name + std::string(kInfoSuffix), kInfoLimit, text) ==
                0) {
            info = std::move(text);
        }
        item.age = TrashAgeOf(info, now, days);
        switch (item.age) {
            case TrashAge::kOlder:
                ++selection.older;
                break;
            case TrashAge::kNewer:
                ++selection.newer;
                break;
            case TrashAge::kNoInfo:
            case TrashAge::kBadDate:
                ++selection.undated;
                break;
        }
        selection.items.push_back(std::move(item));
    }
    return selection;
}

std::vector<TrashPart> TrashParts(const std::string& trash_directory, const std::string& home,
                                  const TrashSelection& selection) {
    std::set<std::string> in_files, infos;
    for (const TrashItem& item : selection.items) {
        if (item.age != TrashAge::kOlder || selection.read_error) {
            continue;
        }
        if (item.in_files) {
            in_files.insert(item.name);
        }
        if (item.has_info) {
            infos.insert(item.name + std::string(kInfoSuffix));
        }
    }
    std::vector<TrashPart> parts = TrashParts(trash_directory, home);
    // Each filter takes a set of names, never "all": a part whose set is
    // empty takes nothing.
    parts[0].options.take_top_entry = [in_files](const std::string& name) {
        return in_files.count(name) > 0;
    };
    parts[1].options.take_top_entry = [infos](const std::string& name) {
        return infos.count(name) > 0;
    };
    if (in_files.empty() && infos.empty()) {
        parts[2].options.take_top_entry = [](const std::string&) { return false; };
    }
    return parts;
}

}  // namespace tarnex
