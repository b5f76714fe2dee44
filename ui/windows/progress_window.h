// Shows that a long delete is under way: how much of the file, and of the
// whole run, is overwritten and on the disk, the rate and the time left once
// they are steady, and a Stop button. Stop never cuts a file short unless the
// user says so: with several files it stops after the file under way, and
// during a long pass it asks whether to stop at once.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/delete_run.h"
#include "ui/delete_runner.h"
#include "ui/widgets/message_dialog.h"
#include "ui_progress_window.h"

namespace tarnex {

class ProgressWindow : public QDialog, public DeleteProgressView {
    Q_OBJECT

  public:
    using AskFunction =
        std::function<Answer(const QString& text, MessageKind type, DialogButtons buttons)>;

    // `file_texts`: how each file of the run is named; `run` is what Stop
    // stops, when there is one; `ask` puts the question of a stop at once.
    explicit ProgressWindow(const QString& file_text, QWidget* parent = nullptr);
    ProgressWindow(std::vector<QString> file_texts, DeleteRun* run, AskFunction ask,
                   QWidget* parent = nullptr);

    // How far the pass is; once every byte is on the disk the window says
    // the file is being erased, until it goes.
    void SetProgress(std::uint64_t bytes_done, std::uint64_t bytes_total);
    bool Erasing() const;
    // Names the file being overwritten.
    void SetFileText(const QString& file_text);
    // A folder's run: its files are named as they come, "file K of N", and
    // Stop always waits for the file under way.
    void SetFolder(bool folder) { folder_ = folder; }
    // Whether Stop has been pressed and taken.
    bool StopRequested() const { return stop_requested_; }

    // Milliseconds since the window was made; tests give their own.
    void SetElapsedClock(std::function<qint64()> elapsed) { elapsed_ = std::move(elapsed); }

    QWidget* Widget() override { return this; }
    void Show(const DeleteTally& tally) override;

    // Esc is Stop; the window goes when the run has ended.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetLabel(const QString& pattern);
    void Stop();
    void ShowRate(std::uint64_t run_done, std::uint64_t run_bytes);

    Ui::ProgressWindow ui;
    QString file_text_;
    std::vector<QString> file_texts_;
    DeleteRun* run_ = nullptr;
    AskFunction ask_;
    std::optional<std::size_t> shown_entry_;
    std::uint64_t entry_bytes_ = 0;
    bool erasing_ = false;
    bool stop_requested_ = false;
    bool folder_ = false;
    std::size_t shown_item_ = 0;
    int maximum_ = 0;
    // Bytes of the run on the disk over the last seconds, for the rate.
    QElapsedTimer clock_;
    std::function<qint64()> elapsed_;
    std::deque<std::pair<qint64, std::uint64_t>> samples_;
};

using ProgressTask = std::function<void(const ProgressCallback& progress)>;

// Runs `task` on a thread of this process as a run of one, and returns when
// it has ended; its failure is rethrown here. When it lasts longer than
// `show_after`, a progress window owned by `owner` shows how far it is.
void RunWithProgress(QWidget* owner, const QString& file_text, const ProgressTask& task,
                     std::chrono::milliseconds show_after = std::chrono::milliseconds(500));

}  // namespace tarnex
