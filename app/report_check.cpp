#include "app/report_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>

#include "app/display_text.h"
#include "app/report_chain.h"
#include "app/report_signature.h"

namespace tarnex {
namespace {

class ReportCheckText {
    Q_DECLARE_TR_FUNCTIONS(ReportCheck)
};

std::string PrevOf(const QJsonObject& line) {
    return line.value(QStringLiteral("prev")).toString().toStdString();
}

}  // namespace

ReportCheck CheckReportChain(std::string_view bytes) {
    ReportCheck check;
    check.sha256 = Sha256Hex(bytes);
    std::string previous = Sha256Hex({});
    std::string_view before_end;  // the bytes before the closing line
    bool ended = false;
    std::size_t start = 0;
    const auto fail = [&](ReportCheck::Problem problem) {
        check.problem = problem;
        check.line = check.lines.size() + 1;
        return check;
    };
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        if (newline == std::string_view::npos) {
            return fail(ReportCheck::Problem::kNotALine);
        }
        const std::string_view line = bytes.substr(start, newline + 1 - start);
        if (ended) {
            return fail(ReportCheck::Problem::kAfterEnd);
        }
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray(line.data(), qsizetype(line.size())), &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            return fail(ReportCheck::Problem::kNotALine);
        }
        const QJsonObject object = document.object();
        if (!object.value(QStringLiteral("prev")).isString()) {
            return fail(ReportCheck::Problem::kNotLinked);
        }
        if (PrevOf(object) != "sha256:" + previous) {
            return fail(ReportCheck::Problem::kBrokenChain);
        }
        if (object.contains(QStringLiteral("end"))) {
            const QJsonObject end = object.value(QStringLiteral("end")).toObject();
            before_end = bytes.substr(0, start);
            if (end.value(QStringLiteral("lines")).toInteger(-1) != qint64(check.lines.size()) ||
                end.value(QStringLiteral("sha256")).toString().toStdString() !=
                    "sha256:" + Sha256Hex(before_end)) {
                return fail(ReportCheck::Problem::kWrongEnd);
            }
            ended = true;
        }
        check.lines.push_back(object);
        previous = Sha256Hex(line);
        start = newline + 1;
    }
    if (check.lines.empty()) {
        return fail(ReportCheck::Problem::kEmpty);
    }
    if (!ended) {
        check.problem = ReportCheck::Problem::kNoEnd;
        check.line = check.lines.size();
    }
    return check;
}

QString ReportProblemText(const ReportCheck& check) {
    const qulonglong line = check.line;
    switch (check.problem) {
        case ReportCheck::Problem::kNone:
            return {};
        case ReportCheck::Problem::kEmpty:
            return ReportCheckText::tr("the report is empty");
        case ReportCheck::Problem::kNotALine:
            return ReportCheckText::tr("line %1 is not a line of a report").arg(line);
        case ReportCheck::Problem::kNotLinked:
            return ReportCheckText::tr("line %1 has no hash of the line before it").arg(line);
        case ReportCheck::Problem::kBrokenChain:
            return line == 1 ? ReportCheckText::tr(
                                   "line 1 is not the report's first line: a line before it was "
                                   "removed, or it was changed or moved")
                             : ReportCheckText::tr(
                                   "line %1 does not follow line %2: one of them was changed, or "
                                   "a line between them removed, or lines were moved")
                                   .arg(line)
                                   .arg(line - 1);
        case ReportCheck::Problem::kWrongEnd:
            return ReportCheckText::tr(
                       "the closing line %1 does not match the lines before it: a line was "
                       "changed, removed or moved")
                .arg(line);
        case ReportCheck::Problem::kAfterEnd:
            return ReportCheckText::tr("line %1 comes after the report's closing line").arg(line);
        case ReportCheck::Problem::kNoEnd:
            return ReportCheckText::tr(
                       "the report has no closing line after line %1: the run was cut short, or "
                       "its end was removed")
                .arg(line);
    }
    return {};
}

}  // namespace tarnex

namespace tarnex {

QString ReadReportFile(const std::string& path, std::string& bytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (in) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!in.is_open() || in.bad() || errno == EISDIR) {
        const int error = errno != 0 ? errno : EIO;
        return ReportCheckText::tr("cannot read the report %1: %2")
            .arg(DisplayText(path), QString::fromLocal8Bit(std::strerror(error)));
    }
    return {};
}

void PrintLine(std::ostream& stream, const QString& text) {
    stream << (text + QLatin1Char('\n')).toLocal8Bit().toStdString() << std::flush;
}

std::optional<ReportCheck> ReadCheckedReport(const std::string& path, std::ostream& err) {
    std::string bytes;
    if (const QString problem = ReadReportFile(path, bytes); !problem.isEmpty()) {
        PrintLine(err, QStringLiteral("tarnex: ") + problem);
        return std::nullopt;
    }
    return CheckReportChain(bytes);
}

int RunCheckReport(const std::string& report, const std::string& allowed_signers, std::ostream& out,
                   std::ostream& err) {
    const auto print = &PrintLine;
    const std::optional<ReportCheck> read = ReadCheckedReport(report, err);
    if (!read) {
        return 2;
    }
    const ReportCheck& check = *read;
    const QString shown = DisplayText(report);
    if (!check.whole()) {
        print(out, ReportCheckText::tr("%1: not whole: %2").arg(shown, ReportProblemText(check)));
        return 1;
    }
    print(out, ReportCheckText::tr("%1: whole, %n line(s) and the closing line; SHA-256 %2", "",
                                   int(check.lines.size() - 1))
                   .arg(shown, QString::fromStdString(check.sha256)));
    const bool signed_file = QFile::exists(QFile::decodeName(SignatureFileOf(report).c_str()));
    if (!signed_file && allowed_signers.empty()) {
        print(out, ReportCheckText::tr("%1: not signed").arg(shown));
        return 0;
    }
    const SignatureCheck signature = CheckSignature(report, allowed_signers);
    if (!signature.good) {
        print(out, shown + QStringLiteral(": ") + signature.error);
        return 1;
    }
    if (allowed_signers.empty()) {
        print(out, ReportCheckText::tr("%1: signed with the %2 key; whose key it is was not "
                                       "checked (give --signer=ALLOWED_SIGNERS)")
                       .arg(shown, signature.fingerprint));
    } else {
        print(out, ReportCheckText::tr("%1: signed by %2 with the %3 key")
                       .arg(shown, DisplayText(signature.principal.toStdString()),
                            signature.fingerprint));
    }
    return 0;
}

}  // namespace tarnex
