#include "ui/windows/progress_window.h"

#include <QCloseEvent>
#include <QLocale>

namespace tarnex {

ProgressWindow::ProgressWindow(const QString& file_text, QWidget* parent) : QDialog(parent) {
    ui.setupUi(this);
    // A title and nothing else: no close box to suggest the pass could stop.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    SetFileText(file_text);
    ui.progressBar->setFormat(QString());
}

void ProgressWindow::SetFileText(const QString& file_text) {
    ui.fileLabel->setText(tr("Overwriting %1").arg(file_text));
}

void ProgressWindow::SetProgress(std::uint64_t bytes_done, std::uint64_t bytes_total) {
    const int maximum = ui.progressBar->maximum();
    const int value =
        bytes_total == 0
            ? maximum
            : static_cast<int>(static_cast<double>(bytes_done) / bytes_total * maximum);
    ui.progressBar->setValue(value);
    const QLocale locale;
    ui.progressBar->setFormat(tr("%1 of %2 on the disk")
                                  .arg(locale.formattedDataSize(qint64(bytes_done)),
                                       locale.formattedDataSize(qint64(bytes_total))));
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace tarnex
