// The window's deletes of files, from the plan to what is told: the selected
// files are looked at before the confirmation, so that what the user
// confirms is exactly what runs; the run goes through the worker, and its
// tally becomes the strip's outcome, the report and the questions that
// follow; a delete cut short mid-file, or left interrupted in the journal,
// is offered to be finished. The window shows and asks, through WindowFace.
#pragma once

#include <QDateTime>
#include <QString>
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
#include "app/file_looks.h"
#include "app/question.h"
#include "app/run_services.h"
#include "app/texts/verdict_text.h"
#include "core/delete_journal.h"
#include "core/secure_delete.h"
#include "core/storage_check.h"

namespace tarnex {

struct DeleteOutcome;

// How the open directory is read again: the Delete command's reading selects
// nothing, any other keeps the selection where the names remain.
enum class ListSelection { kCleared, kKept };

// What the window does for the flows: it shows and asks, and decides nothing.
class WindowFace {
  public:
    virtual ~WindowFace() = default;
    // Runs `work` off the window thread and rethrows its failure; the window
    // goes on painting and refuses input meanwhile.
    virtual void WorkOffWindowThread(const std::function<void()>& work) = 0;
    // Follows the run `start` begins, showing its progress (each file as
    // `file_texts` names it, a stop asked through `ask`) once it lasts;
    // returns its tally once it has ended.
    virtual DeleteTally FollowRun(const std::vector<QString>& file_texts, const RunStarter& start,
                                  const AskUserFunction& ask) = 0;
    // The status strip's outcome: a summary, and the whole of it behind.
    virtual void ShowOutcome(const QString& summary, const QString& details) = 0;
    virtual void ClearOutcome() = 0;
    // Idle, before a box that tells how the command ended.
    virtual void ShowIdle() = 0;
    // Reads the open directory again and lists it.
    virtual void RereadDirectory(ListSelection selection) = 0;
    // Opens `directory` in the lists; throws FileError when it cannot.
    virtual void OpenDirectory(const std::string& directory) = 0;
    virtual void OpenFreeSpaceWindow(const std::string& directory) = 0;
    // Whether the window is the active one: a long run's end in a window
    // left to itself goes to the desktop too.
    virtual bool IsWatched() const = 0;
};

// What the flows do to the outside world; tests replace parts of it.
struct WindowDeleteServices {
    // Runs each delete on a thread of this process, for tests; when neither
    // this nor delete_verified is set, the run goes to the worker process.
    std::function<void(const std::filesystem::path& path, const ProgressCallback& progress)>
        delete_file;
    // Used instead of delete_file when set: a delete that also verifies.
    std::function<FileVerdict(const std::filesystem::path& path, const ProgressCallback& progress)>
        delete_verified;
    // The worker program; empty: WorkerProgram().
    std::string worker_program;
    // The storage check's findings for each of the files, in their order.
    std::function<FileFindings(const std::vector<std::string>& paths)> check_storage;
    // The looks of a selection before its question and the check's findings,
    // in one pass; where unset, the files are looked at, then check_storage
    // asked.
    std::function<LookedAndChecked(FileServices& files, const PathList& paths)> look_and_check;
    std::function<QDateTime()> now;
    std::function<void(const QString& text)> notify;
    AskUserFunction ask_user;
    std::function<void(const QString& message, const QString& details)> show_error;
    // Whether the file system that holds a directory keeps a journal the
    // free-space wipe goes round.
    std::function<bool(const std::string& directory)> keeps_journal;
};

// The storage check's findings for each of the files, in one run of the
// check: the default of WindowDeleteServices::check_storage.
FileFindings CheckStorageInOneRun(const std::vector<std::string>& paths);
// A selection's looks and findings in one run of the check: the default of
// WindowDeleteServices::look_and_check.
LookedAndChecked LookAndCheckInOneRun(FileServices& files, const PathList& paths);
// Whether the file system that holds `directory` keeps its journal inside,
// where the free-space wipe goes round it: the default of keeps_journal.
bool KeepsJournalInside(const std::string& directory);

class WindowDeletes {
  public:
    // `run` (the journal and file services of every run the window starts)
    // and `face` outlive the flows.
    WindowDeletes(WindowDeleteServices services, RunServices& run, WindowFace& face);

    // The files the list has selected, taken off the window thread; empty
    // when none is.
    using SelectedFiles = std::function<std::unique_ptr<const PathList>()>;
    // The Delete command: plans the selected files with what the storage
    // check finds, asks once, and runs what was confirmed; `ask` asks
    // within the command. Every way through ends with the directory read
    // again.
    void DeleteSelected(const SelectedFiles& selected, const AskUserFunction& ask);
    // Asks, once for each record, to finish the deletes the journal holds as
    // interrupted in `directory`.
    void OfferInterrupted(const std::string& directory);
    // How a folder's or the Trash's run ended, for what follows it.
    struct TreeRunEnd {
        // All of it went, and nothing of its data is said to remain.
        bool completed = false;
        // The file a killed worker left, which the user chose to finish.
        std::optional<JournalRecord> finish;
        // Called before that file's run, which leaves its own outcome.
        std::function<void()> before_finish;
    };
    // After a folder's run: where all of it went, the offer to clean the
    // journal; the chosen file finished; then the lists, at the folder's
    // parent where `open` was inside it, else `open` read again.
    void AfterFolderRun(const std::string& folder, const std::string& open, const TreeRunEnd& end,
                        const AskUserFunction& ask);
    // After the Trash's run: the directory read again, then as a folder's.
    void AfterTrashRun(const std::string& home_trash, const TreeRunEnd& end,
                       const AskUserFunction& ask);
    // Puts back the settings an ended run left changed, and tells so.
    void PutBackChangedSettings();

    // The last run's report, chained as the terminal's; empty when the
    // outcome shown is not of a run of files.
    const std::string& LastReport() const { return last_report_; }
    void ForgetReport() { last_report_.clear(); }
    // A run of files is under way.
    bool Running() const { return running_; }

  private:
    struct RunEnd;
    // `on_thread`, when given, runs each delete instead of the worker;
    // `looked`, when given, holds each file's look before the confirmation,
    // for the worker to delete only the files confirmed.
    void RunConfirmed(const std::vector<std::string>& paths, const AskUserFunction& ask,
                      const DeleteFunction& on_thread = {}, const FileLooks& looked = {},
                      const FileFindings& found = {});
    RunEnd Run(const std::vector<std::string>& paths, const AskUserFunction& ask,
               const DeleteFunction& on_thread, const FileLooks& looked);
    std::unique_ptr<DeleteRun> StartRun(const std::vector<std::string>& paths,
                                        const FileLooks& looked, EventSink sink);
    void TellDeleted(const std::vector<std::string>& paths, const DeleteTally& tally,
                     const AskUserFunction& ask);
    void TellCutShort(const std::vector<std::string>& paths, const DeleteTally& tally,
                      const DeleteOutcome& outcome, const FileFindings& found,
                      const AskUserFunction& ask);
    void ShowVerdicts(const std::vector<FileVerdict>& verdicts, const RunCounts& counts,
                      const QString& more);
    // Where the run was cut short mid-file (stopped at once, or its worker
    // killed) and the journal holds the file: the outcome with where the
    // file is now and how much of it is overwritten on the disk, as the
    // record says, and the offer to finish it at once. False, asking
    // nothing, where no record is found.
    bool OfferToFinishCutShort(const std::vector<std::string>& paths, const DeleteTally& tally,
                               const DeleteOutcome& outcome, const AskUserFunction& ask);
    // Finishes the record's file as a run of its own.
    void Finish(const JournalRecord& record, const AskUserFunction& ask);
    void FinishChosenFile(const TreeRunEnd& end, const AskUserFunction& ask);
    void OfferJournalPass(const std::string& directory, const AskUserFunction& ask);

    WindowDeleteServices services_;
    RunServices& run_;
    WindowFace& face_;
    std::set<std::string> offered_;  // journal records asked about already
    std::string last_report_;
    bool running_ = false;
};

}  // namespace tarnex
