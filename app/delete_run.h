// A run of confirmed deletes under way, in the worker process or on a thread
// of this process; its events reach the sink on a thread of the run's own,
// the last of them always kEnded.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/delete_list.h"
#include "app/file_looks.h"

namespace tarnex {

// The hidden option that starts the program as a worker.
inline constexpr const char* kWorkerOption = "--worker";

// The worker could not be started: the call that failed ("socketpair",
// "pipe", "posix_spawn") and the system's errno, for a translated text.
// what() is the English message.
class WorkerStartError : public std::runtime_error {
  public:
    WorkerStartError(std::string call, int error);
    const std::string& call() const noexcept { return call_; }
    int error() const noexcept { return error_; }

  private:
    std::string call_;
    int error_;
};

// What the worker is asked to do besides the deletes.
struct WorkerOptions {
    // When empty: the worker program beside this one (in the build tree, or
    // where it is installed), or else this program itself, which has a
    // worker mode too.
    std::string program;
    VerifyMode verify = VerifyMode::kSample;
    // Look up each file's storage facts for a report; the window needs none.
    bool record_storage = false;
};

class DeleteRun {
  public:
    virtual ~DeleteRun() = default;

    // Starts the worker program run with kWorkerOption in a session of its
    // own, so that it outlives this process and its terminal or display.
    // Throws WorkerStartError when it cannot be started; nothing has
    // changed then.
    static std::unique_ptr<DeleteRun> InWorker(const std::vector<std::string>& paths,
                                               EventSink sink, const WorkerOptions& options = {});
    // The same for files and folders as they were confirmed.
    static std::unique_ptr<DeleteRun> InWorker(const std::vector<DeleteJob>& jobs, EventSink sink,
                                               const WorkerOptions& options = {});
    // The same for `paths[i]` with the look `looks[i]`, where there is one.
    static std::unique_ptr<DeleteRun> InWorker(const std::vector<std::string>& paths,
                                               const FileLooks& looks, EventSink sink,
                                               const WorkerOptions& options = {});
    // Runs on a thread of this process with `remove` doing each delete; for
    // the tests that script the file services.
    static std::unique_ptr<DeleteRun> OnThread(std::vector<std::string> paths,
                                               DeleteFunction remove, EventSink sink);

    // Stops before the next file.
    virtual void StopAfterFile() = 0;
    // Stops the pass under way at its next flush; the file stays as "~".
    virtual void StopNow() = 0;
    // Returns once kEnded has been delivered.
    virtual void Wait() = 0;
    // The worker's process id, for tests that signal it; -1 on a thread.
    virtual int ProcessId() const { return -1; }
};

// Starts a run whose events go to `sink`; a failure to start is thrown.
using RunStarter = std::function<std::unique_ptr<DeleteRun>(EventSink sink)>;

}  // namespace tarnex
