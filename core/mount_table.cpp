#include "core/mount_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/file_services.h"
#include "core/posix_calls.h"

namespace tarnex {
namespace {

// mountinfo writes space, tab, newline and backslash as \ooo.
std::string Unescape(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
        // The last digit sits at i + 3, so that index must exist: in "a\040b" the backslash is at
        // 1, the digits end at 4, and the result is "a b". An incomplete escape is copied as it
        // stands.
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) &&
            octal(i + 3)) {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

}  // namespace

std::optional<MountEntry> ParseMountInfoLine(const std::string& line) {
    // ID PARENT MAJ:MIN ROOT POINT OPTIONS [OPTIONAL...] - TYPE SOURCE SUPER_OPTIONS
    const auto separator = line.find(" - ");
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    // The number of optional fields varies, so the type can't be found by counting from the left;
    // the tail starts after the three-character separator.
    std::istringstream head(line.substr(0, separator));
    std::istringstream tail(line.substr(separator + 3));
    std::string id, parent, root;
    MountEntry mount;
    head >> id >> parent >> mount.device >> root >> mount.point;
    tail >> mount.type >> mount.source >> mount.super_options;
    mount.id = std::strtoull(id.c_str(), nullptr, 10);
    // Unescaped only after the split, since a restored space would end the field early.
    mount.point = Unescape(mount.point);
    mount.source = Unescape(mount.source);
    return mount;
}

std::vector<MountEntry> ReadMountList(const std::filesystem::path& proc_root) {
    std::vector<MountEntry> mounts;
    std::ifstream in(proc_root / "self/mountinfo");
    for (std::string line; std::getline(in, line);) {
        if (auto mount = ParseMountInfoLine(line)) {
            mounts.push_back(std::move(*mount));
        }
    }
    return mounts;
}

std::unordered_map<std::uint64_t, MountEntry> ReadMountTable(
    const std::filesystem::path& proc_root) {
    std::unordered_map<std::uint64_t, MountEntry> mounts;
    for (MountEntry& mount : ReadMountList(proc_root)) {
        const std::uint64_t id = mount.id;
        // Should an ID repeat, the later line wins.
        mounts[id] = std::move(mount);
    }
    return mounts;
}

std::optional<MountEntry> MountOf(int fd, const std::filesystem::path& proc_root) {
    FileStatus status;
    if (posix::StatusAt(fd, "", AT_SYMLINK_NOFOLLOW, status) != 0) {
        return std::nullopt;
    }
    const bool have_id = status.mount_id != 0;
    const std::string device =
        std::to_string(major(status.device)) + ":" + std::to_string(minor(status.device));
    std::ifstream in(proc_root / "self/mountinfo");
    for (std::string line; std::getline(in, line);) {
        auto mount = ParseMountInfoLine(line);
        if (mount && (have_id ? mount->id == status.mount_id : mount->device == device)) {
            return mount;
        }
    }
    return std::nullopt;
}

}  // namespace tarnex
