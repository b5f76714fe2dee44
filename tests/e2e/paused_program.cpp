// The program as shipped, with one addition for the tests of interruptions:
// when TARNEX_TEST_PAUSE_DIR names a directory with the FIFOs "paused" and
// "resume", the worker writes its process id to "paused" at the first flush
// of the first file's pass (the Nth with TARNEX_TEST_PAUSE_FLUSH=N) and
// waits until "resume" is opened and closed.
// The test acts in between (signals, killed windows, an ended X server),
// waiting on the FIFOs instead of on time.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "program/program.h"

namespace {

void WaitAtPause(const std::string& dir) {
    int fd = -1;
    while ((fd = ::open((dir + "/paused").c_str(), O_WRONLY)) < 0 && errno == EINTR) {
    }
    if (fd >= 0) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(fd, pid.data(), pid.size());
        ::close(fd);
    }
    while ((fd = ::open((dir + "/resume").c_str(), O_RDONLY)) < 0 && errno == EINTR) {
    }
    if (fd >= 0) {
        char byte;
        while (::read(fd, &byte, 1) > 0 || errno == EINTR) {
            errno = 0;
        }
        ::close(fd);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* dir = std::getenv("TARNEX_TEST_PAUSE_DIR")) {
        const char* nth = std::getenv("TARNEX_TEST_PAUSE_FLUSH");
        const int at = nth != nullptr ? std::atoi(nth) : 1;
        tarnex::SetWorkerPauseHook([dir = std::string(dir), at, flushes = 0](
                                       std::string_view step, std::size_t entry) mutable {
            if (step == "pass" && entry == 0 && ++flushes == at) {
                WaitAtPause(dir);
            }
        });
    }
    return tarnex::RunProgram(argc, argv);
}
