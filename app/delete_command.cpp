#include "app/delete_command.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <stdexcept>

#include "app/delete_run.h"
#include "app/display_text.h"

namespace tarnex {
namespace {

// Gives the free functions here a tr(). Translations are looked up under the context
// "DeleteCommand", not under this class's name, so changing that string loses them.
class DeleteCommandText {
    Q_DECLARE_TR_FUNCTIONS(DeleteCommand)
};

void Print(std::FILE* err, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), err);
    // The question has no newline at its end: on a buffered stream it would stay unseen while
    // fgets waits for the answer.
    std::fflush(err);
}

// Lists the paths, adds the findings if there are any, and asks. Only "y" or "yes" agrees, in any
// letter case and with blanks around it: " YES\n" becomes "yes", while an empty line, "yep" or the
// end of input declines.
bool Confirmed(const DeleteCommand& command, const FindingsTextFunction& findings_text,
               std::FILE* in, std::FILE* err) {
    QString text;
    for (const std::string& path : command.paths) {
        text += QStringLiteral("  ") + DisplayText(path) + QLatin1Char('\n');
    }
    if (const QString findings = findings_text(command.paths); !findings.isEmpty()) {
        text += QLatin1Char('\n') + findings + QLatin1Char('\n');
    }
    text += command.paths.size() == 1
                ? DeleteCommandText::tr("Delete this file? [y/N] ")
                : DeleteCommandText::tr("Delete these %1 files? [y/N] ").arg(command.paths.size());
    Print(err, text);
    char line[64] = {};
    if (std::fgets(line, sizeof line, in) == nullptr) {
        // At the end of input the cursor still stands behind the question; the newline lets the
        // next message begin on a line of its own.
        Print(err, QStringLiteral("\n"));
        return false;
    }
    const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes");
}

}  // namespace

// Standard output does not count, because the question goes to standard error and the answer comes
// from standard input. A report sent to "-" can be piped elsewhere while the question still works.
bool OnTerminal() {
    return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
}

int RunDeleteCommand(const DeleteCommand& command, const std::string& program,
                     const FindingsTextFunction& findings_text, const DetailsFunction& details_of,
                     bool on_terminal, std::FILE* in, std::FILE* err) {
    const QString name = QString::fromLocal8Bit(program.c_str()) + QStringLiteral(": ");
    if (command.paths.empty()) {
        Print(err, name + DeleteCommandText::tr("--delete needs at least one file\n"));
        return kDeleteUsage;
    }
    if (!command.yes) {
        if (!on_terminal) {
            Print(err, name + DeleteCommandText::tr(
                                  "not on a terminal, so nothing to confirm with; give --yes to "
                                  "delete without asking\n"));
            return kDeleteUsage;
        }
        if (!Confirmed(command, findings_text, in, err)) {
            Print(err, name + DeleteCommandText::tr("nothing was deleted\n"));
            return kDeleteNotAll;
        }
    }

    // A Ctrl-C or a SIGTERM stops the run after the file under way, as the
    // worker does on its own; taken here so the outcome is still printed.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stops, signal);
    }
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stops, &previous);

    std::mutex mutex;
    DeleteTally tally(command.paths.size());
    std::atomic<bool> ended{false};
    // A verdict of moved or not overwritten: old contents may be on the disk.
    bool data_may_remain = false;
    const EventSink sink = [&](const DeleteEvent& event) {
        const std::lock_guard lock(mutex);
        tally.Apply(event);
        if (event.kind == DeleteEvent::Kind::kFinished && event.outcome == EntryOutcome::kDeleted) {
            const std::optional<Verification>& verification = event.facts.verification;
            const bool may_remain = verification && verification->DataMayRemain();
            data_may_remain = data_may_remain || may_remain;
            if (command.verbose || may_remain) {
                QString line = name + DisplayText(command.paths[event.entry]) +
                               DeleteCommandText::tr(": deleted");
                if (verification) {
                    const std::string_view verdict = VerdictName(verification->verdict);
                    line += QStringLiteral(", ") +
                            QString::fromLatin1(verdict.data(), qsizetype(verdict.size()));
                    if (verification->bytes_not_overwritten > 0) {
                        line += DeleteCommandText::tr(
                                    " (%1 bytes of the old blocks do not hold the pattern)")
                                    .arg(verification->bytes_not_overwritten);
                    }
                }
                Print(err, line + QLatin1Char('\n'));
            }
        }
        if (event.kind == DeleteEvent::Kind::kEnded) {
            ended.store(true);
        }
    };
    std::unique_ptr<DeleteRun> run;
    try {
        run = DeleteRun::InWorker(command.paths, sink);
    } catch (const std::exception& error) {
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        Print(err, name + QString::fromLocal8Bit(error.what()) + QLatin1Char('\n'));
        return kDeleteNotAll;
    }
    const timespec tick{0, 100 * 1000 * 1000};
    bool stopping = false;
    while (!ended.load()) {
        if (sigtimedwait(&stops, nullptr, &tick) > 0 && !stopping) {
            stopping = true;
            Print(err, name + DeleteCommandText::tr("stopping after the file under way\n"));
            run->StopAfterFile();
        }
    }
    run->Wait();
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    const std::lock_guard lock(mutex);
    if (const std::optional<DeleteOutcome> outcome = DescribeOutcome(command.paths, tally)) {
        QString text = name + outcome->message;
        const QString details = outcome->failure ? details_of(*outcome->failure) : QString();
        if (!details.isEmpty()) {
            text += QLatin1Char('\n') + details;
        }
        Print(err, text + QLatin1Char('\n'));
        return kDeleteNotAll;
    }
    return data_may_remain ? kDeleteNotAll : kDeleteAllDone;
}

}  // namespace tarnex
