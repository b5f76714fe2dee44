// A report's lines, chained so that a changed, removed or reordered line
// shows: each line names the SHA-256 of the line before it, and the run's
// last line the SHA-256 of everything before it, with who ran it, where and
// when. Without a signature the chain proves only that the file is whole as
// written; anyone can write a new whole one (see report_signature.h).
#pragma once

#include <QCryptographicHash>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tarnex {

// A time as a report gives it: UTC, ISO 8601, to the millisecond.
std::string IsoUtc(std::chrono::system_clock::time_point time);

// A JSON string of valid UTF-8: quotes, backslashes and controls escaped.
std::string JsonString(std::string_view utf8);

// The hex SHA-256 of `bytes`.
std::string Sha256Hex(std::string_view bytes);

// What the closing line says of the run besides the hashes.
struct ReportRun {
    std::string kind;    // "delete", "folder", "trash" or "free-space"
    std::string verify;  // the read-back asked for: "sample", "full", "none"; empty for none asked
    std::chrono::system_clock::time_point started = std::chrono::system_clock::now();
};

class ReportChain {
  public:
    // `line`: one JSON object and its newline. Returns it with "prev" as its
    // first key.
    std::string Link(std::string_view line);
    // The closing line: "prev", then "end" with the count of lines and the
    // SHA-256 of their bytes, then the run's kind, verify, user, uid, host,
    // version, started and ended.
    std::string Close(const ReportRun& run);

  private:
    QCryptographicHash whole_{QCryptographicHash::Sha256};
    std::string previous_ = Sha256Hex({});
    std::size_t lines_ = 0;
};

// A report file with its chain: every line flushed as it is written, and
// the closing line written once, by Close or at the latest when it goes.
class ChainedReport {
  public:
    // `stream` may be null: no report. `owned`: closed here.
    ChainedReport(std::FILE* stream, bool owned, ReportRun run);
    ~ChainedReport();
    ChainedReport(const ChainedReport&) = delete;
    ChainedReport& operator=(const ChainedReport&) = delete;

    bool wanted() const { return stream_ != nullptr; }
    void Write(std::string_view line);
    // Writes the closing line and closes the stream if it is owned.
    void Close();
    // Whether any write or the close failed.
    bool failed() const { return failed_; }

  private:
    void Put(const std::string& bytes);

    std::FILE* stream_;
    bool owned_;
    ReportRun run_;
    ReportChain chain_;
    bool failed_ = false;
};

}  // namespace tarnex
