#include "ui/start_paths.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/path.h"
#include "core/secure_delete.h"
#include "ui/directory_reader.h"
#include "ui/failure_text.h"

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
    for (const std::string& path : paths) {
        try {
            Found found = Look(path, real_parents);
            if (found.kind == Kind::kOther) {
                selection.problems.push_back(
                    path + ": " + StartPaths::tr("Not a plain file or a directory").toStdString());
            } else {
                usable.push_back(std::move(found));
            }
        } catch (const FileError& error) {
            selection.problems.push_back(path + ": " + FailureMessage(error).toStdString());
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
        std::string message = StartPaths::tr(
                                  "Only files of one directory are selected together; not in %1, "
                                  "so not selected:")
                                  .toStdString();
        // The directory's bytes as they are, valid UTF-8 or not.
        if (const auto at = message.find("%1"); at != std::string::npos) {
            message.replace(at, 2, selection.directory);
        }
        for (const std::string& path : elsewhere) {
            message += "\n" + path;
        }
        selection.problems.push_back(std::move(message));
    }
    return selection;
}

}  // namespace tarnex
