#include "app/delete_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/worker_protocol.h"

// POSIX leaves this declaration to the program; posix_spawn passes it on, so the worker gets this
// process's environment.
extern char** environ;

namespace tarnex {
namespace {

class ThreadRun : public DeleteRun {
  public:
    ThreadRun(std::vector<std::string> paths, DeleteFunction remove, EventSink sink)
        : thread_([this, paths = std::move(paths), remove = std::move(remove),
                   sink = std::move(sink)] { RunDeleteList(paths, remove, stop_, sink); }) {}
    // Waits without asking for a stop: destroying a run that is under way blocks until the list is
    // through. The thread uses stop_, so it must not outlive the object.
    ~ThreadRun() override { Wait(); }
    void StopAfterFile() override { stop_.RequestStop(StopReason::kRequested); }
    void StopNow() override { stop_.RequestStopNow(); }
    void Wait() override {
        if (thread_.joinable()) {
            thread_.join();
        }
    }

  private:
    // Declared before thread_, because members are built in this order and the thread may use
    // stop_ as soon as it starts.
    StopControl stop_;
    std::thread thread_;
};

// The call is named unless it is posix_spawn itself: a failed "pipe" reads "Could not start the
// deleting process: pipe: " and then the system's text.
std::string WorkerStartMessage(const std::string& call, int error) {
    return "Could not start the deleting process: " +
           (call == "posix_spawn" ? std::string() : call + ": ") + std::strerror(error);
}

// A socket, not a pipe, so that a worker that is gone fails the send with
// EPIPE instead of raising SIGPIPE in the window's process.
bool SendAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // MSG_NOSIGNAL is what holds SIGPIPE back, and send takes it only for a socket. A send may
        // also take just a part: if 4 of 10 bytes go, the next round sends the other 6.
        const ssize_t written = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A record with the descriptor of the file it names, in one message, so
// that the descriptor arrives with the record's first byte.
bool SendWithDescriptor(int socket, std::string_view data, int fd) {
    iovec part{const_cast<char*>(data.data()), data.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    ssize_t sent = -1;
    do {
        sent = ::sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent <= 0) {
        return false;
    }
    return SendAll(socket, data.substr(static_cast<std::size_t>(sent)));
}

// Owns both descriptors until Release hands one over. Both are close-on-exec, so a child keeps
// only what is duplicated for it.
class Pipe {
  public:
    explicit Pipe(bool socket) {
        const int error = socket ? ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_)
                                 : ::pipe2(fds_, O_CLOEXEC);
        if (error != 0) {
            // Saved before the exception is built, which could change errno.
            const int saved = errno;
            throw WorkerStartError(socket ? "socketpair" : "pipe", saved);
        }
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
    int read_end() const { return fds_[0]; }
    int write_end() const { return fds_[1]; }
    // The -1 left behind makes Close and the destructor pass over this end, which now belongs to
    // the caller.
    int Release(int end) { return std::exchange(fds_[end], -1); }
    void Close(int end) {
        if (fds_[end] >= 0) {
            ::close(fds_[end]);
            fds_[end] = -1;
        }
    }

  private:
    int fds_[2] = {-1, -1};
};

class WorkerRun : public DeleteRun {
  public:
    // The run of `jobs` jobs, the job `i` made by `job_at(i)` as its
    // request is sent: a long list is not copied whole first.
    WorkerRun(std::size_t jobs, const std::function<DeleteJob(std::size_t)>& job_at, EventSink sink,
              const WorkerOptions& options)
        : sink_(std::move(sink)), entries_(jobs) {
        Pipe requests(true);
        Pipe events(false);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, requests.read_end(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, events.write_end(), STDOUT_FILENO);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // Its own session: the end of a terminal or a desktop session sends
        // its hang-up to this process's group, not to the worker's.
        sigset_t defaults;
        sigemptyset(&defaults);
        for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&defaults, signal);
        }
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(
            &attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        std::string option = kWorkerOption;
        char* argv[] = {const_cast<char*>(options.program.c_str()), option.data(), nullptr};
        const int error =
            posix_spawn(&pid_, options.program.c_str(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (error != 0) {
            throw WorkerStartError("posix_spawn", error);
        }
        requests.Close(0);
        events.Close(1);
        requests_ = requests.Release(1);
        events_ = events.Release(0);

        std::string list = std::string(worker_request::kVerify) + ' ' +
                           std::string(VerifyModeName(options.verify)) + '\n';
        if (options.record_storage) {
            list += std::string(worker_request::kRecordStorage) + '\n';
        }
        // A worker that cannot take the list has ended; the reader says so.
        for (std::size_t i = 0; i < jobs; ++i) {
            const DeleteJob job = job_at(i);
            const std::string record =
                (job.folder ? FolderRequest(job.path, *job.folder) : PathRequest(job)) + '\n';
            if (!job.folder && job.confirmed && job.held && *job.held) {
                Send(list);
                list.clear();
                SendHeld(record, job.held->get());
                // The worker holds the file from here (a descriptor on its
                // way is kept by the socket): this process lets go, so that no
                // look of the worker's finds the file open in another program.
                job.held->reset();
            } else {
                list += record;
            }
        }
        list += std::string(worker_request::kRun) + '\n';
        Send(list);
        reader_ = std::thread([this] { Read(); });
    }

    ~WorkerRun() override {
        // The request socket stays open until the reader is done, so stop requests can be sent up
        // to the end of the run.
        Wait();
        CloseRequests();
    }

    void StopAfterFile() override { Send(std::string(worker_request::kStop) + '\n'); }
    // Names the worker only while the run lasts: the reader reaps the process at the end, and the
    // system may then reuse the number.
    int ProcessId() const override { return pid_; }
    void StopNow() override { Send(std::string(worker_request::kStopNow) + '\n'); }
    // Not to be called from the sink: that runs on the reader thread, which cannot join itself.
    void Wait() override {
        if (reader_.joinable()) {
            reader_.join();
        }
    }

  private:
    void Send(const std::string& request) {
        const std::lock_guard lock(mutex_);
        if (requests_ >= 0 && !SendAll(requests_, request)) {
            ::close(requests_);
            requests_ = -1;
        }
    }
    void SendHeld(const std::string& record, int fd) {
        const std::lock_guard lock(mutex_);
        if (requests_ >= 0 && !SendWithDescriptor(requests_, record, fd)) {
            ::close(requests_);
            requests_ = -1;
        }
    }
    void CloseRequests() {
        const std::lock_guard lock(mutex_);
        if (requests_ >= 0) {
            ::close(requests_);
            requests_ = -1;
        }
    }

    // A line that does not decode may have been any event, a file's outcome
    // among them: the run takes the worker's word for nothing from here. The
    // worker is asked to start no other file, and the file under way (or
    // the next, had the line started it) is a failure of unknown outcome.
    void Garbled(std::size_t lost, bool started_already) {
        Send(std::string(worker_request::kStop) + '\n');
        if (lost >= entries_) {
            return;
        }
        if (!started_already) {
            DeleteEvent started;
            started.kind = DeleteEvent::Kind::kStarted;
            started.entry = lost;
            started.entries = entries_;
            sink_(started);
        }
        DeleteEvent failed;
        failed.kind = DeleteEvent::Kind::kFinished;
        failed.entry = lost;
        failed.outcome = EntryOutcome::kFailed;
        failed.message =
            "The deleting process sent a line that could not be read, so what became of the "
            "file is not known; it may be left in its directory as \"~~~~~~~~.~~~\" or \"~\", "
            "partly overwritten: \"tarnex --resume\" finishes it, or a delete of that name";
        failed.operation = "worker";
        sink_(failed);
    }

    void Read() {
        std::string buffer;
        char chunk[4096];
        bool ended = false;
        bool garbled = false;
        // The file under way, SIZE_MAX between files; and the one a start would be of.
        std::size_t open_entry = SIZE_MAX;
        std::size_t next_entry = 0;
        while (!ended) {
            const ssize_t count = ::read(events_, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                break;
            }
            buffer.append(chunk, static_cast<std::size_t>(count));
            std::size_t line_end;
            while (!ended && (line_end = buffer.find('\n')) != std::string::npos) {
                const std::optional<DeleteEvent> event =
                    DecodeEvent(std::string_view(buffer).substr(0, line_end));
                buffer.erase(0, line_end + 1);
                if (!event && !garbled) {
                    garbled = true;
                    Garbled(open_entry != SIZE_MAX ? open_entry : next_entry,
                            open_entry != SIZE_MAX);
                    open_entry = SIZE_MAX;
                }
                if (garbled) {
                    continue;  // read on to the end, so the worker is never blocked
                }
                if (event->kind == DeleteEvent::Kind::kStarted) {
                    open_entry = event->entry;
                } else if (event->kind == DeleteEvent::Kind::kFinished) {
                    open_entry = SIZE_MAX;
                    next_entry = event->entry + 1;
                }
                ended = event->kind == DeleteEvent::Kind::kEnded;
                sink_(*event);
            }
        }
        ::close(events_);
        events_ = -1;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        if (!ended) {
            // The worker died without its last word (killed, or crashed):
            // the file under way stands wherever it was left.
            if (open_entry != SIZE_MAX) {
                DeleteEvent failed;
                failed.kind = DeleteEvent::Kind::kFinished;
                failed.entry = open_entry;
                failed.outcome = EntryOutcome::kFailed;
                // Only SIGKILL or a crash ends the worker mid-file; the file
                // may then lie under a throwaway name, partly overwritten.
                failed.message =
                    (WIFSIGNALED(status) ? "The deleting process was ended by signal " +
                                               std::to_string(WTERMSIG(status)) + " (" +
                                               ::strsignal(WTERMSIG(status)) + ")"
                                         : std::string("The deleting process ended unexpectedly")) +
                    "; the file may be left in its directory as \"~~~~~~~~.~~~\" or \"~\", "
                    "partly overwritten: \"tarnex --resume\" finishes it, or a delete of that "
                    "name";
                failed.operation = "worker";
                sink_(failed);
            }
            DeleteEvent last;
            last.kind = DeleteEvent::Kind::kEnded;
            last.entry = entries_;
            sink_(last);
        }
    }

    EventSink sink_;
    std::size_t entries_;
    pid_t pid_ = -1;
    std::mutex mutex_;
    int requests_ = -1;
    int events_ = -1;
    std::thread reader_;
};

// Looks beside this program's own file first, then at the path relative to that directory set at
// build time, and takes the first that may be executed. With this program in /usr/bin the first
// try is /usr/bin/tarnex-worker.
std::string WorkerProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const std::filesystem::path& candidate :
             {self.parent_path() / "tarnex-worker", self.parent_path() / TARNEX_WORKER_FROM_BIN}) {
            if (::access(candidate.c_str(), X_OK) == 0) {
                return candidate.string();
            }
        }
    }
    // Falls back to this same program, started with the worker option. The link is resolved in the
    // new child, which until the exec still runs this executable.
    return "/proc/self/exe";
}

}  // namespace

// The base class is initialised first, so the message is built from `call` before it is moved into
// call_.
WorkerStartError::WorkerStartError(std::string call, int error)
    : std::runtime_error(WorkerStartMessage(call, error)), call_(std::move(call)), error_(error) {}

std::unique_ptr<DeleteRun> DeleteRun::InWorker(const std::vector<std::string>& paths,
                                               EventSink sink, const WorkerOptions& options) {
    return InWorker(paths, FileLooks{}, std::move(sink), options);
}

std::unique_ptr<DeleteRun> DeleteRun::InWorker(const std::vector<DeleteJob>& jobs, EventSink sink,
                                               const WorkerOptions& options) {
    WorkerOptions resolved = options;
    if (resolved.program.empty()) {
        resolved.program = WorkerProgram();
    }
    return std::make_unique<WorkerRun>(
        jobs.size(), [&jobs](std::size_t i) { return jobs[i]; }, std::move(sink), resolved);
}

std::unique_ptr<DeleteRun> DeleteRun::InWorker(const std::vector<std::string>& paths,
                                               const FileLooks& looks, EventSink sink,
                                               const WorkerOptions& options) {
    WorkerOptions resolved = options;
    if (resolved.program.empty()) {
        resolved.program = WorkerProgram();
    }
    return std::make_unique<WorkerRun>(
        paths.size(), [&](std::size_t i) { return looks.JobOf(i, paths[i]); }, std::move(sink),
        resolved);
}

std::unique_ptr<DeleteRun> DeleteRun::OnThread(std::vector<std::string> paths,
                                               DeleteFunction remove, EventSink sink) {
    return std::make_unique<ThreadRun>(std::move(paths), std::move(remove), std::move(sink));
}

}  // namespace tarnex
