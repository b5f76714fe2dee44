#include "app/flows/start_paths.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "app/directory_reader.h"
#include "app/display_text.h"
#include "app/texts/failure_text.h"
#include "core/path.h"
#include "core/secure_delete.h"

namespace tarnex {
namespace {

class StartPaths {
    Q_DECLARE_TR_FUNCTIONS(StartPaths)
};

enum class Kind { kFile, kDirectory, kOther };

struct Found {
    std::string path;
    Kind kind = Kind::kOther;
    std::string directory;  // the real directory the file is listed in, or the directory itself
    std::string name;       // the file's entry in `directory`
};

// The path with symbolic links and dot components resolved; throws FileError.
std::string RealPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    if (!real) {
        throw FileErrorFromErrno(errno);
    }
    return real.get();
}

// Files are taken as named, never through a symbolic link: the list shows
// only plain files, and a link is never what gets shredded. A file manager
// passes thousands of files of one directory: `real_parents` resolves each
// directory as given once.
Found Look(const std::string& path, std::unordered_map<std::string, std::string>& real_parents) {
    Found found;
    found.path = path;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        throw FileErrorFromErrno(errno);
    }
    if (S_ISREG(status.st_mode)) {
        found.kind = Kind::kFile;
        const std::string parent = ParentOf(path);
        auto known = real_parents.find(parent);
        if (known == real_parents.end()) {
            known = real_parents.emplace(parent, RealPath(parent)).first;
        }
        found.directory = known->second;
        found.name = BaseName(path);
    } else if (struct stat target{}; stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
        found.kind = Kind::kDirectory;
        found.directory = RealPath(path);
    }
    return found;
}

}  // namespace

StartSelection ResolveStartPaths(const std::vector<std::string>& paths) {
    StartSelection selection;
    std::vector<Found> usable;
    std::unordered_map<std::string, std::string> real_parents;
    // Names are shown as DisplayText makes them, so that none can forge a line.
    auto problem = [&](const std::string& path, const QString& reason) {
        selection.problems.push_back(
            (DisplayText(path) + QStringLiteral(": ") + reason).toStdString());
    };
    for (const std::string& path : paths) {
        try {
            Found found = Look(path, real_parents);
            if (found.kind == Kind::kOther) {
                problem(path, StartPaths::tr("Not a plain file or a directory"));
            } else {
                usable.push_back(std::move(found));
            }
        } catch (const FileError& error) {
            problem(path, FailureMessage(error));
        }
    }
    if (usable.empty()) {
        return selection;
    }
    const auto first_file = std::find_if(usable.begin(), usable.end(),
                                         [](const Found& f) { return f.kind == Kind::kFile; });
    const Found& anchor = first_file != usable.end() ? *first_file : usable.front();
    selection.directory = anchor.directory;

    std::vector<std::string> elsewhere;
    std::unordered_set<std::string_view> taken;
    for (const Found& found : usable) {
        if (&found == &anchor && found.kind == Kind::kDirectory) {
            continue;
        }
        if (found.kind == Kind::kFile && found.directory == selection.directory) {
            if (taken.insert(found.name).second) {
                selection.names.push_back(found.name);
            }
        } else {
            elsewhere.push_back(found.path);
        }
    }
    if (!elsewhere.empty()) {
        //: %1 is the directory whose files are selected; the paths left out follow.
        QString message = StartPaths::tr(
                              "Only files of one directory are selected together; not in %1, "
                              "so not selected:")
                              .arg(DisplayText(selection.directory));
        for (const std::string& path : elsewhere) {
            message += QLatin1Char('\n') + DisplayText(path);
        }
        selection.problems.push_back(message.toStdString());
    }
    return selection;
}

std::string FolderGivenAlone(const std::vector<std::string>& paths) {
    struct stat status {};
    if (paths.size() == 1 && lstat(paths[0].c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return paths[0];
    }
    return {};
}

}  // namespace tarnex
