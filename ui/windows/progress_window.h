// Shows that a long delete is under way, and how much of the file is
// overwritten and on the disk. It has no Cancel: a pass stopped midway would
// leave the file renamed and half overwritten.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "ui_progress_window.h"

namespace tarnex {

class ProgressWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ProgressWindow(const QString& file_text, QWidget* parent = nullptr);

    // How far the pass is; once every byte is on the disk the window says
    // the file is being erased, until it goes.
    void SetProgress(std::uint64_t bytes_done, std::uint64_t bytes_total);
    bool Erasing() const;
    // Names the file being overwritten.
    void SetFileText(const QString& file_text);

    // Nothing the user does closes it; it goes when the delete has ended.
    void reject() override {}

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void SetLabel(const QString& pattern);

    Ui::ProgressWindow ui;
    QString file_text_;
    bool erasing_ = false;
    int maximum_ = 0;
};

}  // namespace tarnex
