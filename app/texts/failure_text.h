// The words the user reads for why a file operation failed, the same in the
// window and on the command line: the message of the error table, and below
// it what the system said and during which step.
#pragma once

#include <QString>
#include <vector>

#include "core/secure_delete.h"
#include "core/storage_check.h"

namespace tarnex {

// The error table's message for `code` in the user's language ("File not
// found"); the core words the same table in English for its reports.
QString TableMessage(int code);
// The message a failure is shown with: the table's, in the user's language,
// or the one a caller made in its place.
QString FailureMessage(const FileError& error);
// Where a failed delete left the file, in one sentence; empty when unknown.
QString FileStateText(FileState state);

// The message of the error table for a call that failed with `errno_value`
// ("File not found"), without the full stop the error box adds.
QString SystemErrorMessage(int errno_value);
// What the system said, as one plain sentence: "The file is a program that
// is running."
QString SystemErrorReason(int errno_value);

// The line below a failure's message: its reason and, for a delete, the step
// it stopped in. Empty when nothing more is known.
QString FailureReason(const FileError& error);
// All that goes below a failure's message: the reason line, then the line
// that says where a failed delete left the file.
QString FailureDetails(const FileError& error);
// The same for a file the storage check looked at before the delete: where
// the system's refusal has a cause the check found (`found`, the file's
// findings), that cause is named rather than guessed at; and for a file of
// a run of several, the state line speaks of this file alone.
QString CheckedFailureDetails(const FileError& error, const std::vector<Finding>& found,
                              bool one_of_several);

}  // namespace tarnex
