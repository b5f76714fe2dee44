// The worker process: reads the confirmed list, runs it and writes its
// events. It needs no display, and once the list is read nothing but the
// end of the run stops a file's pass: SIGTERM, SIGINT, SIGHUP and the end of
// the caller's pipe all mean "finish the file under way, then stop".
#pragma once

#include "app/delete_list.h"

namespace tarnex {

// Requests on `in_fd`, events on `out_fd`. Each file's overwrite is verified
// as the request "verify MODE" says (a sample when it is not given). Returns the process's exit
// code: 0 once the run has ended, 2 when the requests cannot be read.
int RunWorker(int in_fd, int out_fd, const PauseHook& pause = {});

}  // namespace tarnex
