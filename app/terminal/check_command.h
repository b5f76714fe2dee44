// tarnex --check: the storage check without a window, for the terminal and
// for scripts.
#pragma once

#include <QString>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/storage_check.h"

namespace tarnex {

class RunServices;

// The option that runs RunStorageCheck, and what the program's help says of it.
inline constexpr std::string_view kStorageCheckOption = "--check";
QString StorageCheckDescription();

// For each path prints "PATH: ok" or one line "PATH: KIND: SENTENCE" per
// finding on `out`, and "tarnex: PATH: REASON" for a path that cannot be
// examined on `err`. As the confirmation does, other names of a file that
// are all among `paths` are no finding, and those that are not are named. A
// throwaway name gets a "leftover" line: what an interrupted delete left,
// and how to finish it, as the journal of `services` (when given) knows of it. PATH is shown as the
// window shows names, so that every line is one finding of one path whatever the names hold.
// Returns the exit code: 0 when nothing was found, 1 when a finding was printed, 2 when a path
// could not be examined (or none was given).
int RunStorageCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
                    const StorageCheckOptions& options = {}, RunServices* services = nullptr);

// --check --json: a line per path on `out` (a path that cannot be examined
// gets path, path_base64 and error, and its reason also goes to `err`).
// The exit code is RunStorageCheck's.
int RunStorageCheckJson(const std::vector<std::string>& paths, std::ostream& out,
                        std::ostream& err);

}  // namespace tarnex
