// The main window: browse directories, pick files, destroy them after a
// confirmation, and watch the clock.
#pragma once

#include <QDateTime>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/delete_run.h"
#include "app/delete_tally.h"
#include "app/delete_texts.h"
#include "core/delete_journal.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"
#include "ui/clock/clock_format.h"
#include "ui/directory_reader.h"
#include "ui/directory_watch.h"
#include "ui/guard.h"
#include "ui/verdict_text.h"
#include "ui/widgets/message_dialog.h"
#include "ui/windows/folder_deletion.h"
#include "ui/windows/free_space_window.h"
#include "ui_main_window.h"

class QTimer;

namespace tarnex {

class AboutWindow;

class MainWindow : public QWidget {
    Q_OBJECT

  public:
    using DeleteFunction =
        std::function<void(const std::filesystem::path& path, const ProgressCallback& progress)>;
    // A delete that also verifies its overwrite.
    using VerifiedDeleteFunction = std::function<FileVerdict(const std::filesystem::path& path,
                                                             const ProgressCallback& progress)>;
    using ClockFunction = std::function<QDateTime()>;
    using NotifyFunction = std::function<void(const QString& text)>;
    using MessageFunction =
        std::function<Answer(const QString& text, MessageKind type, DialogButtons buttons)>;
    // The storage check's findings for each of the files, in their order:
    // one run of the check for all of them.
    using StorageCheckFunction = std::function<FileFindings(const std::vector<std::string>& paths)>;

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
        StorageCheckFunction check_storage;  // default: CheckStorage
        NotifyFunction notify;               // default: NotifyDesktop
        RegionalSettings regional_settings;
        FreeSpaceWindow::Services free_space;  // default: the real fill
        // The worker program deletes go to; default: WorkerProgram().
        std::string worker_program;
        // Where the Trash is; default: the home trash and every mount point.
        std::function<TrashLocations()> trash_locations;
        // The file a certificate of the last run is saved to, .pdf or .html;
        // empty: none. Default: a file dialog.
        std::function<std::string(QWidget* parent)> choose_certificate_file;
        // Whether the file system that holds a directory keeps a journal
        // the free-space wipe goes round; default: SurveyJournal.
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
    void ShowFilesOfOpenDirectory(const std::string& directory);
    void UpdateSelectedPath();
    void RunDeleteCommand();
    void ShowAboutWindow();
    void CloseWindow();
    void UpdateClock();

    void TakeDesktopColours();
    // Runs the confirmed files through the delete pipeline, showing its
    // progress and then its outcome.
    // `on_thread`, when given, runs each delete instead of the worker.
    // `looked`, when given, holds each file's look before the confirmation,
    // for the worker to delete only the files confirmed.
    void RunConfirmedDelete(const std::vector<std::string>& paths, const MessageFunction& ask,
                            const tarnex::DeleteFunction& on_thread = {},
                            const std::vector<DeleteJob>& looked = {},
                            const FileFindings& found = {});
    // Asks, once a window, to finish each delete the journal holds as
    // interrupted in the open directory.
    void OfferInterruptedDeletes();
    // Where the run was cut short mid-file (stopped at once, or its worker
    // killed) and the journal holds the file: the outcome with where the file
    // is now and how much of it is overwritten on the disk, as the record
    // says, and the offer to finish it at once. False, asking nothing, where
    // no record is found.
    // Finishes the file a folder's killed worker left, where the user chose to.
    void FinishChosenFile(FolderRunOutcome& outcome, const MessageFunction& ask);
    bool OfferToFinishCutShort(const std::vector<std::string>& paths, const DeleteTally& tally,
                               const DeleteOutcome& outcome, const MessageFunction& ask);
    // On a thread of this process where the services say how to delete,
    // else in the worker process.
    std::unique_ptr<DeleteRun> StartRun(const std::vector<std::string>& paths,
                                        const std::vector<DeleteJob>& looked, EventSink sink);
    // The status panel's line and, where old contents may remain, a warning.
    // A folder of the directory list, with everything in it.
    void DeleteListedFolder(const std::string& folder);
    // "Empty the Trash securely", from the directory list's menu or its key.
    void EmptyTrash();
    // `more`: lines for the files deleted without a verdict, after theirs.
    void ShowVerdicts(const std::vector<FileVerdict>& verdicts, const RunCounts& counts,
                      const QString& more = {});
    // The whole outcome of the last run, where the strip shows one, and
    // Save Certificate… where the run left a report.
    void ShowLastOutcome();
    void SaveLastCertificate();
    void ShowFolderOutcome(const FolderRunOutcome& outcome);
    void OpenFreeSpaceWindow(const std::string& directory);
    void OfferJournalPass(const std::string& directory, const MessageFunction& ask);
    // OpenPaths, with messages of its caller's to show in the same box.
    void OpenPaths(const std::vector<std::string>& paths, std::vector<std::string> problems);
    // Reads `directory` on the window thread and lists it, for a directory
    // the user opens; throws FileError and then keeps what was listed.
    void OpenDirectory(const std::string& directory);
    // Reads the open directory again off the window thread; the Delete
    // command's re-read selects nothing, any other keeps the selection where
    // the names remain.
    enum class Selection { kCleared, kKept };
    void RereadDirectory(Selection selection);
    void ShowEntries(const std::string& directory, DirectoryEntries entries, Selection selection);
    // Reads the open directory again on a worker thread while the window
    // takes input, for a change another program made; the selection stays
    // where the names remain.
    void RereadInBackground();
    void ShowBackgroundReading(std::uint64_t generation, const std::string& directory,
                               std::shared_ptr<DirectoryEntries> entries,
                               const std::string& failure);
    template <typename Handler>
    void Guarded(Handler&& handler) {
        RunGuarded(services_.show_error, std::forward<Handler>(handler));
    }

    Ui::MainWindow ui;
    Services services_;
    QTimer* clock_timer_;
    AboutWindow* about_ = nullptr;
    std::string selected_path_;
    bool shown_before_ = false;
    bool about_minimised_with_main_ = false;
    // Files were selected before the window was first shown, so the file
    // list takes the focus and the Delete key acts on them at once.
    bool focus_files_when_shown_ = false;
    // While a delete runs the window refuses to close; the program's end
    // would not cut a file short (the worker finishes it), but the outcome
    // would go unseen.
    bool delete_running_ = false;
    // Chosen for deletion before the window was first shown.
    std::string folder_to_delete_;
    // A command runs, with its own reading of the directory at its end.
    bool command_running_ = false;
    DirectoryWatch* watch_;
    bool reading_in_background_ = false;
    bool read_again_ = false;
    // Counts the readings shown, so that a background reading overtaken by
    // a newer one, or of a directory no longer open, is dropped.
    std::uint64_t shown_readings_ = 0;
    // The last run's report, chained as the terminal's; empty when the
    // outcome shown is not of a run of files.
    std::string last_report_;
    DeleteJournal journal_;
    std::set<std::string> offered_;  // journal records asked about already
    bool offering_ = false;
};

}  // namespace tarnex
