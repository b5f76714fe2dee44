/*
 * Splits and joins paths as plain text. SplitPath does the analysis, and BaseName and ParentOf
 * each return one part of its result, so the edge cases for empty paths, roots and repeated
 * slashes are settled there.
 */
#include "core/path.h"

#include <utility>

namespace tarnex {

PathParts SplitPath(std::string_view path) {
    PathParts parts;
    const std::size_t name_end = path.find_last_not_of('/');
    if (name_end == std::string_view::npos) {
        parts.directory = path.empty() ? "." : "/";
        return parts;
    }
    parts.trailing_slash = name_end + 1 < path.size();
    const std::size_t slash = path.rfind('/', name_end);
    // For "a//b/", name_end is 3 and slash is 2, so the name is "b"; the search back from slash
    // then drops the whole run and leaves "a".
    const std::size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
    parts.name = path.substr(name_start, name_end + 1 - name_start);
    if (slash == std::string_view::npos) {
        parts.directory = ".";
    } else if (const std::size_t directory_end = path.find_last_not_of('/', slash);
               directory_end == std::string_view::npos) {
        // Only slashes precede the name, as in "//b".
        parts.directory = "/";
    } else {
        parts.directory = path.substr(0, directory_end + 1);
    }
    return parts;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    // One allocation: a selection joins a million of them.
    std::string joined;
    joined.reserve(directory.size() + 1 + name.size());
    joined = directory;
    if (!joined.empty() && joined.back() != '/') {
        joined += '/';
    }
    joined += name;
    return joined;
}

std::string BaseName(std::string_view path) {
    PathParts parts = SplitPath(path);
    // An empty name from a non-empty path means it was all slashes.
    if (parts.name.empty() && !path.empty()) {
        return "/";
    }
    return std::move(parts.name);
}

std::string ParentOf(std::string_view path) {
    return SplitPath(path).directory;
}

}  // namespace tarnex
