// Whether a report is whole as its command wrote it: the chain of hashes of
// report_chain.h, read back line by line.
#pragma once

#include <QJsonObject>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnex {

struct ReportCheck {
    enum class Problem {
        kNone,
        kEmpty,        // not one line
        kNotALine,     // `line` is no JSON object, or the file ends in the middle of it
        kNotLinked,    // `line` has no "prev"
        kBrokenChain,  // `line` does not name the hash of the line before it
        kWrongEnd,     // the closing line `line` gives another count or hash
        kAfterEnd,     // `line` comes after the closing line
        kNoEnd,        // no closing line after `line`: the run was cut short or the end cut off
    };
    Problem problem = Problem::kNone;
    std::size_t line = 0;  // 1-based, where the problem shows
    // Every line as read, the closing one last; when whole, those before
    // the closing one are the run's records.
    std::vector<QJsonObject> lines;
    std::string sha256;  // of the whole file, as sha256sum prints it

    bool whole() const { return problem == Problem::kNone; }
};

ReportCheck CheckReportChain(std::string_view bytes);

// One sentence for the problem, naming its line.
QString ReportProblemText(const ReportCheck& check);

}  // namespace tarnex

namespace tarnex {

// Reads a whole report file into `bytes`; empty when done, else why not.
QString ReadReportFile(const std::string& path, std::string& bytes);

// One line of a report command's output, flushed.
void PrintLine(std::ostream& stream, const QString& text);

// The report at `path` read and its chain checked, as --check-report and
// --certificate both begin; none when it cannot be read, which is told on
// `err`.
std::optional<ReportCheck> ReadCheckedReport(const std::string& path, std::ostream& err);

// --check-report: one line for the chain and one for the signature on
// `out`; 0 when the report is whole and, with `allowed_signers`, signed by
// one of them (without it, a signature there must match), 1 when not, 2 when
// it cannot be read.
int RunCheckReport(const std::string& report, const std::string& allowed_signers, std::ostream& out,
                   std::ostream& err);

}  // namespace tarnex
