#include "app/texts/delete_texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstring>

#include "app/display_text.h"
#include "core/path.h"

namespace tarnex {
namespace {

// Paths a text lists in full before it only counts the rest.
constexpr std::size_t kListedPaths = 10;

class DeleteTexts {
    Q_DECLARE_TR_FUNCTIONS(DeleteTexts)
};

QString CountOfFiles(std::size_t count) {
    return count == 1 ? DeleteTexts::tr("1 file") : DeleteTexts::tr("%1 files").arg(count);
}

QString Listed(const std::vector<std::string>& paths, std::size_t from, std::size_t to) {
    QStringList names;
    for (std::size_t i = from; i < to && i - from < kListedPaths; ++i) {
        names.push_back(DisplayText(paths[i]));
    }
    if (to - from > kListedPaths) {
        names.push_back(DeleteTexts::tr("and %1 more").arg(to - from - kListedPaths));
    }
    return names.join(QStringLiteral(", "));
}

// Which file of the run failed, and what became of the others.
QString SeveralFilesFailure(const std::vector<std::string>& paths, std::size_t failed,
                            const QString& reason) {
    const std::size_t total = paths.size();
    const std::size_t after = total - failed - 1;
    //: %1 is the file's path, %2 why it failed.
    QString text = FailedFileText(paths[failed], reason);
    text += QLatin1Char('\n') + DeleteTexts::tr("It was file %1 of %2").arg(failed + 1).arg(total);
    //: Follows "It was file 3 of 5".
    if (failed == 0) {
        text += DeleteTexts::tr("; none was deleted before it");
    } else if (failed == 1) {
        text += DeleteTexts::tr("; the file before it was deleted");
    } else {
        text += DeleteTexts::tr("; the %1 files before it were deleted").arg(failed);
    }
    //: Follows "It was file 3 of 5; the 2 files before it were deleted".
    if (after == 1) {
        text += DeleteTexts::tr(", the one after it was left alone");
    } else if (after > 1) {
        text += DeleteTexts::tr(", the %1 after it were left alone").arg(after);
    }
    return text;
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
        text = DeleteTexts::tr(
                   "Stopped during the overwrite of %1.\n"
                   "It is left in its directory as \"~\", partly overwritten: %2 of %3 are on "
                   "the disk. Run \"tarnex --resume\" or delete \"~\" to finish it.")
                   .arg(DisplayText(paths[interrupted->entry]),
                        locale.formattedDataSize(qint64(tally.entry_done)),
                        locale.formattedDataSize(qint64(tally.entry_bytes)));
        untouched_from = interrupted->entry + 1;
    } else if (total == 1) {
        text = deleted == 1
                   ? DeleteTexts::tr("Stopped after the file was deleted.")
                   : DeleteTexts::tr("Stopped before the file was started; it was left as it was.");
    } else {
        text = DeleteTexts::tr("Stopped after %1 of %2.")
                   .arg(CountOfFiles(deleted), QString::number(total));
    }
    if (total > 1) {
        if (deleted > 0) {
            text +=
                QLatin1Char('\n') + DeleteTexts::tr("Deleted: %1").arg(Listed(paths, 0, deleted));
        }
        if (untouched_from < total) {
            text += QLatin1Char('\n') + DeleteTexts::tr("Not started, left as they were: %1")
                                            .arg(Listed(paths, untouched_from, total));
        }
    }
    return text;
}

}  // namespace

// The core words the error table in English; the window's failure texts
// list the same messages for translation, under their own context.
QString MessageOf(const FileError& error) {
    const std::string table = FileErrorMessage(error.code());
    if (error.what() != table) {
        return QString::fromLocal8Bit(error.what());
    }
    if (table.starts_with("I/O error ")) {
        return QCoreApplication::translate("FailureText", "I/O error %1").arg(error.code());
    }
    return QCoreApplication::translate("FailureText", table.c_str());
}

QString DeleteConfirmation(const std::vector<std::string>& paths, const QString& findings) {
    return DeleteConfirmation(PathsView(paths), findings);
}

QString DeleteConfirmation(const PathList& paths, const QString& findings) {
    QString text;
    if (paths.size() == 1) {
        //: The question before one file is deleted; %1 is its path.
        text = DeleteTexts::tr("Delete.. %1").arg(DisplayText(paths[0]));
    } else {
        //: The question before several files are deleted; their paths follow.
        text = DeleteTexts::tr("Delete.. %1 files").arg(paths.size());
        for (std::size_t i = 0; i < paths.size() && i < kListedPaths; ++i) {
            text += QLatin1Char('\n') + DisplayText(paths[i]);
        }
        if (paths.size() > kListedPaths) {
            text +=
                QLatin1Char('\n') + DeleteTexts::tr("and %1 more").arg(paths.size() - kListedPaths);
        }
    }
    if (!findings.isEmpty()) {
        text += QStringLiteral("\n\n") + findings;
    }
    return text;
}

QString FailedFileText(const std::string& path, const QString& reason) {
    return DeleteTexts::tr("Could not delete %1: %2").arg(DisplayText(path), reason);
}

std::optional<DeleteOutcome> DescribeOutcome(const std::vector<std::string>& paths,
                                             const DeleteTally& tally) {
    if (tally.AllDeleted()) {
        return std::nullopt;
    }
    const DeleteEvent* interrupted = tally.Interrupted();
    if (interrupted != nullptr && interrupted->outcome == EntryOutcome::kFailed) {
        DeleteOutcome outcome;
        const QString reason = MessageOf(FailureOf(*interrupted));
        outcome.message =
            paths.size() == 1 ? reason : SeveralFilesFailure(paths, interrupted->entry, reason);
        outcome.failure =
            FailureOf(*interrupted).WithMessage(outcome.message.toLocal8Bit().toStdString());
        // The file confirmed lost its name to another: if nothing else holds
        // it, its blocks are free now, with the old data in them.
        if (interrupted->fact == FailureFact::kNotTheFileConfirmed) {
            outcome.wipe_directory = SplitPath(paths[interrupted->entry]).directory;
        }
        return outcome;
    }
    DeleteOutcome outcome;
    outcome.kind = DeleteOutcome::Kind::kStopped;
    outcome.message = StoppedText(paths, tally);
    return outcome;
}

QString NewFileUnderNameText(const std::string& path) {
    //: %1 is the deleted file's path.
    return DeleteTexts::tr(
               "During the delete another program saved a new file under the name %1; the file "
               "confirmed was destroyed, and that new file was left as it is.")
        .arg(DisplayText(path));
}

QString WipeFreeSpaceHint(const std::string& directory) {
    //: %1 is the folder; the command stays as it is.
    return DeleteTexts::tr(
               "The file confirmed may be left in the free space of its disk; \"tarnex "
               "--wipe-free-space %1\" overwrites it there.")
        .arg(DisplayText(directory));
}

QString MovedHint(const std::string& directory) {
    //: %1 is the folder; the command stays as it is.
    return DeleteTexts::tr(
               "moved: the file system wrote the overwrite to other blocks, so the old contents "
               "stay in blocks it now counts as free; \"tarnex --wipe-free-space %1\" "
               "overwrites them there.")
        .arg(DisplayText(directory));
}

QString WipeFreeSpaceQuestion(const std::string& directory) {
    return DeleteTexts::tr(
               "The file confirmed may be left in the free space of its disk. Wipe the free "
               "space of %1 now?")
        .arg(DisplayText(directory));
}

QString WorkerStartText(const WorkerStartError& error) {
    QString reason = QString::fromLocal8Bit(std::strerror(error.error()));
    if (error.call() != "posix_spawn") {
        reason = QString::fromStdString(error.call()) + QStringLiteral(": ") + reason;
    }
    return DeleteTexts::tr("Could not start the deleting process: %1").arg(reason);
}

QString SampledText(std::uint64_t checked, std::uint64_t total) {
    if (checked == 0 || checked >= total) {
        return {};
    }
    // Rounded down: 99.9% of the bytes is not all of them.
    const auto percent = static_cast<int>(static_cast<long double>(checked) * 100 / total);
    if (percent == 0) {
        return DeleteTexts::tr("(less than 1% sampled)");
    }
    //: %1 is a whole number of percent, of the file's old contents read back.
    return DeleteTexts::tr("(%1% sampled)").arg(percent);
}

QString SampledText(const Verification& verification) {
    // Moved and unverifiable rest on the block maps, whatever was read.
    const Verdict verdict = verification.verdict;
    if (verdict != Verdict::kVerifiedOnDevice && verdict != Verdict::kReadBack &&
        verdict != Verdict::kNotOverwritten) {
        return {};
    }
    return SampledText(verification.bytes_checked, verification.bytes_total);
}

QString RateText(double bytes_per_second) {
    return DeleteTexts::tr("%1/s").arg(QLocale().formattedDataSize(qint64(bytes_per_second)));
}

QString TimeLeftText(double seconds) {
    if (seconds < 60) {
        return DeleteTexts::tr("about %1 s left").arg(std::max(1, int(std::lround(seconds))));
    }
    if (seconds < 3600) {
        return DeleteTexts::tr("about %1 min left").arg(int(std::lround(seconds / 60)));
    }
    const int minutes = int(std::lround(seconds / 60));
    return DeleteTexts::tr("about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

QString NothingSelectedText() {
    return DeleteTexts::tr("No files are selected ");
}

QString DeletedText(const std::vector<std::string>& paths) {
    return paths.size() == 1 ? DeleteTexts::tr("Deleted %1").arg(DisplayText(paths[0]))
                             : DeleteTexts::tr("Deleted %1 files").arg(paths.size());
}

std::vector<QString> RunFileTexts(const std::vector<std::string>& paths) {
    std::vector<QString> texts;
    texts.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        texts.push_back(paths.size() == 1
                            ? DisplayText(paths[i])
                            : DeleteTexts::tr("%1 (file %2 of %3)",
                                              "the file being deleted, its number and how many")
                                  .arg(DisplayText(paths[i]))
                                  .arg(i + 1)
                                  .arg(paths.size()));
    }
    return texts;
}

}  // namespace tarnex
