#include "app/worker_main.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/run_services.h"
#include "app/worker_protocol.h"
#include "app/worker_turns.h"
#include "core/delete_journal.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/path.h"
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
            const ssize_t count = Receive(chunk, sizeof chunk);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<std::size_t>(count));
        }
    }
    // The next descriptor that came with the records, in the order sent; an
    // empty one when none is left.
    UniqueFd NextDescriptor() {
        if (descriptors_.empty()) {
            return UniqueFd();
        }
        UniqueFd next(descriptors_.front());
        descriptors_.pop_front();
        return next;
    }

  private:
    // From a socket, with the descriptors that come along; from anything
    // else (a pipe, in a test), the bytes alone.
    ssize_t Receive(char* chunk, std::size_t size) {
        if (!socket_) {
            return ::read(fd_, chunk, size);
        }
        iovec part{chunk, size};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 16)] = {};
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t count = ::recvmsg(fd_, &message, MSG_CMSG_CLOEXEC);
        if (count < 0 && errno == ENOTSOCK) {
            socket_ = false;
            return ::read(fd_, chunk, size);
        }
        for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
             header = CMSG_NXTHDR(&message, header)) {
            if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) {
                continue;
            }
            const std::size_t fds = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (std::size_t i = 0; i < fds; ++i) {
                int fd = -1;
                std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof fd);
                descriptors_.push_back(fd);
            }
        }
        return count;
    }

    int fd_;
    bool socket_ = true;
    std::string buffer_;
    std::deque<int> descriptors_;
};

// A small file's events, from its start to its outcome, go in one write:
// it is over in a few milliseconds, and the caller shows its start and
// its outcome alike the moment they come. A longer file's, and a folder's,
// go as they come, so that a pass shows its progress as it goes.
class EventWriter {
  public:
    // `holds` says whether entry K's events may wait for its outcome.
    EventWriter(int fd, std::function<bool(std::size_t entry)> holds)
        : fd_(fd), holds_(std::move(holds)) {}
    // Once the caller has gone, the events have no reader; the run goes on.
    void operator()(const DeleteEvent& event) {
        const std::lock_guard lock(mutex_);
        if (gone_) {
            return;
        }
        if (event.kind == DeleteEvent::Kind::kStarted) {
            holding_ = holds_ && holds_(event.entry);
        }
        held_ += EncodeEvent(event);
        held_ += '\n';
        if (event.kind == DeleteEvent::Kind::kFinished ||
            event.kind == DeleteEvent::Kind::kStopped || event.kind == DeleteEvent::Kind::kEnded) {
            holding_ = false;
        }
        if (!holding_) {
            FlushHeld();
        }
    }

    // What is held goes now: before the run waits on something else.
    void Flush() {
        const std::lock_guard lock(mutex_);
        FlushHeld();
    }

  private:
    void FlushHeld() {
        std::string_view rest = held_;
        while (!rest.empty() && !gone_) {
            const ssize_t written = ::write(fd_, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                gone_ = true;
                g_stop.RequestStop(StopReason::kCallerGone);
                break;
            }
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        held_.clear();
    }

    int fd_;
    std::function<bool(std::size_t)> holds_;
    std::mutex mutex_;
    std::string held_;
    bool holding_ = false;
    bool gone_ = false;
};

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A throwaway name that a delete beside this one holds is given up before
// this one takes it (and may be given up already): no finding of the
// file's own.
bool HeldBeside(const Finding& finding, const std::filesystem::path& path, SideBySide* side,
                FileServices& files) {
    if (side == nullptr || finding.kind != FindingKind::kCannotDelete ||
        finding.refusal.obstacle != DeleteObstacle::kNameInTheWay) {
        return false;
    }
    UniqueFd dir(files);
    if (files.OpenDirectory(ParentOf(path.native()), dir.out()) != 0) {
        return false;
    }
    FileStatus there;
    const int error = files.StatAt(dir.get(), finding.refusal.name, there);
    return error == ENOENT || (error == 0 && side->OthersFile(there, FileStatus{}));
}

// As a report records a delete: where the file is (when `storage` is given)
// and what the check finds first (looking again only at what may have changed
// where the confirmation's check found `confirmed_findings` of the file
// confirmed), then the delete with its verification, and
// the facts kept however it ends. The journal of deletes under way belongs
// here too: its record made durable before the procedure's first rename,
// brought up to date from `progress`, removed after the erase, and kept when
// a stop at once or a failure leaves the file as "~".
void DeleteAndVerify(const std::filesystem::path& path, const ConfirmedFile* confirmed,
                     const std::vector<FindingKind>* confirmed_findings,
                     const VerifyOptions& verify, StorageFactsCache* storage,
                     StorageChecker& checker, RunServices& services, FillGenerator& generator,
                     const ProgressCallback& progress, EntryFacts& facts,
                     const DeleteAtOptions& options, UniqueFd* directory, const Beside& beside,
                     JournalListing& journal) {
    if (storage != nullptr) {
        facts.storage = storage->Of(path);
    }
    try {
        if (confirmed != nullptr && confirmed_findings != nullptr) {
            facts.findings = checker.Recheck(path, confirmed->look, *confirmed_findings);
        } else {
            for (const Finding& finding : checker.Check(path)) {
                if (!HeldBeside(finding, path, options.side_by_side, services.files())) {
                    facts.findings.push_back(finding.kind);
                }
            }
        }
    } catch (const StorageCheckError&) {
        // The delete meets the same problem and reports it.
    }
    facts.started_ms = NowMs();
    OverwriteVerifier verifier(services.files(), verify);
    // Its record outlives a stop at once, a kill or a power cut, so that the
    // pass can be finished from where it got to.
    JournalRecorder recorder(services.journal(), services.files(), &journal);
    RecordAndTell hook(recorder, beside);
    DeleteDone done;
    try {
        done = SecureDelete(path, generator, services.files(), progress, &verifier, &hook,
                            confirmed, options, directory);
    } catch (...) {
        facts.ended_ms = NowMs();
        facts.verification = verifier.result();
        throw;
    }
    facts.ended_ms = NowMs();
    facts.verification = verifier.result();
    facts.new_file_under_name = done.new_file_under_name;
}

// The end of each file's delete that files of one directory share, one
// after the other in the list: the empty file under the last name, whose
// place each file's own rename to it takes over from the one before, and the
// directory sync, one journal commit for them all instead of one a file.
// Settled once the directory's last file is done, before its outcome is
// told, and before the run's end however it ends.
class DirectoryEnds {
  public:
    explicit DirectoryEnds(FileServices& files) : files_(files) {}

    // The options for a file of the list: its end left here where the next
    // entry is a file of the same directory. A file confirmed longer than a
    // short pass keeps its directory sync: its record in the journal of
    // deletes under way goes at its erase, which is then made durable at
    // once. Where the next goes beside it, the empty file under the last
    // name is left here all the same: the next one takes that name once
    // this one is erased, and would find it held.
    static DeleteAtOptions For(const std::vector<DeleteJob>& jobs, std::size_t entry,
                               SideBySide* side) {
        const DeleteJob& job = jobs[entry];
        const bool short_pass = job.confirmed && job.confirmed->size <= kLongPass;
        const bool same_directory = !job.folder && entry + 1 < jobs.size() &&
                                    !jobs[entry + 1].folder &&
                                    ParentOf(job.path) == ParentOf(jobs[entry + 1].path);
        const bool shared = short_pass && same_directory;
        const bool next_beside = same_directory && GoesBeside(jobs, entry + 1);
        const bool beside = GoesBeside(jobs, entry) || GoesBeside(jobs, entry + 1);
        return DeleteAtOptions{.sync_directory_at_end = !shared,
                               .clean_up_last_name = !shared && !next_beside,
                               .directory = {},
                               .side_by_side = beside ? side : nullptr};
    }

    // Whether the file `entry` may begin beside the one before it, once
    // that one's pass is written: two files of long passes, whose flush and
    // end take long enough for the next one's writes to fill.
    static bool GoesBeside(const std::vector<DeleteJob>& jobs, std::size_t entry) {
        const auto long_file = [&](std::size_t at) {
            return at < jobs.size() && !jobs[at].folder && jobs[at].confirmed &&
                   S_ISREG(jobs[at].confirmed->mode) && jobs[at].confirmed->size > kLongPass;
        };
        return entry > 0 && long_file(entry) && long_file(entry - 1);
    }

    // After a delete that succeeded in the directory open on `directory`,
    // its end left here or done. The end a delete did covers the files
    // before it in the same directory; one of another directory (the path
    // now leads elsewhere) is settled first. Throws as Settle() does.
    void Done(UniqueFd directory, bool left_here) {
        // The pending directory's status was taken when it was left here:
        // one look a file, each directory's serving the file after it too.
        FileStatus status;
        const bool known =
            (pending_ || left_here) && directory && files_.Status(directory.get(), status) == 0;
        if (pending_ && !(known && pending_known_ && SameInode(pending_status_, status))) {
            Settle();
        }
        pending_.reset();
        if (left_here) {
            pending_ = std::move(directory);
            pending_status_ = status;
            pending_known_ = known;
        }
    }

    // Throws FileError (step kCleanUp, the file before destroyed) where the end fails.
    void Settle() {
        if (!pending_) {
            return;
        }
        const UniqueFd directory = std::move(pending_);
        CleanUpLastNameAt(directory.get(), files_, true);
    }

    // Where the run ends with a failure or a stop: what the files before
    // left is settled as far as it can be; a "~" that a failed delete left
    // has taken the place over already.
    void SettleQuietly() noexcept {
        if (!pending_) {
            return;
        }
        const UniqueFd directory = std::move(pending_);
        try {
            CleanUpLastNameAt(directory.get(), files_, false);
        } catch (const FileError&) {
        }
        files_.Sync(directory.get());
    }

  private:
    FileServices& files_;
    UniqueFd pending_;
    FileStatus pending_status_;
    bool pending_known_ = false;
};

// A confirmed folder, counted again: it goes only when it is still what the
// user confirmed. Each file's start and verdict are told as the run goes.
void DeleteFolderJob(const DeleteJob& job, std::size_t entry, const VerifyOptions& verify,
                     StorageFactsCache* storage_facts, StorageChecker& checker,
                     RunServices& services, FillGenerator& generator,
                     const ProgressCallback& progress, EventWriter& writer, EntryFacts& facts) {
    facts.started_ms = NowMs();
    const FolderJob& counted = *job.folder;
    const FolderPlan plan = PlanFolderDelete(job.path, OptionsOfJob(counted), services.files());
    if (!PlanMatchesJob(plan, counted)) {
        FolderOutcome untouched;
        untouched.files_left = counted.files;
        untouched.folders_left = counted.folders;
        untouched.others_left = counted.others;
        facts.folder = untouched;
        facts.ended_ms = NowMs();
        FileError changed = FileErrorFromCode(error_code::kAccessDenied, "recount");
        changed.set_state(FileState::kUnchanged);
        throw changed;
    }
    std::optional<StorageFacts> storage;
    if (storage_facts != nullptr) {
        storage = storage_facts->Of(job.path);
    }
    std::map<std::string, std::uint64_t> sizes;
    for (std::size_t node = 0; node < plan.nodes.size(); ++node) {
        if (plan.nodes[node].kind == NodeKind::kFile) {
            sizes[plan.PathOf(node)] = plan.nodes[node].size;
        }
    }
    std::int64_t file_started = NowMs();
    // A report records what the check finds for each file, just before it goes.
    std::vector<FindingKind> file_findings;
    // A file's verdict comes before the procedure says whether it failed:
    // held until the next file starts or the folder ends, so that only a
    // destroyed file is told as one. The failed file's goes with the failure.
    std::optional<DeleteEvent> pending;
    const auto tell_pending = [&] {
        if (pending) {
            writer(*pending);
            pending.reset();
        }
    };
    FolderVerify folder_verify;
    folder_verify.options = verify;
    folder_verify.verified = [&](const std::string& path, const Verification& verification) {
        tell_pending();
        DeleteEvent event;
        event.kind = DeleteEvent::Kind::kItemVerified;
        event.entry = entry;
        event.item_path = path;
        event.entry_bytes = sizes[path];
        event.facts.verification = verification;
        event.facts.storage = storage;
        event.facts.findings = file_findings;
        event.facts.started_ms = file_started;
        event.facts.ended_ms = NowMs();
        pending = std::move(event);
    };
    std::size_t shown = 0;
    FolderOutcome outcome = DeleteFolder(
        plan, generator, services.files(), services.journal(),
        [&](const FolderProgress& step) {
            if (step.file != shown) {
                tell_pending();
                shown = step.file;
                file_findings.clear();
                if (storage_facts != nullptr) {
                    try {
                        for (const Finding& finding : checker.Check(step.current)) {
                            file_findings.push_back(finding.kind);
                        }
                    } catch (const StorageCheckError&) {
                        // The delete meets the same problem and reports it.
                    }
                }
                file_started = NowMs();
                DeleteEvent event;
                event.kind = DeleteEvent::Kind::kItem;
                event.entry = entry;
                event.item = step.file;
                event.items = step.files_total;
                event.item_path = step.current;
                writer(event);
            }
            progress(step.bytes_done, step.bytes_total);
        },
        [] { return g_stop.StopRequested(); }, &folder_verify);
    facts.ended_ms = NowMs();
    std::optional<FileError> failure = std::move(outcome.failure);
    outcome.failure.reset();
    facts.folder = outcome;
    facts.storage = storage;
    if (failure && pending && pending->item_path == outcome.failed_path) {
        facts.verification = pending->facts.verification;
        facts.findings = pending->facts.findings;
        facts.started_ms = pending->facts.started_ms;
        pending.reset();
    }
    tell_pending();
    if (outcome.completed) {
        return;
    }
    if (failure) {
        throw *failure;
    }
    throw FileError(0, "Stopped", "stop");
}

// The list's entries, each file's delete begun beside the one before it
// where both are long files (DirectoryEnds::GoesBeside).
class JobRun {
  public:
    JobRun(const std::vector<DeleteJob>& jobs, const VerifyOptions& verify, bool record_storage,
           StorageChecker& checker, RunServices& services, FillGenerator& generator,
           EventWriter& writer)
        : jobs_(jobs),
          verify_(verify),
          storage_(record_storage ? &checker.facts() : nullptr),
          checker_(checker),
          services_(services),
          generator_(generator),
          writer_(writer),
          ends_(services.files()),
          journal_(services.journal().directory()),
          gates_(jobs.size()) {}

    void Run(const std::vector<std::string>& paths, std::vector<std::uint64_t> sizes,
             const PauseHook& pause) {
        RunDeleteListSideBySide(
            paths, std::move(sizes),
            [this](std::size_t entry, const std::filesystem::path& path,
                   const ProgressCallback& progress, EntryFacts& facts,
                   const std::function<void()>& next_may_begin) {
                if (jobs_[entry].folder) {
                    DeleteFolder(entry, progress, facts);
                } else {
                    DeleteFile(entry, path, progress, facts, next_may_begin);
                }
            },
            [this](std::size_t entry, bool third) { return MayGoBeside(entry, third); }, g_stop,
            [this](const DeleteEvent& event) {
                if (event.kind == DeleteEvent::Kind::kStopped ||
                    event.kind == DeleteEvent::Kind::kEnded) {
                    ends_.SettleQuietly();
                }
                writer_(event);
            },
            pause);
    }

  private:
    void DeleteFolder(std::size_t entry, const ProgressCallback& progress, EntryFacts& facts) {
        turn_.Await(entry);
        try {
            DeleteFolderJob(jobs_[entry], entry, verify_, storage_, checker_, services_, generator_,
                            progress, writer_, facts);
        } catch (...) {
            turn_.Pass(entry);
            throw;
        }
        turn_.Pass(entry);
    }

    // What the delete of the file `entry` tells the ones beside it.
    Beside BesideOf(std::size_t entry, const std::function<void()>& next_may_begin) {
        Beside beside;
        if (DirectoryEnds::GoesBeside(jobs_, entry + 1)) {
            beside.pass_begun = next_may_begin;
            beside.pass_written = [this, entry] {
                gates_.Decide(entry + 1, !g_stop.StopRequested());
            };
        }
        if (gates_.Early(entry)) {
            beside.may_rename = [this, entry] { return gates_.Await(entry); };
        }
        return beside;
    }

    void DeleteFile(std::size_t entry, const std::filesystem::path& path,
                    const ProgressCallback& progress, EntryFacts& facts,
                    const std::function<void()>& next_may_begin) {
        const DeleteJob& job = jobs_[entry];
        UniqueFd directory;
        bool left_here = false;
        // All of it within: however it fails, the next file waits no more
        // for its gate nor its turn.
        try {
            const DeleteAtOptions options = DirectoryEnds::For(jobs_, entry, &side_);
            left_here = !options.clean_up_last_name;
            std::optional<ConfirmedFile> confirmed;
            if (job.confirmed) {
                confirmed =
                    ConfirmedFile{job.confirmed->AsFileStatus(), job.held ? job.held->get() : -1};
            }
            const Beside beside = BesideOf(entry, next_may_begin);
            DeleteAndVerify(path, confirmed ? &*confirmed : nullptr,
                            job.confirmed_findings ? &*job.confirmed_findings : nullptr, verify_,
                            storage_, checker_, services_, generator_, progress, facts, options,
                            &directory, beside, journal_);
        } catch (const NotBegun&) {
            // Nothing of it changed: should the run take it up again, it
            // goes as a file begun in its turn.
            GiveUp(entry);
            throw;
        } catch (const FileError& error) {
            // Refused before anything changed while it made ready, and the
            // one before it ended the run: as a file not started, which a
            // run one by one would not have come to.
            if (error.state() == FileState::kUnchanged && gates_.Early(entry) &&
                !gates_.Await(entry)) {
                GiveUp(entry);
                throw NotBegun();
            }
            EndFailed(entry);
            throw;
        } catch (...) {
            EndFailed(entry);
            throw;
        }
        Ended(entry);
        turn_.Await(entry);
        try {
            ends_.Done(std::move(directory), left_here);
            // A stop asked for ends the run after this file: its end is
            // settled before its outcome is told, unless the next file went
            // beside it and takes the end over.
            if (g_stop.StopRequested() && !gates_.Went(entry + 1)) {
                ends_.Settle();
            }
        } catch (...) {
            turn_.Pass(entry);
            throw;
        }
        turn_.Pass(entry);
    }

    void GiveUp(std::size_t entry) {
        gates_.BegunEarly(entry, false);
        gates_.Decide(entry + 1, false);
    }

    // However it ended: the next file no longer waits for this one's pass,
    // and a long run holds only the files still to come.
    void Ended(std::size_t entry) {
        gates_.Decide(entry + 1, false);
        if (jobs_[entry].held) {
            jobs_[entry].held->reset();
        }
    }

    void EndFailed(std::size_t entry) {
        Ended(entry);
        turn_.Await(entry);
        ends_.SettleQuietly();
        turn_.Pass(entry);
    }

    bool MayGoBeside(std::size_t entry, bool third) {
        // The first of three may still make and erase the empty file under
        // the last name in its directory, which is no delete's own: a third
        // file there would find it in the way.
        if (!DirectoryEnds::GoesBeside(jobs_, entry) ||
            (third && ParentOf(jobs_[entry].path) == ParentOf(jobs_[entry - 2].path) &&
             ParentOf(jobs_[entry - 1].path) != ParentOf(jobs_[entry].path))) {
            return false;
        }
        gates_.BegunEarly(entry, true);
        return true;
    }

    const std::vector<DeleteJob>& jobs_;
    const VerifyOptions& verify_;
    StorageFactsCache* const storage_;
    StorageChecker& checker_;
    RunServices& services_;
    FillGenerator& generator_;
    EventWriter& writer_;
    DirectoryEnds ends_;
    // One look at the journal for the run's small files, not one each.
    JournalListing journal_;
    EndsInTurn turn_;
    SideBySide side_;
    RenameGates gates_;
};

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
    std::vector<DeleteJob> jobs;
    VerifyOptions verify;
    bool record_storage = false;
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
        if (std::optional<DeleteJob> folder = ReadFolderRequest(*line)) {
            jobs.push_back(std::move(*folder));
            continue;
        }
        bool held = false;
        std::optional<DeleteJob> file = ReadPathRequest(*line, &held);
        if (!file) {
            return 2;
        }
        if (held) {
            UniqueFd descriptor = requests.NextDescriptor();
            if (!descriptor) {
                return 2;  // a record that lost its file: nothing is touched
            }
            file->held = std::make_shared<UniqueFd>(std::move(descriptor));
        }
        jobs.push_back(std::move(*file));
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

    // A small file's events wait for its outcome; a folder's never do.
    EventWriter writer(out_fd, [&jobs](std::size_t entry) {
        return entry < jobs.size() && !jobs[entry].folder && jobs[entry].confirmed &&
               jobs[entry].confirmed->size <= kLongPass;
    });
    // One for the run: what belongs to a device is looked up once, for the
    // check and the records alike. Each file's check comes right before its
    // delete, whose open for writing breaks any lease on it: the leases are
    // read once a second, not for every small file.
    StorageChecker checker(StorageCheckOptions{.leases_age = std::chrono::seconds(1)});
    StorageFactsCache& storage = checker.facts();
    verify.storage_facts = &storage;
    verify.checker = &checker;
    RunServices& services = UserRunServices();
    std::vector<std::string> paths;
    std::vector<std::uint64_t> sizes;
    for (const DeleteJob& job : jobs) {
        paths.push_back(job.path);
        // The size confirmed: a file that took over the name since is
        // refused, and is not the one the run counts.
        struct stat status {};
        sizes.push_back(job.folder      ? job.folder->bytes
                        : job.confirmed ? (S_ISREG(job.confirmed->mode) ? job.confirmed->size : 0)
                        : ::lstat(job.path.c_str(), &status) == 0 && S_ISREG(status.st_mode)
                            ? static_cast<std::uint64_t>(status.st_size)
                            : 0);
    }
    // One for the run, whose deletes take their blocks one after the other
    // in the list's order even where two go side by side: the next file's
    // begins only once the pass before it is written.
    services.WithGenerator([&](FillGenerator& generator) {
        // Whatever waits at a pause has seen every event before it.
        const PauseHook flushed_first =
            pause ? PauseHook([&writer, &pause](std::string_view step, std::size_t entry) {
                writer.Flush();
                pause(step, entry);
            })
                  : PauseHook();
        JobRun(jobs, verify, record_storage, checker, services, generator, writer)
            .Run(paths, std::move(sizes), flushed_first);
    });
    return 0;
}

}  // namespace tarnex
