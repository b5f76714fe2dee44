#include "ui/folder_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <map>

#include "ui/text.h"

namespace tarnex {
namespace {

std::string Tr(const char* text) {
    return QCoreApplication::translate("FolderText", text).toUtf8().toStdString();
}

std::string Quoted(const std::string& path) {
    return "'" + ShownPath(path) + "'";
}

}  // namespace

std::string ShownPath(const std::string& path) {
    return DisplayText(path).toUtf8().toStdString();
}

std::string FileCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? Tr(" file") : Tr(" files"));
}

std::string FolderCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? Tr(" folder") : Tr(" folders"));
}

std::string FolderTotals(std::size_t files, std::size_t folders, std::uint64_t bytes) {
    return FileCount(files) + Tr(" in ") + FolderCount(folders) + ", " +
           QLocale().formattedDataSize(static_cast<qint64>(bytes)).toUtf8().toStdString();
}

std::string FolderConfirmation(const std::string& path, const FolderPlan& plan) {
    std::string text = Tr("Delete.. ") + ShownPath(path);
    if (plan.nodes.empty() || plan.nodes[0].kind == NodeKind::kDirectory) {
        text += "\n" + Tr("and everything in it: ") +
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
            return path + Tr(": not a folder (a link is never followed)");
        case FolderRefusal::kRootDirectory:
            return path + Tr(": the root directory is never deleted");
        case FolderRefusal::kHomeDirectory:
            return path +
                   Tr(": your home directory, and every folder that holds it, is never deleted");
        case FolderRefusal::kOtherFileSystems: {
            std::string text = path + Tr(": other file systems are mounted in it, and a delete "
                                         "never crosses into them:");
            for (const std::string& point : plan.paths) {
                text += "\n  " + ShownPath(point);
            }
            return text;
        }
        case FolderRefusal::kUnreadable:
            return Quoted(plan.paths.empty() ? plan.nodes[0].name : plan.paths.front()) + ": " +
                   (plan.read_error ? plan.read_error->what() : std::string());
    }
    return {};
}

std::string FolderFailure(const FolderOutcome& outcome, const FolderPlan& plan) {
    std::string text = Quoted(outcome.failed_path) + ": " +
                       (outcome.failure ? outcome.failure->what() : std::string()) + ".";
    if (outcome.failed_kind == NodeKind::kFile && outcome.failure) {
        const std::string state = FileStateSentence(outcome.failure->state());
        if (!state.empty()) {
            text += "\n" + state;
        }
    }
    if (outcome.failed_now_at != outcome.failed_path) {
        text += "\n" + Tr("It is now at ") + Quoted(outcome.failed_now_at) + ".";
    }
    text += "\n" + Tr("Destroyed: ") + std::to_string(outcome.files_destroyed) + Tr(" of ") +
            FileCount(plan.files) + ", " + std::to_string(outcome.folders_removed) + Tr(" of ") +
            FolderCount(plan.folders) + ". " + Tr("Left: ") + FileCount(outcome.files_left) +
            Tr(" in ") + FolderCount(outcome.folders_left) + ".";
    return text;
}

std::vector<std::string> CheckStorageSentences(const std::filesystem::path& path) {
    try {
        return FindingLines(CheckStorage(path));
    } catch (const StorageCheckError&) {
        // The delete itself says why such a file cannot be deleted.
        return {};
    }
}

TreeFindings CheckTreeStorage(const std::vector<const FolderPlan*>& plans,
                              const StorageSentences& check) {
    TreeFindings found;
    std::map<std::string, std::size_t> index;
    for (const FolderPlan* plan : plans) {
        for (std::size_t node = 0; node < plan->nodes.size(); ++node) {
            if (plan->nodes[node].kind != NodeKind::kFile) {
                continue;
            }
            ++found.files;
            for (const std::string& sentence : check(plan->PathOf(node))) {
                auto [at, added] = index.emplace(sentence, found.sentences.size());
                if (added) {
                    found.sentences.emplace_back(sentence, 0);
                }
                ++found.sentences[at->second].second;
            }
        }
    }
    return found;
}

std::vector<std::string> TreeFindingLines(const TreeFindings& findings) {
    std::vector<std::string> lines;
    for (const auto& [sentence, files] : findings.sentences) {
        lines.push_back(ShownPath(sentence) + " (" + std::to_string(files) + Tr(" of ") +
                        FileCount(findings.files) + ")");
    }
    return lines;
}

}  // namespace tarnex
