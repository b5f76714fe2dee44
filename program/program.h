// The executable: it reads the command line and hands it to the terminal
// front end, the certificate or the window.
#pragma once

#include "app/worker_main.h"

namespace tarnex {

// Runs the program on its command line; returns the exit code.
int RunProgram(int argc, char** argv);

// For test programs built around the program: the hook the worker calls at
// its named steps. The program as shipped sets none.
void SetWorkerPauseHook(PauseHook hook);

}  // namespace tarnex
