// Where the main window opens for the paths it is given on the command line
// or by a drop: on the directory of the first file, with every given file of
// that directory selected, or on a directory given alone.
#pragma once

#include <string>
#include <vector>

namespace tarnex {

struct StartSelection {
    // The directory to open, resolved to its real path; empty when none of
    // the paths can be opened.
    std::string directory;
    // The entries of `directory` to select, in the order given.
    std::vector<std::string> names;
    // One message for each path that cannot be used, and one listing those
    // that lie outside `directory`; each carries its reason.
    std::vector<std::string> problems;
};

// Looks the paths up on the disk (relative ones from the current directory)
// without changing anything.
StartSelection ResolveStartPaths(const std::vector<std::string>& paths);

// The folder, where `paths` is one folder (never through a symbolic link):
// dropped alone, it is chosen for deletion rather than opened. Else empty.
std::string FolderGivenAlone(const std::vector<std::string>& paths);

}  // namespace tarnex
