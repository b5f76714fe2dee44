#include "ui/windows/progress_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLocale>

#include "ui/text.h"
#include "ui/widgets/message_dialog.h"

namespace tarnex {

ProgressWindow::ProgressWindow(const QString& file_text, QWidget* parent)
    : QDialog(parent), file_text_(file_text) {
    ui.setupUi(this);
    // A title and nothing else: no close box to suggest the pass could stop.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    ui.fileLabel->setWordWrap(false);
    maximum_ = ui.progressBar->maximum();
    SetLabel(tr("Overwriting %1"));
    ui.progressBar->setFormat(QString());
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
    resize(size().expandedTo(sizeHint()));
}

void ProgressWindow::SetProgress(std::uint64_t bytes_done, std::uint64_t bytes_total) {
    if (bytes_done >= bytes_total) {
        // Everything is on the disk; cutting and erasing the file can still
        // take seconds on some devices, with no bytes left to count.
        if (!erasing_) {
            erasing_ = true;
            SetLabel(tr("Erasing\u2026 %1"));
            ui.progressBar->setFormat(QString());
            ui.progressBar->setRange(0, 0);
        }
        return;
    }
    const int maximum = ui.progressBar->maximum();
    const int value = static_cast<int>(static_cast<double>(bytes_done) / bytes_total * maximum);
    ui.progressBar->setValue(value);
    const QLocale locale;
    ui.progressBar->setFormat(tr("%1 of %2 on the disk")
                                  .arg(locale.formattedDataSize(qint64(bytes_done)),
                                       locale.formattedDataSize(qint64(bytes_total))));
}

bool ProgressWindow::Erasing() const {
    return erasing_;
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace tarnex
