// The main window: browse directories, pick one file, destroy it after a
// confirmation, and watch the clock.
#pragma once

#include <QDateTime>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "core/secure_delete.h"
#include "ui/clock/clock_format.h"
#include "ui/guard.h"
#include "ui/widgets/message_dlg.h"
#include "ui_form1.h"

class QTimer;

namespace tarnex {

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    using DeleteFunction =
        std::function<void(const std::filesystem::path& path, const ProgressCallback& progress)>;
    using ClockFunction = std::function<QDateTime()>;
    using MessageFunction =
        std::function<int(const QString& text, MsgDlgType type, MsgDlgButtons buttons)>;

    // What the window does to the outside world; tests replace parts of it.
    struct Services {
        DeleteFunction delete_file;   // default: SecureDelete
        ClockFunction now;            // default: QDateTime::currentDateTime
        MessageFunction message_dlg;  // default: MessageDlg
        ErrorFunction show_error;     // default: ShowErrorBox
        RegionalSettings regional_settings;
    };

    explicit TForm1(Services services = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The About window that SpeedButton5 shows; not owned.
    void SetAboutWindow(TForm2* about) { about_ = about; }

    // The exact bytes of the selected file's full path, or empty.
    const std::string& SelectedPath() const { return selected_path_; }

  signals:
    // The window was closed; the program ends with it.
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void DirectoryListBox1Change();
    void FileListBox1Change();
    void SpeedButton1Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void Timer1Timer();

    // The one place the Delete command touches the file.
    void DeleteSelectedFile(const std::string& path);
    template <typename Handler>
    void Guarded(Handler&& handler) {
        RunGuarded(services_.show_error, std::forward<Handler>(handler));
    }

    Ui::TForm1 ui;
    Services services_;
    QTimer* timer1_;
    TForm2* about_ = nullptr;
    std::string selected_path_;
    bool shown_before_ = false;
    // While a delete runs the window refuses to close: ending the program
    // midway would leave the file renamed and half overwritten.
    bool delete_running_ = false;
};

}  // namespace tarnex
