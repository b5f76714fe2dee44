#include "ui/free_space_command.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <string>

#include "core/free_space_fill.h"
#include "ui/argument_text.h"
#include "ui/text.h"

namespace tarnex {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
// Long enough to get past the page cache to the device, short enough to be
// over before the user wonders why nothing is asked yet.
constexpr std::uint64_t kTrialBytes = 32 * kMiB;
// What a fill is assumed to reach where no trial can be made.
constexpr double kSolidStateRate = 300.0 * kMiB;
constexpr double kHardDiskRate = 100.0 * kMiB;

QString Tr(const char* text) {
    return QCoreApplication::translate("FreeSpaceWipe", text);
}

std::string Bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

QString Size(std::uint64_t bytes) {
    if (bytes < kMiB) {
        return Tr("%1 KiB").arg((bytes + 1023) / 1024);
    }
    if (bytes < 1024 * kMiB) {
        return Tr("%1 MiB").arg(double(bytes) / double(kMiB), 0, 'f', 1);
    }
    return Tr("%1 GiB").arg(double(bytes) / double(1024 * kMiB), 0, 'f', 2);
}

QString Rate(double bytes_per_second) {
    return Tr("%1 MiB/s").arg(bytes_per_second / double(kMiB), 0, 'f', 0);
}

QString Duration(double seconds) {
    if (seconds < 1) {
        return Tr("%1 s").arg(seconds, 0, 'f', 2);
    }
    if (seconds < 90) {
        return Tr("%1 s").arg(std::lround(seconds));
    }
    if (seconds < 90 * 60) {
        return Tr("%1 minutes").arg(std::lround(seconds / 60));
    }
    return Tr("%1 hours").arg(seconds / 3600, 0, 'f', 1);
}

double Seconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

bool Has(const FreeSpaceSurvey& survey, FindingKind kind) {
    return std::find(survey.out_of_reach.begin(), survey.out_of_reach.end(), kind) !=
           survey.out_of_reach.end();
}

QString FileSystemName(const FreeSpaceSurvey& survey) {
    return survey.file_system.empty() ? Tr("unknown type")
                                      : QString::fromStdString(survey.file_system);
}

// What no fill of the free blocks reaches on this file system, whatever the
// outcome.
QStringList OutOfReach(const FreeSpaceSurvey& survey) {
    QStringList lines;
    if (survey.journal) {
        lines << Tr("Not reached: the file system's journal (%1), which holds recent changes to "
                    "names and other records.")
                     .arg(FileSystemName(survey));
    }
    if (Has(survey, FindingKind::kJournal)) {
        lines << Tr(
            "Not reached: this file system also writes file data to its journal, where "
            "copies of old contents may stay.");
    }
    if (Has(survey, FindingKind::kCopyOnWrite)) {
        lines << Tr(
            "Not reached: blocks this copy-on-write file system still keeps in use, for "
            "snapshots or for files that share them.");
    }
    if (Has(survey, FindingKind::kOverlay)) {
        lines << Tr(
            "Not reached: the lower layer of this overlay; only its upper layer's file "
            "system is filled.");
    }
    if (Has(survey, FindingKind::kSolidState)) {
        lines << Tr(
            "Not reached: the solid-state drive's spare cells, which the drive manages "
            "itself; only the drive's own erase reaches them.");
    }
    return lines;
}

void PrintLines(std::ostream& stream, const QStringList& lines) {
    for (const QString& line : lines) {
        stream << Bytes(line) << '\n';
    }
}

struct RateEstimate {
    double bytes_per_second = 0;
    QString how;
};

RateEstimate EstimateRate(const std::string& directory, const FreeSpaceSurvey& survey) {
    const std::uint64_t trial = std::min(kTrialBytes, survey.reachable_bytes / 8);
    QString reason = Tr("too little free space for a trial");
    if (trial >= kMiB) {
        try {
            FreeSpaceFillOptions options;
            options.limit = trial;
            const FreeSpaceOutcome outcome = FillFreeSpace(directory, options);
            if (outcome.bytes_per_second > 0) {
                return {
                    outcome.bytes_per_second,
                    Tr("measured with a trial write of %1").arg(Size(outcome.bytes_overwritten))};
            }
        } catch (const FileError& error) {
            reason = QString::fromStdString(error.what());
        }
    }
    return Has(survey, FindingKind::kSolidState)
               ? RateEstimate{kSolidStateRate,
                              Tr("assumed for a solid-state drive; %1").arg(reason)}
               : RateEstimate{kHardDiskRate, Tr("assumed for a hard disk; %1").arg(reason)};
}

bool Confirm(const std::string& directory, const FreeSpaceSurvey& survey,
             const FreeSpaceCommandStreams& streams) {
    const RateEstimate rate = EstimateRate(directory, survey);
    QStringList lines;
    lines << Tr("Overwrite the free space (%1) of the file system that holds %2 (%3)?")
                 .arg(Size(survey.reachable_bytes), DisplayText(directory), FileSystemName(survey));
    lines << Tr("While it runs, other programs writing to that file system may see \"disk full\".");
    lines << Tr("At %1 (%2) that is expected to take about %3.")
                 .arg(Rate(rate.bytes_per_second), rate.how,
                      Duration(double(survey.reachable_bytes) / rate.bytes_per_second));
    lines << OutOfReach(survey);
    PrintLines(streams.err, lines);
    streams.err << Bytes(Tr("[y/N] ")) << std::flush;
    std::string answer;
    std::getline(streams.in, answer);
    const QString text = QString::fromStdString(answer).trimmed().toLower();
    return text == Tr("y") || text == Tr("yes");
}

void PrintOutcome(const std::string& directory, const FreeSpaceOutcome& outcome,
                  std::ostream& out) {
    QStringList lines;
    lines << Tr("Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.")
                 .arg(Size(outcome.bytes_overwritten), DisplayText(directory),
                      FileSystemName(outcome.before), Duration(Seconds(outcome.time_taken)),
                      Rate(outcome.bytes_per_second));
    lines << Tr("The file system was full for %1.").arg(Duration(Seconds(outcome.time_full)));
    lines << Tr("Free space: %1 before, %2 after.")
                 .arg(Size(outcome.before.free_bytes), Size(outcome.free_after));
    if (outcome.reserved_not_reached > 0) {
        lines << Tr("Not reached: %1 reserved for the superuser, which only root can overwrite.")
                     .arg(Size(outcome.reserved_not_reached));
    }
    if (outcome.quota_reached) {
        lines << Tr("Not reached: %1 beyond your disk quota.").arg(Size(outcome.free_when_full));
    } else if (outcome.free_when_full > outcome.reserved_not_reached) {
        lines << Tr("Not reached: %1 that the file system keeps for its own records.")
                     .arg(Size(outcome.free_when_full - outcome.reserved_not_reached));
    }
    lines << OutOfReach(outcome.before);
    PrintLines(out, lines);
}

// Atomic because a signal handler may interrupt the program anywhere; a store to a lock-free
// atomic is among the few things it may do.
std::atomic<bool> g_stop{false};

extern "C" void RequestStop(int) {
    g_stop.store(true);
}

// Signals that end the program ask the fill to stop instead, so that it
// says how far it came; the fill files go either way. A file size limit
// fails the write instead of ending the program, and the fill goes on in
// another file.
class StopSignals {
  public:
    StopSignals() {
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &action, &saved_[i]);
        }
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &saved_file_size_);
    }
    // saved_[i] belongs to kSignals[i], so both loops must walk the same array. Putting the old
    // actions back leaves the caller's signal handling as it was before the wipe.
    ~StopSignals() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &saved_[i], nullptr);
        }
        sigaction(SIGXFSZ, &saved_file_size_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction saved_[std::size(kSignals)]{};
    struct sigaction saved_file_size_ {};
};

}  // namespace

int RunFreeSpaceWipe(const std::string& directory, bool yes,
                     const FreeSpaceCommandStreams& streams) {
    const QString shown = DisplayText(directory);
    auto fail = [&](const QString& reason, int code) {
        streams.err << Bytes(Tr("tarnex: cannot wipe the free space of %1: %2").arg(shown, reason))
                    << '\n';
        return code;
    };
    FreeSpaceSurvey survey;
    try {
        survey = SurveyFreeSpace(directory);
    } catch (const FileError& error) {
        return fail(QString::fromStdString(error.what()), 1);
    }
    if (survey.network) {
        return fail(Tr("it is on a network file system, whose blocks are on another machine"), 1);
    }
    if (survey.memory) {
        return fail(Tr("it is on a file system in memory, which filling would take from the "
                       "programs that run"),
                    1);
    }
    if (!yes) {
        if (!streams.in_is_terminal) {
            return fail(Tr("not asking without a terminal; give --yes to go ahead"), 2);
        }
        if (!Confirm(directory, survey, streams)) {
            streams.err << Bytes(Tr("Nothing was written.")) << '\n';
            return 1;
        }
    }

    FreeSpaceFillOptions options;
    options.stop = &g_stop;
    if (streams.err_is_terminal) {
        options.progress = [&](std::uint64_t done, std::uint64_t total, double rate) {
            streams.err << '\r'
                        << Bytes(Tr("Overwritten %1 of %2 free (%3)")
                                     .arg(Size(done), Size(total), Rate(rate)))
                        << "\033[K" << std::flush;
        };
    }
    FreeSpaceOutcome outcome;
    try {
        outcome = FillFreeSpace(directory, options);
    } catch (const FileError& error) {
        if (streams.err_is_terminal) {
            streams.err << '\n';
        }
        return fail(QString::fromStdString(error.what()) + QStringLiteral(" (") +
                        QString::fromStdString(error.operation()) + QStringLiteral(")"),
                    1);
    }
    if (streams.err_is_terminal) {
        streams.err << '\n';
    }
    if (outcome.refused) {
        return fail(Tr("it is on a network file system, whose blocks are on another machine"), 1);
    }
    if (outcome.stopped) {
        streams.err << Bytes(Tr("Stopped: %1 of free space was overwritten; the fill files are "
                                "gone.")
                                 .arg(Size(outcome.bytes_overwritten)))
                    << '\n';
        return 1;
    }
    PrintOutcome(directory, outcome, streams.out);
    return 0;
}

int RunFreeSpaceWipe(const std::string& directory, bool yes) {
    const StopSignals stop_signals;
    g_stop = false;
    return RunFreeSpaceWipe(directory, yes,
                            {std::cin, std::cout, std::cerr, ::isatty(STDIN_FILENO) == 1,
                             ::isatty(STDERR_FILENO) == 1});
}

}  // namespace tarnex
