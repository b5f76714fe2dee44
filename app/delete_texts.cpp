#include "app/delete_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstring>

#include "app/display_text.h"

namespace tarnex {
namespace {

// Paths a text lists in full before it only counts the rest.
constexpr std::size_t kListedPaths = 10;

QString Tr(const char* text) {
    return QCoreApplication::translate("DeleteTexts", text);
}

QString CountOfFiles(std::size_t count) {
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

QString Listed(const std::vector<std::string>& paths, std::size_t from, std::size_t to) {
    QStringList names;
    for (std::size_t i = from; i < to && i - from < kListedPaths; ++i) {
        names.push_back(DisplayText(paths[i]));
    }
    if (to - from > kListedPaths) {
        names.push_back(Tr("and %1 more").arg(to - from - kListedPaths));
    }
    return names.join(QStringLiteral(", "));
}

// Which file of the run failed, and what became of the others.
QString SeveralFilesFailure(const std::vector<std::string>& paths, std::size_t failed,
                            const std::string& reason) {
    const std::size_t total = paths.size();
    const std::size_t after = total - failed - 1;
    std::string text =
        "Could not delete " + DisplayText(paths[failed]).toStdString() + ": " + reason + "\n";
    text += "It was file " + std::to_string(failed + 1) + " of " + std::to_string(total);
    if (failed == 0) {
        text += "; none was deleted before it";
    } else if (failed == 1) {
        text += "; the file before it was deleted";
    } else {
        text += "; the " + std::to_string(failed) + " files before it were deleted";
    }
    if (after == 1) {
        text += ", the one after it was left alone";
    } else if (after > 1) {
        text += ", the " + std::to_string(after) + " after it were left alone";
    }
    return QString::fromLocal8Bit(text.c_str());
}

QString StoppedText(const std::vector<std::string>& paths, const DeleteTally& tally) {
    const std::size_t total = paths.size();
    const DeleteEvent* interrupted = tally.Interrupted();
    // Files are run in order: those before the first not deleted were.
    std::size_t deleted = 0;
    while (deleted < total && tally.finished[deleted] &&
           tally.finished[deleted]->outcome == EntryOutcome::kDeleted) {
        ++deleted;
    }
    QString text;
    std::size_t untouched_from = deleted;
    if (interrupted != nullptr) {
        const QLocale locale;
        text = Tr("Stopped during the overwrite of %1.\n"
                  "It is left in its directory as \"~\", partly overwritten: %2 of %3 are on "
                  "the disk. Run \"tarnex --resume\" or delete \"~\" to finish it.")
                   .arg(DisplayText(paths[interrupted->entry]),
                        locale.formattedDataSize(qint64(tally.entry_done)),
                        locale.formattedDataSize(qint64(tally.entry_bytes)));
        untouched_from = interrupted->entry + 1;
    } else if (total == 1) {
        text = deleted == 1 ? Tr("Stopped after the file was deleted.")
                            : Tr("Stopped before the file was started; it was left as it was.");
    } else {
        text = Tr("Stopped after %1 of %2.").arg(CountOfFiles(deleted)).arg(total);
    }
    if (total > 1) {
        if (deleted > 0) {
            text += QLatin1Char('\n') + Tr("Deleted: %1").arg(Listed(paths, 0, deleted));
        }
        if (untouched_from < total) {
            text +=
                QLatin1Char('\n') +
                Tr("Not started, left as they were: %1").arg(Listed(paths, untouched_from, total));
        }
    }
    return text;
}

}  // namespace

QString DeleteConfirmation(const std::vector<std::string>& paths, const QString& findings) {
    QString text;
    if (paths.size() == 1) {
        text = QStringLiteral("Delete.. ") + DisplayText(paths[0]);
    } else {
        text = QStringLiteral("Delete.. %1 files").arg(paths.size());
        for (std::size_t i = 0; i < paths.size() && i < kListedPaths; ++i) {
            text += QLatin1Char('\n') + DisplayText(paths[i]);
        }
        if (paths.size() > kListedPaths) {
            text += QStringLiteral("\nand %1 more").arg(paths.size() - kListedPaths);
        }
    }
    if (!findings.isEmpty()) {
        text += QStringLiteral("\n\n") + findings;
    }
    return text;
}

std::optional<DeleteOutcome> DescribeOutcome(const std::vector<std::string>& paths,
                                             const DeleteTally& tally) {
    if (tally.AllDeleted()) {
        return std::nullopt;
    }
    const DeleteEvent* interrupted = tally.Interrupted();
    if (interrupted != nullptr && interrupted->outcome == EntryOutcome::kFailed) {
        DeleteOutcome outcome;
        outcome.message = paths.size() == 1 ? QString::fromLocal8Bit(interrupted->message.c_str())
                                            : SeveralFilesFailure(paths, interrupted->entry,
                                                                  interrupted->message);
        outcome.failure =
            FailureOf(*interrupted).WithMessage(outcome.message.toLocal8Bit().toStdString());
        return outcome;
    }
    DeleteOutcome outcome;
    outcome.kind = DeleteOutcome::Kind::kStopped;
    outcome.message = StoppedText(paths, tally);
    return outcome;
}

QString WorkerStartText(const WorkerStartError& error) {
    QString reason = QString::fromLocal8Bit(std::strerror(error.error()));
    if (error.call() != "posix_spawn") {
        reason = QString::fromStdString(error.call()) + QStringLiteral(": ") + reason;
    }
    return Tr("Could not start the deleting process: %1").arg(reason);
}

QString RateText(double bytes_per_second) {
    return Tr("%1/s").arg(QLocale().formattedDataSize(qint64(bytes_per_second)));
}

QString TimeLeftText(double seconds) {
    if (seconds < 60) {
        return Tr("about %1 s left").arg(std::max(1, int(std::lround(seconds))));
    }
    if (seconds < 3600) {
        return Tr("about %1 min left").arg(int(std::lround(seconds / 60)));
    }
    const int minutes = int(std::lround(seconds / 60));
    return Tr("about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

}  // namespace tarnex
