#include "app/texts/storage_findings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <unordered_set>

#include "app/display_text.h"
#include "app/texts/failure_text.h"
#include "core/path.h"

namespace tarnex {
namespace {

class StorageFindings {
    Q_DECLARE_TR_FUNCTIONS(StorageFindings)
};

QString Shown(const std::string& bytes) {
    return DisplayText(bytes);
}

// The first `most` of `names`, of `total` names in all.
QString JoinNames(const std::vector<std::string>& names, std::size_t most, std::size_t total) {
    QStringList shown;
    for (std::size_t i = 0; i < names.size() && i < most; ++i) {
        shown.push_back(Shown(names[i]));
    }
    QString text = shown.join(QStringLiteral(", "));
    if (total > most) {
        text += StorageFindings::tr(" and %1 others").arg(total - most);
    }
    return text;
}

QString JoinNames(const std::vector<std::string>& names, std::size_t most) {
    return JoinNames(names, most, names.size());
}

// "bash, process 1234", "bash, 3 processes", "bash, sleep; 3 processes".
QString ProgramText(const DeleteRefusal& refusal) {
    const QString programs = JoinNames(refusal.programs, 3);
    const QString processes = QString::number(refusal.processes);
    if (refusal.processes <= 1) {
        return StorageFindings::tr("%1, process %2")
            .arg(programs, QString::number(refusal.process));
    }
    if (refusal.programs.size() <= 1) {
        return StorageFindings::tr("%1, %2 processes").arg(programs, processes);
    }
    return StorageFindings::tr("%1; %2 processes").arg(programs, processes);
}

// What stands in the way; where the cause is one the system reports with an
// errno, in the words the window uses for that errno.
QString RefusalDetail(const DeleteRefusal& refusal, bool several) {
    switch (refusal.obstacle) {
        case DeleteObstacle::kFileImmutable:
            return (
                several
                    ? StorageFindings::tr(
                          "These files are immutable (chattr +i), so they cannot be overwritten, "
                          "renamed or removed.")
                    : StorageFindings::tr("This file is immutable (chattr +i), so it cannot be "
                                          "overwritten, renamed "
                                          "or removed."));
        case DeleteObstacle::kFileAppendOnly:
            return (
                several
                    ? StorageFindings::tr(
                          "These files are append-only (chattr +a), so they cannot be overwritten, "
                          "renamed or removed.")
                    : StorageFindings::tr(
                          "This file is append-only (chattr +a), so it cannot be overwritten, "
                          "renamed or removed."));
        case DeleteObstacle::kDirectoryImmutable:
            return (
                several
                    ? StorageFindings::tr(
                          "The directory of these files is immutable (chattr +i), so no name in it "
                          "can be changed.")
                    : StorageFindings::tr("The directory of this file is immutable (chattr +i), so "
                                          "no name in it can "
                                          "be changed."));
        case DeleteObstacle::kDirectoryAppendOnly:
            return (
                several
                    ? StorageFindings::tr(
                          "The directory of these files is append-only (chattr +a), so no name can "
                          "be taken out of it.")
                    : StorageFindings::tr("The directory of this file is append-only (chattr +a), "
                                          "so no name can be "
                                          "taken out of it."));
        case DeleteObstacle::kReadOnlyMount:
            return SystemErrorReason(EROFS);
        case DeleteObstacle::kDirectoryNotWritable:
            return (several
                        ? StorageFindings::tr(
                              "You may not rename or remove files in the directory of these files.")
                        : StorageFindings::tr(
                              "You may not rename or remove files in the directory of this file."));
        case DeleteObstacle::kOwnersOnlyDirectory:
            return (
                several
                    ? StorageFindings::tr("In the directory of these files only a file's owner may "
                                          "rename or remove "
                                          "it, and these files are other users'.")
                    : StorageFindings::tr(
                          "In the directory of this file only a file's owner may rename or remove "
                          "it, and this file is another user's."));
        case DeleteObstacle::kFileNotWritable:
            return (several ? StorageFindings::tr(
                                  "These files are other users', and you may not write to them.")
                            : StorageFindings::tr(
                                  "This file is another user's, and you may not write to it."));
        case DeleteObstacle::kRunningProgram:
            return SystemErrorReason(ETXTBSY) + QLatin1Char(' ') +
                   StorageFindings::tr("It runs as %1.").arg(ProgramText(refusal));
        case DeleteObstacle::kMappedExecutable:
            if (refusal.programs.size() > 1) {
                return (several ? StorageFindings::tr("Running programs (%1) use these files as "
                                                      "code, and would crash if "
                                                      "they were overwritten.")
                                : StorageFindings::tr("Running programs (%1) use this file as "
                                                      "code, and would crash if it "
                                                      "were overwritten."))
                    .arg(ProgramText(refusal));
            }
            return (several ? StorageFindings::tr("A running program (%1) uses these files as "
                                                  "code, and would crash if they "
                                                  "were overwritten.")
                            : StorageFindings::tr("A running program (%1) uses this file as code, "
                                                  "and would crash if it were "
                                                  "overwritten."))
                .arg(ProgramText(refusal));
        case DeleteObstacle::kNameInTheWay:
            return (several ? StorageFindings::tr("Another file named %1 is in the directory of "
                                                  "these files, and the delete "
                                                  "needs that name.")
                            : StorageFindings::tr("Another file named %1 is in the directory of "
                                                  "this file, and the delete "
                                                  "needs that name."))
                .arg(Shown(refusal.name));
    }
    return {};
}

QString RefusalSentence(const DeleteRefusal& refusal, bool several) {
    return StorageFindings::tr("The delete cannot succeed.") + QLatin1Char(' ') +
           RefusalDetail(refusal, several);
}

// The storage of the image file a file system is kept in.
QString ImageSentence(const Finding& finding, bool several) {
    const QString image = Shown(finding.images.back());
    const QString file_system = Shown(finding.file_system);
    switch (finding.kind) {
        case FindingKind::kCopyOnWrite:
            return (several ? StorageFindings::tr("The image file that holds these files' file "
                                                  "system (%1) is on a file "
                                                  "system (%2) that writes new data to new places: "
                                                  "the old contents will stay "
                                                  "on the disk.")
                            : StorageFindings::tr("The image file that holds this file's file "
                                                  "system (%1) is on a file system "
                                                  "(%2) that writes new data to new places: the "
                                                  "old contents will stay on the "
                                                  "disk."))
                .arg(image, file_system);
        case FindingKind::kOverlay:
            return (several ? StorageFindings::tr("The image file that holds these files' file "
                                                  "system (%1) is on a union "
                                                  "mount (%2): a lower layer may keep its own "
                                                  "copy, which the overwrite cannot "
                                                  "reach.")
                            : StorageFindings::tr("The image file that holds this file's file "
                                                  "system (%1) is on a union mount "
                                                  "(%2): a lower layer may keep its own copy, "
                                                  "which the overwrite cannot "
                                                  "reach."))
                .arg(image, file_system);
        case FindingKind::kNetwork:
            if (finding.user_space) {
                return (several
                            ? StorageFindings::tr(
                                  "The image file that holds these files' file system (%1) is on a "
                                  "user-space file system (%2): the program behind it decides "
                                  "where the "
                                  "data go, and may keep copies.")
                            : StorageFindings::tr(
                                  "The image file that holds this file's file system (%1) is on a "
                                  "user-space file system (%2): the program behind it decides "
                                  "where the "
                                  "data go, and may keep copies."))
                    .arg(image, file_system);
            }
            return (several ? StorageFindings::tr("The image file that holds these files' file "
                                                  "system (%1) is on a network "
                                                  "file system (%2): the server may keep copies "
                                                  "that the overwrite cannot "
                                                  "reach.")
                            : StorageFindings::tr("The image file that holds this file's file "
                                                  "system (%1) is on a network "
                                                  "file system (%2): the server may keep copies "
                                                  "that the overwrite cannot "
                                                  "reach."))
                .arg(image, file_system);
        case FindingKind::kMemory:
            if (!finding.swap_on) {
                return (several ? StorageFindings::tr(
                                      "The image file that holds these files' file system (%1) is "
                                      "held in memory (%2), and no swap is on: the old contents "
                                      "may stay in freed memory.")
                                : StorageFindings::tr(
                                      "The image file that holds this file's file system (%1) is "
                                      "held in memory (%2), and no swap is on: the old contents "
                                      "may stay in freed memory."))
                    .arg(image, file_system);
            }
            return (several ? StorageFindings::tr(
                                  "The image file that holds these files' file system (%1) is held "
                                  "in memory "
                                  "(%2): the old contents may stay in freed memory or in swap.")
                            : StorageFindings::tr(
                                  "The image file that holds this file's file system (%1) is held "
                                  "in memory "
                                  "(%2): the old contents may stay in freed memory or in swap."))
                .arg(image, file_system);
        case FindingKind::kSharedExtents:
            return (several ? StorageFindings::tr(
                                  "Some blocks of the image file that holds these files' file "
                                  "system (%1) are "
                                  "shared with another file (a copy or deduplication): the "
                                  "overwrite cannot "
                                  "reach the shared blocks, which keep the old contents.")
                            : StorageFindings::tr(
                                  "Some blocks of the image file that holds this file's file "
                                  "system (%1) are "
                                  "shared with another file (a copy or deduplication): the "
                                  "overwrite cannot "
                                  "reach the shared blocks, which keep the old contents."))
                .arg(image);
        case FindingKind::kJournal:
            return (several ? StorageFindings::tr("The image file that holds these files' file "
                                                  "system (%1) is on a file "
                                                  "system (%2) that also writes file data to its "
                                                  "journal: copies of the old "
                                                  "contents may stay there.")
                            : StorageFindings::tr("The image file that holds this file's file "
                                                  "system (%1) is on a file system "
                                                  "(%2) that also writes file data to its journal: "
                                                  "copies of the old contents "
                                                  "may stay there."))
                .arg(image, file_system);
        default:
            break;
    }
    return {};
}

QString FileSystemSentence(const Finding& finding, bool several) {
    const QString name = Shown(finding.file_system);
    switch (finding.kind) {
        case FindingKind::kCopyOnWrite:
            return StorageFindings::tr(
                       "This file system (%1) writes new data to new places: the old contents will "
                       "stay on the disk.")
                .arg(name);
        case FindingKind::kOverlay:
            return (several ? StorageFindings::tr("These files are on a union mount (%1): a lower "
                                                  "layer may keep its own copy "
                                                  "of each file, which the overwrite cannot reach.")
                            : StorageFindings::tr("This file is on a union mount (%1): a lower "
                                                  "layer may keep its own copy of "
                                                  "the file, which the overwrite cannot reach."))
                .arg(name);
        case FindingKind::kNetwork:
            if (finding.user_space) {
                return (several ? StorageFindings::tr(
                                      "These files are on a user-space file system (%1): the "
                                      "program behind "
                                      "it decides where the data go, and may keep copies.")
                                : StorageFindings::tr(
                                      "This file is on a user-space file system (%1): the program "
                                      "behind it "
                                      "decides where the data go, and may keep copies."))
                    .arg(name);
            }
            return (several ? StorageFindings::tr("These files are on a network file system (%1): "
                                                  "the server may keep copies "
                                                  "that the overwrite cannot reach.")
                            : StorageFindings::tr("This file is on a network file system (%1): the "
                                                  "server may keep copies "
                                                  "that the overwrite cannot reach."))
                .arg(name);
        case FindingKind::kMemory:
            if (finding.file_system != "ramfs" && !finding.swap_on) {
                // Without swap the pages stay in memory, as ramfs's do.
                return (several ? StorageFindings::tr(
                                      "These files are held in memory (%1), and no swap is on: "
                                      "the freed memory keeps the old contents until it is used "
                                      "again.")
                                : StorageFindings::tr(
                                      "This file is held in memory (%1), and no swap is on: the "
                                      "freed memory keeps the old contents until it is used "
                                      "again."))
                    .arg(name);
            }
            if (finding.file_system == "ramfs") {
                return (
                    several
                        ? StorageFindings::tr("These files are held in memory (ramfs): the freed "
                                              "memory keeps the old "
                                              "contents until it is used again.")
                        : StorageFindings::tr(
                              "This file is held in memory (ramfs): the freed memory keeps the old "
                              "contents until it is used again."));
            }
            return (several ? StorageFindings::tr("These files are held in memory (%1): parts of "
                                                  "them may have been written "
                                                  "to swap, where the old contents stay.")
                            : StorageFindings::tr("This file is held in memory (%1): parts of it "
                                                  "may have been written to "
                                                  "swap, where the old contents stay."))
                .arg(name);
        case FindingKind::kJournal:
            return StorageFindings::tr(
                       "This file system (%1) also writes file data to its journal: copies of the "
                       "old contents may stay there.")
                .arg(name);
        case FindingKind::kInlineData:
            return (several ? StorageFindings::tr(
                                  "These files are so small that their file system (%1) keeps "
                                  "them among its own records: the overwrite cannot be verified "
                                  "there, and copies of the old contents may stay in its journal.")
                            : StorageFindings::tr(
                                  "This file is so small that its file system (%1) keeps it "
                                  "among its own records: the overwrite cannot be verified there, "
                                  "and copies of the old contents may stay in its journal."))
                .arg(name);
        default:
            break;
    }
    return {};
}

QString HardLinkSentence(const Finding& finding, bool several) {
    if (several) {
        return StorageFindings::tr(
            "These files have other names: their contents are destroyed there too, and "
            "those names are left as empty files.");
    }
    if (finding.count == 1) {
        return StorageFindings::tr(
            "This file has 1 other name: its contents are destroyed there too, and that "
            "name is left as an empty file.");
    }
    return StorageFindings::tr(
               "This file has %1 other names: its contents are destroyed there too, and those "
               "names are left as empty files.")
        .arg(finding.count);
}

}  // namespace

QString OtherNamesSentence(const std::vector<std::string>& names) {
    if (names.empty()) {
        return {};
    }
    if (names.size() == 1) {
        return StorageFindings::tr("The other name in this directory is %1.")
            .arg(Shown(names.front()));
    }
    return StorageFindings::tr("The other names in this directory: %1.").arg(JoinNames(names, 10));
}

QString RefusalReason(const DeleteRefusal& refusal) {
    return RefusalDetail(refusal, false);
}

QString FindingSentence(const Finding& finding, bool several) {
    if (finding.kind == FindingKind::kCannotDelete) {
        return RefusalSentence(finding.refusal, several);
    }
    if (!finding.images.empty()) {
        return ImageSentence(finding, several);
    }
    switch (finding.kind) {
        case FindingKind::kSharedExtents:
            return (several
                        ? StorageFindings::tr(
                              "Some of these files' blocks are shared with other files (copies or "
                              "deduplication): the overwrite cannot reach the shared blocks, which "
                              "keep "
                              "the old contents.")
                        : StorageFindings::tr(
                              "Some of this file's blocks are shared with another file (a copy or "
                              "deduplication): the overwrite cannot reach the shared blocks, which "
                              "keep "
                              "the old contents."));
        case FindingKind::kSolidState: {
            const QString disks = JoinNames(finding.names, 4);
            if (finding.names.size() == 1) {
                return (several
                            ? StorageFindings::tr("These files are on a solid-state drive (%1): it "
                                                  "may keep the old "
                                                  "contents in cells that are no longer in use.")
                            : StorageFindings::tr("This file is on a solid-state drive (%1): it "
                                                  "may keep the old contents "
                                                  "in cells that are no longer in use."))
                    .arg(disks);
            }
            return (several ? StorageFindings::tr("These files are on solid-state drives (%1): "
                                                  "they may keep the old contents "
                                                  "in cells that are no longer in use.")
                            : StorageFindings::tr("This file is on solid-state drives (%1): they "
                                                  "may keep the old contents in "
                                                  "cells that are no longer in use."))
                .arg(disks);
        }
        case FindingKind::kHardLink:
            return HardLinkSentence(finding, several);
        case FindingKind::kOpenElsewhere:
            return (
                several
                    ? StorageFindings::tr(
                          "Another program has these files open: it may keep the old contents or "
                          "write them back.")
                    : StorageFindings::tr("Another program has this file open: it may keep the old "
                                          "contents or write "
                                          "them back."));
        case FindingKind::kAttributes:
            return (several
                        ? StorageFindings::tr("These files have extended attributes (%1): they are "
                                              "not overwritten.")
                        : StorageFindings::tr(
                              "This file has extended attributes (%1): they are not overwritten."))
                .arg(JoinNames(finding.names, 3));
        default:
            return FileSystemSentence(finding, several);
    }
}

QString CheckErrorText(const StorageCheckError& error) {
    switch (error.file_type()) {
        case 0: {
            // The window's words for the same cause.
            const QString reason = SystemErrorReason(error.error());
            const QString message = SystemErrorMessage(error.error());
            return reason.isEmpty() ? message : message + QStringLiteral(". ") + reason;
        }
        case S_IFDIR:
            return StorageFindings::tr("not a regular file but a directory");
        case S_IFLNK:
            return StorageFindings::tr("not a regular file but a symbolic link");
        case S_IFCHR:
        case S_IFBLK:
            return StorageFindings::tr("not a regular file but a device");
        case S_IFIFO:
            return StorageFindings::tr("not a regular file but a FIFO");
        case S_IFSOCK:
            return StorageFindings::tr("not a regular file but a socket");
        default:
            return StorageFindings::tr("not a regular file but of an unknown type");
    }
}

QString ConfirmationFindingsText(const std::vector<std::string>& paths,
                                 const FileFindings& findings) {
    return ConfirmationFindingsText(PathsView(paths), findings);
}

QString ConfirmationFindingsText(const PathList& paths, const FileFindings& findings) {
    constexpr std::size_t kListedNames = 10;
    // The selected names matter only where a file has other names. A name
    // is selected in its own directory: the command line may give files of
    // several, and a name of one says nothing of another.
    std::optional<std::unordered_set<std::string>> selected;
    const auto is_selected = [&](const std::string& path, const std::string& name) {
        if (!selected) {
            selected.emplace(paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const std::string given = paths[i];
                selected->insert(JoinPath(ParentOf(given), BaseName(given)));
            }
        }
        return selected->count(JoinPath(ParentOf(path), name)) != 0;
    };
    // One entry per finding that reads the same, with the files it concerns:
    // how many, and the first few.
    struct Entry {
        Finding finding;
        std::size_t files = 0;
        std::vector<std::size_t> first_files;
        std::vector<std::string> other_names;  // hard links in the directory, not selected
        std::unordered_set<std::string> other_names_seen;
    };
    std::vector<Entry> entries;
    QHash<QString, std::size_t> entry_of_sentence;
    // Most files of a selection share the same few findings: which entry a
    // finding joins is remembered for the last distinct ones, so that its
    // sentence is made once rather than once per file.
    constexpr std::size_t kRemembered = 16;
    std::vector<std::pair<Finding, std::size_t>> recent;
    std::optional<std::size_t> hard_links;  // the one entry of other names
    const auto entry_for = [&](const Finding& finding) -> std::size_t {
        if (finding.kind == FindingKind::kHardLink) {
            // Other names differ from file to file; one entry tells of them all.
            if (!hard_links) {
                hard_links = entries.size();
                entries.push_back({finding, 0, {}, {}, {}});
            }
            return *hard_links;
        }
        const auto known = std::find_if(recent.begin(), recent.end(),
                                        [&](const auto& seen) { return seen.first == finding; });
        if (known != recent.end()) {
            return known->second;
        }
        const QString key = FindingSentence(finding);
        auto found = entry_of_sentence.find(key);
        if (found == entry_of_sentence.end()) {
            found = entry_of_sentence.insert(key, entries.size());
            entries.push_back({finding, 0, {}, {}, {}});
        }
        if (recent.size() == kRemembered) {
            recent.erase(recent.begin());
        }
        recent.emplace_back(finding, *found);
        return *found;
    };
    for (std::size_t i = 0; i < paths.size() && i < findings.size(); ++i) {
        for (const Finding& finding : findings[i]) {
            std::vector<std::string> unselected;
            if (finding.kind == FindingKind::kHardLink) {
                for (const std::string& name : finding.names) {
                    if (!is_selected(paths[i], name)) {
                        unselected.push_back(name);
                    }
                }
                // Every other name is deleted along with this one.
                if (finding.names.size() == finding.count && unselected.empty()) {
                    continue;
                }
            }
            Entry& entry = entries[entry_for(finding)];
            if (entry.first_files.size() < kListedNames) {
                entry.first_files.push_back(i);
            }
            ++entry.files;
            for (std::string& name : unselected) {
                if (entry.other_names_seen.insert(name).second) {
                    entry.other_names.push_back(std::move(name));
                }
            }
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.finding.kind < b.finding.kind;
    });

    QStringList lines;
    for (const Entry& entry : entries) {
        const bool several = entry.files > 1;
        QString text = FindingSentence(entry.finding, several);
        if (entry.finding.kind == FindingKind::kHardLink) {
            const QString names = OtherNamesSentence(entry.other_names);
            if (!names.isEmpty()) {
                text += QLatin1Char(' ') + names;
            }
        }
        if (entry.files < paths.size()) {
            std::vector<std::string> names;
            for (const std::size_t file : entry.first_files) {
                names.push_back(BaseName(paths[file]));
            }
            text += StorageFindings::tr(" (%1 of %2 files: %3)")
                        .arg(QString::number(entry.files), QString::number(paths.size()),
                             JoinNames(names, kListedNames, entry.files));
        }
        lines.push_back(QStringLiteral("\u2022 ") + text);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tarnex
