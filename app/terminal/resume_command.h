// `--resume`: finishing the deletes a kill or a power cut interrupted, on
// the terminal.
#pragma once

#include <cstdio>
#include <string>

#include "app/run_services.h"

namespace tarnex {

// Exit codes of --resume: every interrupted delete finished (or none was
// left); any not finished.
inline constexpr int kResumeAllDone = 0;
inline constexpr int kResumeNotAll = 1;

// Finishes every interrupted delete of the journal of `services`, one after the other, with
// one line on `out` for each: its directory and throwaway name, and how it
// ended (the failure's message and its details on the same line).
// SIGINT, SIGTERM and SIGHUP stop it after the delete under way, never
// during one. With `json`, each line on `out` is a JSON object instead:
// path, path_base64, size, done (the bytes the record had on the disk) and
// outcome {status: finished | not-finished, reason, message}.
int RunResumeCommand(RunServices& services, const std::string& program, std::FILE* out,
                     std::FILE* err, bool json = false);

}  // namespace tarnex
