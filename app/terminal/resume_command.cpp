#include "app/terminal/resume_command.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <cstring>

#include "app/display_text.h"
#include "app/interrupted_deletes.h"
#include "app/terminal/stop_signals.h"
#include "app/terminal/terminal_output.h"
#include "app/texts/failure_text.h"
#include "app/texts/resume_text.h"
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

int RunResumeCommand(RunServices& services, const std::string& program, std::FILE* out,
                     std::FILE* err, bool json) {
    const QString name = ProgramPrefix(program);
    // Taken between two deletes only: a pass cut short would only leave
    // more to finish next time, and one asked for during the last delete has
    // nothing left to stop.
    const StopSignals stops;

    // Sentences, not results: with JSON on the output they go with the messages.
    for (const QString& line : RestoreChangedSettingsLines(services.journal())) {
        Print(json ? err : out, name + line + QLatin1Char('\n'));
    }
    const std::vector<JournalRecord> records = services.journal().Interrupted(services.files());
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
            outcome = FinishInterruptedDelete(services, record.id);
        } catch (FileError& failure) {
            failure.set_state(
                LeftoverState(failure.state(), record.name, record.flushed >= record.size));
            QString why = QString::fromLocal8Bit(failure.what());
            const QString details = FailureDetails(failure);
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
