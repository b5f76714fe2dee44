#include "ui/windows/progress_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLocale>
#include <exception>

#include "app/texts/delete_texts.h"
#include "ui/text.h"

namespace tarnex {
namespace {

// A pass this long is worth the question of stopping at once; a shorter one
// ends before the answer would.
constexpr std::uint64_t kLongPassBytes = 128ull * 1024 * 1024;
// The rate is told once the run has gone this long, over this window.
constexpr qint64 kSteadyAfterMs = 3000;
constexpr qint64 kRateWindowMs = 5000;

}  // namespace

// The null run hides the Stop button and the rate line, since there is nothing to stop.
ProgressWindow::ProgressWindow(const QString& file_text, QWidget* parent)
    : ProgressWindow(std::vector<QString>{file_text}, nullptr, {}, parent) {}

// Members initialise in the order the class declares them, so file_text_ has to be declared before
// file_texts_: it copies the first text out of the parameter before that is moved from.
ProgressWindow::ProgressWindow(std::vector<QString> file_texts, DeleteRun* run, AskFunction ask,
                               QWidget* parent)
    : QDialog(parent),
      file_text_(file_texts.empty() ? QString() : file_texts.front()),
      file_texts_(std::move(file_texts)),
      run_(run),
      ask_(std::move(ask)) {
    ui.setupUi(this);
    // A title and nothing else: Stop is the one way to end the run early.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    ui.fileLabel->setWordWrap(false);
    // Kept because the erasing state sets the bar's range to 0..0; SetFileText restores the range
    // from this value.
    maximum_ = ui.progressBar->maximum();
    ui.runProgressBar->setVisible(file_texts_.size() > 1);
    ui.runProgressBar->setFormat(QString());
    ui.stopButton->setVisible(run_ != nullptr);
    ui.rateLabel->setVisible(run_ != nullptr);
    connect(ui.stopButton, &QPushButton::clicked, this, &ProgressWindow::Stop);
    SetLabel(tr("Overwriting %1"));
    ui.progressBar->setFormat(QString());
    clock_.start();
    // Milliseconds since the window was built, so the wait for a steady rate counts from here and
    // not from the first tally.
    elapsed_ = [this] { return clock_.elapsed(); };
}

void ProgressWindow::SetFileText(const QString& file_text) {
    file_text_ = file_text;
    erasing_ = false;
    ui.progressBar->setRange(0, maximum_);
    ui.progressBar->setValue(0);
    ui.progressBar->setFormat(QString());
    SetLabel(tr("Overwriting %1"));
}

// Never smaller than it was designed, and as wide and tall as a long path
// needs, up to half the screen's width; it keeps its size when the text
// becomes shorter, so it does not jump.
void ProgressWindow::SetLabel(const QString& pattern) {
    const QMargins margins = layout()->contentsMargins();
    const int width = MessageWrapWidth() - margins.left() - margins.right();
    ui.fileLabel->setText(WrapText(pattern.arg(file_text_), ui.fileLabel->fontMetrics(), width));
    // expandedTo takes the larger width and the larger height separately, which is what keeps the
    // window from shrinking.
    resize(size().expandedTo(sizeHint()));
}

// A total of 0 counts as finished, which also keeps the division below from dividing by zero.
// Callers that do not know the total yet must not call this.
void ProgressWindow::SetProgress(std::uint64_t bytes_done, std::uint64_t bytes_total) {
    if (bytes_done >= bytes_total) {
        // Everything is on the disk; cutting and erasing the file can still
        // take seconds on some devices, with no bytes left to count.
        if (!erasing_) {
            erasing_ = true;
            SetLabel(tr("Erasing\u2026 %1"));
            ui.progressBar->setFormat(QString());
            // An empty range makes Qt draw a busy indicator instead of a percentage.
            ui.progressBar->setRange(0, 0);
        }
        return;
    }
    const int maximum = ui.progressBar->maximum();
    // Computed in double so that large byte counts cannot overflow when scaled: with a maximum of
    // 1000, 1 GiB of 4 GiB gives 250.
    const int value = static_cast<int>(static_cast<double>(bytes_done) / bytes_total * maximum);
    ui.progressBar->setValue(value);
    const QLocale locale;
    ui.progressBar->setFormat(tr("%1 of %2 on the disk")
                                  .arg(locale.formattedDataSize(qint64(bytes_done)),
                                       locale.formattedDataSize(qint64(bytes_total))));
}

void ProgressWindow::Show(const DeleteTally& tally) {
    if (!tally.current) {
        return;
    }
    if (tally.current != shown_entry_) {
        shown_entry_ = tally.current;
        // Entry 0 already has its label from the constructor, and an index beyond the list leaves
        // the label as it is.
        if (*tally.current < file_texts_.size() && *tally.current > 0) {
            SetFileText(file_texts_[*tally.current]);
        }
    }
    // Items count from 1; 0 means that no file of the folder has been reached, so the label stays.
    if (folder_ && tally.item != shown_item_ && tally.item > 0) {
        shown_item_ = tally.item;
        SetFileText(tr("%1 (file %2 of %3)")
                        .arg(DisplayText(tally.item_path))
                        .arg(tally.item)
                        .arg(tally.items));
    }
    entry_bytes_ = tally.entry_bytes;
    // Until the file's pass reports, nothing is known: 0 of 0 is not "all done".
    if (tally.erasing) {
        // Any equal pair would do; it only switches SetProgress to the erasing state.
        SetProgress(1, 1);
    } else if (tally.progressed) {
        SetProgress(tally.entry_done, tally.entry_bytes);
    }
    if (file_texts_.size() > 1 && tally.run_bytes > 0) {
        const QLocale locale;
        // The count is capped at the total so the bar cannot be set past its maximum.
        ui.runProgressBar->setValue(
            static_cast<int>(static_cast<double>(std::min(tally.run_done, tally.run_bytes)) /
                             tally.run_bytes * ui.runProgressBar->maximum()));
        ui.runProgressBar->setFormat(tr("All %1 files: %2 of %3")
                                         .arg(file_texts_.size())
                                         .arg(locale.formattedDataSize(qint64(tally.run_done)),
                                              locale.formattedDataSize(qint64(tally.run_bytes))));
    }
    ShowRate(tally.run_done, file_texts_.size() > 1 ? tally.run_bytes : tally.entry_bytes);
}

void ProgressWindow::ShowRate(std::uint64_t run_done, std::uint64_t run_bytes) {
    const qint64 now = elapsed_();
    // A count that went backwards would make the unsigned subtraction below wrap to a huge number,
    // so measuring starts afresh.
    if (!samples_.empty() && run_done < samples_.back().second) {
        samples_.clear();
    }
    samples_.emplace_back(now, run_done);
    // At least two samples stay however old they are, so a long gap between tallies still leaves a
    // span to measure.
    while (samples_.size() > 2 && now - samples_.front().first > kRateWindowMs) {
        samples_.pop_front();
    }
    // The rate line now says that the run is stopping and must not be overwritten.
    if (stop_requested_) {
        return;
    }
    const qint64 span = now - samples_.front().first;
    const std::uint64_t moved = run_done - samples_.front().second;
    // The last two tests also guard the arithmetic: no movement would give a rate of zero to
    // divide by, and a finished run would make the remaining bytes wrap.
    if (now < kSteadyAfterMs || span < kSteadyAfterMs / 2 || moved == 0 || run_done >= run_bytes) {
        ui.rateLabel->clear();
        return;
    }
    // With 200 MB moved in a span of 4000 ms the rate is 50 MB a second, so 500 MB left take 10
    // seconds.
    const double rate = double(moved) * 1000.0 / double(span);
    ui.rateLabel->setText(
        tr("%1, %2").arg(RateText(rate), TimeLeftText(double(run_bytes - run_done) / rate)));
}

void ProgressWindow::Stop() {
    if (run_ == nullptr || stop_requested_) {
        return;
    }
    const bool several = file_texts_.size() > 1 || folder_;
    if (!folder_ && !erasing_ && entry_bytes_ >= kLongPassBytes && ask_) {
        const QString text =
            several ? tr("Stop at once?\n\nStop Now: the file being overwritten stays in its "
                         "directory as \"~\", partly overwritten.\nAfter This File: stop once "
                         "this file is deleted.\nContinue: go on with every file.")
                    : tr("Stop at once?\n\nStop Now: the file stays in its directory as "
                         "\"~\", partly overwritten.\nContinue: go on until it is deleted.");
        const DialogButtons buttons = several
                                          ? kStopNowButton | kAfterThisFileButton | kContinueButton
                                          : kStopNowButton | kContinueButton;
        const Answer answer = ask_(text, MessageKind::kWarning, buttons);
        if (answer == kAnswerStopNow) {
            stop_requested_ = true;
            run_->StopNow();
            ui.rateLabel->setText(tr("Stopping\u2026"));
            ui.stopButton->setEnabled(false);
            return;
        }
        if (answer != kAnswerAfterThisFile) {
            return;
        }
    }
    stop_requested_ = true;
    run_->StopAfterFile();
    ui.rateLabel->setText(tr("Stopping after this file\u2026"));
    ui.stopButton->setEnabled(false);
}

// The lambdas hold references to this function's locals, so FollowDeleteRun must not return while
// the task is still running.
void RunWithProgress(QWidget* owner, const QString& file_text, const ProgressTask& task,
                     std::chrono::milliseconds show_after) {
    std::exception_ptr failure;
    FollowDeleteRun(
        1,
        [&](EventSink sink) {
            // The one empty path only gives the run an entry; the task is called without it.
            return DeleteRun::OnThread(
                {std::string()},
                [&](const std::filesystem::path&, const ProgressCallback& progress, EntryFacts&) {
                    try {
                        task(progress);
                    } catch (...) {
                        // Kept for the caller and also thrown on, so that the run sees its entry
                        // fail.
                        failure = std::current_exception();
                        throw;
                    }
                },
                std::move(sink));
        },
        [&](DeleteRun&) -> std::unique_ptr<DeleteProgressView> {
            return std::make_unique<ProgressWindow>(std::vector<QString>{file_text}, nullptr,
                                                    ProgressWindow::AskFunction{}, owner);
        },
        show_after);
    // The caller gets the task's own exception, with its type, on the calling thread.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

bool ProgressWindow::Erasing() const {
    return erasing_;
}

// Esc and the close box ask as Stop does; they never end the window while
// the run goes on.
void ProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Stop();
}

void ProgressWindow::reject() {
    Stop();
}

}  // namespace tarnex
