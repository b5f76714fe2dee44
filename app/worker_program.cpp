// The worker as a program of its own: the core and the pipeline's run,
// without the libraries of the windows, so that starting it costs a
// millisecond or two per run.
#include <unistd.h>

#include "app/worker_main.h"

int main() {
    return tarnex::RunWorker(STDIN_FILENO, STDOUT_FILENO);
}
