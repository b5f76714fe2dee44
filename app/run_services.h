// What a run of the program works through, built here and nowhere else: the
// system's own file calls, the fill generator every delete of the process
// draws its pattern from, and the user's journal of deletes under way. The
// core takes each of them as a parameter, so that nothing below this layer
// reaches for the real system on its own.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "core/delete_journal.h"
#include "core/file_services.h"
#include "core/folder_delete.h"
#include "core/free_space_fill.h"
#include "core/free_space_wipe.h"
#include "core/secure_delete.h"

namespace tarnex {

class RunServices {
  public:
    // Tests give file services of their own and a journal in a scratch
    // directory; the program takes UserRunServices().
    RunServices(FileServices& files, DeleteJournal journal)
        : files_(files), journal_(std::move(journal)) {}
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    FileServices& files() const { return files_; }
    const DeleteJournal& journal() const { return journal_; }

    // Runs `run` with the one generator, which starts at state 0 and which
    // every fill through these services uses: the lock keeps its sequence
    // intact should two deletes ever run on different threads.
    void WithGenerator(const std::function<void(FillGenerator&)>& run);

  private:
    FileServices& files_;
    DeleteJournal journal_;
    std::mutex mutex_;
    FillGenerator generator_;
};

// The services of this process: the POSIX file services, one generator,
// and the journal in the user's state directory (DefaultJournalDirectory,
// looked up once, at the first call).
RunServices& UserRunServices();

// SecureDelete with the run's generator and file services.
DeleteDone SecureDelete(RunServices& services, const std::filesystem::path& path,
                        const ProgressCallback& progress = {}, PassObserver* observer = nullptr,
                        DeleteHook* hook = nullptr, const ConfirmedFile* confirmed = nullptr,
                        const DeleteAtOptions& options = {}, UniqueFd* directory = nullptr);

// DeleteFolder with the run's generator and file services, each long file
// kept in the run's journal until it is erased.
FolderOutcome DeleteFolder(RunServices& services, const FolderPlan& plan,
                           const FolderProgressCallback& progress = {},
                           const StopRequested& stop = {}, const FolderVerify* verify = nullptr);

// FillFreeSpace with the run's file services, the next block of its
// generator, and the settings it changes recorded in the run's journal.
FreeSpaceOutcome FillFreeSpace(RunServices& services, const std::filesystem::path& directory,
                               const FreeSpaceFillOptions& options = {});

// WipeFreeSpace with the fill's services as FillFreeSpace above takes them.
FreeSpaceWipeOutcome WipeFreeSpace(RunServices& services, const std::filesystem::path& directory,
                                   const FreeSpaceFillOptions& fill_options,
                                   const JournalPassOptions& journal_options);

// FinishInterruptedDelete of a record of the run's journal, with its
// generator and file services.
FinishOutcome FinishInterruptedDelete(RunServices& services, const std::string& id,
                                      const ProgressCallback& progress = {});

}  // namespace tarnex
