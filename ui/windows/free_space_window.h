// Cleans the free space of the file system that holds the open directory:
// asks first, with what others may see meanwhile and for how long, then
// shows the progress with a Stop that gives the space back at once, and
// last what was reached and what was not. The fill runs off the window's
// thread, so the window and the clock keep going.
#pragma once

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "app/texts/free_space_text.h"
#include "core/free_space_fill.h"
#include "core/journal_pass.h"
#include "ui_free_space_window.h"

class QPushButton;

namespace tarnex {

class FreeSpaceWindow : public QDialog {
    Q_OBJECT

  public:
    // What the window does to the disk; tests replace it. Each runs off the
    // window's thread.
    struct Services {
        std::function<FreeSpaceSurvey(const std::string& directory)> survey;  // SurveyFreeSpace
        std::function<FillRateEstimate(const std::string&, const FreeSpaceSurvey&)>
            estimate_rate;  // EstimateFillRate
        std::function<FreeSpaceOutcome(const std::string&, const FreeSpaceFillOptions&)>
            fill;  // FillFreeSpace
        // The journal, and how long going round it would take (SurveyJournal,
        // EstimateJournalPass): asked with the question.
        std::function<std::pair<JournalSurvey, std::chrono::nanoseconds>(const std::string&)>
            journal_estimate;
        std::function<JournalPassOutcome(const std::string&, const JournalPassOptions&)>
            journal_pass;  // PassJournal, after the fill
    };

    explicit FreeSpaceWindow(const std::string& directory, Services services = {},
                             QWidget* parent = nullptr);
    ~FreeSpaceWindow() override;

    // Stops a fill under way (the space comes back at once) before closing.
    void reject() override;

  signals:
    // The confirmation is shown, the fill has ended: for tests and screen readers.
    void Asking();
    void Finished();

  private:
    enum class Stage { kLooking, kAsking, kFilling, kDone };

    void Look();
    void ShowQuestion(const FreeSpaceSurvey& survey, const FillRateEstimate& rate,
                      const QString& journal);
    void ShowFailure(const QString& reason);
    void StartFill();
    void ShowProgress(std::uint64_t done, std::uint64_t total, double rate, bool journal);
    void ShowOutcome(const FreeSpaceOutcome& outcome, const QStringList& journal);
    void OfferClose();
    void SetText(const QStringList& lines);
    void Join();

    Ui::FreeSpaceWindow ui;
    std::string directory_;
    Services services_;
    Stage stage_ = Stage::kLooking;
    QPushButton* wipe_button_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace tarnex
