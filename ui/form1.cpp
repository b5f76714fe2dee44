/*
 * Builds the main window and runs it from signals: choosing a directory refills the file list,
 * choosing a file sets selected_path_, and SpeedButton1 asks before it deletes the chosen file.
 * The delete, the clock and the message boxes are reached through services_, so they can be
 * swapped. The signal handlers other than SpeedButton6Click run inside Guarded, which passes
 * services_.show_error on to RunGuarded. delete_running_ ties the delete to closeEvent, which
 * turns down a close until the delete is over.
 */
#include "ui/form1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTimer>

#include "core/secure_delete.h"
#include "ui/delete_runner.h"
#include "ui/directory_reader.h"
#include "ui/form2.h"
#include "ui/placement.h"
#include "ui/resources.h"
#include "ui/text.h"
#include "ui/widgets/error_box.h"

namespace tarnex {
namespace {

constexpr int kTimerInterval = 1000;
const QColor kSilver(192, 192, 192);
const QColor kLime(0, 255, 0);

// Fills only the empty slots, so a test can replace the clock alone and keep the rest. Later code
// calls the slots without checking them, and calling an empty std::function throws
// std::bad_function_call.
TForm1::Services WithDefaults(TForm1::Services services) {
    if (!services.delete_file) {
        services.delete_file = [](const std::filesystem::path& path,
                                  const ProgressCallback& progress) {
            SecureDelete(path, progress);
        };
    }
    if (!services.now) {
        services.now = &QDateTime::currentDateTime;
    }
    if (!services.message_dlg) {
        services.message_dlg = [](const QString& text, MsgDlgType type, MsgDlgButtons buttons) {
            return MessageDlg(text, type, buttons, 0);
        };
    }
    if (!services.show_error) {
        services.show_error = &ShowErrorBox;
    }
    return services;
}

}  // namespace

// services_ is completed in the initialiser list because the Guarded call in the body already
// passes show_error on. The timer is a child of the window and is deleted with it.
TForm1::TForm1(Services services, QWidget* parent)
    : QWidget(parent), services_(WithDefaults(std::move(services))), timer1_(new QTimer(this)) {
    InitializeResources();
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    QPalette form_palette = palette();
    form_palette.setColor(QPalette::Window, kSilver);
    form_palette.setColor(QPalette::WindowText, Qt::black);
    form_palette.setColor(QPalette::ButtonText, Qt::black);
    setPalette(form_palette);
    setFont(ArialFont(13, true));
    for (QWidget* list :
         {static_cast<QWidget*>(ui.DirectoryListBox1), static_cast<QWidget*>(ui.FileListBox1)}) {
        list->setFont(ArialFont(13, false));
    }
    for (QLineEdit* edit : {ui.Edit1, ui.Edit2}) {
        QPalette edit_palette = edit->palette();
        edit_palette.setColor(QPalette::Base, Qt::black);
        edit_palette.setColor(QPalette::Text, kLime);
        edit->setPalette(edit_palette);
        edit->setFont(ArialFont(13, true));
    }

    // The layout file cannot hold a text of spaces only.
    ui.Edit2->setText(QStringLiteral("  "));

    // Both lists start on the working directory; the directory list raises
    // no change event for it.
    Guarded([this] {
        const std::string start = CurrentDirectory();
        ui.DirectoryListBox1->SetDirectory(start);
        ui.FileListBox1->SetDirectory(ui.DirectoryListBox1->Directory());
    });
    selected_path_.clear();

    // Connected after the first fill, so the SetDirectory calls above run none of these handlers.
    // The path travels as a QByteArray so that its bytes arrive without any text decoding.
    connect(ui.DirectoryListBox1, &DirectoryListBox::OpenRequested, this,
            [this](const QByteArray& path) {
                Guarded([&] { ui.DirectoryListBox1->SetDirectory(path.toStdString()); });
            });
    connect(ui.DirectoryListBox1, &DirectoryListBox::Changed, this,
            &TForm1::DirectoryListBox1Change);
    connect(ui.FileListBox1, &FileListBox::Changed, this, &TForm1::FileListBox1Change);
    connect(ui.SpeedButton1, &SpeedButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ui.SpeedButton5, &SpeedButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(ui.SpeedButton6, &SpeedButton::clicked, this, &TForm1::SpeedButton6Click);

    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(kTimerInterval);
    connect(timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // The first tick comes 1000 ms after this; until then Edit2 shows the two spaces set above.
    timer1_->start();
}

TForm1::~TForm1() = default;

void TForm1::DirectoryListBox1Change() {
    Guarded([this] { ui.FileListBox1->SetDirectory(ui.DirectoryListBox1->Directory()); });
}

void TForm1::FileListBox1Change() {
    Guarded([this] {
        selected_path_ = ui.FileListBox1->FileName();
        ui.Label1->setText(DisplayText(selected_path_));
    });
}

void TForm1::SpeedButton1Click() {
    Guarded([this] {
        // selected_path_ only decides whether there is something to ask about; the name shown and
        // the path deleted are read from FileListBox1 itself.
        if (selected_path_.empty()) {
            services_.message_dlg(QStringLiteral("No files are selected "),
                                  MsgDlgType::kInformation, kMbOk);
        } else {
            const int answer = services_.message_dlg(
                QStringLiteral("Delete.. ") + DisplayText(ui.FileListBox1->FileName()),
                MsgDlgType::kWarning, kMbYes | kMbNo);
            if (answer == kMrYes) {
                // A failure leaves the list as it was: the re-read below is skipped.
                DeleteSelectedFile(ui.FileListBox1->FileName());
            }
        }
        // Reached after a successful delete, after any answer but yes, and with nothing selected.
        ui.FileListBox1->ReadDirectory();
    });
}

// The scope guard clears delete_running_ on a throw as well; without that, one failed delete would
// leave a window that refuses every later close.
void TForm1::DeleteSelectedFile(const std::string& path) {
    delete_running_ = true;
    const auto running = qScopeGuard([this] { delete_running_ = false; });
    RunWithProgress(this, DisplayText(path), [&](const ProgressCallback& progress) {
        services_.delete_file(std::filesystem::path(path), progress);
    });
}

void TForm1::SpeedButton5Click() {
    Guarded([this] {
        if (about_) {
            about_->Present();
        }
    });
}

void TForm1::SpeedButton6Click() {
    // close() goes through closeEvent, so this button is also turned down while a delete runs.
    close();
}

void TForm1::Timer1Timer() {
    Guarded([this] {
        // One reading serves both boxes, so date and time cannot fall on different sides of
        // midnight. Text is set only when it differs, since setText also drops the selection and
        // the undo history.
        const QDateTime now = services_.now();
        const QString date = ShortDateText(now, services_.regional_settings);
        const QString time = LongTimeText(now, services_.regional_settings);
        if (ui.Edit1->text() != date) {
            ui.Edit1->setText(date);
        }
        if (ui.Edit2->text() != time) {
            ui.Edit2->setText(time);
        }
    });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (delete_running_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        emit Closed();
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui.Panel1->resize(width(), ui.Panel1->height());
    ui.Panel3->resize(width(), ui.Panel3->height());
}

void TForm1::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for example on restoring a minimised
    // window. Only the program's own first show centres the window, so a place the user chose
    // later is kept.
    if (!shown_before_ && !event->spontaneous()) {
        shown_before_ = true;
        CentreOnScreen(this);
        ui.DirectoryListBox1->setFocus(Qt::ActiveWindowFocusReason);
    }
    QWidget::showEvent(event);
}

}  // namespace tarnex
