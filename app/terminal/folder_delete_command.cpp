#include "app/terminal/folder_delete_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "app/delete_events.h"
#include "app/delete_list.h"
#include "app/delete_report.h"
#include "app/delete_run.h"
#include "app/desktop_notification.h"
#include "app/folder_plan.h"
#include "app/report_chain.h"
#include "app/report_signature.h"
#include "app/run_services.h"
#include "app/terminal/command_line.h"
#include "app/terminal/scheduled_reports.h"
#include "app/terminal/stop_signals.h"
#include "app/terminal/terminal_output.h"
#include "app/terminal/terminal_progress.h"
#include "app/terminal/tree_journal_pass.h"
#include "app/texts/delete_texts.h"
#include "app/texts/failure_text.h"
#include "app/texts/folder_text.h"
#include "core/delete_journal.h"
#include "core/file_services.h"
#include "core/folder_delete.h"
#include "core/folder_walk.h"
#include "core/secure_delete.h"
#include "core/trash.h"
#include "core/verification.h"

namespace tarnex {
namespace {

constexpr int kDeleted = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;

class FolderDeleteCommand {
    Q_DECLARE_TR_FUNCTIONS(FolderDeleteCommand)
};

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// One run of the command: what it was asked, where it speaks, what it
// counted, and the report it writes.
struct FolderRun {
    const FolderDeleteRequest& request;
    Console& console;
    FolderDeletePlan plan;
    // Closed with its closing line however the command ends: a report of a
    // run that deleted nothing says so, whole.
    std::unique_ptr<ChainedReport> report;
    std::string report_path;  // a scheduled run's
    // What the run did: files whose old contents may remain, and entries
    // destroyed (files, folders and others alike).
    std::size_t data_may_remain = 0;
    std::size_t destroyed = 0;

    bool talkative() const { return (request.verbose || console.interactive) && !request.quiet; }
};

void NothingWasDeleted(Console& console) {
    console.err << Bytes(FolderDeleteCommand::tr("Nothing was deleted.")) << '\n';
}

std::string DayCount(unsigned days) {
    return Bytes(days == 1 ? FolderDeleteCommand::tr("1 day")
                           : FolderDeleteCommand::tr("%1 days").arg(days));
}

std::string LeftInTheTrash(const TrashAges& ages) {
    return Bytes(FolderDeleteCommand::tr("Left in the Trash: %1 (%2 newer, %3 without a readable "
                                         "date of deletion).")
                     .arg(QString::fromStdString(ItemCount(ages.newer + ages.undated)))
                     .arg(ages.newer)
                     .arg(ages.undated));
}

bool Confirmed(const FolderDeleteRequest& request, Console& console) {
    if (request.yes) {
        return true;
    }
    if (!console.interactive) {
        console.err << "tarnex: "
                    << Bytes(FolderDeleteCommand::tr(
                           "nothing is deleted without a terminal to confirm on; add --yes "
                           "to delete without asking"))
                    << '\n';
        return false;
    }
    console.err << Bytes(FolderDeleteCommand::tr("Delete? [y/N] ")) << std::flush;
    std::string answer;
    std::getline(console.in, answer);
    return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes";
}

void ShowPrompt(const FolderRun& run) {
    const FolderDeletePlan& plan = run.plan;
    std::ostream& err = run.console.err;
    for (const PlannedEntry& entry : plan.entries) {
        if (!entry.trash) {
            err << FolderConfirmation(entry.path, entry.plan) << '\n';
        }
    }
    if (plan.any_trash && run.request.older_than_days) {
        err << Bytes(
                   FolderDeleteCommand::tr("Empty the Trash securely of what is older than %1: %2")
                       .arg(QString::fromStdString(DayCount(*run.request.older_than_days)),
                            QString::fromStdString(TrashTotals(plan.trash))))
            << '\n';
        if (plan.ages.newer + plan.ages.undated > 0) {
            err << LeftInTheTrash(plan.ages) << '\n';
        }
    } else if (plan.any_trash) {
        err << Bytes(FolderDeleteCommand::tr("Empty the Trash securely: "))
            << TrashTotals(plan.trash) << '\n';
    }
    const std::vector<std::string> lines = TreeFindingLines(plan.findings);
    if (!lines.empty()) {
        err << '\n';
        for (const std::string& line : lines) {
            err << line << '\n';
        }
    }
}

// Every path a run would delete, in the order of the count, on standard
// output, with the confirmation's totals and findings; nothing changes.
void DryRun(const FolderRun& run) {
    if (!run.request.quiet) {
        ShowPrompt(run);
    }
    std::ostream& out = run.console.out;
    for (const PlannedEntry& entry : run.plan.entries) {
        if (entry.single_file) {
            out << ShownPath(entry.path) << '\n';
            continue;
        }
        for (std::size_t node = entry.plan.keep_top ? 1 : 0; node < entry.plan.nodes.size();
             ++node) {
            out << ShownPath(entry.plan.PathOf(node)) << '\n';
        }
    }
    out << std::flush;
}

// What the count found before anything is asked: the shared trash
// directories left out, each item of the Trash kept for want of a date, and
// the refusals, each with its reason.
void ShowPlanNotes(const FolderDeletePlan& plan, Console& console) {
    for (const std::string& path : plan.left_out_trashes) {
        console.err << LeftOutTrashLine(path) << '\n';
    }
    for (const KeptTrashItem& kept : plan.kept) {
        const QString path = QString::fromStdString(Quoted(kept.path));
        console.err << Bytes(kept.age == TrashAge::kNoInfo
                                 ? FolderDeleteCommand::tr("Kept %1: it has no readable "
                                                           "information file (.trashinfo).")
                                       .arg(path)
                                 : FolderDeleteCommand::tr("Kept %1: its information file "
                                                           "(.trashinfo) has no readable date of "
                                                           "deletion.")
                                       .arg(path))
                    << '\n';
    }
    for (const UnreadableTrash& trash : plan.unreadable_trash) {
        console.err << "tarnex: " << UnreadableTrashLine(trash) << '\n';
    }
    for (const FolderPlan& refused : plan.refusals) {
        console.err << "tarnex: " << FolderRefusal(refused) << '\n';
    }
}

// The plan's notes, and the end of the command where the plan ends it: a
// refusal, or nothing to delete. None when the question comes next.
std::optional<int> EndOfPlan(const FolderRun& run) {
    const FolderDeletePlan& plan = run.plan;
    Console& console = run.console;
    ShowPlanNotes(plan, console);
    if (plan.refused()) {
        NothingWasDeleted(console);
        return kRefused;
    }
    if (plan.entries.empty()) {
        if (run.request.quiet) {
            return kDeleted;
        }
        if (run.request.older_than_days && plan.ages.newer + plan.ages.undated > 0) {
            console.err << Bytes(FolderDeleteCommand::tr("Nothing in the Trash is older than %1.")
                                     .arg(QString::fromStdString(
                                         DayCount(*run.request.older_than_days))))
                        << '\n'
                        << LeftInTheTrash(plan.ages) << '\n';
        } else {
            console.err << Bytes(FolderDeleteCommand::tr("The Trash is empty.")) << '\n';
        }
        return kDeleted;
    }
    if (const std::string refusal = TreeRefusal(plan.findings); !refusal.empty()) {
        console.err << "tarnex: " << refusal << '\n';
        NothingWasDeleted(console);
        return kRefused;
    }
    return std::nullopt;
}

// The record of a folder's file, which the worker tells once it is gone.
DeleteRecord RecordOfItem(const DeleteEvent& verified) {
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    DeleteRecord record;
    record.path = verified.item_path;
    record.size = verified.entry_bytes;
    if (verified.facts.storage) {
        record.storage = *verified.facts.storage;
    }
    if (verified.facts.verification) {
        record.verification = *verified.facts.verification;
    }
    record.findings = verified.facts.findings;
    record.started = system_clock::time_point(milliseconds(verified.facts.started_ms));
    record.ended = system_clock::time_point(milliseconds(verified.facts.ended_ms));
    record.deleted = true;
    record.steps = StepsDone(true, DeleteStep::kNone, record.verification);
    return record;
}

// The record of a folder's run that failed: of its failed file, or of the
// folder itself when nothing of it was reached.
DeleteRecord RecordOfFailure(const PlannedEntry& entry, const DeleteEvent& finished) {
    const std::optional<FolderOutcome>& outcome = finished.facts.folder;
    const bool file_failed =
        outcome && !outcome->failed_path.empty() && outcome->failed_kind == NodeKind::kFile;
    const std::string path = file_failed ? outcome->failed_path : entry.path;
    std::uint64_t size = 0;
    for (std::size_t node = 0; file_failed && node < entry.plan.nodes.size(); ++node) {
        if (entry.plan.nodes[node].kind == NodeKind::kFile && entry.plan.PathOf(node) == path) {
            size = entry.plan.nodes[node].size;
        }
    }
    return RecordOf(path, size, finished);
}

// Follows the worker's run of every entry: the progress line, the files'
// lines and verdicts, the report's lines; and keeps how each entry ended.
class RunFollower {
  public:
    explicit RunFollower(FolderRun& run);
    // Starts the worker and waits for its end, asking it to stop after the
    // file under way once a stop is asked for. False when it cannot start.
    bool Follow();

    // Everything below is read once Follow has returned.
    const std::vector<std::optional<DeleteEvent>>& finished() const { return finished_; }
    bool stopped() const { return stopped_.has_value(); }
    std::size_t data_may_remain() const { return data_may_remain_; }
    bool report_failed() const { return report_failed_; }
    std::size_t Destroyed() const;
    std::string ClearProgress() { return Bytes(progress_.Clear()); }

  private:
    void OnEvent(const DeleteEvent& event);
    void Counted(const std::string& path, std::size_t file);
    void Verdict(const std::string& path, const Verification& verification);
    void Finished(const DeleteEvent& event);
    void Report(const DeleteRecord& record);

    FolderRun& run_;
    std::ostream& err_;
    std::vector<std::size_t> first_file_;  // how many files come before each entry
    ProgressLine progress_;
    std::size_t file_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false;
    std::vector<std::optional<DeleteEvent>> finished_;
    std::optional<StopReason> stopped_;
    std::size_t data_may_remain_ = 0;
    bool report_failed_ = false;
};

RunFollower::RunFollower(FolderRun& run)
    : run_(run),
      err_(run.console.err),
      progress_(run.console.interactive && !run.request.verbose && !run.request.quiet),
      finished_(run.plan.entries.size()) {
    std::size_t files = 0;
    for (const PlannedEntry& entry : run.plan.entries) {
        first_file_.push_back(files);
        files += entry.plan.files;
    }
}

bool RunFollower::Follow() {
    const std::vector<DeleteJob> jobs = run_.plan.Jobs();
    std::unique_ptr<DeleteRun> worker;
    try {
        WorkerOptions options;
        options.program = run_.console.worker_program;
        options.verify = run_.request.verify;
        options.record_storage = run_.report != nullptr;
        worker = DeleteRun::InWorker(
            jobs, [this](const DeleteEvent& event) { OnEvent(event); }, options);
    } catch (const std::exception& error) {
        err_ << "tarnex: " << error.what() << '\n';
        return false;
    }
    {
        std::unique_lock lock(mutex_);
        bool stopping = false;
        while (!ended_) {
            changed_.wait_for(lock, std::chrono::milliseconds(100));
            if (!stopping && run_.console.stop_requested && run_.console.stop_requested()) {
                stopping = true;
                worker->StopAfterFile();
            }
        }
    }
    worker->Wait();
    return true;
}

std::size_t RunFollower::Destroyed() const {
    std::size_t destroyed = 0;
    for (const std::optional<DeleteEvent>& end : finished_) {
        if (end && end->facts.folder) {
            destroyed += end->facts.folder->files_destroyed + end->facts.folder->folders_removed +
                         end->facts.folder->others_removed;
        } else if (end && end->outcome == EntryOutcome::kDeleted) {
            ++destroyed;
        }
    }
    return destroyed;
}

void RunFollower::OnEvent(const DeleteEvent& event) {
    const std::lock_guard lock(mutex_);
    const std::vector<PlannedEntry>& entries = run_.plan.entries;
    const bool known = event.entry < entries.size();
    switch (event.kind) {
        case DeleteEvent::Kind::kStarted:
            if (known && entries[event.entry].single_file) {
                Counted(entries[event.entry].path, first_file_[event.entry] + 1);
            }
            break;
        case DeleteEvent::Kind::kItem:
            if (known) {
                Counted(event.item_path, first_file_[event.entry] + event.item);
            }
            break;
        case DeleteEvent::Kind::kProgress:
            if (known) {
                err_ << Bytes(progress_.Update(file_, run_.plan.files, event.run_bytes,
                                               run_.plan.bytes))
                     << std::flush;
            }
            break;
        case DeleteEvent::Kind::kItemVerified:
            if (event.facts.verification) {
                Verdict(event.item_path, *event.facts.verification);
            }
            Report(RecordOfItem(event));
            break;
        case DeleteEvent::Kind::kFinished:
            if (known) {
                Finished(event);
            }
            break;
        case DeleteEvent::Kind::kStopped:
            stopped_ = event.reason;
            break;
        case DeleteEvent::Kind::kEnded:
            ended_ = true;
            changed_.notify_all();
            break;
        case DeleteEvent::Kind::kPhase:
            break;
    }
}

// The file under way, counted over the whole run: on the progress line, and
// a line of its own with --verbose.
void RunFollower::Counted(const std::string& path, std::size_t file) {
    file_ = file;
    if (run_.request.verbose) {
        err_ << ShownPath(path) << ": " << Bytes(FolderDeleteCommand::tr("file ")) << file
             << Bytes(FolderDeleteCommand::tr(" of ")) << run_.plan.files << '\n';
    }
}

// A file's verdict: said with --verbose, and always where old contents may remain.
void RunFollower::Verdict(const std::string& path, const Verification& verification) {
    data_may_remain_ += verification.DataMayRemain();
    if (run_.request.verbose || verification.DataMayRemain()) {
        err_ << Bytes(progress_.Clear()) << ShownPath(path) << ": "
             << VerdictName(verification.verdict);
        if (const QString sampled = SampledText(verification); !sampled.isEmpty()) {
            err_ << ' ' << Bytes(sampled);
        }
        err_ << '\n';
    }
}

void RunFollower::Finished(const DeleteEvent& event) {
    finished_[event.entry] = event;
    const PlannedEntry& entry = run_.plan.entries[event.entry];
    if (entry.single_file) {
        if (event.outcome == EntryOutcome::kDeleted && event.facts.verification) {
            Verdict(entry.path, *event.facts.verification);
        }
        Report(RecordOf(entry.path, entry.plan.bytes, event));
    } else if (event.outcome != EntryOutcome::kDeleted &&
               (!event.facts.folder || !event.facts.folder->stopped)) {
        Report(RecordOfFailure(entry, event));
    }
}

void RunFollower::Report(const DeleteRecord& record) {
    if (run_.report != nullptr) {
        run_.report->Write(DeleteReportLine(record));
        report_failed_ = report_failed_ || run_.report->failed();
    }
}

// Closes and signs the report, unless the journal's pass is still to add
// its line before the closing one. False when it could not be written whole.
bool FinishReport(FolderRun& run, bool failed) {
    ChainedReport* report = run.report.get();
    if (report != nullptr && !run.request.clean_journal) {
        report->Close();
        failed = failed || report->failed();
    }
    if (failed) {
        run.console.err << "tarnex: "
                        << Bytes(FolderDeleteCommand::tr(
                               "the report could not be written completely"))
                        << '\n';
        return false;
    }
    if (report != nullptr && !run.request.sign_key.empty()) {
        if (const QString problem = SignReport(run.request.report, run.request.sign_key);
            !problem.isEmpty()) {
            run.console.err << "tarnex: " << Bytes(problem) << '\n';
            return false;
        }
    }
    return true;
}

// How the entry a run ended in failed: the file alone, or the folder with
// what was destroyed and what is left over the whole run.
int TellFailure(const FolderRun& run, std::size_t i,
                const std::vector<std::optional<DeleteEvent>>& finished) {
    const DeleteEvent& end = *finished[i];
    const PlannedEntry& entry = run.plan.entries[i];
    std::ostream& err = run.console.err;
    const FileError failure = FailureOf(end);
    if (entry.single_file || !end.facts.folder) {
        err << "tarnex: " << Quoted(entry.path) << ": " << Bytes(FailureMessage(failure)) << ".\n"
            << Bytes(FileStateText(failure.state())) << '\n';
        return kFailed;
    }
    FolderOutcome outcome = *end.facts.folder;
    if (end.operation == "recount") {
        err << "tarnex: " << Quoted(entry.path)
            << Bytes(FolderDeleteCommand::tr(
                   ": the folder changed after it was counted; nothing of it was deleted"))
            << '\n';
        return kFailed;
    }
    const OtherFolders others = OthersAround(run.plan, i, finished);
    if (outcome.stopped) {
        err << "tarnex: " << FolderStopped(outcome, entry.plan, others) << '\n';
        return kFailed;
    }
    outcome.failure = failure;
    err << "tarnex: " << FolderFailure(outcome, entry.plan, others) << '\n';
    return kFailed;
}

// Every entry through the worker, as one run: the terminal's end does not
// cut a folder short in the middle of a file.
int DeleteItems(FolderRun& run) {
    RunFollower follower(run);
    if (!follower.Follow()) {
        return kFailed;
    }
    run.data_may_remain = follower.data_may_remain();
    run.destroyed = follower.Destroyed();
    run.console.err << follower.ClearProgress() << std::flush;
    const bool report_written = FinishReport(run, follower.report_failed());
    const std::vector<std::optional<DeleteEvent>>& finished = follower.finished();
    for (std::size_t i = 0; i < finished.size(); ++i) {
        if (!finished[i] && follower.stopped()) {
            run.console.err << "tarnex: "
                            << Bytes(FolderDeleteCommand::tr("stopped; not started: "))
                            << Quoted(run.plan.entries[i].path) << '\n';
            return kFailed;
        }
        if (finished[i] && finished[i]->outcome != EntryOutcome::kDeleted) {
            return TellFailure(run, i, finished);
        }
    }
    return report_written ? kDeleted : kFailed;
}

// Without -r, a folder given is refused as rm refuses it. True when one was.
bool RefusedFolders(const FolderDeleteRequest& request, Console& console) {
    bool refused = false;
    for (const std::string& path : request.paths) {
        if (IsDirectory(path)) {
            console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot delete "))
                        << Quoted(path)
                        << Bytes(FolderDeleteCommand::tr(
                               ": it is a folder; add -r to delete it and everything "
                               "in it"))
                        << '\n';
            refused = true;
        }
    }
    return refused;
}

ReportRun ReportRunOf(const FolderDeleteRequest& request) {
    return ReportRun{request.trash ? "trash" : "folder",
                     std::string(VerifyModeName(request.verify))};
}

// A scheduled run leaves its report whatever it finds, so each run of the
// timer can be looked up: the report is opened before anything is counted.
bool OpenScheduledRun(FolderRun& run) {
    Console& console = run.console;
    const std::time_t start = std::time(nullptr);
    RemoveOldReports(console.reports_directory, start, console.err);
    int error = 0;
    std::FILE* file = OpenScheduledReport(console.reports_directory, start, run.report_path, error);
    if (file == nullptr) {
        console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot write the report "))
                    << Quoted(run.report_path) << ": " << std::strerror(error) << '\n';
        NothingWasDeleted(console);
        return false;
    }
    run.report = std::make_unique<ChainedReport>(file, true, ReportRunOf(run.request));
    return true;
}

// Opened before the question, so that a report that cannot be written
// stops the command while nothing has changed.
bool OpenReport(FolderRun& run) {
    const FolderDeleteRequest& request = run.request;
    Console& console = run.console;
    if (!request.sign_key.empty()) {
        if (const QString problem = KeyProblem(request.sign_key); !problem.isEmpty()) {
            console.err << "tarnex: " << Bytes(problem) << '\n';
            NothingWasDeleted(console);
            return false;
        }
    }
    std::FILE* stream = nullptr;
    if (request.report == "-") {
        // Its own descriptor, closed on exec: the worker is started after it.
        stream = ::fdopen(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0), "w");
    } else if (!request.report.empty()) {
        stream = std::fopen(request.report.c_str(), "we");
    }
    if (!request.report.empty() && stream == nullptr) {
        const int error = errno;
        console.err << "tarnex: " << Bytes(FolderDeleteCommand::tr("cannot write the report "))
                    << Quoted(request.report) << ": " << std::strerror(error) << '\n';
        NothingWasDeleted(console);
        return false;
    }
    if (stream != nullptr) {
        run.report = std::make_unique<ChainedReport>(stream, true, ReportRunOf(request));
    }
    return true;
}

FolderPlanRequest PlanRequestOf(const FolderDeleteRequest& request, const Console& console) {
    FolderPlanRequest plan;
    plan.paths = request.paths;
    plan.files_too = true;
    plan.trash = request.trash;
    plan.older_than_days = request.older_than_days;
    plan.now = std::time(nullptr);
    plan.home = console.home;
    plan.home_trash = console.home_trash;
    plan.mount_points = console.mount_points;
    plan.uid = ::getuid();
    return plan;
}

// What a scheduled run that destroyed something tells the desktop.
void NotifyScheduledRun(const FolderRun& run, int code) {
    const FolderDeleteRequest& request = run.request;
    if (!request.scheduled || run.destroyed == 0 || !run.console.notify) {
        return;
    }
    const QString days = QString::fromStdString(DayCount(*request.older_than_days));
    const QString totals =
        QString::fromStdString(FolderTotals(run.plan.files, run.plan.folders, run.plan.bytes));
    run.console.notify(
        Bytes(code == kDeleted && run.data_may_remain == 0
                  ? FolderDeleteCommand::tr(
                        "The Trash was emptied securely of what was older than %1: %2.")
                        .arg(days, totals)
                  : FolderDeleteCommand::tr("Emptying the Trash of what was older than %1 did not "
                                            "end well; the report is %2.")
                        .arg(days, QString::fromStdString(Quoted(run.report_path)))));
}

// The lines after a run that deleted everything, then the journal's pass
// where it was asked for, or the offer of it.
int TellDeleted(FolderRun& run) {
    const FolderDeleteRequest& request = run.request;
    const FolderDeletePlan& plan = run.plan;
    std::ostream& err = run.console.err;
    if (run.data_may_remain > 0) {
        err << "tarnex: "
            << Bytes(FolderDeleteCommand::tr("old contents may remain on the disk of "))
            << FileCount(run.data_may_remain)
            << Bytes(
                   FolderDeleteCommand::tr(" (the overwrite went elsewhere or did not reach them)"))
            << ".\n";
        return kFailed;
    }
    const std::string totals = FolderTotals(plan.files, plan.folders, plan.bytes);
    if (request.older_than_days && !request.quiet &&
        (request.verbose || run.console.interactive || request.scheduled)) {
        err << Bytes(FolderDeleteCommand::tr("Deleted %1 older than %2: %3.")
                         .arg(QString::fromStdString(ItemCount(plan.ages.older)),
                              QString::fromStdString(DayCount(*request.older_than_days)),
                              QString::fromStdString(totals)))
            << '\n';
        if (plan.ages.newer + plan.ages.undated > 0) {
            err << LeftInTheTrash(plan.ages) << '\n';
        }
    } else if (run.talkative()) {
        err << Bytes(FolderDeleteCommand::tr("Deleted ")) << totals << ".\n";
    }
    if (request.clean_journal) {
        int cleaned =
            PassTreeJournals(plan.entries, run.console, run.report.get()) ? kDeleted : kFailed;
        if (run.report != nullptr) {
            run.report->Close();
            if (run.report->failed()) {
                err << "tarnex: "
                    << Bytes(FolderDeleteCommand::tr("the report could not be written completely"))
                    << '\n';
                cleaned = kFailed;
            }
        }
        return cleaned;
    }
    if (run.talkative()) {
        OfferTreeJournalPass(plan.entries, run.console);
    }
    return kDeleted;
}

}  // namespace

bool IsFolderDeleteCommandLine(const CommandLine& command_line) {
    if (command_line.action != CommandLine::Action::kDelete) {
        return false;
    }
    if (command_line.recursive || command_line.trash) {
        return true;
    }
    for (const std::string& path : command_line.paths) {
        if (IsDirectory(path)) {
            return true;
        }
    }
    return false;
}

bool IsFolderDeleteCommandLine(const std::vector<std::string>& arguments) {
    return IsFolderDeleteCommandLine(ParseCommandLine(arguments));
}

FolderDeleteRequest FolderDeleteRequestOf(const CommandLine& command_line) {
    FolderDeleteRequest request;
    request.paths = command_line.paths;
    request.recursive = command_line.recursive;
    request.trash = command_line.trash;
    request.clean_journal = command_line.clean_journal;
    request.yes = command_line.yes;
    request.verbose = command_line.verbose;
    request.quiet = command_line.quiet;
    request.dry_run = command_line.dry_run;
    request.verify = command_line.verify;
    request.report = command_line.report;
    request.sign_key = command_line.sign_key;
    request.older_than_days = command_line.older_than_days;
    request.scheduled = command_line.scheduled;
    return request;
}

FolderDeleteRequest ParseFolderDeleteCommandLine(const std::vector<std::string>& arguments,
                                                 std::string& error) {
    const CommandLine command_line = ParseCommandLine(arguments);
    if (command_line.action != CommandLine::Action::kDelete) {
        error = command_line.output.empty() ? std::string("not a delete") : command_line.output;
        return {};
    }
    return FolderDeleteRequestOf(command_line);
}

int RunFolderDelete(const FolderDeleteRequest& request, Console& console) {
    if (!request.recursive && RefusedFolders(request, console)) {
        return kRefused;
    }
    FolderRun run{request, console, {}, nullptr, {}, 0, 0};
    if (request.scheduled && !OpenScheduledRun(run)) {
        return kRefused;
    }
    run.plan = PlanFolderDeletes(PlanRequestOf(request, console), CheckStorageOfFiles,
                                 UserRunServices().files());
    if (const std::optional<int> code = EndOfPlan(run)) {
        return *code;
    }
    if (request.dry_run) {
        DryRun(run);
        return kDeleted;
    }
    if (!OpenReport(run)) {
        return kRefused;
    }
    ShowPrompt(run);
    if (request.clean_journal && !request.yes && console.interactive) {
        ShowTreeJournalPrompt(run.plan.entries, console);
    }
    const bool stopped_before = console.stop_requested && console.stop_requested();
    if (stopped_before || !Confirmed(request, console)) {
        NothingWasDeleted(console);
        return console.interactive || request.yes ? kFailed : kRefused;
    }
    const int code = DeleteItems(run);
    NotifyScheduledRun(run, code);
    return code == kDeleted ? TellDeleted(run) : code;
}

bool TakeFolderChosenForDeletion(std::vector<std::string>& arguments, std::string& folder) {
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            return false;
        }
        if (arguments[i] == "--delete-folder") {
            folder = std::filesystem::absolute(arguments[i + 1]).lexically_normal().string();
            if (folder.size() > 1 && folder.back() == '/') {
                folder.pop_back();
            }
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return true;
        }
    }
    return false;
}

int RunFolderDeleteCommandLine(const CommandLine& command_line) {
    const FolderDeleteRequest request = FolderDeleteRequestOf(command_line);
    if (request.paths.empty() && !request.trash) {
        std::cerr << "tarnex: "
                  << Bytes(FolderDeleteCommand::tr("--delete needs a path, or --trash")) << '\n';
        return kRefused;
    }
    Console console{
        std::cin, std::cout, std::cerr, false, HomeDirectory(), HomeTrashDirectory(), MountPoints(),
        {},       {},        {},        {}};
    if (request.scheduled) {
        const std::filesystem::path state = UserRunServices().journal().directory();
        if (state.empty()) {
            std::cerr << "tarnex: "
                      << Bytes(FolderDeleteCommand::tr(
                             "no folder for the report: neither XDG_STATE_HOME nor HOME is set"))
                      << '\n';
            return kRefused;
        }
        console.reports_directory = (state / "reports").string();
        console.notify = [](const std::string& text) {
            NotifyDesktopAndWait(QString::fromStdString(text));
        };
    }
    console.interactive = ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO);
    // Ctrl+C, a polite kill and a hang-up stop the run after the file under
    // way, so no file is left half overwritten; at the prompt they answer no.
    const StopSignals stops(StopSignals::Calls::kCutShort);
    console.stop_requested = [&stops] { return stops.Signalled(); };
    return RunFolderDelete(request, console);
}

}  // namespace tarnex
