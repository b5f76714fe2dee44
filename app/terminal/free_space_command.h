// The command line's free-space wipe: asks once, fills the free space of the
// file system that holds a directory, shows progress and says what was
// reached and what was not.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string>

namespace tarnex {

struct FreeSpaceCommandStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Where the answer comes from and progress goes to: a user at a terminal.
    bool in_is_terminal = false;
    bool err_is_terminal = false;
    // Where one JSON line of the outcome goes, when a report was asked for.
    std::ostream* report = nullptr;
};

// Runs the wipe for `directory` (the bytes given). Without `yes` the user is
// asked on `err`, which needs a terminal. Returns the exit code: 0 when the
// free space was filled and given back, 1 on a failure, a refusal or a stop,
// 2 when it would have to ask and cannot. Once `stop` is set, the fill stops.
int RunFreeSpaceWipe(const std::string& directory, bool yes, const FreeSpaceCommandStreams& streams,
                     const std::atomic<bool>* stop = nullptr);

// The same on the process's own streams, stopped by SIGINT, SIGTERM or SIGHUP,
// with the report line written to `report_file` ("-": standard output, and
// the sentences to standard error; empty: no report).
// With `sign_key`, the report file is signed once it is closed.
int RunFreeSpaceWipe(const std::string& directory, bool yes, const std::string& report_file = {},
                     const std::string& sign_key = {});

}  // namespace tarnex
