#include "app/flows/window_deletes.h"

#include <QScopeGuard>
#include <QStringList>
#include <stdexcept>
#include <utility>

#include "app/delete_events.h"
#include "app/delete_report.h"
#include "app/interrupted_deletes.h"
#include "app/report_chain.h"
#include "app/texts/delete_texts.h"
#include "app/texts/failure_text.h"
#include "app/texts/journal_text.h"
#include "app/texts/resume_text.h"
#include "app/texts/storage_findings.h"
#include "core/journal_pass.h"
#include "core/path.h"

namespace tarnex {
namespace {

// A run that lasted this long may have been left to itself: when it ends in
// a window that is not active, the desktop tells how it ended.
constexpr qint64 kNotifyAfterMs = 10000;

// What the strip's summary counts of a run of files.
RunCounts CountsOf(const DeleteTally& tally) {
    RunCounts counts;
    for (const std::optional<DeleteEvent>& end : tally.finished) {
        if (!end || end->outcome == EntryOutcome::kStopped) {
            ++counts.left;
        } else if (end->outcome == EntryOutcome::kDeleted) {
            ++counts.deleted;
        } else {
            ++counts.failed;
            // The process that deletes died without its last word.
            counts.interrupted = counts.interrupted || end->operation == "worker";
        }
    }
    counts.stopped =
        tally.stopped == StopReason::kRequested || tally.stopped == StopReason::kStoppedNow;
    counts.interrupted = counts.interrupted || tally.stopped == StopReason::kSignal ||
                         tally.stopped == StopReason::kCallerGone;
    return counts;
}

// The report of one run, chained as the terminal's are: a line for each file
// that finished, `sizes[i]` as the file's start gave it.
std::string RunReport(const std::vector<std::string>& paths,
                      const std::vector<std::uint64_t>& sizes, const DeleteTally& tally) {
    const ReportRun run{"delete", std::string(VerifyModeName(VerifyMode::kSample))};
    ReportChain chain;
    std::string report;
    for (std::size_t i = 0; i < paths.size() && i < tally.finished.size(); ++i) {
        if (const std::optional<DeleteEvent>& end = tally.finished[i]) {
            report += chain.Link(DeleteReportLine(RecordOf(paths[i], sizes.at(i), *end)));
        }
    }
    return report + chain.Close(run);
}

// The deleted files' verdicts, and a line for each file whose verdict would
// rest on a read over no bytes.
struct Verdicts {
    std::vector<FileVerdict> files;
    QString emptied;
};

Verdicts VerdictsOf(const std::vector<std::string>& paths, const DeleteTally& tally) {
    Verdicts verdicts;
    QStringList emptied;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& end = tally.finished[i];
        if (end && end->facts.verification && end->outcome == EntryOutcome::kDeleted) {
            // A read over no bytes proves nothing: the file was empty by its
            // turn (another of its names went first), and is only deleted.
            const Verification& v = *end->facts.verification;
            if (v.bytes_checked == 0 &&
                (v.verdict == Verdict::kReadBack || v.verdict == Verdict::kVerifiedOnDevice)) {
                emptied << EmptiedByItsTurnText(paths[i]);
                continue;
            }
            verdicts.files.push_back({paths[i], v, end->facts.findings});
        }
    }
    verdicts.emptied = emptied.join(QLatin1Char('\n'));
    return verdicts;
}

// Where the lists go once `folder` is deleted: its parent where the open
// directory was inside it, else empty, and the open directory is read again.
std::string DirectoryAfterFolderDelete(const std::string& open, const std::string& folder) {
    const bool inside = open.compare(0, folder.size(), folder) == 0 &&
                        (open.size() == folder.size() || open[folder.size()] == '/');
    return inside ? ParentOf(folder) : std::string();
}

}  // namespace

FileFindings CheckStorageInOneRun(const std::vector<std::string>& paths) {
    // A file that cannot be examined has no findings: the delete meets the
    // same problem and reports it.
    return StorageChecker().FindingsOfAll(paths);
}

LookedAndChecked LookAndCheckInOneRun(FileServices& files, const PathList& paths) {
    StorageChecker checker;
    return LookAndCheck(files, checker, paths);
}

bool KeepsJournalInside(const std::string& directory) {
    try {
        return SurveyJournal(directory).reach == JournalReach::kInternal;
    } catch (const FileError&) {
        return false;  // the wipe would say why
    }
}

// What a run left for its telling.
struct WindowDeletes::RunEnd {
    DeleteTally tally;
    std::optional<DeleteOutcome> outcome;
};

WindowDeletes::WindowDeletes(WindowDeleteServices services, RunServices& run, WindowFace& face)
    : services_(std::move(services)), run_(run), face_(face) {}

void WindowDeletes::DeleteSelected(const SelectedFiles& selected, const AskUserFunction& ask) {
    if (!selected) {
        ask(NothingSelectedText(), MessageKind::kInformation, kOkButton);
        face_.RereadDirectory(ListSelection::kCleared);
        return;
    }
    // Taken once, with what the storage check finds for each, off the
    // window thread: what the user confirms is exactly what is run.
    // Up to the question the paths stay as the list holds them: a million
    // files' names once, not a string each.
    std::unique_ptr<const PathList> paths;
    FileLooks looked;
    FileFindings found;
    QString text;
    face_.WorkOffWindowThread([&] {
        paths = selected();
        // The files as they are when the question is asked: a save over a
        // name while it waits puts another file there, which the worker
        // then refuses to delete.
        if (services_.look_and_check) {
            LookedAndChecked done = services_.look_and_check(run_.files(), *paths);
            looked = std::move(done.looks);
            found = std::move(done.findings);
        } else {
            looked = LooksOfFiles(run_.files(), *paths);
            found = services_.check_storage(paths->ToStrings());
            // Checked after its look, a file still as looked at when its
            // delete comes has these findings still; the worker looks again
            // only at what can change meanwhile. (The one pass above looks
            // at some files again after their check: it hands on none.)
            looked.findings = found;
        }
        text = DeleteConfirmation(
            *paths, WithLeftoverNote(*paths, ConfirmationFindingsText(*paths, found)));
    });
    if (ask(text, MessageKind::kWarning, kYesButton | kNoButton) == kAnswerYes) {
        RunConfirmed(paths->ToStrings(), ask, {}, looked, found);
    } else {
        face_.RereadDirectory(ListSelection::kCleared);
    }
}

void WindowDeletes::OfferInterrupted(const std::string& directory) {
    for (const JournalRecord& record : InterruptedIn(run_, directory)) {
        if (!offered_.insert(record.id).second) {
            continue;
        }
        if (record.other_file) {
            services_.ask_user(NotTheFileNote(record), MessageKind::kInformation, kOkButton);
            continue;
        }
        if (services_.ask_user(ResumeQuestion(record), MessageKind::kWarning,
                               kYesButton | kNoButton) == kAnswerYes) {
            Finish(record, services_.ask_user);
        }
    }
}

void WindowDeletes::AfterFolderRun(const std::string& folder, const std::string& open,
                                   const TreeRunEnd& end, const AskUserFunction& ask) {
    if (end.completed) {
        OfferJournalPass(ParentOf(folder), ask);
    }
    FinishChosenFile(end, ask);
    // With the open directory inside the folder gone, the lists show what
    // is left above it; else they drop the folder.
    if (const std::string parent = DirectoryAfterFolderDelete(open, folder); !parent.empty()) {
        face_.OpenDirectory(parent);
    } else {
        face_.RereadDirectory(ListSelection::kKept);
    }
}

void WindowDeletes::AfterTrashRun(const std::string& home_trash, const TreeRunEnd& end,
                                  const AskUserFunction& ask) {
    face_.RereadDirectory(ListSelection::kKept);
    if (end.completed) {
        OfferJournalPass(home_trash, ask);
    }
    FinishChosenFile(end, ask);
}

void WindowDeletes::PutBackChangedSettings() {
    const QStringList put_back = RestoreChangedSettingsLines(run_.journal());
    if (!put_back.isEmpty()) {
        services_.ask_user(put_back.join(QLatin1Char('\n')), MessageKind::kInformation, kOkButton);
    }
}

void WindowDeletes::FinishChosenFile(const TreeRunEnd& end, const AskUserFunction& ask) {
    if (!end.finish) {
        return;
    }
    const JournalRecord record = *end.finish;
    offered_.insert(record.id);
    // The tree's outcome goes to the strip first; the file's run then
    // leaves its own there, as the last word.
    if (end.before_finish) {
        end.before_finish();
    }
    Finish(record, ask);
}

void WindowDeletes::Finish(const JournalRecord& record, const AskUserFunction& ask) {
    RunConfirmed({JoinPath(record.directory, record.name)}, ask,
                 FinishingFunction(run_, record.id, record.flushed >= record.size));
}

void WindowDeletes::RunConfirmed(const std::vector<std::string>& paths, const AskUserFunction& ask,
                                 const DeleteFunction& on_thread, const FileLooks& looked,
                                 const FileFindings& found) {
    // Until the outcome is told: the window refuses to close meanwhile.
    running_ = true;
    const auto running = qScopeGuard([this] { running_ = false; });
    const RunEnd end = Run(paths, ask, on_thread, looked);
    // Read once, before any message: a delete cut short may have left the
    // file under a throwaway name, and the list shows it so, to be deleted
    // in turn.
    try {
        face_.RereadDirectory(ListSelection::kCleared);
    } catch (const std::exception&) {
        if (!end.outcome) {
            throw;
        }
        // The delete's outcome is what the user must see.
    }
    if (!end.outcome) {
        TellDeleted(paths, end.tally, ask);
    } else {
        TellCutShort(paths, end.tally, *end.outcome, found, ask);
    }
}

WindowDeletes::RunEnd WindowDeletes::Run(const std::vector<std::string>& paths,
                                         const AskUserFunction& ask,
                                         const DeleteFunction& on_thread, const FileLooks& looked) {
    face_.ClearOutcome();
    last_report_.clear();
    // Each file's size as its start tells it, for the report; written by
    // the run's thread before that file ends, read once the run is over.
    std::vector<std::uint64_t> sizes(paths.size());
    const auto sized = [&sizes](EventSink sink) {
        return [&sizes, sink = std::move(sink)](const DeleteEvent& event) {
            if (event.kind == DeleteEvent::Kind::kStarted && event.entry < sizes.size()) {
                sizes[event.entry] = event.entry_bytes;
            }
            sink(event);
        };
    };
    const QDateTime started = services_.now();
    RunEnd end;
    end.tally = face_.FollowRun(
        RunFileTexts(paths),
        [&](EventSink sink) {
            return on_thread ? DeleteRun::OnThread(paths, on_thread, sized(std::move(sink)))
                             : StartRun(paths, looked, sized(std::move(sink)));
        },
        ask);
    end.outcome = DescribeOutcome(paths, end.tally);
    last_report_ = RunReport(paths, sizes, end.tally);
    if (started.msecsTo(services_.now()) >= kNotifyAfterMs && !face_.IsWatched()) {
        services_.notify(end.outcome ? end.outcome->message : DeletedText(paths));
    }
    return end;
}

std::unique_ptr<DeleteRun> WindowDeletes::StartRun(const std::vector<std::string>& paths,
                                                   const FileLooks& looked, EventSink sink) {
    if (services_.delete_verified) {
        return DeleteRun::OnThread(
            paths,
            [this](const std::filesystem::path& path, const ProgressCallback& progress,
                   EntryFacts& facts) {
                FileVerdict verdict = services_.delete_verified(path, progress);
                facts.verification = verdict.verification;
                facts.findings = verdict.findings;
            },
            std::move(sink));
    }
    if (services_.delete_file) {
        return DeleteRun::OnThread(
            paths,
            [this](const std::filesystem::path& path, const ProgressCallback& progress,
                   EntryFacts&) { services_.delete_file(path, progress); },
            std::move(sink));
    }
    WorkerOptions options;
    options.program = services_.worker_program;
    // The disk's facts for the run's report.
    options.record_storage = true;
    try {
        return looked.size() == paths.size()
                   ? DeleteRun::InWorker(paths, looked, std::move(sink), options)
                   : DeleteRun::InWorker(paths, std::move(sink), options);
    } catch (const WorkerStartError& error) {
        throw std::runtime_error(WorkerStartText(error).toUtf8().toStdString());
    }
}

void WindowDeletes::TellDeleted(const std::vector<std::string>& paths, const DeleteTally& tally,
                                const AskUserFunction& ask) {
    const Verdicts verdicts = VerdictsOf(paths, tally);
    if (!verdicts.files.empty()) {
        ShowVerdicts(verdicts.files, CountsOf(tally), verdicts.emptied);
    } else {
        // A delete finished from the journal verifies nothing of its own.
        QString text = DeletedText(paths);
        if (!verdicts.emptied.isEmpty()) {
            text += QLatin1Char('\n') + verdicts.emptied;
        }
        face_.ShowOutcome(RunSummaryText(CountsOf(tally), {}), text);
    }
    QStringList saved_over;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (tally.finished[i] && tally.finished[i]->facts.new_file_under_name) {
            saved_over.push_back(NewFileUnderNameText(paths[i]));
        }
    }
    if (!saved_over.isEmpty()) {
        ask(saved_over.join(QLatin1Char('\n')), MessageKind::kInformation, kOkButton);
    }
}

void WindowDeletes::ShowVerdicts(const std::vector<FileVerdict>& verdicts, const RunCounts& counts,
                                 const QString& more) {
    QString details = VerdictOutcomeText(verdicts);
    if (!more.isEmpty()) {
        details += QLatin1Char('\n') + more;
    }
    face_.ShowOutcome(RunSummaryText(counts, verdicts), details);
    const VerdictWarning warning = WarningAfterDelete(verdicts);
    if (warning.wipe_directory.empty()) {
        if (!warning.text.isEmpty()) {
            services_.ask_user(warning.text, MessageKind::kWarning, kOkButton);
        }
    } else if (services_.ask_user(warning.text, MessageKind::kWarning,
                                  kWipeFreeSpaceButton | kNotNowButton) == kAnswerWipeFreeSpace) {
        face_.OpenFreeSpaceWindow(warning.wipe_directory);
    }
}

void WindowDeletes::TellCutShort(const std::vector<std::string>& paths, const DeleteTally& tally,
                                 const DeleteOutcome& outcome, const FileFindings& found,
                                 const AskUserFunction& ask) {
    // However the run ended, the strip keeps what it did; a single file's
    // failure names the file there, as the error box's caption does.
    QString details = outcome.message;
    if (paths.size() == 1 && outcome.kind == DeleteOutcome::Kind::kFailed) {
        details = FailedFileText(paths.front(), outcome.message);
    }
    // Told with what the check found for the file, where it found anything.
    QString failure_details;
    if (outcome.failure) {
        const DeleteEvent* failed = tally.Interrupted();
        const std::size_t entry = failed != nullptr ? failed->entry : 0;
        failure_details = CheckedFailureDetails(
            *outcome.failure, entry < found.size() ? found[entry] : std::vector<Finding>{},
            paths.size() > 1);
        details += QLatin1Char('\n') + failure_details;
    }
    const Verdicts verdicts = VerdictsOf(paths, tally);
    if (!verdicts.files.empty()) {
        details += QStringLiteral("\n\n") + VerdictOutcomeText(verdicts.files);
    }
    if (!verdicts.emptied.isEmpty()) {
        details += QLatin1Char('\n') + verdicts.emptied;
    }
    face_.ShowOutcome(RunSummaryText(CountsOf(tally), verdicts.files), details);
    if (OfferToFinishCutShort(paths, tally, outcome, ask)) {
        return;
    }
    if (outcome.kind == DeleteOutcome::Kind::kFailed) {
        // Idle first: the command has ended, and the box says how.
        face_.ShowIdle();
        services_.show_error(outcome.message, failure_details);
        if (!outcome.wipe_directory.empty() &&
            ask(WipeFreeSpaceQuestion(outcome.wipe_directory), MessageKind::kWarning,
                kYesButton | kNoButton) == kAnswerYes) {
            face_.OpenFreeSpaceWindow(outcome.wipe_directory);
        }
    } else {
        ask(outcome.message, MessageKind::kInformation, kOkButton);
    }
}

bool WindowDeletes::OfferToFinishCutShort(const std::vector<std::string>& paths,
                                          const DeleteTally& tally, const DeleteOutcome& outcome,
                                          const AskUserFunction& ask) {
    const DeleteEvent* cut = tally.Interrupted();
    const bool killed = outcome.kind == DeleteOutcome::Kind::kFailed && cut != nullptr &&
                        cut->operation == "worker";
    const bool stopped = outcome.kind == DeleteOutcome::Kind::kStopped && cut != nullptr;
    if ((!killed && !stopped) || cut->entry >= paths.size()) {
        return false;
    }
    const std::string& path = paths[cut->entry];
    std::optional<JournalRecord> left;
    for (JournalRecord& record : InterruptedIn(run_, ParentOf(path))) {
        // Of several, the one of this file's size; a record nobody holds is
        // one whose run has ended, this one among them.
        if (!record.other_file && (!left || record.size == tally.entry_bytes)) {
            left = std::move(record);
        }
    }
    if (!left) {
        return false;
    }
    offered_.insert(left->id);
    QStringList lines = CutShortLines(path, *left, killed);
    // The other files' lines of the outcome, after its lines about this one.
    const QStringList told = outcome.message.split(QLatin1Char('\n'));
    for (qsizetype i = killed ? 1 : 2; i < told.size(); ++i) {
        lines << told[i];
    }
    const QString text = lines.join(QLatin1Char('\n'));
    face_.ShowOutcome(RunSummaryText(CountsOf(tally), {}), text);
    face_.ShowIdle();
    if (ask(FinishNowQuestion(text), MessageKind::kWarning, kYesButton | kNoButton) == kAnswerYes) {
        Finish(*left, ask);
    }
    return true;
}

// The names of what went stay in the journal until it wraps round: the
// next step, as after a file whose old contents stayed in the free space.
void WindowDeletes::OfferJournalPass(const std::string& directory, const AskUserFunction& ask) {
    if (directory.empty() || !services_.keeps_journal(directory)) {
        return;
    }
    if (ask(CleanJournalQuestion(directory), MessageKind::kWarning, kYesButton | kNoButton) ==
        kAnswerYes) {
        face_.OpenFreeSpaceWindow(directory);
    }
}

}  // namespace tarnex
