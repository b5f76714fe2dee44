#include "app/terminal/check_command.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "app/delete_report.h"
#include "app/display_text.h"
#include "app/interrupted_deletes.h"
#include "app/texts/resume_text.h"
#include "app/texts/storage_findings.h"
#include "core/delete_journal.h"
#include "core/path.h"
#include "core/throwaway_names.h"

namespace tarnex {
namespace {

class CheckCommand {
    Q_DECLARE_TR_FUNCTIONS(CheckCommand)
};

void Print(std::ostream& stream, const QString& line) {
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    stream.write(bytes.data(), bytes.size());
}

// A path as the system resolves it from here, by its bytes alone, so that
// "h1" and "./h1" are the same name.
std::string Resolved(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::absolute(std::filesystem::path(path), ignored)
        .lexically_normal()
        .string();
}

// The hard-link finding as the confirmation tells it: the other names that
// are not among the checked paths named; empty when every other name is
// among them, since a delete of those paths leaves none.
QString HardLinkLine(const std::string& path, const Finding& finding,
                     const std::set<std::string>& checked) {
    const std::string directory = SplitPath(path).directory;
    std::vector<std::string> others;
    for (const std::string& name : finding.names) {
        if (checked.count(Resolved(JoinPath(directory, name))) == 0) {
            others.push_back(name);
        }
    }
    if (others.empty() && finding.names.size() >= finding.count) {
        return {};
    }
    QString sentence = FindingSentence(finding);
    if (const QString names = OtherNamesSentence(others); !names.isEmpty()) {
        sentence += QLatin1Char(' ') + names;
    }
    return sentence;
}

// What a throwaway name holds: the leftover of an interrupted delete, which
// --resume finishes when the journal has its record; empty for other names.
QString LeftoverSentence(const std::string& path, RunServices* services) {
    const std::string name = BaseName(path);
    if (name != kFirstName && name != kLastName) {
        return {};
    }
    if (services != nullptr) {
        for (const JournalRecord& record : InterruptedIn(*services, SplitPath(path).directory)) {
            if (record.name == name && !record.other_file) {
                return CheckCommand::tr(
                    "This is what an interrupted delete left, partly overwritten; \"tarnex "
                    "--resume\" finishes that delete from where it stopped.");
            }
        }
    }
    return CheckCommand::tr(
        "This name is the one a delete gives a file on its way out: it may be what an "
        "interrupted delete left, partly overwritten, of which no record is kept; deleting it "
        "(\"tarnex --delete\") finishes that delete.");
}

}  // namespace

QString StorageCheckDescription() {
    return CheckCommand::tr(
        "Say for each file what a secure delete could not reach, and exit "
        "(0: nothing found, 1: something found, 2: a file could not be examined).");
}

int RunStorageCheck(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
                    const StorageCheckOptions& options, RunServices* services) {
    if (paths.empty()) {
        Print(err, CheckCommand::tr("tarnex: %1 needs at least one PATH")
                       .arg(QLatin1String(kStorageCheckOption.data(),
                                          qsizetype(kStorageCheckOption.size()))));
        return 2;
    }
    // One run for all the paths: what their devices share is looked up once.
    StorageChecker checker(options);
    std::set<std::string> checked;
    for (const std::string& path : paths) {
        checked.insert(Resolved(path));
    }
    int code = 0;
    for (const std::string& path : paths) {
        const QString shown = DisplayText(path);
        try {
            const auto findings = checker.Check(std::filesystem::path(path));
            std::vector<std::pair<std::string_view, QString>> lines;
            for (const Finding& finding : findings) {
                const QString sentence = finding.kind == FindingKind::kHardLink
                                             ? HardLinkLine(path, finding, checked)
                                             : FindingSentence(finding);
                if (!sentence.isEmpty()) {
                    lines.emplace_back(FindingKindName(finding.kind), sentence);
                }
            }
            if (const QString leftover = LeftoverSentence(path, services); !leftover.isEmpty()) {
                // A keyword of the output that scripts read, beside the kinds.
                lines.emplace_back("leftover", leftover);
            }
            if (lines.empty()) {
                // untranslated: a keyword of the output that scripts read, as the kinds are
                Print(out, shown + QStringLiteral(": ok"));
            }
            for (const auto& [kind, sentence] : lines) {
                Print(out, shown + QStringLiteral(": ") +
                               QLatin1String(kind.data(), qsizetype(kind.size())) +
                               QStringLiteral(": ") + sentence);
            }
            if (!lines.empty()) {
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

int RunStorageCheckJson(const std::vector<std::string>& paths, std::ostream& out,
                        std::ostream& err) {
    if (paths.empty()) {
        err << "tarnex: " << kStorageCheckOption << " needs at least one PATH\n";
        return 2;
    }
    // One run for all the paths, as for the lines of text.
    StorageChecker checker;
    StorageFactsCache& storage = checker.facts();
    int code = 0;
    for (const std::string& path : paths) {
        try {
            const std::vector<Finding> findings = checker.Check(std::filesystem::path(path));
            out << CheckReportLine(path, storage.Of(std::filesystem::path(path)), findings);
            if (!findings.empty())
                code = std::max(code, 1);
        } catch (const StorageCheckError& e) {
            const std::string reason = CheckErrorText(e).toStdString();
            out << CheckErrorLine(path, reason);
            err << "tarnex: " << DisplayText(path).toStdString() << ": " << reason << '\n';
            code = 2;
        }
    }
    out.flush();
    return code;
}

}  // namespace tarnex
