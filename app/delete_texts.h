// The sentences of a delete: the confirmation that renders the plan, and the
// outcome a run came to. The window and the command line show the same ones.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/delete_tally.h"

namespace tarnex {

// What the overwrite could not reach for a file: one sentence each.
using FindingsFunction = std::function<std::vector<std::string>(const std::string& path)>;

// The storage check's findings for the files, each told once, with the files
// it concerns when that is not all of them.
QStringList GroupedFindings(const std::vector<std::string>& paths,
                            const FindingsFunction& findings_of);

// "Delete.. PATH" for one file, "Delete.. N files" and the first of them for
// several; after a blank line the storage check's findings, each told once,
// with the files it concerns when that is not all of them.
QString DeleteConfirmation(const std::vector<std::string>& paths,
                           const FindingsFunction& findings_of);

struct DeleteOutcome {
    enum class Kind { kFailed, kStopped };
    Kind kind = Kind::kFailed;
    QString message;
    // The failure, told with `message`, for the lines that go below it.
    std::optional<FileError> failure;
};

// How a run ended, unless every file was deleted.
std::optional<DeleteOutcome> DescribeOutcome(const std::vector<std::string>& paths,
                                             const DeleteTally& tally);

// "12.5 MB/s, about 3 minutes left"-style parts of the progress.
QString RateText(double bytes_per_second);
QString TimeLeftText(double seconds);

}  // namespace tarnex
