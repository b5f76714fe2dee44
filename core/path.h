// Paths taken apart and put together by their bytes alone, the way the
// system resolves them, without looking at the disk. Names are whatever bytes
// the file system holds, UTF-8 or not; nothing is ever shortened, so no
// result can name another file than the path did.
#pragma once

#include <string>
#include <string_view>

namespace tarnex {

struct PathParts {
    // What holds the last name: "." when the path has none, "/" for a path
    // right under the root; repeated slashes read as one.
    std::string directory;
    // The last name, "." and ".." included; empty for the root and for "".
    std::string name;
    // Slashes follow the last name: the system then takes it for a
    // directory, and a file under it is refused with ENOTDIR.
    bool trailing_slash = false;
};

PathParts SplitPath(std::string_view path);
// `directory`, one "/" unless it already ends with one, then `name`; `name`
// alone when there is no directory.
std::string JoinPath(std::string_view directory, std::string_view name);
// The last name; "/" for the root.
std::string BaseName(std::string_view path);
// What holds the last name, as SplitPath gives it.
std::string ParentOf(std::string_view path);

}  // namespace tarnex
