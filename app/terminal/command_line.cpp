#include "app/terminal/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "app/delete_run.h"
#include "app/display_text.h"
#include "app/terminal/check_command.h"
#include "app/texts/argument_text.h"
#include "core/storage_check.h"

namespace tarnex {
namespace {

class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const char kVersion[] = TARNEX_VERSION;

QString ProgramName(const std::vector<std::string>& arguments) {
    const QString name =
        arguments.empty() ? QString() : QFileInfo(ArgumentText(arguments.front())).fileName();
    return name.isEmpty() ? QStringLiteral("tarnex") : name;
}

// Qt's own usage line names the running application's executable, or a
// placeholder before there is one; this one always names the program.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
    QString text = parser.helpText();
    const qsizetype end_of_usage = text.indexOf(QLatin1Char('\n'));
    text.replace(0, end_of_usage,
                 CommandLineText::tr(
                     "Usage: %1 [options] [PATH...]\n"
                     "       %1 --delete-folder DIR\n"
                     "       %1 --check [--json] [--] PATH...\n"
                     "       %1 --delete [-y] [-v|-q] [--verify=MODE] [--report=FILE [--sign=KEY]] "
                     "[--] PATH...\n"
                     "       %1 --delete -r|--trash [-y] [-v|-q] [--verify=MODE] [--clean-journal] "
                     "[--report=FILE [--sign=KEY]] [--] [DIR...]\n"
                     "       %1 --delete [-r|--trash] --dry-run [-q] [--] [PATH...]\n"
                     "       %1 --delete --trash --older-than DAYS [-y] [-v] [--scheduled]\n"
                     "       %1 --wipe-free-space [-y] [--report=FILE [--sign=KEY]] [--] DIR\n"
                     "       %1 --check-report [--signer=ALLOWED_SIGNERS] [--] REPORT\n"
                     "       %1 --certificate [-o FILE.pdf|FILE.html] [--] REPORT\n"
                     "       %1 --resume [--json]")
                     .arg(program));
    return text;
}

// Qt's text quotes an unknown option as typed; shown escaped, no option can
// forge a line on the terminal.
QString ParseErrorText(const QCommandLineParser& parser) {
    QStringList unknown;
    for (const QString& name : parser.unknownOptionNames()) {
        unknown.push_back(DisplayText(ArgumentBytes(name)));
    }
    if (unknown.size() == 1) {
        return QCoreApplication::translate("CommandLine", "Unknown option '%1'.").arg(unknown[0]);
    }
    if (unknown.size() > 1) {
        return QCoreApplication::translate("CommandLine", "Unknown options: %1.")
            .arg(unknown.join(QStringLiteral(", ")));
    }
    return parser.errorText();
}

}  // namespace

// A usage mistake is one line and this one, not the whole help.
QString TryHelpText(const QString& program) {
    return CommandLineText::tr("Try '%1 --help'.").arg(program) + QLatin1Char('\n');
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineText::tr("Deletes files so that their contents and names are hard to recover.\n"
                            "Nothing is deleted before you confirm it."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("V"), QStringLiteral("version")},
                                     CommandLineText::tr("Show the version and exit."));
    const QCommandLineOption remove(
        QStringLiteral("delete"),
        CommandLineText::tr(
            "Delete the given files without a window, after one question on the "
            "terminal. Exit code 0 when every file was deleted, 1 when any was not, "
            "2 for a usage error."));
    const QCommandLineOption yes({QStringLiteral("y"), QStringLiteral("yes")},
                                 CommandLineText::tr("With --delete or --wipe-free-space: go ahead "
                                                     "without asking; needed where there is no "
                                                     "terminal to ask on."));
    const QCommandLineOption verbose({QStringLiteral("v"), QStringLiteral("verbose")},
                                     CommandLineText::tr("With --delete: one line for each file "
                                                         "deleted."));
    const QCommandLineOption quiet(
        {QStringLiteral("q"), QStringLiteral("quiet")},
        CommandLineText::tr("With --delete: print nothing but errors and the question; no "
                            "progress, no summary."));
    const QCommandLineOption dry_run(
        QStringLiteral("dry-run"),
        CommandLineText::tr("With --delete: change nothing; print what would be deleted, one "
                            "path a line on standard output, and the findings on standard "
                            "error. Exit code 0 when nothing stands in the way, 2 when "
                            "something would be refused."));
    const QCommandLineOption resume(
        QStringLiteral("resume"),
        CommandLineText::tr("Finish, without a window, every delete that was interrupted (by a "
                            "kill, a crash or a power cut) and is kept in the journal of deletes "
                            "under way. One line for each. Exit code 0 when all were finished."));
    const QCommandLineOption recursive(
        {QStringLiteral("r"), QStringLiteral("R"), QStringLiteral("recursive")},
        QCoreApplication::translate("CommandLine",
                                    "With --delete: delete folders and everything in them."));
    const QCommandLineOption trash(
        QStringLiteral("trash"),
        QCoreApplication::translate("CommandLine",
                                    "With --delete: empty the Trash securely, with the trash "
                                    "folders of other mounted file systems that are yours."));
    const QCommandLineOption older_than(
        QStringLiteral("older-than"),
        CommandLineText::tr("With --delete --trash: only what has been in the Trash longer than "
                            "DAYS days, by the date the Trash keeps for each; what has no "
                            "readable date stays."),
        QStringLiteral("DAYS"));
    const QCommandLineOption scheduled(
        QStringLiteral("scheduled"),
        CommandLineText::tr("With --older-than: a run of the timer: the report goes to a new "
                            "file in the reports folder beside the journal, where reports older "
                            "than 90 days are removed, and a desktop notification tells what "
                            "was destroyed."));
    const QCommandLineOption clean_journal(
        QStringLiteral("clean-journal"),
        CommandLineText::tr("With --delete -r or --trash: then overwrite the journal of each file "
                            "system the deleted folders were on, which keeps their names; without "
                            "the free space, which --wipe-free-space overwrites as well."));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QCoreApplication::translate(
            "CommandLine",
            "With --delete: how much of each overwrite is read back: sample (the "
            "default), full, or none (the block maps are still compared)."),
        QStringLiteral("MODE"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QCoreApplication::translate(
            "CommandLine",
            "With --delete: write one JSON object per file to FILE, or to standard "
            "output when FILE is -; with --wipe-free-space, one of its outcome."),
        QStringLiteral("FILE"));
    // Taken from the arguments before they are parsed; named here for the help.
    const QCommandLineOption delete_folder(
        QStringLiteral("delete-folder"),
        CommandLineText::tr("Open the window on the parent of DIR and ask at once about deleting "
                            "DIR with everything in it, as the file managers' \"Shred Folder "
                            "with Tarnex\" does."),
        QStringLiteral("DIR"));
    QCommandLineOption worker(QString::fromLatin1(kWorkerOption + 2), QString());
    worker.setFlags(QCommandLineOption::HiddenFromHelp);
    const std::string_view check_name = kStorageCheckOption.substr(2);  // without "--"
    const QCommandLineOption check(
        QString::fromLatin1(check_name.data(), qsizetype(check_name.size())),
        StorageCheckDescription());
    const QCommandLineOption wipe_free_space(
        QStringLiteral("wipe-free-space"),
        CommandLineText::tr("Overwrite the free space of the file system that holds DIR, the one "
                            "PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask)."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(delete_folder);
    parser.addOption(check);
    parser.addOption(remove);
    parser.addOption(wipe_free_space);
    parser.addOption(yes);
    parser.addOption(verbose);
    parser.addOption(quiet);
    parser.addOption(dry_run);
    parser.addOption(recursive);
    parser.addOption(trash);
    parser.addOption(older_than);
    parser.addOption(scheduled);
    parser.addOption(clean_journal);
    parser.addOption(verify);
    parser.addOption(report);
    const QCommandLineOption sign(
        QStringLiteral("sign"),
        CommandLineText::tr("With --report=FILE: sign the report, once it is closed, with the "
                            "OpenSSH key KEY into FILE.sig (ssh-keygen -Y sign)."),
        QStringLiteral("KEY"));
    const QCommandLineOption check_report(
        QStringLiteral("check-report"),
        CommandLineText::tr("Say whether REPORT is whole as it was written, naming the first "
                            "line that was changed, removed or moved, and, when it is signed, "
                            "with which key. Exit code 0 when it is whole (and with --signer, "
                            "signed by one of them), 1 when not."));
    const QCommandLineOption signer(
        QStringLiteral("signer"),
        CommandLineText::tr("With --check-report: the report must be signed by a key of this "
                            "allowed signers file (as ssh-keygen reads it)."),
        QStringLiteral("ALLOWED_SIGNERS"));
    const QCommandLineOption certificate(
        QStringLiteral("certificate"),
        CommandLineText::tr("Render the whole report REPORT as a certificate of what was done "
                            "and proven, as HTML on standard output or into the file of -o."));
    const QCommandLineOption certificate_file(
        {QStringLiteral("o"), QStringLiteral("output")},
        CommandLineText::tr("With --certificate: the file to write, a PDF when its name ends in "
                            ".pdf, HTML when in .html or .htm."),
        QStringLiteral("FILE"));
    parser.addOption(sign);
    parser.addOption(check_report);
    parser.addOption(signer);
    parser.addOption(certificate);
    parser.addOption(certificate_file);
    parser.addOption(resume);
    parser.addOption(worker);
    const QCommandLineOption json(
        QStringLiteral("json"),
        CommandLineText::tr("With --check, print one JSON object per file; with --resume, one "
                            "per interrupted delete."));
    parser.addOption(json);
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        CommandLineText::tr("A file to select, or a directory to open. Several files of one "
                            "directory are selected together."),
        QStringLiteral("[PATH...]"));

    QStringList texts;
    texts.reserve(qsizetype(arguments.size()));
    for (const std::string& argument : arguments) {
        texts.push_back(ArgumentText(argument));
    }
    if (texts.isEmpty()) {
        texts.push_back(QStringLiteral("tarnex"));
    }
    const QString program = ProgramName(arguments);

    CommandLine result;
    if (!parser.parse(texts)) {
        result.action = CommandLine::Action::kFail;
        result.exit_code = kUsageExitCode;
        result.output = ArgumentBytes(program + QStringLiteral(": ") + ParseErrorText(parser) +
                                      QLatin1Char('\n') + TryHelpText(program));
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::kPrint;
        result.output = ArgumentBytes(HelpText(parser, program));
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::kPrint;
        result.output = std::string("Tarnex ") + kVersion + "\n";
        return result;
    }
    for (const QString& path : parser.positionalArguments()) {
        result.paths.push_back(ArgumentBytes(path));
    }
    if (parser.isSet(worker)) {
        result.action = CommandLine::Action::kWorker;
        return result;
    }
    const auto fail = [&](const QString& why) {
        result.action = CommandLine::Action::kFail;
        result.exit_code = kUsageExitCode;
        result.paths.clear();
        result.output = ArgumentBytes(program + QStringLiteral(": ") + why + QLatin1Char('\n') +
                                      TryHelpText(program));
        return result;
    };
    if (parser.isSet(remove) && (parser.isSet(check) || parser.isSet(wipe_free_space))) {
        return fail(
            CommandLineText::tr("--delete cannot be given with --check or --wipe-free-space"));
    }
    if (!parser.isSet(remove) && parser.isSet(verbose)) {
        return fail(CommandLineText::tr("--verbose goes with --delete"));
    }
    for (const QCommandLineOption* option : {&quiet, &dry_run}) {
        if (!parser.isSet(remove) && parser.isSet(*option)) {
            return fail(QCoreApplication::translate("CommandLine", "--%1 goes with --delete")
                            .arg(option->names().back()));
        }
    }
    if (parser.isSet(quiet) && parser.isSet(verbose)) {
        return fail(CommandLineText::tr("--quiet cannot be given with --verbose"));
    }
    if (parser.isSet(dry_run) &&
        (parser.isSet(report) || parser.isSet(clean_journal) || parser.isSet(scheduled))) {
        return fail(CommandLineText::tr(
            "--dry-run changes nothing; leave out --report, --clean-journal and --scheduled"));
    }
    for (const QCommandLineOption* option : {&recursive, &trash}) {
        if (!parser.isSet(remove) && parser.isSet(*option)) {
            return fail(QCoreApplication::translate("CommandLine", "--%1 goes with --delete")
                            .arg(option->names().back()));
        }
    }
    if (parser.isSet(clean_journal) &&
        (!parser.isSet(remove) || !(parser.isSet(recursive) || parser.isSet(trash)))) {
        return fail(CommandLineText::tr("--clean-journal goes with --delete -r or --trash"));
    }
    if (parser.isSet(older_than) && !parser.isSet(trash)) {
        return fail(CommandLineText::tr("--older-than goes with --delete --trash"));
    }
    if (parser.isSet(scheduled) && !parser.isSet(older_than)) {
        return fail(CommandLineText::tr("--scheduled goes with --older-than"));
    }
    if (parser.isSet(scheduled) && parser.isSet(report)) {
        return fail(CommandLineText::tr("--scheduled writes its own report; leave out --report"));
    }
    if (parser.isSet(older_than)) {
        const QString days = parser.value(older_than);
        // Digits only: toUInt would take "+3" or " 3" as well.
        bool number = !days.isEmpty() && days.size() <= 5;
        for (const QChar c : days) {
            number = number && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }
        const uint value = number ? days.toUInt() : 0;
        if (!number || value > 36500) {
            return fail(CommandLineText::tr("--older-than is a number of days up to 36500, not "
                                            "'%1'")
                            .arg(DisplayText(ArgumentBytes(days))));
        }
        result.older_than_days = value;
        result.scheduled = parser.isSet(scheduled);
    }
    if (!parser.isSet(remove) && parser.isSet(verify)) {
        return fail(QCoreApplication::translate("CommandLine", "--verify goes with --delete"));
    }
    if (!parser.isSet(remove) && !parser.isSet(wipe_free_space) && parser.isSet(report)) {
        return fail(QCoreApplication::translate("CommandLine",
                                                "--report needs --delete or --wipe-free-space"));
    }
    if (parser.isSet(verify)) {
        const std::optional<VerifyMode> mode = ParseVerifyMode(parser.value(verify).toStdString());
        if (!mode) {
            return fail(QCoreApplication::translate("CommandLine",
                                                    "--verify is sample, full or none, not '%1'")
                            .arg(parser.value(verify)));
        }
        result.verify = *mode;
    }
    if (parser.isSet(report)) {
        result.report = ArgumentBytes(parser.value(report));
        if (result.report.empty()) {
            return fail(QCoreApplication::translate(
                "CommandLine", "--report needs a FILE, or - for standard output"));
        }
    }
    if (parser.isSet(sign)) {
        if (result.report.empty() || result.report == "-") {
            return fail(CommandLineText::tr("--sign needs --report=FILE, a file to sign"));
        }
        result.sign_key = ArgumentBytes(parser.value(sign));
        if (result.sign_key.empty()) {
            return fail(CommandLineText::tr("--sign needs a KEY"));
        }
    }
    if (!parser.isSet(check_report) && parser.isSet(signer)) {
        return fail(CommandLineText::tr("--signer goes with --check-report"));
    }
    if (!parser.isSet(certificate) && parser.isSet(certificate_file)) {
        return fail(CommandLineText::tr("-o goes with --certificate"));
    }
    for (const QCommandLineOption* option : {&check_report, &certificate}) {
        if (!parser.isSet(*option)) {
            continue;
        }
        const QString name = option->names().front();
        if (parser.isSet(check) || parser.isSet(remove) || parser.isSet(wipe_free_space) ||
            parser.isSet(resume) || parser.isSet(yes) ||
            (option == &check_report && parser.isSet(certificate))) {
            return fail(CommandLineText::tr("--%1 takes no other mode").arg(name));
        }
        if (result.paths.size() != 1) {
            return fail(CommandLineText::tr("--%1 needs one REPORT").arg(name));
        }
        if (option == &check_report) {
            result.action = CommandLine::Action::kCheckReport;
            result.signer = ArgumentBytes(parser.value(signer));
            if (parser.isSet(signer) && result.signer.empty()) {
                return fail(CommandLineText::tr("--signer needs an ALLOWED_SIGNERS file"));
            }
            return result;
        }
        result.action = CommandLine::Action::kCertificate;
        result.certificate = ArgumentBytes(parser.value(certificate_file));
        const QString lower = parser.value(certificate_file).toLower();
        if (parser.isSet(certificate_file) &&
            !(lower.endsWith(QLatin1String(".pdf")) || lower.endsWith(QLatin1String(".html")) ||
              lower.endsWith(QLatin1String(".htm")))) {
            return fail(CommandLineText::tr("-o names a .pdf or .html file, not '%1'")
                            .arg(DisplayText(result.certificate)));
        }
        return result;
    }
    if (!parser.isSet(remove) && !parser.isSet(wipe_free_space) && parser.isSet(yes)) {
        return fail(CommandLineText::tr("--yes goes with --delete or --wipe-free-space"));
    }
    if (parser.isSet(resume)) {
        if (parser.isSet(check) || parser.isSet(remove) || !result.paths.empty()) {
            return fail(CommandLineText::tr("--resume takes no files and no other mode"));
        }
        result.action = CommandLine::Action::kResume;
        result.json = parser.isSet(json);
        return result;
    }
    if (parser.isSet(check)) {
        result.action = CommandLine::Action::kCheckStorage;
        result.json = parser.isSet(json);
    } else if (parser.isSet(json)) {
        return fail(CommandLineText::tr("--json goes with --check or --resume"));
    }
    if (parser.isSet(remove)) {
        if (result.paths.empty() && !parser.isSet(trash)) {
            return fail(CommandLineText::tr("--delete needs at least one file"));
        }
        result.action = CommandLine::Action::kDelete;
        result.recursive = parser.isSet(recursive);
        result.trash = parser.isSet(trash);
        result.clean_journal = parser.isSet(clean_journal);
        result.yes = parser.isSet(yes);
        result.verbose = parser.isSet(verbose);
        result.quiet = parser.isSet(quiet);
        result.dry_run = parser.isSet(dry_run);
    }
    if (parser.isSet(wipe_free_space) && result.action != CommandLine::Action::kFail) {
        if (parser.isSet(check)) {
            result = {};
            return fail(CommandLineText::tr("--wipe-free-space cannot be given with --check"));
        }
        if (result.paths.size() != 1) {
            result = {};
            return fail(CommandLineText::tr("--wipe-free-space needs one directory"));
        }
        result.action = CommandLine::Action::kWipeFreeSpace;
        result.yes = parser.isSet(yes);
    }
    return result;
}

}  // namespace tarnex
