// The sentences of a delete: the confirmation that renders the plan, and the
// outcome a run came to. The window and the command line show the same ones.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/delete_run.h"
#include "app/delete_tally.h"
#include "core/verification.h"

namespace tarnex {

// "Delete.. PATH" for one file, "Delete.. N files" and the first of them
// for several; after a blank line `findings`, the storage check's as the
// confirmation shows them, when there are any.
QString DeleteConfirmation(const std::vector<std::string>& paths, const QString& findings);

struct DeleteOutcome {
    enum class Kind { kFailed, kStopped };
    Kind kind = Kind::kFailed;
    QString message;
    // The failure, told with `message`, for the lines that go below it.
    std::optional<FileError> failure;
};

// "Could not delete PATH: " and why.
QString FailedFileText(const std::string& path, const QString& reason);

// How a run ended, unless every file was deleted.
std::optional<DeleteOutcome> DescribeOutcome(const std::vector<std::string>& paths,
                                             const DeleteTally& tally);

// "Could not start the deleting process: " and why.
QString WorkerStartText(const WorkerStartError& error);

// "(6% sampled)" where a verdict rests on `checked` of `total` bytes, never
// rounded up to all of them; empty where every byte was read, and for the
// verdicts that rest on the block maps (moved, unverifiable).
QString SampledText(std::uint64_t checked, std::uint64_t total);
QString SampledText(const Verification& verification);

// "12.5 MB/s, about 3 minutes left"-style parts of the progress.

QString RateText(double bytes_per_second);
QString TimeLeftText(double seconds);

}  // namespace tarnex
