#include "core/folder_walk.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/path.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

// Both halves are needed, as inode numbers are unique only within one device.
struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

// The directories a folder delete must never take: the root, and the home
// directory with everything above it, by what they are, not by how they
// are spelled, so that no other path to them (a link, "..", a bind mount
// of the same file system) gets past.
std::vector<std::pair<Identity, FolderRefusal>> Protected(const std::string& home) {
    std::vector<std::pair<Identity, FolderRefusal>> found;
    auto add = [&](const std::filesystem::path& path, FolderRefusal why) {
        struct stat st {};
        // stat follows links, so a home that is a link yields the directory behind it. A path that
        // cannot be examined is left out.
        if (::stat(path.c_str(), &st) == 0) {
            found.push_back({{st.st_dev, st.st_ino}, why});
        }
    };
    add("/", FolderRefusal::kRootDirectory);
    if (home.empty()) {
        return found;
    }
    std::error_code error;
    // With home /home/u linked to /data/u, the spelling as given adds /home/u and /home, and the
    // resolved one adds /data/u and /data. If canonical fails it returns an empty path, and the
    // inner loop ends at once.
    for (std::filesystem::path spelled :
         {std::filesystem::path(home), std::filesystem::canonical(home, error)}) {
        for (std::filesystem::path at = spelled; !at.empty() && at != at.root_path();
             at = at.parent_path()) {
            add(at, FolderRefusal::kHomeDirectory);
        }
    }
    return found;
}

class Walker {
  public:
    Walker(FolderPlan& plan, const PlanOptions& options, FileServices& files)
        : plan_(plan), options_(options), files_(files) {}

    // Walks the directory open on `dir_fd`, node `node` of the plan, which
    // looks like `dir`; false once the plan is refused for a reason that
    // ends the walk.
    bool Walk(int dir_fd, std::size_t node, const FileStatus& dir) {
        std::vector<DirectoryEntry> entries;
        if (int error = files_.ReadDirectory(dir_fd, entries)) {
            return Unreadable(node, error, "getdents64");
        }
        for (DirectoryEntry& entry : entries) {
            if (node == 0 && options_.keep_top && options_.take_top_entry &&
                !options_.take_top_entry(entry.name)) {
                continue;
            }
            if (!Take(dir_fd, node, dir, std::move(entry))) {
                return false;
            }
        }
        return true;
    }

  private:
    bool Take(int dir_fd, std::size_t parent, const FileStatus& dir, DirectoryEntry entry) {
        const std::size_t node = Add(parent, std::move(entry.name));
        const std::string& name = plan_.nodes[node].name;
        if (entry.type == DT_LNK) {
            // A link is removed, never followed, and a mount never sits on one.
            return Count(node, NodeKind::kOther);
        }
        if (entry.type != DT_DIR) {
            FileStatus status;
            if (int error = files_.StatAt(dir_fd, name, status)) {
                return Unreadable(node, error, "fstatat");
            }
            // A file bind-mounted here is another's file, not the tree's.
            if (IsMountPoint(dir, status)) {
                return OnAnotherMount(node);
            }
            if (S_ISREG(status.mode)) {
                plan_.nodes[node].size = status.size;
                plan_.bytes += status.size;
                return Count(node, NodeKind::kFile);
            }
            if (!S_ISDIR(status.mode)) {
                return Count(node, NodeKind::kOther);
            }
        }
        // The directory is looked at through the descriptor the walk goes on
        // with, so what is counted is what is walked.
        UniqueFd sub(files_);
        if (int error = files_.OpenDirectoryAt(dir_fd, name, sub.out())) {
            return Unreadable(node, error, "openat(O_DIRECTORY|O_NOFOLLOW)");
        }
        FileStatus status;
        if (int error = files_.Status(sub.get(), status)) {
            return Unreadable(node, error, "fstat");
        }
        plan_.nodes[node].device = status.device;
        plan_.nodes[node].inode = status.inode;
        plan_.nodes[node].birth_ns = status.birth_ns;
        if (IsMountPoint(dir, status)) {
            return OnAnotherMount(node);
        }
        Count(node, NodeKind::kDirectory);
        return Walk(sub.get(), node, status);
    }

    std::size_t Add(std::size_t parent, std::string name) {
        const std::size_t node = plan_.nodes.size();
        plan_.nodes.push_back(TreeNode{std::move(name), NodeKind::kOther, 0, 0, 0, 0, parent, {}});
        plan_.nodes[parent].children.push_back(node);
        return node;
    }

    // Returns true so that Take can pass it on as "go on with the walk".
    bool Count(std::size_t node, NodeKind kind) {
        plan_.nodes[node].kind = kind;
        switch (kind) {
            case NodeKind::kFile:
                ++plan_.files;
                break;
            case NodeKind::kDirectory:
                ++plan_.folders;
                break;
            case NodeKind::kOther:
                ++plan_.others;
                break;
        }
        return true;
    }

    // Every mount point is listed, so the walk goes on past each; what is
    // mounted there is never entered.
    bool OnAnotherMount(std::size_t node) {
        plan_.refusal = FolderRefusal::kOtherFileSystems;
        plan_.paths.push_back(plan_.PathOf(node));
        plan_.nodes[node].kind = NodeKind::kDirectory;
        return true;
    }

    bool Unreadable(std::size_t node, int error, const char* operation) {
        plan_.refusal = FolderRefusal::kUnreadable;
        // Replaces mount points gathered so far: an unreadable entry ends the walk and becomes the
        // one reason given.
        plan_.paths = {plan_.PathOf(node)};
        plan_.read_error = FileErrorFromErrno(error, operation);
        return false;
    }

    FolderPlan& plan_;
    const PlanOptions& options_;
    FileServices& files_;
};

FolderPlan Refused(FolderPlan plan, FolderRefusal why, std::optional<FileError> error = {}) {
    plan.refusal = why;
    plan.paths = {plan.nodes[0].name};
    plan.read_error = std::move(error);
    return plan;
}

}  // namespace

std::string FolderPlan::PathOf(std::size_t node) const {
    std::vector<const std::string*> names;
    // Climbs from the node to the top, so names are gathered deepest first and joined in reverse:
    // for c in b in /tmp/a it gathers c, b and builds /tmp/a/b/c.
    for (; node != 0; node = nodes[node].parent) {
        names.push_back(&nodes[node].name);
    }
    std::string path = nodes[0].name;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        path = JoinPath(path, **name);
    }
    return path;
}

FolderPlan PlanFolderDelete(const std::string& path, const PlanOptions& options,
                            FileServices& files) {
    FolderPlan plan;
    plan.keep_top = options.keep_top;
    plan.nodes.push_back(TreeNode{path, NodeKind::kDirectory, 0, 0, 0, 0, 0, {}});
    const PathParts target = SplitPath(path);
    if (target.name.empty() && !path.empty()) {
        return Refused(std::move(plan), FolderRefusal::kRootDirectory);
    }
    if (target.name.empty() || target.name == "." || target.name == "..") {
        return Refused(std::move(plan), FolderRefusal::kUnreadable,
                       FileErrorFromCode(error_code::kInvalidFilename, "path"));
    }
    UniqueFd parent(files);
    if (int error = files.OpenDirectory(target.directory, parent.out())) {
        return Refused(std::move(plan), FolderRefusal::kUnreadable,
                       FileErrorFromErrno(error, "open(directory)"));
    }
    UniqueFd top(files);
    if (int error = files.OpenDirectoryAt(parent.get(), target.name, top.out())) {
        if (error == ENOTDIR || error == ELOOP) {
            return Refused(std::move(plan), FolderRefusal::kNotADirectory);
        }
        return Refused(std::move(plan), FolderRefusal::kUnreadable,
                       FileErrorFromErrno(error, "openat(O_DIRECTORY|O_NOFOLLOW)"));
    }
    FileStatus parent_status, status;
    int error = files.Status(parent.get(), parent_status);
    if (error == 0) {
        error = files.Status(top.get(), status);
    }
    if (error != 0) {
        return Refused(std::move(plan), FolderRefusal::kUnreadable,
                       FileErrorFromErrno(error, "fstat"));
    }
    plan.nodes[0].device = status.device;
    plan.nodes[0].inode = status.inode;
    plan.nodes[0].birth_ns = status.birth_ns;
    for (const auto& [identity, why] : Protected(options.home)) {
        if (identity == Identity{status.device, status.inode}) {
            return Refused(std::move(plan), why);
        }
    }
    if (!options.keep_top) {
        plan.folders = 1;
        // A folder that is itself a mount point cannot be taken off its
        // parent: everything in it would go and the folder would stay.
        if (IsMountPoint(parent_status, status)) {
            return Refused(std::move(plan), FolderRefusal::kOtherFileSystems);
        }
    }
    Walker walker(plan, options, files);
    walker.Walk(top.get(), 0, status);
    return plan;
}

std::string HomeDirectory() {
    const char* home = std::getenv("HOME");
    // A string cannot be built from a null pointer. With an empty home, Protected guards only the
    // root.
    return home == nullptr ? std::string() : std::string(home);
}

}  // namespace tarnex
