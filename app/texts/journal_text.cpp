#include "app/texts/journal_text.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>

#include "app/display_text.h"
#include "app/texts/free_space_text.h"

namespace tarnex {
namespace {

class JournalPass {
    Q_DECLARE_TR_FUNCTIONS(JournalPass)
};

QString Duration(std::chrono::nanoseconds duration) {
    const double seconds = std::chrono::duration<double>(duration).count();
    if (seconds < 1) {
        return JournalPass::tr("%1 s").arg(seconds, 0, 'f', 2);
    }
    if (seconds < 90) {
        return JournalPass::tr("%1 s").arg(std::lround(seconds));
    }
    return JournalPass::tr("%1 minutes").arg(std::lround(seconds / 60));
}

QString Rate(double bytes_per_second) {
    return JournalPass::tr("%1 MiB/s").arg(bytes_per_second / (1024.0 * 1024.0), 0, 'f', 0);
}

QString FileSystemName(const JournalSurvey& survey) {
    return survey.file_system.empty() ? JournalPass::tr("unknown type")
                                      : QString::fromStdString(survey.file_system);
}

QString NotReached(const JournalSurvey& survey) {
    switch (survey.reach) {
        case JournalReach::kNone:
            return JournalPass::tr("journal: this file system (%1) keeps none.")
                .arg(FileSystemName(survey));
        case JournalReach::kExternal:
            return JournalPass::tr(
                       "journal: not reached; this file system (%1) keeps it on another device, "
                       "which no write here goes through.")
                .arg(FileSystemName(survey));
        case JournalReach::kUnsupported:
        case JournalReach::kInternal:
            break;
    }
    return JournalPass::tr(
               "journal: not reached; Tarnex cannot tell where this file system (%1) keeps it, "
               "nor go round it.")
        .arg(FileSystemName(survey));
}

QString SizeOf(const JournalSurvey& survey) {
    return survey.size_read ? FreeSpaceSize(survey.size_bytes)
                            : JournalPass::tr("about %1, estimated: only root can read its size")
                                  .arg(FreeSpaceSize(survey.size_bytes));
}

}  // namespace

QString JournalConfirmationLine(const JournalSurvey& survey, std::chrono::nanoseconds estimate) {
    if (survey.reach != JournalReach::kInternal || survey.size_bytes == 0) {
        return NotReached(survey);
    }
    if (estimate.count() <= 0) {
        return JournalPass::tr(
                   "Then its journal (%1), which keeps the names of deleted files, is overwritten "
                   "by going round it once with writes of Tarnex's own.")
            .arg(SizeOf(survey));
    }
    return JournalPass::tr(
               "Then its journal (%1), which keeps the names of deleted files, is overwritten by "
               "going round it once with writes of Tarnex's own; that is expected to take about "
               "%2.")
        .arg(SizeOf(survey), Duration(estimate));
}

QStringList JournalOutcomeLines(const JournalPassOutcome& outcome) {
    QStringList lines;
    const JournalSurvey& survey = outcome.survey;
    if (survey.reach != JournalReach::kInternal || outcome.method == JournalMethod::kNone) {
        lines << NotReached(survey);
        return lines;
    }
    const QString written = FreeSpaceSize(outcome.bytes_written);
    if (outcome.stopped) {
        lines << JournalPass::tr(
                     "journal: stopped after %1 of %2 went through it; the names it keeps may "
                     "remain.")
                     .arg(written, FreeSpaceSize(outcome.bytes_target));
        return lines;
    }
    lines << JournalPass::tr("journal: %1 of %2 written through it in %3 (%4), in %5 commits.")
                 .arg(written, SizeOf(survey), Duration(outcome.time_taken),
                      Rate(outcome.bytes_per_second))
                 .arg(outcome.commits);
    if (!outcome.read_back) {
        lines << (outcome.read_error != 0 && survey.device_error == 0
                      ? JournalPass::tr(
                            "journal: not read back; the device could not be read (%1).")
                            .arg(QString::fromLocal8Bit(std::strerror(outcome.read_error)))
                      : JournalPass::tr(
                            "journal: not read back; reading it from the device takes root."));
        return lines;
    }
    if (outcome.names_found > 0) {
        lines << JournalPass::tr(
                     "journal: not overwritten; read back %1 from the device, %2 of the %3 "
                     "deleted names are still there.")
                     .arg(FreeSpaceSize(outcome.bytes_read))
                     .arg(outcome.names_found)
                     .arg(outcome.names_sought);
    } else if (outcome.names_sought > 0) {
        lines << JournalPass::tr(
                     "journal: overwritten; read back %1 from the device, none of the %2 "
                     "deleted names is left.")
                     .arg(FreeSpaceSize(outcome.bytes_read))
                     .arg(outcome.names_sought);
    } else {
        lines << JournalPass::tr("journal: overwritten; read back %1 from the device.")
                     .arg(FreeSpaceSize(outcome.bytes_read));
    }
    return lines;
}

QString JournalProgressText(std::uint64_t done, std::uint64_t total, double bytes_per_second) {
    return JournalPass::tr("Journal: %1 of %2 written through it (%3)")
        .arg(FreeSpaceSize(done), FreeSpaceSize(total), Rate(bytes_per_second));
}

QString JournalOfferText(const std::string& directory) {
    return JournalPass::tr(
               "The file system's journal may still keep the deleted names. To overwrite it: "
               "tarnex --wipe-free-space '%1' (the free space too), or add --clean-journal to the "
               "delete next time.")
        .arg(DisplayText(directory));
}

QString CleanJournalQuestion(const std::string& directory) {
    return JournalPass::tr(
               "The journal of the file system that holds %1 may still keep the deleted names. "
               "Clean the journal now? Wipe Free Space overwrites it after the free space.")
        .arg(DisplayText(directory));
}

bool JournalPassFellShort(const JournalPassOutcome& outcome) {
    return outcome.stopped || (outcome.read_back && outcome.names_found > 0);
}

}  // namespace tarnex
