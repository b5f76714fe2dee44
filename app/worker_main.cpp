#include "app/worker_main.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/worker_protocol.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "core/storage_facts.h"
#include "core/verification.h"

namespace tarnex {
namespace {

// Reached from the signal handler, so a plain global of lock-free atomics.
StopControl g_stop;

void StopAfterFile(int) {
    g_stop.RequestStop(StopReason::kSignal);
}

class LineReader {
  public:
    explicit LineReader(int fd) : fd_(fd) {}
    // The next line without its end; empty at the end of the input.
    std::optional<std::string> Next() {
        while (true) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t count = ::read(fd_, chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }

  private:
    int fd_;
    std::string buffer_;
};

class EventWriter {
  public:
    explicit EventWriter(int fd) : fd_(fd) {}
    // Once the caller has gone, the events have no reader; the run goes on.
    void operator()(const DeleteEvent& event) {
        if (gone_) {
            return;
        }
        const std::string line = EncodeEvent(event) + '\n';
        std::string_view rest = line;
        while (!rest.empty()) {
            const ssize_t written = ::write(fd_, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                gone_ = true;
                g_stop.RequestStop(StopReason::kCallerGone);
                return;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }

  private:
    int fd_;
    bool gone_ = false;
};

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// As a report records a delete: where the file is and what the check finds
// first, then the delete with its verification, and the facts kept however
// it ends. The journal of deletes under way belongs here too: its record
// made durable before the procedure's first rename, brought up to date from
// `progress`, removed after the erase, and kept when a stop at once or a
// failure leaves the file as "~".
void DeleteAndVerify(const std::filesystem::path& path, const VerifyOptions& verify,
                     bool record_storage, StorageChecker& checker, const ProgressCallback& progress,
                     EntryFacts& facts) {
    if (record_storage) {
        facts.storage = StorageFactsOf(path);
    }
    try {
        for (const Finding& finding : checker.Check(path)) {
            facts.findings.push_back(finding.kind);
        }
    } catch (const StorageCheckError&) {
        // The delete meets the same problem and reports it.
    }
    facts.started_ms = NowMs();
    OverwriteVerifier verifier(verify);
    try {
        SecureDelete(path, progress, &verifier);
    } catch (...) {
        facts.ended_ms = NowMs();
        facts.verification = verifier.result();
        throw;
    }
    facts.ended_ms = NowMs();
    facts.verification = verifier.result();
}

}  // namespace

int RunWorker(int in_fd, int out_fd, const PauseHook& pause) {
    ::signal(SIGPIPE, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = &StopAfterFile;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }

    LineReader requests(in_fd);
    std::vector<std::string> paths;
    VerifyOptions verify;
    bool record_storage = false;
    const std::string path_prefix = std::string(worker_request::kPath) + ' ';
    const std::string verify_prefix = std::string(worker_request::kVerify) + ' ';
    while (true) {
        std::optional<std::string> line = requests.Next();
        if (!line) {
            return 2;  // the caller went before the list was whole: nothing is touched
        }
        if (*line == worker_request::kRun) {
            break;
        }
        if (*line == worker_request::kRecordStorage) {
            record_storage = true;
            continue;
        }
        if (line->rfind(verify_prefix, 0) == 0) {
            const std::optional<VerifyMode> mode =
                ParseVerifyMode(std::string_view(*line).substr(verify_prefix.size()));
            if (!mode) {
                return 2;
            }
            verify.mode = *mode;
            continue;
        }
        if (line->rfind(path_prefix, 0) != 0) {
            return 2;
        }
        std::optional<std::string> path =
            Base64Decode(std::string_view(*line).substr(path_prefix.size()));
        if (!path || path->empty()) {
            return 2;
        }
        paths.push_back(std::move(*path));
    }

    // Detached: it blocks in read until the caller writes or goes, and the
    // process's end takes it along; it owns what it reads with, so nothing
    // it uses goes before then.
    std::thread([requests = std::move(requests)]() mutable {
        while (const std::optional<std::string> line = requests.Next()) {
            if (*line == worker_request::kStop) {
                g_stop.RequestStop(StopReason::kRequested);
            } else if (*line == worker_request::kStopNow) {
                g_stop.RequestStopNow();
            }
        }
        g_stop.RequestStop(StopReason::kCallerGone);
    }).detach();

    EventWriter writer(out_fd);
    // One for the run: what belongs to a device is looked up once.
    StorageChecker checker;
    RunDeleteList(
        paths,
        [&](const std::filesystem::path& path, const ProgressCallback& progress,
            EntryFacts& facts) {
            DeleteAndVerify(path, verify, record_storage, checker, progress, facts);
        },
        g_stop, [&writer](const DeleteEvent& event) { writer(event); }, pause);
    return 0;
}

}  // namespace tarnex
