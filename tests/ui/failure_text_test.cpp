#include "app/texts/failure_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "app/delete_events.h"
#include "app/texts/folder_text.h"
#include "app/worker_protocol.h"

namespace tarnex {
namespace {

FileError At(FileError error, DeleteStep step) {
    error.set_step(step);
    return error;
}

TEST(FailureText, SaysBelowTheMessageWhatTheSystemSaidAndDuringWhichStep) {
    struct Case {
        FileError error;
        QString reason;
    };
    const Case cases[] = {
        {At(FileErrorFromErrno(EIO), DeleteStep::kOverwrite),
         "The disk reported an input/output error. It happened while the file was overwritten."},
        {At(FileErrorFromErrno(ETXTBSY), DeleteStep::kOpenForWriting),
         "The file is a program that is running. It happened while the file was opened for "
         "writing."},
        // EIO and EACCES share the table's number 5 but never their words.
        {At(FileErrorFromErrno(EACCES), DeleteStep::kRename),
         "You do not have permission for the file or its directory. It happened while the file "
         "was renamed to a temporary name."},
        {At(FileErrorFromFact(FailureFact::kNotRegularFile, error_code::kAccessDenied, "fstat",
                              S_IFDIR),
            DeleteStep::kLook),
         "The name is a directory; only plain files are deleted. It happened while the file was "
         "looked up."},
        {At(FileErrorFromFact(FailureFact::kNotAName, error_code::kInvalidFilename),
            DeleteStep::kName),
         "The path is too long, or does not end in the name of a file."},
        // Not a delete's failure (a directory that cannot be read): no step.
        {FileErrorFromErrno(EROFS), "The file system is mounted read-only."},
        {FileErrorFromErrno(4000), "The system reported error 4000 (Unknown error 4000)."},
        // Made without facts: nothing more to say.
        {FileErrorFromCode(error_code::kAccessDenied), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureReason(c.error), c.reason) << c.error.what();
    }

    FileError failed = At(FileErrorFromErrno(EEXIST), DeleteStep::kRename);
    failed.set_state(FileState::kNamedFirstNotOverwritten);
    EXPECT_EQ(FailureDetails(failed),
              "Another file already has one of the temporary names (~~~~~~~~.~~~ or ~). It "
              "happened while the file was renamed to a temporary name.\n"
              "The file is now named ~~~~~~~~.~~~ and has not been overwritten.");
    // A message made anew keeps the facts.
    EXPECT_EQ(FailureDetails(failed.WithMessage("Could not delete x: File access denied")),
              FailureDetails(failed));
}

// A mode that is not as it was gets its own line, after where the file is.
TEST(FailureText, SaysWhenTheFilesPermissionsAreNotAsTheyWere) {
    FileError lost_bit = At(FileErrorFromErrno(EACCES), DeleteStep::kRename);
    lost_bit.set_modes(02444, 0444);
    lost_bit.set_state(FileState::kModeChanged);
    EXPECT_EQ(FailureDetails(lost_bit),
              "You do not have permission for the file or its directory. It happened while the "
              "file was renamed to a temporary name.\n"
              "Nothing was changed, except the file's permissions.\n"
              "The file has lost its set-group-ID bit, which the system removes when a user "
              "outside the file's group changes its permissions.");

    FileError widened = At(FileErrorFromErrno(EIO), DeleteStep::kOverwrite);
    widened.set_modes(0444, 0644);
    widened.set_state(FileState::kNamedLastNotOverwritten);
    EXPECT_TRUE(FailureDetails(widened).endsWith(
        "The file is now named ~ and has not been overwritten.\n"
        "The file's owner may now read and write it: its permissions could not be set back."));
    // Where the state says it already, it is not said twice.
    widened.set_state(FileState::kModeWidened);
    EXPECT_FALSE(FailureDetails(widened).contains("could not be set back"));
}

TEST(FailureText, ARefusalFoundBeforeAnyChangeSaysWhatStandsInTheWay) {
    DeleteRefusal mapped(DeleteObstacle::kMappedExecutable);
    mapped.programs = {"player"};
    mapped.process = 4242;
    mapped.processes = 1;
    FileError refused = At(FileErrorFromErrno(ETXTBSY), DeleteStep::kLook);
    refused.set_refusal(mapped);
    refused.set_state(FileState::kUnchanged);
    EXPECT_EQ(FailureDetails(refused),
              "A running program (player, process 4242) uses this file as code, and would crash "
              "if it were overwritten. It happened while the file was looked up.\n"
              "Nothing was changed.");
}

// A failure from the worker process must read as the same failure in this
// process: every state and fact, the modes and a refusal cross the pipe.
TEST(FailureText, AFailureReadsTheSameAfterCrossingTheWorkersPipe) {
    constexpr int kLastState = static_cast<int>(FileState::kLostDestroyed);
    constexpr int kLastFact = static_cast<int>(FailureFact::kNewEntries);
    const auto cross = [](const FileError& error) {
        DeleteEvent event;
        event.kind = DeleteEvent::Kind::kFinished;
        event.outcome = EntryOutcome::kFailed;
        event.message = error.what();
        SetFailure(event, error);
        return DecodeEvent(EncodeEvent(event));
    };
    DeleteRefusal refusal(DeleteObstacle::kRunningProgram, ETXTBSY, "a name, with , commas");
    refusal.programs = {"player", "", "tool \xff"};
    refusal.process = 4242;
    refusal.processes = 3;
    for (int state = 0; state <= kLastState; ++state) {
        for (int fact = 0; fact <= kLastFact; ++fact) {
            SCOPED_TRACE(::testing::Message() << "state " << state << ", fact " << fact);
            FileError error = At(FileErrorFromErrno(EIO, "write"), DeleteStep::kOverwrite);
            error.set_state(static_cast<FileState>(state));
            error.set_fact(static_cast<FailureFact>(fact), S_IFIFO);
            error.set_modes(02640, 0600);
            if (static_cast<FailureFact>(fact) == FailureFact::kCannotDelete) {
                error.set_refusal(refusal);
            }
            const std::optional<DeleteEvent> back = cross(error);
            ASSERT_TRUE(back);
            const FileError crossed = FailureOf(*back);
            EXPECT_EQ(crossed.state(), error.state());
            EXPECT_EQ(crossed.fact(), error.fact());
            EXPECT_EQ(crossed.mode_before(), 02640u);
            EXPECT_EQ(crossed.mode_after(), 0600u);
            EXPECT_EQ(crossed.refusal(), error.refusal());
            EXPECT_EQ(FailureDetails(crossed), FailureDetails(error));
        }
    }
    // One past the last is no record, so a value added later without the
    // protocol knowing it shows up here instead of as a worker that broke.
    for (const auto& [state, fact] : {std::pair{kLastState + 1, 0}, std::pair{0, kLastFact + 1}}) {
        FileError error = FileErrorFromErrno(EIO);
        error.set_state(static_cast<FileState>(state));
        error.set_fact(static_cast<FailureFact>(fact));
        EXPECT_FALSE(cross(error)) << state << " " << fact;
    }
}

// A mount the delete meets, made after the count, is told in the words of
// one the count found, its name shown so that it can forge no line.
TEST(FailureText, AMountMetByTheDeleteReadsAsOneTheCountFound) {
    FolderPlan plan;
    plan.nodes.push_back(TreeNode{"/data/tree", NodeKind::kDirectory, 0, 0, 0, 0, 0, {}});
    plan.files = 2;
    plan.folders = 3;
    FolderOutcome outcome;
    outcome.files_destroyed = 1;
    outcome.files_left = 1;
    outcome.folders_left = 3;
    outcome.failed_path = "/data/tree/sub/mnt\nDestroyed: 2 of 2 files";
    outcome.failed_now_at = outcome.failed_path;
    outcome.failed_kind = NodeKind::kDirectory;
    FileError error = FileErrorFromFact(FailureFact::kMountPoint, error_code::kAccessDenied);
    error.set_state(FileState::kUnchanged);
    outcome.failure = error;
    EXPECT_EQ(FolderFailure(outcome, plan),
              "'/data/tree': other file systems are mounted in it, and a delete never crosses "
              "into them:\n"
              "  /data/tree/sub/mnt\\nDestroyed: 2 of 2 files\n"
              "Destroyed: 1 of 2 files, 0 of 3 folders. Left: 1 file in 3 folders.");
}

// A file that fails in the second part of the Trash (its info files, after
// its files): cause and step as for a file alone, the state of that file
// alone, and the tally over the whole run confirmed, not the part.
TEST(FailureText, AFolderFailureTellsCauseAndStepAndTalliesTheWholeRun) {
    FolderPlan plan;
    plan.nodes.push_back(TreeNode{"/t/info", NodeKind::kDirectory, 0, 0, 0, 0, 0, {}});
    plan.keep_top = true;
    plan.files = 3;
    FolderOutcome outcome;
    outcome.files_destroyed = 1;
    outcome.files_left = 2;
    outcome.failed_path = "/t/info/b.trashinfo";
    outcome.failed_now_at = outcome.failed_path;
    FileError error = At(FileErrorFromErrno(EACCES), DeleteStep::kRename);
    error.set_state(FileState::kUnchanged);
    outcome.failure = error;
    // The files part before it: 7 files in 2 folders, all destroyed.
    const OtherFolders files_part{7, 2, 7, 2};
    EXPECT_EQ(FolderFailure(outcome, plan, files_part),
              "'/t/info/b.trashinfo': File access denied.\n"
              "You do not have permission for the file or its directory. It happened while "
              "the file was renamed to a temporary name.\n"
              "This file was left as it was.\n"
              "Destroyed: 8 of 10 files, 2 of 2 folders. Left: 2 files in 0 folders.");
    // Stopped in the first part, the second not reached is left whole.
    FolderOutcome stopped;
    stopped.stopped = true;
    stopped.files_destroyed = 1;
    stopped.files_left = 2;
    EXPECT_EQ(FolderStopped(stopped, plan, OtherFolders{4, 1, 0, 0}),
              "Stopped after the file under way.\n"
              "Destroyed: 1 of 7 files, 0 of 1 folder. Left: 6 files in 1 folder.");
}

TEST(FailureText, TheCommandLineAndTheWindowShareTheTablesWords) {
    EXPECT_EQ(SystemErrorMessage(ENOENT), "File not found");
    EXPECT_EQ(SystemErrorMessage(EIO), "I/O error 5");
    EXPECT_EQ(SystemErrorMessage(EACCES), "File access denied");
}

// The UI words the core's table and states itself, to translate them; in
// English the words must stay the core's, which its reports keep.
TEST(FailureText, InEnglishTheTableAndTheStatesReadAsTheCoreWordsThem) {
    for (const int code :
         {error_code::kFileNotFound, error_code::kInvalidFilename, error_code::kTooManyOpenFiles,
          error_code::kAccessDenied, error_code::kInvalidDrive, error_code::kNotSameDevice,
          error_code::kSharingViolation, error_code::kReadBeyondEnd, error_code::kDiskFull,
          error_code::kInvalidNumericInput, 4000}) {
        EXPECT_EQ(TableMessage(code).toStdString(), FileErrorMessage(code)) << code;
    }
    // Past the last state both say nothing, so a state the core adds without
    // the UI shows here.
    for (int state = int(FileState::kUnknown); state < 64; ++state) {
        EXPECT_EQ(FileStateText(FileState(state)).toStdString(),
                  FileStateSentence(FileState(state)))
            << state;
    }
}

}  // namespace
}  // namespace tarnex
