#include "app/terminal/free_space_command.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/delete_report.h"
#include "app/display_text.h"
#include "app/interrupted_deletes.h"
#include "app/report_chain.h"
#include "app/report_signature.h"
#include "app/run_services.h"
#include "app/terminal/command_line.h"
#include "app/terminal/stop_signals.h"
#include "app/terminal/terminal_output.h"
#include "app/texts/argument_text.h"
#include "app/texts/free_space_text.h"
#include "app/texts/journal_text.h"
#include "app/texts/resume_text.h"
#include "core/free_space_fill.h"
#include "core/free_space_wipe.h"
#include "core/journal_pass.h"
#include "core/storage_facts.h"

namespace tarnex {
namespace {

class FreeSpaceWipe {
    Q_DECLARE_TR_FUNCTIONS(FreeSpaceWipe)
};

void PrintLines(std::ostream& stream, const QStringList& lines) {
    for (const QString& line : lines) {
        stream << Bytes(line) << '\n';
    }
}

bool Confirm(const std::string& directory, const FreeSpaceSurvey& survey,
             const FreeSpaceCommandStreams& streams) {
    PrintLines(streams.err, FreeSpaceConfirmationLines(directory, survey,
                                                       EstimateFillRate(directory, survey), true));
    // The journal's trial writes through it like the pass: where it fails,
    // the pass will say why.
    std::chrono::nanoseconds journal_time{0};
    JournalSurvey journal;
    try {
        journal = SurveyJournal(directory);
        if (journal.reach == JournalReach::kInternal) {
            journal_time = EstimateJournalPass(directory);
        }
    } catch (const FileError&) {
    }
    streams.err << Bytes(JournalConfirmationLine(journal, journal_time)) << '\n';
    streams.err << Bytes(FreeSpaceWipe::tr("[y/N] ")) << std::flush;
    std::string answer;
    std::getline(streams.in, answer);
    const QString text = QString::fromStdString(answer).trimmed().toLower();
    return text == FreeSpaceWipe::tr("y") || text == FreeSpaceWipe::tr("yes");
}

// A file size limit fails the write instead of ending the program, and the
// fill goes on in another file.
class FileSizeLimitIgnored {
  public:
    FileSizeLimitIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &saved_);
    }
    ~FileSizeLimitIgnored() { sigaction(SIGXFSZ, &saved_, nullptr); }
    FileSizeLimitIgnored(const FileSizeLimitIgnored&) = delete;
    FileSizeLimitIgnored& operator=(const FileSizeLimitIgnored&) = delete;

  private:
    struct sigaction saved_ {};
};

}  // namespace

int RunFreeSpaceWipe(const std::string& directory, bool yes, const FreeSpaceCommandStreams& streams,
                     const std::atomic<bool>* stop) {
    const QString shown = DisplayText(directory);
    FreeSpaceReport report;
    report.directory = directory;
    report.started = std::chrono::system_clock::now();
    auto finish = [&](FreeSpaceWipeStatus status, int code) {
        if (streams.report) {
            report.status = status;
            report.ended = std::chrono::system_clock::now();
            report.storage = StorageFactsOf(std::filesystem::path(directory));
            ReportChain chain;
            *streams.report << chain.Link(FreeSpaceReportLine(report))
                            << chain.Close(ReportRun{"free-space", {}, report.started})
                            << std::flush;
        }
        return code;
    };
    auto fail = [&](const QString& reason, int code,
                    FreeSpaceWipeStatus status = FreeSpaceWipeStatus::kFailed) {
        streams.err << Bytes(FreeSpaceWipe::tr("tarnex: cannot wipe the free space of %1: %2")
                                 .arg(shown, reason))
                    << '\n';
        report.error = Bytes(reason);
        return finish(status, code);
    };
    // Before the survey, so that it sees a reserve an earlier wipe left lowered as it is again.
    for (const QString& line : RestoreChangedSettingsLines(UserRunServices().journal())) {
        streams.err << Bytes(line) << '\n';
    }
    FreeSpaceSurvey survey;
    try {
        survey = SurveyFreeSpace(directory);
    } catch (const FileError& error) {
        const int why = error.system_error();
        if (error.step() == DeleteStep::kOpenDirectory && (why == ENOENT || why == ENOTDIR)) {
            // A path that is no directory is a mistake of the command line.
            streams.err << Bytes(FreeSpaceWipe::tr("tarnex: --wipe-free-space needs a directory, "
                                                   "and %1 is none")
                                     .arg(shown))
                        << '\n'
                        << Bytes(TryHelpText(QStringLiteral("tarnex")));
            report.error = Bytes(FreeSpaceFailureText(error));
            return finish(FreeSpaceWipeStatus::kFailed, 2);
        }
        return fail(FreeSpaceFailureText(error), 1);
    }
    // Until a fill runs, nothing is written and the free space stays as it was.
    report.outcome.before = survey;
    report.outcome.free_after = survey.free_bytes;
    if (const QString refusal = FreeSpaceRefusalText(survey); !refusal.isEmpty()) {
        return fail(refusal, 1, FreeSpaceWipeStatus::kRefused);
    }
    if (!yes) {
        if (!streams.in_is_terminal) {
            return fail(FreeSpaceWipe::tr("not asking without a terminal; give --yes to go ahead"),
                        2);
        }
        if (!Confirm(directory, survey, streams)) {
            streams.err << Bytes(FreeSpaceWipe::tr("Nothing was written.")) << '\n';
            return finish(FreeSpaceWipeStatus::kDeclined, 1);
        }
    }

    FreeSpaceFillOptions options;
    options.stop = stop;
    if (streams.err_is_terminal) {
        options.progress = [&](std::uint64_t done, std::uint64_t total, double rate) {
            streams.err << '\r' << Bytes(FreeSpaceProgressText(done, total, rate)) << "\033[K"
                        << std::flush;
        };
    }
    // The journal's pass runs beside the fill; what it has left once the
    // fill has ended shows on the progress line then.
    JournalPassOptions journal_options;
    journal_options.stop = stop;
    if (streams.err_is_terminal) {
        journal_options.progress = [&](std::uint64_t done, std::uint64_t total, double rate) {
            streams.err << '\r' << Bytes(JournalProgressText(done, total, rate)) << "\033[K"
                        << std::flush;
        };
    }
    FreeSpaceOutcome& outcome = report.outcome;
    FreeSpaceWipeOutcome wipe;
    try {
        wipe = WipeFreeSpace(UserRunServices(), directory, options, journal_options);
    } catch (const FileError& error) {
        if (streams.err_is_terminal) {
            streams.err << '\n';
        }
        return fail(FreeSpaceFailureText(error), 1);
    }
    if (streams.err_is_terminal) {
        streams.err << '\n';
    }
    outcome = wipe.fill;
    // The fill looks again: the file system may have changed since the survey.
    if (outcome.refused) {
        return fail(FreeSpaceRefusalText(outcome.before), 1, FreeSpaceWipeStatus::kRefused);
    }
    if (outcome.stopped) {
        streams.err << Bytes(FreeSpaceWipe::tr(
                                 "Stopped: %1 of free space was overwritten; the fill files are "
                                 "gone.")
                                 .arg(FreeSpaceSize(outcome.bytes_overwritten)))
                    << '\n';
        return finish(FreeSpaceWipeStatus::kStopped, 1);
    }
    PrintLines(streams.out, FreeSpaceOutcomeLines(directory, outcome, true));
    if (wipe.journal_error) {
        return fail(FreeSpaceFailureText(*wipe.journal_error), 1);
    }
    report.journal_pass = wipe.journal_pass;
    PrintLines(streams.out, JournalOutcomeLines(*report.journal_pass));
    if (JournalPassFellShort(*report.journal_pass)) {
        return finish(report.journal_pass->stopped ? FreeSpaceWipeStatus::kStopped
                                                   : FreeSpaceWipeStatus::kFailed,
                      1);
    }
    return finish(FreeSpaceWipeStatus::kDone, 0);
}

int RunFreeSpaceWipe(const std::string& directory, bool yes, const std::string& report_file,
                     const std::string& sign_key) {
    if (!sign_key.empty()) {
        if (const QString problem = KeyProblem(sign_key); !problem.isEmpty()) {
            std::cerr << "tarnex: " << Bytes(problem) << '\n';
            return 1;
        }
    }
    std::ofstream report_stream;
    std::ostream* report = nullptr;
    if (report_file == "-") {
        report = &std::cout;
    } else if (!report_file.empty()) {
        // Opened before anything is written, so that a report that cannot be
        // kept stops the wipe before it starts.
        report_stream.open(report_file, std::ios::binary | std::ios::trunc);
        if (!report_stream) {
            const int error = errno;
            std::cerr << Bytes(FreeSpaceWipe::tr("tarnex: cannot write the report to %1: %2")
                                   .arg(DisplayText(report_file),
                                        QString::fromLocal8Bit(std::strerror(error))))
                      << '\n';
            return 1;
        }
        report = &report_stream;
    }
    // Signals that end the program ask the fill to stop instead, so that it
    // says how far it came; the fill files go either way. At the prompt they
    // answer no.
    const StopSignals stops(StopSignals::Calls::kCutShort);
    const FileSizeLimitIgnored file_size_limit;
    // With the report on standard output, the sentences go to standard error.
    const int code =
        RunFreeSpaceWipe(directory, yes,
                         {std::cin, report == &std::cout ? std::cerr : std::cout, std::cerr,
                          ::isatty(STDIN_FILENO) == 1, ::isatty(STDERR_FILENO) == 1, report},
                         &stops.Flag());
    if (report_stream.is_open()) {
        report_stream.close();
        if (!report_stream) {
            std::cerr << Bytes(FreeSpaceWipe::tr("tarnex: the report %1 could not be written "
                                                 "completely")
                                   .arg(DisplayText(report_file)))
                      << '\n';
            return 1;
        }
        if (!sign_key.empty()) {
            if (const QString problem = SignReport(report_file, sign_key); !problem.isEmpty()) {
                std::cerr << "tarnex: " << Bytes(problem) << '\n';
                return 1;
            }
        }
    }
    return code;
}

}  // namespace tarnex
