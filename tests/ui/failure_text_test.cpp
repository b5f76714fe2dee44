#include "ui/failure_text.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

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
    for (int state = int(FileState::kUnknown); state <= int(FileState::kDestroyed); ++state) {
        EXPECT_EQ(FileStateText(FileState(state)).toStdString(),
                  FileStateSentence(FileState(state)))
            << state;
    }
}

}  // namespace
}  // namespace tarnex
