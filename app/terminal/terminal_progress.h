// What a delete on a terminal shows while it runs and once it is done: one
// progress line redrawn in place on standard error (file K of N, bytes, rate,
// time left), and the summary line after a run that deleted everything. The
// file command and the folder and Trash command draw the same line.
#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>

#include "core/verification.h"

namespace tarnex {

// Redrawn at most every 100 ms, so that a fast run does not spend its time
// writing to the terminal, and whenever the next file starts. A line that is not shown (standard
// error is no terminal, or --quiet) gives no text at all.
class ProgressLine {
  public:
    using Clock = std::chrono::steady_clock;

    explicit ProgressLine(bool shown, Clock::time_point start = Clock::now());

    // The text that redraws the line, or empty when it is not shown or not due.
    QString Update(std::size_t file, std::size_t files, std::uint64_t done, std::uint64_t total,
                   Clock::time_point now = Clock::now());
    // The text that clears a drawn line before another line is printed;
    // empty when none is drawn.
    QString Clear();

    bool shown() const { return shown_; }

  private:
    bool shown_;
    bool drawn_ = false;
    std::size_t file_ = 0;  // the file the line shows
    Clock::time_point start_;
    Clock::time_point last_;
};

// "file 2 of 3, 1.5 GiB of 3 GiB, 150 MB/s, about 10 s left"; the rate and
// the time left only once `elapsed` is long enough to tell them.
QString ProgressText(std::size_t file, std::size_t files, std::uint64_t done, std::uint64_t total,
                     std::chrono::duration<double> elapsed);

// "Deleted 3 files, 3 GiB: 3 verified on the device", the verdicts counted
// in their order; without verdicts, only the totals.
QString DeletedSummary(std::size_t files, std::uint64_t bytes,
                       const std::map<Verdict, std::size_t>& verdicts);

}  // namespace tarnex
