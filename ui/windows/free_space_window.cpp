#include "ui/windows/free_space_window.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "app/run_services.h"
#include "app/texts/journal_text.h"
#include "ui/text.h"

namespace tarnex {

FreeSpaceWindow::FreeSpaceWindow(const std::string& directory, Services services, QWidget* parent)
    : QDialog(parent), directory_(directory), services_(std::move(services)) {
    ui.setupUi(this);
    if (!services_.survey) {
        services_.survey = [](const std::string& dir) { return SurveyFreeSpace(dir); };
    }
    if (!services_.estimate_rate) {
        services_.estimate_rate = EstimateFillRate;
    }
    if (!services_.fill) {
        services_.fill = [](const std::string& dir, const FreeSpaceFillOptions& options) {
            return FillFreeSpace(UserRunServices(), dir, options);
        };
    }
    if (!services_.journal_estimate) {
        services_.journal_estimate = [](const std::string& dir) {
            const JournalSurvey survey = SurveyJournal(dir);
            return std::make_pair(survey, survey.reach == JournalReach::kInternal
                                              ? EstimateJournalPass(dir)
                                              : std::chrono::nanoseconds(0));
        };
    }
    if (!services_.journal_pass) {
        services_.journal_pass = [](const std::string& dir, const JournalPassOptions& options) {
            return PassJournal(dir, options);
        };
    }
    ui.progressBar->hide();
    wipe_button_ = ui.buttonBox->addButton(tr("&Wipe Free Space"), QDialogButtonBox::AcceptRole);
    wipe_button_->setEnabled(false);
    //: The buttons of Wipe Free Space: their & letters must differ.
    ui.buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &FreeSpaceWindow::StartFill);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &FreeSpaceWindow::reject);
    Look();
}

FreeSpaceWindow::~FreeSpaceWindow() {
    // Set before the join, so that a running fill can end early. The join itself is needed because
    // the thread uses this object, and destroying a joinable std::thread ends the program.
    stop_ = true;
    Join();
}

// Does nothing when no thread was started or it was already joined, so callers need not know
// which. For the window's thread only: a thread cannot join itself.
void FreeSpaceWindow::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

// The survey and the trial write take a moment; the window shows meanwhile.
void FreeSpaceWindow::Look() {
    worker_ = std::thread([this] {
        try {
            const FreeSpaceSurvey survey = services_.survey(directory_);
            if (const QString refusal = FreeSpaceRefusalText(survey); !refusal.isEmpty()) {
                QMetaObject::invokeMethod(this, [this, refusal] { ShowFailure(refusal); });
                return;
            }
            const FillRateEstimate rate = services_.estimate_rate(directory_, survey);
            // Where the journal's trial fails, the pass after the fill says why.
            QString journal;
            try {
                const auto [journal_survey, time] = services_.journal_estimate(directory_);
                journal = JournalConfirmationLine(journal_survey, time);
            } catch (const FileError&) {
            }
            QMetaObject::invokeMethod(
                this, [this, survey, rate, journal] { ShowQuestion(survey, rate, journal); });
        } catch (const FileError& error) {
            const QString reason = FreeSpaceFailureText(error);
            QMetaObject::invokeMethod(this, [this, reason] { ShowFailure(reason); });
        }
    });
}

void FreeSpaceWindow::SetText(const QStringList& lines) {
    ui.textLabel->setText(lines.join(QLatin1Char('\n')));
    // Only ever grows the window: at 400 by 200 with a hint of 350 by 260 it becomes 400 by 260.
    resize(size().expandedTo(sizeHint()));
}

void FreeSpaceWindow::ShowQuestion(const FreeSpaceSurvey& survey, const FillRateEstimate& rate,
                                   const QString& journal) {
    Join();
    stage_ = Stage::kAsking;
    QStringList lines = FreeSpaceConfirmationLines(directory_, survey, rate, true);
    if (!journal.isEmpty()) {
        lines << journal;
    }
    SetText(lines);
    wipe_button_->setEnabled(true);
    wipe_button_->setDefault(true);
    // Enter answers the button drawn as the default, not the one that
    // happened to have the focus while the survey ran.
    wipe_button_->setFocus(Qt::OtherFocusReason);
    emit Asking();
}

void FreeSpaceWindow::ShowFailure(const QString& reason) {
    Join();
    stage_ = Stage::kDone;
    SetText({tr("Cannot wipe the free space of %1:").arg(DisplayText(directory_)), reason});
    wipe_button_->hide();
    ui.progressBar->hide();
    OfferClose();
    emit Finished();
}

void FreeSpaceWindow::StartFill() {
    if (stage_ != Stage::kAsking) {
        return;
    }
    stage_ = Stage::kFilling;
    wipe_button_->hide();
    ui.buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("&Stop"));
    ui.progressBar->setValue(0);
    ui.progressBar->show();
    SetText({tr("Overwriting the free space of %1\u2026").arg(DisplayText(directory_))});
    worker_ = std::thread([this] {
        FreeSpaceFillOptions options;
        options.stop = &stop_;
        options.progress = [this](std::uint64_t done, std::uint64_t total, double rate) {
            QMetaObject::invokeMethod(
                this, [this, done, total, rate] { ShowProgress(done, total, rate, false); });
        };
        try {
            const FreeSpaceOutcome outcome = services_.fill(directory_, options);
            QStringList journal;
            if (!outcome.stopped && !outcome.refused && !stop_) {
                // Then round the journal, which holds the fill's records too.
                QMetaObject::invokeMethod(this, [this] {
                    SetText(
                        {tr("Overwriting the journal of %1\u2026").arg(DisplayText(directory_))});
                });
                JournalPassOptions journal_options;
                journal_options.stop = &stop_;
                journal_options.progress = [this](std::uint64_t done, std::uint64_t total,
                                                  double rate) {
                    QMetaObject::invokeMethod(
                        this, [this, done, total, rate] { ShowProgress(done, total, rate, true); });
                };
                try {
                    journal =
                        JournalOutcomeLines(services_.journal_pass(directory_, journal_options));
                } catch (const FileError& error) {
                    journal << tr("journal: the pass failed: %1").arg(FreeSpaceFailureText(error));
                }
            }
            QMetaObject::invokeMethod(this,
                                      [this, outcome, journal] { ShowOutcome(outcome, journal); });
        } catch (const FileError& error) {
            const QString reason = FreeSpaceFailureText(error);
            QMetaObject::invokeMethod(this, [this, reason] { ShowFailure(reason); });
        }
    });
}

void FreeSpaceWindow::ShowProgress(std::uint64_t done, std::uint64_t total, double rate,
                                   bool journal) {
    if (stage_ != Stage::kFilling || total == 0) {
        return;
    }
    ui.progressBar->setValue(static_cast<int>(double(std::min(done, total)) / double(total) *
                                              ui.progressBar->maximum()));
    ui.progressBar->setFormat(journal ? JournalProgressText(done, total, rate)
                                      : FreeSpaceProgressText(done, total, rate));
}

void FreeSpaceWindow::ShowOutcome(const FreeSpaceOutcome& outcome, const QStringList& journal) {
    Join();
    stage_ = Stage::kDone;
    ui.progressBar->hide();
    OfferClose();
    if (outcome.stopped) {
        SetText({tr("Stopped: %1 of free space was overwritten; the fill files are gone.")
                     .arg(FreeSpaceSize(outcome.bytes_overwritten))});
    } else {
        SetText(FreeSpaceOutcomeLines(directory_, outcome, true) << journal);
    }
    emit Finished();
}

// Stop disabled the button it shares with Close; the outcome gives it back,
// with the focus, so Enter or Esc closes the window.
void FreeSpaceWindow::OfferClose() {
    QPushButton* close = ui.buttonBox->button(QDialogButtonBox::Cancel);
    close->setText(tr("&Close"));
    close->setEnabled(true);
    close->setDefault(true);
    close->setFocus(Qt::OtherFocusReason);
}

// During a fill this only asks for the stop and leaves the window open for the outcome. In the
// other stages the thread is joined before the dialog closes.
void FreeSpaceWindow::reject() {
    if (stage_ == Stage::kFilling) {
        // The fill files go as soon as the fill sees this; the outcome
        // then says how far it came.
        stop_ = true;
        ui.buttonBox->button(QDialogButtonBox::Cancel)->setEnabled(false);
        return;
    }
    stop_ = true;
    Join();
    QDialog::reject();
}

}  // namespace tarnex
