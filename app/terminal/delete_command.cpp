#include "app/terminal/delete_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "app/delete_report.h"
#include "app/delete_run.h"
#include "app/display_text.h"
#include "app/report_chain.h"
#include "app/report_signature.h"
#include "app/run_services.h"
#include "app/terminal/stop_signals.h"
#include "app/terminal/terminal_output.h"
#include "app/terminal/terminal_progress.h"
#include "app/texts/delete_texts.h"
#include "app/texts/failure_text.h"
#include "app/texts/resume_text.h"
#include "app/texts/storage_findings.h"
#include "core/path.h"
#include "core/storage_check.h"

namespace tarnex {
namespace {

// The place in a command's paths of a file the delete cannot succeed on
// (the check's cannot-delete), and why, in one sentence.
struct KnownRefusal {
    std::size_t path = 0;
    QString why;
};

// The storage check's findings for the files as the confirmation shows
// them, and into `refused` those known to fail. One run of the check for
// the list, as the window's: facts of a device are looked up once, and the
// files are looked at side by side. A file it cannot examine has no
// findings; the command's own look names why. Each of `jobs` (the files of
// `paths`, looked at before the check) that has a look keeps the kinds found,
// for the worker's check before its delete.
QString ConfirmationFindings(const std::vector<std::string>& paths,
                             std::vector<KnownRefusal>* refused, std::vector<DeleteJob>& jobs) {
    const FileFindings findings = StorageChecker().FindingsOfAll(paths);
    for (std::size_t i = 0; i < findings.size(); ++i) {
        std::vector<FindingKind> kinds;
        for (const Finding& finding : findings[i]) {
            kinds.push_back(finding.kind);
        }
        for (const Finding& finding : findings[i]) {
            if (finding.kind == FindingKind::kCannotDelete) {
                refused->push_back({i, RefusalReason(finding.refusal)});
                break;
            }
        }
        if (i < jobs.size() && jobs[i].confirmed) {
            jobs[i].confirmed_findings = std::move(kinds);
        }
    }
    return WithLeftoverNote(paths, ConfirmationFindingsText(paths, findings));
}

class DeleteCommandText {
    Q_DECLARE_TR_FUNCTIONS(DeleteCommand)
};

// Why a file that could not be looked at, or is not a file, cannot be
// deleted; empty where nothing is known against it yet. A folder given
// without -r has been refused before this command, with its own words.
QString LookRefusal(const DeleteJob& job) {
    if (job.look_error != 0) {
        return MessageOf(FileErrorFromErrno(job.look_error, "stat"));
    }
    if (!job.confirmed || S_ISREG(job.confirmed->mode)) {
        return {};
    }
    return DeleteCommandText::tr("it is not a regular file");
}

// The files the delete cannot succeed on, known before anything is asked:
// each is named with its reason, and only the others go on.
std::vector<bool> RefuseKnown(const std::vector<DeleteJob>& jobs,
                              const std::vector<KnownRefusal>& cannot_delete, const QString& name,
                              std::FILE* err) {
    std::vector<QString> why(jobs.size());
    for (const KnownRefusal& refusal : cannot_delete) {
        if (refusal.path < why.size()) {
            why[refusal.path] = refusal.why;
        }
    }
    std::vector<bool> refused(jobs.size(), false);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (const QString looked = LookRefusal(jobs[i]); !looked.isEmpty()) {
            why[i] = looked;
        }
        if (!why[i].isEmpty()) {
            refused[i] = true;
            Print(err, name + DeleteCommandText::tr("cannot delete %1: %2\n")
                                  .arg(DisplayText(jobs[i].path), why[i]));
        }
    }
    return refused;
}

bool Confirmed(const std::vector<std::string>& paths, const QString& findings, std::size_t refused,
               std::FILE* in, std::FILE* err) {
    QString text;
    for (const std::string& path : paths) {
        text += QStringLiteral("  ") + DisplayText(path) + QLatin1Char('\n');
    }
    if (!findings.isEmpty()) {
        text += QLatin1Char('\n') + findings + QLatin1Char('\n');
    }
    if (refused > 0) {
        text +=
            DeleteCommandText::tr("The files named above as not deletable are left as they are.\n");
    }
    text += paths.size() == 1
                ? DeleteCommandText::tr("Delete this file? [y/N] ")
                : DeleteCommandText::tr("Delete these %1 files? [y/N] ").arg(paths.size());
    Print(err, text);
    char line[64] = {};
    if (std::fgets(line, sizeof line, in) == nullptr) {
        Print(err, QStringLiteral("\n"));
        return false;
    }
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

// What a run would delete, each path on a line of its own, and the findings
// the question would show; nothing is changed. A refusal known now would
// stop a run without a question, so it is no success.
int DryRun(const std::vector<std::string>& paths, const QString& findings, std::size_t refused,
           std::FILE* out, std::FILE* err) {
    QString listed;
    for (const std::string& path : paths) {
        listed += DisplayText(path) + QLatin1Char('\n');
    }
    Print(out, listed);
    if (!findings.isEmpty()) {
        Print(err, findings + QLatin1Char('\n'));
    }
    return refused > 0 ? kDeleteUsage : kDeleteAllDone;
}

// The report's stream, opened before anything is asked or deleted so that a
// report that cannot be written stops the command while nothing has changed.
// Throws the reason as a message. Empty `where`: no report.
std::unique_ptr<ChainedReport> OpenReport(const std::string& where, const DeleteCommand& command) {
    ReportRun run{"delete", std::string(VerifyModeName(command.verify))};
    if (where == "-") {
        return std::make_unique<ChainedReport>(stdout, false, std::move(run));
    }
    if (where.empty()) {
        return std::make_unique<ChainedReport>(nullptr, false, std::move(run));
    }
    std::FILE* stream = std::fopen(where.c_str(), "we");
    if (stream == nullptr) {
        const int error = errno;
        throw std::runtime_error(
            DeleteCommandText::tr("cannot write the report %1: %2")
                .arg(DisplayText(where), QString::fromLocal8Bit(std::strerror(error)))
                .toStdString());
    }
    return std::make_unique<ChainedReport>(stream, true, std::move(run));
}

}  // namespace

bool OnTerminal() {
    return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
}

int RunDeleteCommand(const DeleteCommand& command, const std::string& program, bool on_terminal,
                     std::FILE* in, std::FILE* out, std::FILE* err) {
    const QString name = ProgramPrefix(program);
    if (command.paths.empty()) {
        Print(err, name + DeleteCommandText::tr("--delete needs at least one file\n"));
        return kDeleteUsage;
    }
    if (!command.sign_key.empty()) {
        if (const QString problem = KeyProblem(command.sign_key); !problem.isEmpty()) {
            Print(err, name + problem + QLatin1Char('\n'));
            return kDeleteUsage;
        }
    }
    std::unique_ptr<ChainedReport> report;
    try {
        report = OpenReport(command.report, command);
    } catch (const std::runtime_error& error) {
        Print(err, name + QString::fromStdString(error.what()) + QLatin1Char('\n'));
        return kDeleteUsage;
    }
    if (!command.yes && !on_terminal && !command.dry_run) {
        Print(err, name + DeleteCommandText::tr(
                              "not on a terminal, so nothing to confirm with; give --yes to "
                              "delete without asking\n"));
        return kDeleteUsage;
    }
    // What the user confirms is the file each name holds now; a file saved
    // over the name while the question waits is not deleted in its place.
    std::vector<DeleteJob> looked = LookedAtFiles(UserRunServices().files(), command.paths);
    std::vector<KnownRefusal> cannot_delete;
    const QString findings = ConfirmationFindings(command.paths, &cannot_delete, looked);
    const std::vector<bool> refused = RefuseKnown(looked, cannot_delete, name, err);
    const auto refusals =
        static_cast<std::size_t>(std::count(refused.begin(), refused.end(), true));
    std::vector<std::string> paths;
    std::vector<DeleteJob> jobs;
    for (std::size_t i = 0; i < looked.size(); ++i) {
        if (!refused[i]) {
            paths.push_back(looked[i].path);
            jobs.push_back(std::move(looked[i]));
        }
    }
    if (command.dry_run) {
        return DryRun(paths, command.quiet ? QString() : findings, refusals, out, err);
    }
    // Without a question nobody chooses to go on with the others: a refusal
    // known now stops the run before anything changes.
    if (command.yes ? refusals > 0
                    : paths.empty() || !Confirmed(paths, findings, refusals, in, err)) {
        Print(err, name + DeleteCommandText::tr("nothing was deleted\n"));
        return command.yes ? kDeleteUsage : kDeleteNotAll;
    }

    // A Ctrl-C, a SIGTERM or a hang-up stops the run after the file under
    // way, as the worker does on its own; taken here so the outcome is still
    // printed.
    std::optional<StopSignals> stops(std::in_place);
    std::mutex mutex;
    DeleteTally tally(paths.size());
    std::atomic<bool> ended{false};
    // A verdict of moved or not overwritten: old contents may be on the disk.
    bool data_may_remain = false;
    std::vector<std::uint64_t> sizes(paths.size());
    // Standard error alone decides: with --yes the input may be a pipe.
    ProgressLine progress(!command.quiet && ::isatty(::fileno(err)) == 1);
    std::map<Verdict, std::size_t> verdicts;
    std::uint64_t deleted_bytes = 0;
    std::set<std::string> moved_explained;  // directories whose moved files were told of
    const auto print_line = [&](const QString& line) {
        Print(err, progress.Clear() + line + QLatin1Char('\n'));
    };
    const EventSink sink = [&](const DeleteEvent& event) {
        const std::lock_guard lock(mutex);
        tally.Apply(event);
        if ((event.kind == DeleteEvent::Kind::kStarted ||
             event.kind == DeleteEvent::Kind::kProgress ||
             event.kind == DeleteEvent::Kind::kPhase) &&
            tally.current) {
            Print(err, progress.Update(*tally.current + 1, paths.size(), tally.run_done,
                                       tally.run_bytes));
        }
        if (event.kind == DeleteEvent::Kind::kStarted && event.entry < sizes.size()) {
            sizes[event.entry] = event.entry_bytes;
        }
        if (event.kind == DeleteEvent::Kind::kFinished && report->wanted() &&
            event.entry < sizes.size()) {
            report->Write(
                DeleteReportLine(RecordOf(paths[event.entry], sizes[event.entry], event)));
        }
        if (event.kind == DeleteEvent::Kind::kFinished && event.outcome == EntryOutcome::kDeleted) {
            const std::optional<Verification>& verification = event.facts.verification;
            deleted_bytes += event.entry < sizes.size() ? sizes[event.entry] : 0;
            if (verification) {
                ++verdicts[verification->verdict];
            }
            const bool may_remain = verification && verification->DataMayRemain();
            data_may_remain = data_may_remain || may_remain;
            if (command.verbose || may_remain) {
                QString line =
                    name + DisplayText(paths[event.entry]) + DeleteCommandText::tr(": deleted");
                if (verification) {
                    const std::string_view verdict = VerdictName(verification->verdict);
                    line += QStringLiteral(", ") +
                            QString::fromLatin1(verdict.data(), qsizetype(verdict.size()));
                    if (const QString sampled = SampledText(*verification); !sampled.isEmpty()) {
                        line += QLatin1Char(' ') + sampled;
                    }
                    if (verification->bytes_not_overwritten > 0) {
                        line += DeleteCommandText::tr(
                                    " (%1 bytes of the old blocks do not hold the pattern)")
                                    .arg(verification->bytes_not_overwritten);
                    }
                }
                print_line(line);
            }
            if (verification && verification->verdict == Verdict::kMoved) {
                const std::string directory = SplitPath(paths[event.entry]).directory;
                if (moved_explained.insert(directory).second) {
                    print_line(name + MovedHint(directory));
                }
            }
            if (event.facts.new_file_under_name) {
                print_line(name + NewFileUnderNameText(paths[event.entry]));
            }
        }
        if (event.kind == DeleteEvent::Kind::kEnded) {
            ended.store(true);
            stops->Wake();
        }
    };
    std::unique_ptr<DeleteRun> run;
    try {
        WorkerOptions options;
        options.verify = command.verify;
        options.record_storage = report->wanted();
        run = DeleteRun::InWorker(jobs, sink, options);
    } catch (const WorkerStartError& error) {
        stops.reset();
        Print(err, name + WorkerStartText(error) + QLatin1Char('\n'));
        return kDeleteNotAll;
    } catch (const std::exception& error) {
        stops.reset();
        Print(err, name + QString::fromLocal8Bit(error.what()) + QLatin1Char('\n'));
        return kDeleteNotAll;
    }
    bool stopping = false;
    while (!ended.load()) {
        if (stops->Wait() != 0 && !stopping) {
            stopping = true;
            const std::lock_guard lock(mutex);
            Print(err, progress.Clear() + name +
                           DeleteCommandText::tr("stopping after the file under way\n"));
            run->StopAfterFile();
        }
    }
    run->Wait();
    stops.reset();

    const std::lock_guard lock(mutex);
    Print(err, progress.Clear());
    report->Close();
    bool report_failed = report->failed();
    report.reset();
    if (report_failed) {
        Print(err, name + DeleteCommandText::tr("the report %1 could not be written completely\n")
                              .arg(DisplayText(command.report)));
    } else if (!command.sign_key.empty()) {
        if (const QString problem = SignReport(command.report, command.sign_key);
            !problem.isEmpty()) {
            Print(err, name + problem + QLatin1Char('\n'));
            report_failed = true;
        }
    }
    if (const std::optional<DeleteOutcome> outcome = DescribeOutcome(paths, tally)) {
        QString text = name + outcome->message;
        const QString details = outcome->failure ? FailureDetails(*outcome->failure) : QString();
        if (!details.isEmpty()) {
            text += QLatin1Char('\n') + details;
        }
        if (!outcome->wipe_directory.empty()) {
            text += QLatin1Char('\n') + WipeFreeSpaceHint(outcome->wipe_directory);
        }
        Print(err, text + QLatin1Char('\n'));
        return kDeleteNotAll;
    }
    if (command.verbose || progress.shown()) {
        Print(err, DeletedSummary(paths.size(), deleted_bytes, verdicts) + QLatin1Char('\n'));
    }
    return data_may_remain || report_failed || refusals > 0 ? kDeleteNotAll : kDeleteAllDone;
}

}  // namespace tarnex
