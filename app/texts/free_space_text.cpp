#include "app/texts/free_space_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/display_text.h"
#include "app/run_services.h"
#include "app/texts/failure_text.h"

namespace tarnex {
namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
// Long enough to get past the page cache to the device, short enough to be
// over before the user wonders why nothing is asked yet.
constexpr std::uint64_t kTrialBytes = 32 * kMiB;
// What a fill is assumed to reach where no trial can be made.
constexpr double kSolidStateRate = 300.0 * kMiB;
constexpr double kHardDiskRate = 100.0 * kMiB;

class FreeSpaceWipe {
    Q_DECLARE_TR_FUNCTIONS(FreeSpaceWipe)
};

QString Size(std::uint64_t bytes) {
    if (bytes < kMiB) {
        return FreeSpaceWipe::tr("%1 KiB").arg((bytes + 1023) / 1024);
    }
    if (bytes < 1024 * kMiB) {
        return FreeSpaceWipe::tr("%1 MiB").arg(double(bytes) / double(kMiB), 0, 'f', 1);
    }
    return FreeSpaceWipe::tr("%1 GiB").arg(double(bytes) / double(1024 * kMiB), 0, 'f', 2);
}

QString Rate(double bytes_per_second) {
    return FreeSpaceWipe::tr("%1 MiB/s").arg(bytes_per_second / double(kMiB), 0, 'f', 0);
}

QString Duration(double seconds) {
    if (seconds < 1) {
        return FreeSpaceWipe::tr("%1 s").arg(seconds, 0, 'f', 2);
    }
    if (seconds < 90) {
        return FreeSpaceWipe::tr("%1 s").arg(std::lround(seconds));
    }
    if (seconds < 90 * 60) {
        return FreeSpaceWipe::tr("%1 minutes").arg(std::lround(seconds / 60));
    }
    return FreeSpaceWipe::tr("%1 hours").arg(seconds / 3600, 0, 'f', 1);
}

double Seconds(std::chrono::nanoseconds duration) {
    return std::chrono::duration<double>(duration).count();
}

bool Has(const FreeSpaceSurvey& survey, FindingKind kind) {
    return std::find(survey.out_of_reach.begin(), survey.out_of_reach.end(), kind) !=
           survey.out_of_reach.end();
}

QString FileSystemName(const FreeSpaceSurvey& survey) {
    return survey.file_system.empty() ? FreeSpaceWipe::tr("unknown type")
                                      : QString::fromStdString(survey.file_system);
}

// What no fill of the free blocks reaches on this file system, whatever the
// outcome.
QStringList OutOfReach(const FreeSpaceSurvey& survey, bool journal_pass) {
    QStringList lines;
    if (survey.journal && !journal_pass) {
        lines << FreeSpaceWipe::tr(
                     "Not reached: the file system's journal (%1), which holds recent changes to "
                     "names and other records.")
                     .arg(FileSystemName(survey));
    }
    if (Has(survey, FindingKind::kJournal) && !journal_pass) {
        lines << FreeSpaceWipe::tr(
            "Not reached: this file system also writes file data to its journal, where "
            "copies of old contents may stay.");
    }
    if (Has(survey, FindingKind::kCopyOnWrite)) {
        lines << FreeSpaceWipe::tr(
            "Not reached: blocks this copy-on-write file system still keeps in use, for "
            "snapshots or for files that share them.");
    }
    if (Has(survey, FindingKind::kOverlay)) {
        lines << FreeSpaceWipe::tr(
            "Not reached: the lower layer of this overlay; only its upper layer's file "
            "system is filled.");
    }
    if (Has(survey, FindingKind::kSolidState)) {
        lines << FreeSpaceWipe::tr(
            "Not reached: the solid-state drive's spare cells, which the drive manages "
            "itself; only the drive's own erase reaches them.");
    }
    return lines;
}

}  // namespace

FillRateEstimate EstimateFillRate(const std::string& directory, const FreeSpaceSurvey& survey) {
    const std::uint64_t trial = std::min(kTrialBytes, survey.reachable_bytes / 8);
    QString reason = FreeSpaceWipe::tr("too little free space for a trial");
    if (trial >= kMiB) {
        try {
            FreeSpaceFillOptions options;
            options.limit = trial;
            const FreeSpaceOutcome outcome = FillFreeSpace(UserRunServices(), directory, options);
            if (outcome.bytes_per_second > 0) {
                return {outcome.bytes_per_second,
                        FreeSpaceWipe::tr("measured with a trial write of %1")
                            .arg(Size(outcome.bytes_overwritten))};
            }
        } catch (const FileError& error) {
            reason = FreeSpaceFailureText(error);
        }
    }
    return Has(survey, FindingKind::kSolidState)
               ? FillRateEstimate{kSolidStateRate,
                                  FreeSpaceWipe::tr("assumed for a solid-state drive; %1")
                                      .arg(reason)}
               : FillRateEstimate{kHardDiskRate,
                                  FreeSpaceWipe::tr("assumed for a hard disk; %1").arg(reason)};
}

QStringList FreeSpaceConfirmationLines(const std::string& directory, const FreeSpaceSurvey& survey,
                                       const FillRateEstimate& rate, bool journal_pass) {
    QStringList lines;
    lines << FreeSpaceWipe::tr(
                 "Overwrite the free space (%1) of the file system that holds %2 (%3)?")
                 .arg(Size(survey.reachable_bytes), DisplayText(directory), FileSystemName(survey));
    lines << FreeSpaceWipe::tr(
        "While it runs, other programs writing to that file system may see \"disk full\".");
    lines << FreeSpaceWipe::tr("At %1 (%2) that is expected to take about %3.")
                 .arg(Rate(rate.bytes_per_second), rate.how,
                      Duration(double(survey.reachable_bytes) / rate.bytes_per_second));
    lines << OutOfReach(survey, journal_pass);
    return lines;
}

QStringList FreeSpaceOutcomeLines(const std::string& directory, const FreeSpaceOutcome& outcome,
                                  bool journal_pass) {
    QStringList lines;
    lines << FreeSpaceWipe::tr(
                 "Overwrote %1 of free space of the file system that holds %2 (%3) in %4, at %5.")
                 .arg(Size(outcome.bytes_overwritten), DisplayText(directory),
                      FileSystemName(outcome.before), Duration(Seconds(outcome.time_taken)),
                      Rate(outcome.bytes_per_second));
    lines << FreeSpaceWipe::tr("The file system was full for %1.")
                 .arg(Duration(Seconds(outcome.time_full)));
    lines << FreeSpaceWipe::tr("Free space: %1 before, %2 after.")
                 .arg(Size(outcome.before.free_bytes), Size(outcome.free_after));
    if (outcome.reserved_not_reached > 0) {
        lines << FreeSpaceWipe::tr(
                     "Not reached: %1 reserved for the superuser, which only root can overwrite.")
                     .arg(Size(outcome.reserved_not_reached));
    }
    if (outcome.quota_reached) {
        lines << FreeSpaceWipe::tr("Not reached: %1 beyond your disk quota.")
                     .arg(Size(outcome.free_when_full));
    } else if (outcome.free_when_full > outcome.reserved_not_reached) {
        lines << FreeSpaceWipe::tr(
                     "Not reached: %1 that the file system keeps for its own records.")
                     .arg(Size(outcome.free_when_full - outcome.reserved_not_reached));
    }
    lines << OutOfReach(outcome.before, journal_pass);
    return lines;
}

QString FreeSpaceProgressText(std::uint64_t done, std::uint64_t total, double bytes_per_second) {
    return FreeSpaceWipe::tr("Overwritten %1 of %2 free (%3)")
        .arg(Size(done), Size(total), Rate(bytes_per_second));
}

QString FreeSpaceRefusalText(const FreeSpaceSurvey& survey) {
    if (survey.network) {
        return FreeSpaceWipe::tr(
            "It is on a network file system, whose blocks are on another machine.");
    }
    if (survey.memory) {
        return FreeSpaceWipe::tr(
            "It is on a file system in memory, which filling would take from the "
            "programs that run.");
    }
    return {};
}

QString FreeSpaceFailureText(const FileError& error) {
    QString text = FailureMessage(error);
    if (const QString reason = FailureReason(error); !reason.isEmpty()) {
        text += QStringLiteral(". ") + reason;
    }
    if (!error.operation().empty()) {
        text += QStringLiteral(" (") + QString::fromStdString(error.operation()) + QLatin1Char(')');
    }
    return text;
}

QString FreeSpaceSize(std::uint64_t bytes) {
    return Size(bytes);
}

}  // namespace tarnex
