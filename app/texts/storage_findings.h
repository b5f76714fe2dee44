// The words the user reads about the storage check's findings: one sentence
// per finding, and the list the confirmation before a delete shows.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/storage_check.h"

namespace tarnex {

// One plain sentence for a finding of one file ("This file ..."), or with
// `several` for the same finding of several files ("These files ...").
// Names and other facts in it are shown as DisplayText shows them, so the
// sentence is one line.
QString FindingSentence(const Finding& finding, bool several = false);

// The hard-link finding's other names that are in the file's own
// directory, named: "The other name in this directory is 'b'."; empty for none.
QString OtherNamesSentence(const std::vector<std::string>& names);

// Why a delete cannot succeed, as one sentence for one file.
QString RefusalReason(const DeleteRefusal& refusal);

// Why a file could not be examined.
QString CheckErrorText(const StorageCheckError& error);

// The confirmation's findings for the files `paths` (one directory's, or
// one), `findings[i]` being those of `paths[i]`: one entry per line with its
// marker, most serious first, each finding told once with the files it
// concerns when that is not all of them. Other names of a file that are all
// among `paths` are no finding: they are deleted too. Empty when there is
// nothing to say.
QString ConfirmationFindingsText(const PathList& paths, const FileFindings& findings);
QString ConfirmationFindingsText(const std::vector<std::string>& paths,
                                 const FileFindings& findings);

}  // namespace tarnex
