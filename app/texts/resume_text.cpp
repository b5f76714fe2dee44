#include "app/texts/resume_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstring>

#include "app/display_text.h"
#include "core/changed_settings.h"
#include "core/path.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

class ResumeCommand {
    Q_DECLARE_TR_FUNCTIONS(ResumeCommand)
};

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

QString WithLeftoverNote(const std::vector<std::string>& paths, const QString& findings) {
    return WithLeftoverNote(PathsView(paths), findings);
}

QString WithLeftoverNote(const PathList& paths, const QString& findings) {
    QStringList lines;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The name after the last slash is the path's last name, unless the
        // path ends in one.
        const std::string name =
            paths.Name(i).empty() ? BaseName(paths[i]) : std::string(paths.Name(i));
        if (name == kFirstName || name == kLastName) {
            lines.push_back(
                ResumeCommand::tr("%1 is what an interrupted delete left behind, perhaps partly "
                                  "overwritten; deleting it finishes that delete.")
                    .arg(DisplayText(paths[i])));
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

QStringList CutShortLines(const std::string& path, const JournalRecord& left, bool killed) {
    const QLocale locale;
    QStringList lines;
    const QString shown = DisplayText(path);
    lines << (killed ? ResumeCommand::tr("The deleting process ended during the delete of %1.")
                     : ResumeCommand::tr("Stopped during the overwrite of %1."))
                 .arg(shown);
    // The record's figure, the one every later offer gives too: what the
    // pass proved flushed before the step under way.
    //: %1 is the throwaway name the file has now, %2 and %3 sizes.
    lines << ResumeCommand::tr(
                 "It is left in its directory as \"%1\": at least %2 of %3 are "
                 "overwritten on the disk.")
                 .arg(DisplayText(left.name), locale.formattedDataSize(qint64(left.flushed)),
                      locale.formattedDataSize(qint64(left.size)));
    return lines;
}

QString FinishNowQuestion(const QString& text) {
    return text + QLatin1Char('\n') + ResumeCommand::tr("Finish it now?");
}

}  // namespace tarnex
