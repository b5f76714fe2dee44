// The program as a terminal command: everything the command line asks for
// that needs no window.
#pragma once

#include <string>

#include "app/terminal/command_line.h"

namespace tarnex {

// Whether `command_line` is answered on the terminal: help, version,
// mistakes, --check, the deletes, --resume, the free-space wipe and the
// report check. The window, the certificate and the worker are not.
bool IsTerminalCommand(const CommandLine& command_line);

// Runs one terminal command in a running QCoreApplication with the user's
// translations installed; `program` is the name the messages begin with.
// Returns the exit code.
int RunTerminalCommand(const CommandLine& command_line, const std::string& program);

}  // namespace tarnex
