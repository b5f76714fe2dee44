#include "app/run_services.h"

namespace tarnex {

void RunServices::WithGenerator(const std::function<void(FillGenerator&)>& run) {
    const std::lock_guard lock(mutex_);
    run(generator_);
}

RunServices& UserRunServices() {
    static RunServices services(PosixFileServices(), DeleteJournal(DefaultJournalDirectory()));
    return services;
}

DeleteDone SecureDelete(RunServices& services, const std::filesystem::path& path,
                        const ProgressCallback& progress, PassObserver* observer, DeleteHook* hook,
                        const ConfirmedFile* confirmed, const DeleteAtOptions& options,
                        UniqueFd* directory) {
    DeleteDone done;
    services.WithGenerator([&](FillGenerator& generator) {
        done = SecureDelete(path, generator, services.files(), progress, observer, hook, confirmed,
                            options, directory);
    });
    return done;
}

FolderOutcome DeleteFolder(RunServices& services, const FolderPlan& plan,
                           const FolderProgressCallback& progress, const StopRequested& stop,
                           const FolderVerify* verify) {
    FolderOutcome outcome;
    services.WithGenerator([&](FillGenerator& generator) {
        outcome = DeleteFolder(plan, generator, services.files(), services.journal(), progress,
                               stop, verify);
    });
    return outcome;
}

namespace {

// The fill takes one block, and may last hours: it gets the generator as it
// stands, and the run's moves on by that block, so that the deletes
// meanwhile need not wait for the fill.
FillGenerator FillsGenerator(RunServices& services) {
    FillGenerator own(0);
    services.WithGenerator([&](FillGenerator& generator) {
        own = generator;
        FillBlock taken;
        generator.Fill(taken);
    });
    return own;
}

}  // namespace

FreeSpaceOutcome FillFreeSpace(RunServices& services, const std::filesystem::path& directory,
                               const FreeSpaceFillOptions& options) {
    FillGenerator own = FillsGenerator(services);
    return FillFreeSpace(directory, services.files(), own, services.journal().directory(), options);
}

FreeSpaceWipeOutcome WipeFreeSpace(RunServices& services, const std::filesystem::path& directory,
                                   const FreeSpaceFillOptions& fill_options,
                                   const JournalPassOptions& journal_options) {
    FillGenerator own = FillsGenerator(services);
    return WipeFreeSpace(directory, services.files(), own, services.journal().directory(),
                         fill_options, journal_options);
}

FinishOutcome FinishInterruptedDelete(RunServices& services, const std::string& id,
                                      const ProgressCallback& progress) {
    FinishOutcome outcome = FinishOutcome::kGone;
    services.WithGenerator([&](FillGenerator& generator) {
        outcome =
            FinishInterruptedDelete(services.journal(), id, generator, services.files(), progress);
    });
    return outcome;
}

}  // namespace tarnex
