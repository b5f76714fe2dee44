#include "app/resume_command.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <cstring>

#include "app/display_text.h"
#include "app/stop_signals.h"
#include "app/terminal_output.h"
#include "core/changed_settings.h"
#include "core/path.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

class ResumeCommand {
    Q_DECLARE_TR_FUNCTIONS(ResumeCommand)
};

// One interrupted delete's end for programs: `reason` is empty when it was
// finished.
QString JsonLine(const JournalRecord& record, const char* reason, const QString& message) {
    const std::string path = JoinPath(record.directory, record.name);
    QJsonObject outcome{{QStringLiteral("status"), reason == nullptr
                                                       ? QStringLiteral("finished")
                                                       : QStringLiteral("not-finished")}};
    if (reason != nullptr) {
        outcome.insert(QStringLiteral("reason"), QLatin1String(reason));
    }
    if (!message.isEmpty()) {
        outcome.insert(QStringLiteral("message"), message);
    }
    const QJsonObject line{
        {QStringLiteral("path"), DisplayText(path)},
        {QStringLiteral("path_base64"),
         QString::fromLatin1(QByteArray::fromStdString(path).toBase64())},
        {QStringLiteral("size"), qint64(record.size)},
        {QStringLiteral("done"), qint64(record.flushed)},
        {QStringLiteral("outcome"), outcome},
    };
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) +
           QLatin1Char('\n');
}

}  // namespace

QString InterruptedFileText(const JournalRecord& record) {
    return DisplayText(JoinPath(record.directory, record.name));
}

QString ResumeQuestion(const JournalRecord& record) {
    const QLocale locale;
    return ResumeCommand::tr("A delete in %1 was interrupted after %2 of %3. Finish it now?")
        .arg(DisplayText(record.directory), locale.formattedDataSize(qint64(record.flushed)),
             locale.formattedDataSize(qint64(record.size)));
}

QString NotTheFileNote(const JournalRecord& record) {
    return ResumeCommand::tr(
               "%1 holds another file than the one an interrupted delete left "
               "there, so it is not finished from that delete's record; delete it "
               "yourself if it is a leftover.")
        .arg(InterruptedFileText(record));
}

// Directories are compared by device and inode, so a symbolic link or another spelling of the path
// still matches. A directory that cannot be looked up matches nothing.
std::vector<JournalRecord> InterruptedIn(const DeleteJournal& journal,
                                         const std::string& directory) {
    std::vector<JournalRecord> found;
    struct stat open {};
    if (::stat(directory.c_str(), &open) != 0) {
        return found;
    }
    for (JournalRecord& record : journal.Interrupted()) {
        struct stat recorded {};
        if (::stat(record.directory.c_str(), &recorded) == 0 && recorded.st_dev == open.st_dev &&
            recorded.st_ino == open.st_ino) {
            found.push_back(std::move(record));
        }
    }
    return found;
}

FileState LeftoverState(FileState state, const std::string& name, bool all_flushed) {
    const bool first = name == kFirstName;
    if (!first && name != kLastName) {
        return state;
    }
    switch (state) {
        case FileState::kOwnNamePartlyOverwritten:
        case FileState::kNamedFirstPartlyOverwritten:
        case FileState::kNamedLastPartlyOverwritten:
            if (all_flushed) {
                return first ? FileState::kNamedFirstOverwritten : FileState::kNamedLastOverwritten;
            }
            return first ? FileState::kNamedFirstPartlyOverwritten
                         : FileState::kNamedLastPartlyOverwritten;
        case FileState::kOwnNameOverwritten:
        case FileState::kOwnNameEmptied:
            return first ? FileState::kNamedFirstOverwritten : FileState::kNamedLastOverwritten;
        default:
            return state;
    }
}

DeleteFunction FinishingFunction(const DeleteJournal& journal, const std::string& id,
                                 bool all_flushed) {
    return [&journal, id, all_flushed](const std::filesystem::path& path,
                                       const ProgressCallback& progress, EntryFacts&) {
        FinishOutcome outcome = FinishOutcome::kGone;
        try {
            outcome = FinishInterruptedDelete(journal, id, progress);
        } catch (FileError& failure) {
            // The delete under way took the throwaway name for the file's own.
            failure.set_state(
                LeftoverState(failure.state(), path.filename().string(), all_flushed));
            throw;
        }
        if (outcome == FinishOutcome::kUnderWay) {
            FileError busy = FileErrorFromErrno(EBUSY, "flock(journal)");
            busy.set_step(DeleteStep::kJournal);
            busy.set_state(LeftoverState(FileState::kNamedLastPartlyOverwritten,
                                         path.filename().string(), all_flushed));
            throw busy;
        }
        if (outcome == FinishOutcome::kNotTheFile) {
            // Asked about as the file it was, it has become another since.
            FileError taken =
                FileErrorFromFact(FailureFact::kNameTakenOver, error_code::kAccessDenied, "fstat");
            taken.set_step(DeleteStep::kLook);
            taken.set_state(FileState::kUnchanged);
            throw taken;
        }
    };
}

// The base name must equal a throwaway name exactly. With no such file and no findings the result
// is empty, which DeleteConfirmation takes as nothing to add.
QString WithLeftoverNote(const std::vector<std::string>& paths, const QString& findings) {
    QStringList lines;
    for (const std::string& path : paths) {
        const std::string name = BaseName(path);
        if (name == kFirstName || name == kLastName) {
            lines.push_back(
                ResumeCommand::tr("%1 is what an interrupted delete left behind, perhaps partly "
                                  "overwritten; deleting it finishes that delete.")
                    .arg(DisplayText(path)));
        }
    }
    if (!findings.isEmpty()) {
        lines.push_back(findings);
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList RestoreChangedSettingsLines(const DeleteJournal& journal) {
    QStringList lines;
    for (const SettingPutBack& put_back : RestoreChangedSettings(journal.directory())) {
        const QString device = DisplayText("/dev/" + put_back.device);
        const QString value = QString::number(put_back.value);
        if (put_back.error == 0) {
            lines.push_back(ResumeCommand::tr("A free-space wipe of %1 was cut short with the "
                                              "file system's reserve of free blocks lowered to "
                                              "0; the reserve is back to %2 clusters.")
                                .arg(device, value));
        } else {
            lines.push_back(
                ResumeCommand::tr("A free-space wipe of %1 was cut short with the file "
                                  "system's reserve of free blocks lowered to 0, and it could "
                                  "not be set back to %2 clusters: %3. Run tarnex --resume as "
                                  "the administrator to set it back.")
                    .arg(device, value, QString::fromLocal8Bit(std::strerror(put_back.error))));
        }
    }
    return lines;
}

int RunResumeCommand(const DeleteJournal& journal, const std::string& program,
                     const std::function<QString(const FileError&)>& details_of, std::FILE* out,
                     std::FILE* err, bool json) {
    const QString name = ProgramPrefix(program);
    // Taken between two deletes only: a pass cut short would only leave
    // more to finish next time, and one asked for during the last delete has
    // nothing left to stop.
    const StopSignals stops;

    // Sentences, not results: with JSON on the output they go with the messages.
    for (const QString& line : RestoreChangedSettingsLines(journal)) {
        Print(json ? err : out, name + line + QLatin1Char('\n'));
    }
    const std::vector<JournalRecord> records = journal.Interrupted();
    if (records.empty()) {
        Print(err, name + ResumeCommand::tr("no interrupted delete to finish\n"));
    }
    int code = kResumeAllDone;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (stops.Signalled()) {
            Print(err,
                  name + QCoreApplication::translate(
                             "ResumeCommand", "stopped; %n interrupted delete(s) left to finish\n",
                             nullptr, int(records.size() - i)));
            code = kResumeNotAll;
            break;
        }
        const JournalRecord& record = records[i];
        const QString file = InterruptedFileText(record);
        FinishOutcome outcome = FinishOutcome::kGone;
        try {
            outcome = FinishInterruptedDelete(journal, record.id);
        } catch (FileError& failure) {
            failure.set_state(
                LeftoverState(failure.state(), record.name, record.flushed >= record.size));
            QString why = QString::fromLocal8Bit(failure.what());
            const QString details = details_of ? details_of(failure) : QString();
            if (!details.isEmpty()) {
                why += QStringLiteral(". ") + details.simplified();
            }
            Print(out,
                  json ? JsonLine(record, "failed", why)
                       : file + ResumeCommand::tr(": not finished: ") + why + QLatin1Char('\n'));
            code = kResumeNotAll;
            continue;
        }
        if (json && outcome != FinishOutcome::kGone) {
            Print(out, outcome == FinishOutcome::kFinished ? JsonLine(record, nullptr, {})
                       : outcome == FinishOutcome::kNotTheFile
                           ? JsonLine(record, "not-the-file", {})
                           : JsonLine(record, "under-way", {}));
            code = outcome == FinishOutcome::kFinished ? code : kResumeNotAll;
        } else if (outcome == FinishOutcome::kFinished) {
            Print(out, file + ResumeCommand::tr(": finished\n"));
        } else if (outcome == FinishOutcome::kNotTheFile) {
            Print(out, file + ResumeCommand::tr(": not finished: this is not the file the "
                                                "interrupted delete left, so it was not touched; "
                                                "delete it yourself if it is a leftover\n"));
            code = kResumeNotAll;
        } else if (outcome == FinishOutcome::kUnderWay) {
            Print(out, file + ResumeCommand::tr(": not finished: another run is finishing it\n"));
            code = kResumeNotAll;
        }
        // kGone: taken away meanwhile, nothing of it is left to finish.
    }
    return code;
}

}  // namespace tarnex
