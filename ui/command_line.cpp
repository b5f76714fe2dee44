#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include "ui/argument_text.h"
#include "ui/check_command.h"

namespace tarnex {
namespace {

// Lends its tr() the translation context "CommandLine", the same one that the direct
// QCoreApplication::translate calls name, so all texts are looked up together.
class CommandLineText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

const char kVersion[] = TARNEX_VERSION;

// Takes the last part of the first argument, so "/usr/bin/tarnex" gives "tarnex". No arguments, an
// empty first one or one that ends in a slash leave no name, and the fixed one is used.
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
    //: %1 is the program's name; PATH and the options stay as they are typed.
    text.replace(0, end_of_usage,
                 CommandLineText::tr("Usage: %1 [options] [PATH...]").arg(program));
    return text;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLineText::tr("Deletes files so that their contents and names are hard to recover.\n"
                            "Nothing is deleted before you confirm it in the window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLineText::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLineText::tr("Show the version and exit."));
    const std::string_view check_name = kStorageCheckOption.substr(2);  // without "--"
    const QCommandLineOption check(
        QString::fromLatin1(check_name.data(), qsizetype(check_name.size())),
        StorageCheckDescription());
    const QCommandLineOption wipe_free_space(
        QStringLiteral("wipe-free-space"),
        CommandLineText::tr("Overwrite the free space of the file system that holds DIR, the one "
                            "PATH, and exit (0: done, 1: failed or stopped, 2: cannot ask)."));
    const QCommandLineOption yes(QStringLiteral("yes"),
                                 CommandLineText::tr("Go ahead without asking."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(check);
    parser.addOption(wipe_free_space);
    parser.addOption(yes);
    const QCommandLineOption json(
        QStringLiteral("json"),
        CommandLineText::tr("With --check, print one JSON object per file."));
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
        result.output = ArgumentBytes(program + QStringLiteral(": ") + parser.errorText() +
                                      QLatin1Char('\n') + HelpText(parser, program));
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
    if (parser.isSet(check)) {
        result.action = CommandLine::Action::kCheckStorage;
        result.json = parser.isSet(json);
    } else if (parser.isSet(json)) {
        result.action = CommandLine::Action::kFail;
        result.exit_code = kUsageExitCode;
        result.output =
            ArgumentBytes(program + QStringLiteral(": ") +
                          CommandLineText::tr("--json needs --check") + QLatin1Char('\n'));
    }
    if (parser.isSet(wipe_free_space) && result.action != CommandLine::Action::kFail) {
        if (result.paths.size() != 1 || parser.isSet(check)) {
            result = {};
            result.action = CommandLine::Action::kFail;
            result.exit_code = kUsageExitCode;
            result.output = ArgumentBytes(
                program + QStringLiteral(": ") +
                CommandLineText::tr("--wipe-free-space needs one directory, and no --check") +
                QLatin1Char('\n') + HelpText(parser, program));
            return result;
        }
        result.action = CommandLine::Action::kWipeFreeSpace;
        result.yes = parser.isSet(yes);
    }
    return result;
}

}  // namespace tarnex
