// Reading directories for the two lists, kept apart from the widgets so that
// names stay the exact bytes the file system holds (Qt's own directory
// classes skip names that are not valid in the locale's encoding).
#pragma once

#include <string>
#include <vector>

namespace tarnex {

struct DirectoryEntries {
    // Regular files only, hidden ones included; no links, devices, FIFOs or sockets.
    std::vector<std::string> files;
    // Directories (also reached through a symbolic link) whose names do not begin with a dot.
    std::vector<std::string> directories;
};

// Both lists sorted once, without regard to the case of ASCII letters. Throws
// tarnex::FileError when the directory cannot be read.
DirectoryEntries ReadDirectoryEntries(const std::string& directory);

// The process's current directory as the system reports it.
std::string CurrentDirectory();
// Makes `directory` the process's current directory; throws tarnex::FileError.
void ChangeCurrentDirectory(const std::string& directory);

// `directory`, one "/" unless it already ends with one, then `entry`.
std::string JoinPath(const std::string& directory, const std::string& entry);
// The root "/" and every directory down to `directory`, which must be absolute.
std::vector<std::string> PathChain(const std::string& directory);
// The last component of a path; "/" for the root.
std::string BaseName(const std::string& path);

// Orders names by their bytes with ASCII letters folded to lower case; names
// equal under folding fall back to plain byte order so the order is total.
bool NameLess(const std::string& a, const std::string& b);

}  // namespace tarnex
