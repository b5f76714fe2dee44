#include "ui/check_command.h"

#include <QCoreApplication>
#include <ostream>

#include "ui/storage_findings.h"
#include "ui/text.h"

namespace tarnex {
namespace {

class CheckCommand {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

void Print(std::ostream& stream, const QString& line) {
    // The line is encoded as UTF-8 explicitly, so the output does not depend on the locale.
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    stream.write(bytes.data(), bytes.size());
}

}  // namespace

QString StorageCheckDescription() {
    return CheckCommand::tr(
        "Say for each file what a secure delete could not reach, and exit "
        "(0: nothing found, 1: something found, 2: a file could not be examined).");
}

int RunStorageCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
                    const StorageCheckOptions& options) {
    if (paths.empty()) {
        Print(err, CheckCommand::tr("tarnex: %1 needs at least one PATH")
                       .arg(QLatin1String(kStorageCheckOption.data(),
                                          qsizetype(kStorageCheckOption.size()))));
        return 2;
    }
    // One run for all the paths: what their devices share is looked up once.
    StorageChecker checker(options);
    int code = 0;
    for (const std::string& path : paths) {
        const QString shown = DisplayText(path);
        // The try block sits inside the loop, so a path that cannot be examined does not keep the
        // later ones from being checked.
        try {
            const auto findings = checker.Check(std::filesystem::path(path));
            if (findings.empty()) {
                // untranslated: a keyword of the output that scripts read, as the kinds are
                Print(out, shown + QStringLiteral(": ok"));
            }
            for (const Finding& finding : findings) {
                const std::string_view kind = FindingKindName(finding.kind);
                Print(out, shown + QStringLiteral(": ") +
                               QLatin1String(kind.data(), qsizetype(kind.size())) +
                               QStringLiteral(": ") + FindingSentence(finding));
            }
            if (!findings.empty()) {
                // The maximum keeps an earlier 2: a failed path followed by one with findings
                // still ends in 2.
                code = std::max(code, 1);
            }
        } catch (const StorageCheckError& error) {
            Print(err, QStringLiteral("tarnex: ") + shown + QStringLiteral(": ") +
                           CheckErrorText(error));
            code = 2;
        }
    }
    out.flush();
    return code;
}

}  // namespace tarnex
