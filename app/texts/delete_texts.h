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
#include "core/path_list.h"
#include "core/verification.h"

namespace tarnex {

// "Delete.. PATH" for one file, "Delete.. N files" and the first of them
// for several; after a blank line `findings`, the storage check's as the
// confirmation shows them, when there are any.
QString DeleteConfirmation(const PathList& paths, const QString& findings);
QString DeleteConfirmation(const std::vector<std::string>& paths, const QString& findings);

struct DeleteOutcome {
    enum class Kind { kFailed, kStopped };
    Kind kind = Kind::kFailed;
    QString message;
    // The failure, told with `message`, for the lines that go below it.
    std::optional<FileError> failure;
    // Where the data of a file that was confirmed but not deleted may be
    // left in the free blocks, for the free-space wipe; empty otherwise.
    std::string wipe_directory;
};

// A failure's message as the table words it, in the user's language.
QString MessageOf(const FileError& error);

// "Could not delete PATH: " and why.
QString FailedFileText(const std::string& path, const QString& reason);

// How a run ended, unless every file was deleted.
std::optional<DeleteOutcome> DescribeOutcome(const std::vector<std::string>& paths,
                                             const DeleteTally& tally);

// The line after a deleted file whose name another program gave a new file
// during the delete.
QString NewFileUnderNameText(const std::string& path);
// What a run refused to delete may be left in the free space of `directory`'s
// disk: the command line's hint, and the window's question.
QString WipeFreeSpaceHint(const std::string& directory);
QString WipeFreeSpaceQuestion(const std::string& directory);
// What a verdict of moved means for a file of `directory`, and how the free
// space wipe reaches the old blocks: one line.
QString MovedHint(const std::string& directory);

// The Delete command with no file selected.
QString NothingSelectedText();
// "Deleted PATH" for one file, "Deleted N files" for several: a run in which
// every file went.
QString DeletedText(const std::vector<std::string>& paths);
// Each file as a run's progress names it: its path, and among several its
// number and how many.
std::vector<QString> RunFileTexts(const std::vector<std::string>& paths);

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
