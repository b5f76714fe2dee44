#include "app/texts/folder_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <map>

#include "app/display_text.h"
#include "app/texts/failure_text.h"
#include "app/texts/storage_findings.h"

namespace tarnex {
namespace {

class FolderText {
    Q_DECLARE_TR_FUNCTIONS(FolderText)
};

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

std::string Size(std::uint64_t bytes) {
    return QLocale().formattedDataSize(static_cast<qint64>(bytes)).toUtf8().toStdString();
}

// The mounts inside a folder, found by the count or met by the delete.
std::string MountedInside(const std::string& folder, const std::vector<std::string>& points) {
    std::string text =
        Quoted(folder) + Utf8(FolderText::tr(": other file systems are mounted in it, and a delete "
                                             "never crosses into them:"));
    for (const std::string& point : points) {
        text += "\n  " + ShownPath(point);
    }
    return text;
}

}  // namespace

std::string ShownPath(const std::string& path) {
    return DisplayText(path).toUtf8().toStdString();
}

std::string Quoted(const std::string& path) {
    return "'" + ShownPath(path) + "'";
}

std::string FileCount(std::size_t n) {
    return std::to_string(n) +
           (n == 1 ? Utf8(FolderText::tr(" file")) : Utf8(FolderText::tr(" files")));
}

std::string FolderCount(std::size_t n) {
    return std::to_string(n) +
           (n == 1 ? Utf8(FolderText::tr(" folder")) : Utf8(FolderText::tr(" folders")));
}

std::string FolderTotals(std::size_t files, std::size_t folders, std::uint64_t bytes) {
    return FileCount(files) + Utf8(FolderText::tr(" in ")) + FolderCount(folders) + ", " +
           Size(bytes);
}

std::string ItemCount(std::size_t n) {
    return Utf8(n == 1 ? FolderText::tr("1 item") : FolderText::tr("%1 items").arg(n));
}

std::string TrashTotals(const TrashContents& contents) {
    return ItemCount(contents.items) + ", " + Size(contents.bytes);
}

std::string LeftOutTrashLine(const std::string& path) {
    //: %1 is the trash directory, %2 the shared folder that holds it.
    return Utf8(FolderText::tr("Left as it is: %1, though the desktop may list its files as "
                               "trashed: %2 is not a shared folder with the sticky bit, so any "
                               "user could have put it there.")
                    .arg(QString::fromStdString(Quoted(path)),
                         QString::fromStdString(
                             Quoted(std::filesystem::path(path).parent_path().string()))));
}

std::string UnreadableTrashLine(const UnreadableTrash& trash) {
    return Quoted(trash.path) + ": " + Utf8(FailureMessage(trash.error));
}

std::string FolderConfirmation(const std::string& path, const FolderPlan& plan) {
    std::string text = Utf8(FolderText::tr("Delete.. ")) + ShownPath(path);
    if (plan.nodes.empty() || plan.nodes[0].kind == NodeKind::kDirectory) {
        text += "\n" + Utf8(FolderText::tr("and everything in it: ")) +
                FolderTotals(plan.files, plan.folders, plan.bytes);
    }
    return text;
}

std::string FolderRefusal(const FolderPlan& plan) {
    const std::string path = Quoted(plan.nodes[0].name);
    switch (plan.refusal) {
        case FolderRefusal::kNone:
            return {};
        case FolderRefusal::kNotADirectory:
            return path + Utf8(FolderText::tr(": not a folder (a link is never followed)"));
        case FolderRefusal::kRootDirectory:
            return path + Utf8(FolderText::tr(": the root directory is never deleted"));
        case FolderRefusal::kHomeDirectory:
            return path +
                   Utf8(FolderText::tr(
                       ": your home directory, and every folder that holds it, is never deleted"));
        case FolderRefusal::kOtherFileSystems:
            return MountedInside(plan.nodes[0].name, plan.paths);
        case FolderRefusal::kUnreadable:
            return Quoted(plan.paths.empty() ? plan.nodes[0].name : plan.paths.front()) + ": " +
                   (plan.read_error ? plan.read_error->what() : std::string());
    }
    return {};
}

namespace {

std::string DestroyedAndLeft(const FolderOutcome& outcome, const FolderPlan& plan,
                             const OtherFolders& others) {
    const std::size_t files = plan.files + others.files;
    const std::size_t folders = plan.folders + others.folders;
    const std::size_t files_left = outcome.files_left + others.files - others.files_destroyed;
    const std::size_t folders_left = outcome.folders_left + others.folders - others.folders_removed;
    return Utf8(FolderText::tr("Destroyed: ")) +
           std::to_string(outcome.files_destroyed + others.files_destroyed) +
           Utf8(FolderText::tr(" of ")) + FileCount(files) + ", " +
           std::to_string(outcome.folders_removed + others.folders_removed) +
           Utf8(FolderText::tr(" of ")) + FolderCount(folders) + ". " +
           Utf8(FolderText::tr("Left: ")) + FileCount(files_left) + Utf8(FolderText::tr(" in ")) +
           FolderCount(folders_left) + ".";
}

}  // namespace

std::string FolderStopped(const FolderOutcome& outcome, const FolderPlan& plan,
                          const OtherFolders& others) {
    return Utf8(FolderText::tr("Stopped after the file under way.")) + "\n" +
           DestroyedAndLeft(outcome, plan, others);
}

std::string FolderFailure(const FolderOutcome& outcome, const FolderPlan& plan,
                          const OtherFolders& others) {
    // A mount made after the count reads as one the count found, what was
    // done before it added.
    if (outcome.failure && outcome.failure->fact() == FailureFact::kMountPoint) {
        return MountedInside(plan.nodes[0].name, {outcome.failed_path}) + "\n" +
               DestroyedAndLeft(outcome, plan, others);
    }
    std::string text = Quoted(outcome.failed_path) + ": " +
                       (outcome.failure ? Utf8(FailureMessage(*outcome.failure)) : std::string()) +
                       ".";
    // Cause and step as for a file of its own; the state line speaks of the
    // failed file alone, the last line of the run.
    if (outcome.failure) {
        const std::string details = Utf8(outcome.failed_kind == NodeKind::kFile
                                             ? CheckedFailureDetails(*outcome.failure, {}, true)
                                             : FailureReason(*outcome.failure));
        if (!details.empty()) {
            text += "\n" + details;
        }
    }
    if (!outcome.failed_now_at.empty() && outcome.failed_now_at != outcome.failed_path) {
        text += "\n" + Utf8(FolderText::tr("It is now at ")) + Quoted(outcome.failed_now_at) + ".";
    }
    return text + "\n" + DestroyedAndLeft(outcome, plan, others);
}

std::vector<std::string> TreeFindingLines(const TreeFindings& findings) {
    std::vector<std::string> lines;
    for (const auto& [kind, seen] : findings.kinds) {
        lines.push_back(FindingSentence(seen.first, seen.files > 1).toUtf8().toStdString() + " (" +
                        std::to_string(seen.files) + Utf8(FolderText::tr(" of ")) +
                        FileCount(findings.files) + ")");
    }
    return lines;
}

std::string TreeRefusal(const TreeFindings& findings) {
    constexpr std::size_t kListed = 5;
    if (findings.cannot_delete.empty()) {
        return {};
    }
    std::string text = FileCount(findings.cannot_delete.size()) +
                       Utf8(FolderText::tr(" of the folder cannot be deleted, so nothing is:"));
    for (std::size_t i = 0; i < findings.cannot_delete.size() && i < kListed; ++i) {
        const auto& [path, finding] = findings.cannot_delete[i];
        text += "\n" + ShownPath(path) + ": " + FindingSentence(finding).toUtf8().toStdString();
    }
    if (findings.cannot_delete.size() > kListed) {
        text += "\n" + Utf8(FolderText::tr("and ")) +
                std::to_string(findings.cannot_delete.size() - kListed) +
                Utf8(FolderText::tr(" more"));
    }
    return text;
}

}  // namespace tarnex
