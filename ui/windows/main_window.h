// The main window: browse directories, pick files, destroy them after a
// confirmation, and watch the clock.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/directory_reader.h"
#include "app/directory_watch.h"
#include "app/flows/window_deletes.h"
#include "ui/clock/clock_format.h"
#include "ui/guard.h"
#include "ui/widgets/message_dialog.h"
#include "ui/windows/folder_deletion.h"
#include "ui/windows/free_space_window.h"
#include "ui_main_window.h"

class QTimer;

namespace tarnex {

class AboutWindow;

// Shows the lists, the outcome of the last command and the clock, and asks;
// the flows of its commands decide what is planned, run and told.
class MainWindow : public QWidget, private WindowFace {
    Q_OBJECT

  public:
    // The types of the flows' services, which the window hands on.
    using DeleteFunction = decltype(WindowDeleteServices::delete_file);
    // A delete that also verifies its overwrite.
    using VerifiedDeleteFunction = decltype(WindowDeleteServices::delete_verified);
    using ClockFunction = decltype(WindowDeleteServices::now);
    using NotifyFunction = decltype(WindowDeleteServices::notify);
    using MessageFunction = AskUserFunction;
    // The storage check's findings for each of the files, in their order:
    // one run of the check for all of them.
    using StorageCheckFunction = decltype(WindowDeleteServices::check_storage);

    // What the window does to the outside world; tests replace parts of it.
    struct Services {
        // Runs each delete on a thread of this process, for tests; by
        // default the run goes to the worker process.
        DeleteFunction delete_file;
        // Used instead of delete_file when set, on a thread of this
        // process too: a delete that also verifies its overwrite.
        VerifiedDeleteFunction delete_verified;
        ClockFunction now;                   // default: QDateTime::currentDateTime
        MessageFunction ask_user;            // default: AskUser
        ErrorFunction show_error;            // default: ShowErrorBox
        StorageCheckFunction check_storage;  // default: CheckStorageInOneRun
        NotifyFunction notify;               // default: NotifyDesktop
        RegionalSettings regional_settings;
        FreeSpaceWindow::Services free_space;  // default: the real fill
        // Default, with check_storage's: LookAndCheckInOneRun; unset where
        // check_storage is given.
        decltype(WindowDeleteServices::look_and_check) look_and_check;
        // The worker program deletes go to; default: WorkerProgram().
        std::string worker_program;
        // Where the Trash is; default: the home trash and every mount point.
        std::function<TrashLocations()> trash_locations;
        // The file a certificate of the last run is saved to, .pdf or .html;
        // empty: none. Default: a file dialog.
        std::function<std::string(QWidget* parent)> choose_certificate_file;
        // Whether the file system that holds a directory keeps a journal
        // the free-space wipe goes round; default: KeepsJournalInside.
        std::function<bool(const std::string& directory)> keeps_journal;
    };

    explicit MainWindow(Services services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The About window that aboutButton shows; not owned.
    void SetAboutWindow(AboutWindow* about) { about_ = about; }

    // The exact bytes of the selected file's full path, or empty; the first
    // of several.
    const std::string& SelectedPath() const { return selected_path_; }

    // Opens the directory of the first given file with every given file of
    // that directory selected, or a directory given alone; what cannot be
    // opened or selected goes to the error box, and the window stays where
    // it was. Called before the window is shown, the error box comes first.
    void OpenPaths(const std::vector<std::string>& paths);
    // Opens the folder's parent and, once the window is shown, asks about
    // deleting the folder with everything in it.
    void ChooseFolderForDeletion(const std::string& folder);

  signals:
    // The window was closed; the program ends with it.
    void Closed();

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void SetUpLook();
    void ConnectControls();
    void AddShortcuts();
    void AddDirectoryActions();
    void StartClock();

    void ShowFilesOfOpenDirectory(const std::string& directory);
    void UpdateSelectedPath();
    void RunDeleteCommand();
    void ShowAboutWindow();
    void CloseWindow();
    void UpdateClock();

    void TakeDesktopColours();
    // Whether a command may let the window close while it runs: the list's
    // does until its run starts, a folder's or the Trash's never does.
    enum class CloseDuring { kAllowed, kRefused };
    // Runs a command of the window: the directory watch held and the window
    // busy until it ends, `ask` showing the window asking meanwhile, and a
    // failure told in the error box.
    void RunCommand(CloseDuring close,
                    const std::function<void(const AskUserFunction& ask)>& command);
    // While a delete runs the window refuses to close; the program's end
    // would not cut a file short (the worker finishes it), but the outcome
    // would go unseen.
    bool DeleteRunning() const { return refuses_close_ || deletes_.Running(); }
    // Asks, once a window, to finish each delete the journal holds as
    // interrupted in the open directory.
    void OfferInterruptedDeletes();
    // A folder of the directory list, with everything in it.
    void DeleteListedFolder(const std::string& folder);
    // "Empty the Trash securely", from the directory list's menu or its key.
    void EmptyTrash();
    // What the flows take of a tree's run; the outcome goes to the strip
    // before the file a killed worker left is finished.
    WindowDeletes::TreeRunEnd TreeEndOf(FolderRunOutcome& outcome);
    // The whole outcome of the last run, where the strip shows one, and
    // Save Certificate… where the run left a report.
    void ShowLastOutcome();
    void SaveLastCertificate();
    void ShowFolderOutcome(const FolderRunOutcome& outcome);
    // OpenPaths, with messages of its caller's to show in the same box.
    void OpenPaths(const std::vector<std::string>& paths, std::vector<std::string> problems);
    void ShowEntries(const std::string& directory, DirectoryEntries entries,
                     ListSelection selection);
    // A reading of the open directory for another program's change, with
    // the selection kept where the names remain.
    void ConnectBackgroundReading();
    void ShowBackgroundReading(const std::string& directory,
                               const std::shared_ptr<DirectoryEntries>& entries,
                               const std::string& failure);
    template <typename Handler>
    void Guarded(Handler&& handler) {
        RunGuarded(services_.show_error, std::forward<Handler>(handler));
    }

    // What the flows have the window show.
    void WorkOffWindowThread(const std::function<void()>& work) override;
    DeleteTally FollowRun(const std::vector<QString>& file_texts, const RunStarter& start,
                          const AskUserFunction& ask) override;
    void ShowOutcome(const QString& summary, const QString& details) override;
    void ClearOutcome() override;
    void ShowIdle() override;
    // Reads the open directory again off the window thread.
    void RereadDirectory(ListSelection selection) override;
    // Reads `directory` on the window thread and lists it, for a directory
    // the user opens; throws FileError and then keeps what was listed.
    void OpenDirectory(const std::string& directory) override;
    void OpenFreeSpaceWindow(const std::string& directory) override;
    bool IsWatched() const override;

    Ui::MainWindow ui;
    Services services_;
    WindowDeletes deletes_;
    QTimer* clock_timer_;
    AboutWindow* about_ = nullptr;
    std::string selected_path_;
    bool shown_before_ = false;
    bool about_minimised_with_main_ = false;
    // Files were selected before the window was first shown, so the file
    // list takes the focus and the Delete key acts on them at once.
    bool focus_files_when_shown_ = false;
    // A folder's or the Trash's command runs: the window refuses to close.
    bool refuses_close_ = false;
    // Chosen for deletion before the window was first shown.
    std::string folder_to_delete_;
    // A command runs, with its own reading of the directory at its end.
    bool command_running_ = false;
    DirectoryWatch* watch_;
    // Counts the readings shown, so that a background reading overtaken by
    // a newer one, or of a directory no longer open, is dropped.
    std::uint64_t shown_readings_ = 0;
    bool offering_ = false;
};

}  // namespace tarnex
