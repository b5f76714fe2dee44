#include "ui/directory_reader.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "core/secure_delete.h"

namespace tarnex {
namespace {

unsigned char FoldAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

enum class Kind { kOther, kFile, kDirectory };

Kind KindOf(int dir_fd, const dirent& entry) {
    switch (entry.d_type) {
        case DT_REG:
            return Kind::kFile;
        case DT_DIR:
            return Kind::kDirectory;
        case DT_LNK: {
            // A link is never a plain file to delete, but a link to a
            // directory can still be browsed into.
            struct stat target {};
            if (fstatat(dir_fd, entry.d_name, &target, 0) == 0 && S_ISDIR(target.st_mode)) {
                return Kind::kDirectory;
            }
            return Kind::kOther;
        }
        case DT_UNKNOWN: {
            struct stat status {};
            if (fstatat(dir_fd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                return Kind::kOther;
            }
            if (S_ISREG(status.st_mode)) {
                return Kind::kFile;
            }
            if (S_ISDIR(status.st_mode)) {
                return Kind::kDirectory;
            }
            if (S_ISLNK(status.st_mode) && fstatat(dir_fd, entry.d_name, &status, 0) == 0 &&
                S_ISDIR(status.st_mode)) {
                return Kind::kDirectory;
            }
            return Kind::kOther;
        }
        default:
            return Kind::kOther;
    }
}

}  // namespace

bool NameLess(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = FoldAscii(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb) {
            return ca < cb;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

DirectoryEntries ReadDirectoryEntries(const std::string& directory) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
    if (!dir) {
        throw FileErrorFromErrno(errno);
    }
    const int dir_fd = dirfd(dir.get());
    DirectoryEntries result;
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(dir.get());
        if (entry == nullptr) {
            if (errno != 0) {
                throw FileErrorFromErrno(errno);
            }
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        switch (KindOf(dir_fd, *entry)) {
            case Kind::kFile:
                result.files.emplace_back(name);
                break;
            case Kind::kDirectory:
                if (name[0] != '.') {
                    result.directories.emplace_back(name);
                }
                break;
            case Kind::kOther:
                break;
        }
    }
    std::sort(result.files.begin(), result.files.end(), NameLess);
    std::sort(result.directories.begin(), result.directories.end(), NameLess);
    return result;
}

std::string CurrentDirectory() {
    std::string buffer(PATH_MAX, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(std::strlen(buffer.c_str()));
            return buffer;
        }
        if (errno != ERANGE) {
            throw FileErrorFromErrno(errno);
        }
        buffer.resize(buffer.size() * 2);
    }
}

void ChangeCurrentDirectory(const std::string& directory) {
    if (chdir(directory.c_str()) != 0) {
        throw FileErrorFromErrno(errno);
    }
}

std::string JoinPath(const std::string& directory, const std::string& entry) {
    if (!directory.empty() && directory.back() == '/') {
        return directory + entry;
    }
    return directory + '/' + entry;
}

std::vector<std::string> PathChain(const std::string& directory) {
    std::vector<std::string> chain{"/"};
    std::string path;
    std::size_t start = 0;
    while (start < directory.size()) {
        std::size_t end = directory.find('/', start);
        if (end == std::string::npos) {
            end = directory.size();
        }
        if (end > start) {
            path += '/';
            path.append(directory, start, end - start);
            chain.push_back(path);
        }
        start = end + 1;
    }
    return chain;
}

std::string BaseName(const std::string& path) {
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) {
        return "/";
    }
    const std::size_t slash = path.rfind('/', end);
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, end + 1 - start);
}

}  // namespace tarnex
