#include "ui/windows/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>

#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "ui/delete_runner.h"
#include "ui/directory_reader.h"
#include "ui/placement.h"
#include "ui/resources.h"
#include "ui/text.h"
#include "ui/widgets/error_box.h"
#include "ui/windows/about_window.h"

namespace tarnex {
namespace {

constexpr int kTimerInterval = 1000;
const QColor kSilver(192, 192, 192);
const QColor kLime(0, 255, 0);

MainWindow::Services WithDefaults(MainWindow::Services services) {
    if (!services.delete_file) {
        services.delete_file = [](const std::filesystem::path& path,
                                  const ProgressCallback& progress) {
            SecureDelete(path, progress);
        };
    }
    if (!services.now) {
        services.now = &QDateTime::currentDateTime;
    }
    if (!services.ask_user) {
        services.ask_user = [](const QString& text, MessageKind type, DialogButtons buttons) {
            return AskUser(text, type, buttons, 0);
        };
    }
    if (!services.show_error) {
        services.show_error = &ShowErrorBox;
    }
    if (!services.check_storage) {
        services.check_storage = [](const std::filesystem::path& path) {
            try {
                return FindingLines(CheckStorage(path));
            } catch (const StorageCheckError&) {
                // The delete meets the same problem and reports it.
                return std::vector<std::string>{};
            }
        };
    }
    return services;
}

// "Delete.. PATH", and after a blank line one line for each finding.
QString ConfirmationText(const std::string& path, const std::vector<std::string>& findings) {
    QString text = QStringLiteral("Delete.. ") + DisplayText(path);
    if (!findings.empty()) {
        text += QLatin1Char('\n');
        for (const std::string& finding : findings) {
            text += QLatin1Char('\n') + DisplayText(finding);
        }
    }
    return text;
}

}  // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QWidget(parent),
      services_(WithDefaults(std::move(services))),
      clock_timer_(new QTimer(this)) {
    InitializeResources();
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    QPalette window_palette = palette();
    window_palette.setColor(QPalette::Window, kSilver);
    window_palette.setColor(QPalette::WindowText, Qt::black);
    window_palette.setColor(QPalette::ButtonText, Qt::black);
    setPalette(window_palette);
    setFont(ArialFont(13, true));
    for (QWidget* list :
         {static_cast<QWidget*>(ui.directoryList), static_cast<QWidget*>(ui.fileList)}) {
        list->setFont(ArialFont(13, false));
    }
    for (QLineEdit* edit : {ui.dateEdit, ui.timeEdit}) {
        QPalette edit_palette = edit->palette();
        edit_palette.setColor(QPalette::Base, Qt::black);
        edit_palette.setColor(QPalette::Text, kLime);
        edit->setPalette(edit_palette);
        edit->setFont(ArialFont(13, true));
    }

    // The layout file cannot hold a text of spaces only.
    ui.timeEdit->setText(QStringLiteral("  "));

    // Both lists start on the working directory; the directory list raises
    // no change event for it.
    Guarded([this] {
        const std::string start = CurrentDirectory();
        ui.directoryList->SetDirectory(start);
        ui.fileList->SetDirectory(ui.directoryList->Directory());
    });
    selected_path_.clear();

    connect(ui.directoryList, &DirectoryListBox::OpenRequested, this,
            [this](const QByteArray& path) {
                Guarded([&] { ui.directoryList->SetDirectory(path.toStdString()); });
            });
    connect(ui.directoryList, &DirectoryListBox::Changed, this,
            &MainWindow::ShowFilesOfOpenDirectory);
    connect(ui.fileList, &FileListBox::Changed, this, &MainWindow::UpdateSelectedPath);
    connect(ui.deleteButton, &SpeedButton::clicked, this, &MainWindow::RunDeleteCommand);
    connect(ui.aboutButton, &SpeedButton::clicked, this, &MainWindow::ShowAboutWindow);
    connect(ui.closeButton, &SpeedButton::clicked, this, &MainWindow::CloseWindow);

    clock_timer_->setObjectName(QStringLiteral("clockTimer"));
    clock_timer_->setInterval(kTimerInterval);
    connect(clock_timer_, &QTimer::timeout, this, &MainWindow::UpdateClock);
    clock_timer_->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowFilesOfOpenDirectory() {
    Guarded([this] { ui.fileList->SetDirectory(ui.directoryList->Directory()); });
}

void MainWindow::UpdateSelectedPath() {
    Guarded([this] {
        selected_path_ = ui.fileList->FileName();
        ui.selectedPathLabel->setText(DisplayText(selected_path_));
    });
}

void MainWindow::RunDeleteCommand() {
    Guarded([this] {
        if (selected_path_.empty()) {
            services_.ask_user(QStringLiteral("No files are selected "), MessageKind::kInformation,
                               kOkButton);
        } else {
            const std::string path = ui.fileList->FileName();
            const int answer =
                services_.ask_user(ConfirmationText(path, services_.check_storage(path)),
                                   MessageKind::kWarning, kYesButton | kNoButton);
            if (answer == kAnswerYes) {
                DeleteSelectedFile(ui.fileList->FileName());
            }
        }
        ui.fileList->ReadDirectory();
    });
}

void MainWindow::DeleteSelectedFile(const std::string& path) {
    delete_running_ = true;
    const auto running = qScopeGuard([this] { delete_running_ = false; });
    try {
        RunWithProgress(this, DisplayText(path), [&](const ProgressCallback& progress) {
            services_.delete_file(std::filesystem::path(path), progress);
        });
    } catch (...) {
        // A failed delete may have left the file under a temporary name; the
        // list shows it as it now is, so the leftover can be deleted in turn.
        try {
            ui.fileList->ReadDirectory();
        } catch (const std::exception&) {
            // The delete's failure is the one the user must see.
        }
        throw;
    }
}

void MainWindow::ShowAboutWindow() {
    Guarded([this] {
        if (about_) {
            about_->Present();
        }
    });
}

void MainWindow::CloseWindow() {
    close();
}

void MainWindow::UpdateClock() {
    Guarded([this] {
        const QDateTime now = services_.now();
        const QString date = ShortDateText(now, services_.regional_settings);
        const QString time = LongTimeText(now, services_.regional_settings);
        if (ui.dateEdit->text() != date) {
            ui.dateEdit->setText(date);
        }
        if (ui.timeEdit->text() != time) {
            ui.timeEdit->setText(time);
        }
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (delete_running_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui.topStrip->resize(width(), ui.topStrip->height());
    ui.bottomStrip->resize(width(), ui.bottomStrip->height());
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!shown_before_ && !event->spontaneous()) {
        shown_before_ = true;
        CentreOnScreen(this);
        ui.directoryList->setFocus(Qt::ActiveWindowFocusReason);
    }
    QWidget::showEvent(event);
}

}  // namespace tarnex
