#include "app/terminal/terminal_progress.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "app/texts/delete_texts.h"

namespace tarnex {
namespace {

class TerminalProgress {
    Q_DECLARE_TR_FUNCTIONS(TerminalProgress)
};

constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
// Before a second has passed, a rate says more about the start-up than the run.
constexpr std::chrono::duration<double> kRateAfter{1.0};

// Moves to the start of the line and clears it.
const QString kClearLine = QStringLiteral("\r\033[K");

QString Size(std::uint64_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes));
}

QString VerdictCount(Verdict verdict, std::size_t count) {
    const int n = static_cast<int>(count);
    switch (verdict) {
        case Verdict::kVerifiedOnDevice:
            return TerminalProgress::tr("%n verified on the device", nullptr, n);
        case Verdict::kReadBack:
            return TerminalProgress::tr("%n read back", nullptr, n);
        case Verdict::kMoved:
            return TerminalProgress::tr("%n moved", nullptr, n);
        case Verdict::kNotOverwritten:
            return TerminalProgress::tr("%n not overwritten", nullptr, n);
        case Verdict::kUnverifiable:
            return TerminalProgress::tr("%n unverifiable", nullptr, n);
    }
    return {};
}

}  // namespace

ProgressLine::ProgressLine(bool shown, Clock::time_point start)
    : shown_(shown), start_(start), last_(start - kRedrawEvery) {}

QString ProgressLine::Update(std::size_t file, std::size_t files, std::uint64_t done,
                             std::uint64_t total, Clock::time_point now) {
    // A file's start is always shown: a run of small files shows each.
    if (!shown_ || (now - last_ < kRedrawEvery && file == file_)) {
        return {};
    }
    last_ = now;
    file_ = file;
    drawn_ = true;
    return kClearLine + ProgressText(file, files, done, total, now - start_);
}

QString ProgressLine::Clear() {
    if (!drawn_) {
        return {};
    }
    drawn_ = false;
    return kClearLine;
}

QString ProgressText(std::size_t file, std::size_t files, std::uint64_t done, std::uint64_t total,
                     std::chrono::duration<double> elapsed) {
    //: A progress line: "file 2 of 3, 1.5 GiB of 3 GiB"; the rate and time left may follow.
    QString text = TerminalProgress::tr("file %1 of %2, %3 of %4")
                       .arg(QString::number(file), QString::number(files), Size(done), Size(total));
    if (elapsed >= kRateAfter && done > 0) {
        const double rate = static_cast<double>(done) / elapsed.count();
        text += QStringLiteral(", ") + RateText(rate);
        if (done < total) {
            text += QStringLiteral(", ") + TimeLeftText(static_cast<double>(total - done) / rate);
        }
    }
    return text;
}

QString DeletedSummary(std::size_t files, std::uint64_t bytes,
                       const std::map<Verdict, std::size_t>& verdicts) {
    //: %1 is "1 file" or "3 files", %2 their size.
    QString text = TerminalProgress::tr("Deleted %1, %2")
                       .arg(files == 1 ? TerminalProgress::tr("1 file")
                                       : TerminalProgress::tr("%1 files").arg(files),
                            Size(bytes));
    QStringList counts;
    for (const auto& [verdict, count] : verdicts) {
        if (count > 0) {
            counts.push_back(VerdictCount(verdict, count));
        }
    }
    if (!counts.isEmpty()) {
        text += QStringLiteral(": ") + counts.join(QStringLiteral(", "));
    }
    return text;
}

}  // namespace tarnex
