// A folder and everything in it, counted and checked before anything of it
// changes. The walk goes from directory descriptor to directory descriptor,
// never through a path and never through a symbolic link, and stays on the
// folder's own mount: a bind mount inside the tree holds what is outside it.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/file_services.h"
#include "core/secure_delete.h"

namespace tarnex {

enum class NodeKind {
    kFile,
    kDirectory,
    kOther,  // a symbolic link, FIFO, socket or device node: removed, never opened
};

struct TreeNode {
    std::string name;  // the top node's is the path the walk was given
    NodeKind kind = NodeKind::kOther;
    std::uint64_t size = 0;  // files only
    // Directories only: what the delete checks it still is.
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t birth_ns = 0;
    std::size_t parent = 0;             // the top node is its own parent
    std::vector<std::size_t> children;  // directories only
};

// Why a folder is not deleted at all.
enum class FolderRefusal {
    kNone,
    kNotADirectory,  // or a symbolic link to one
    kRootDirectory,
    kHomeDirectory,  // the home directory itself or a directory that holds it
    // Another mount inside the tree (another file system, or a bind mount of
    // this one, even of a single file), or the folder itself is a mount
    // point: paths lists the mount points inside the tree.
    kOtherFileSystems,
    kUnreadable,  // read_error says why, paths names the directory
};

struct FolderPlan {
    // nodes[0] is the folder itself.
    std::vector<TreeNode> nodes;
    // When set, the folder itself stays: only what is in it goes.
    bool keep_top = false;
    std::size_t files = 0;
    std::size_t folders = 0;  // the folder itself included unless it stays
    std::size_t others = 0;
    std::uint64_t bytes = 0;

    FolderRefusal refusal = FolderRefusal::kNone;
    std::vector<std::string> paths;  // what the refusal is about
    std::optional<FileError> read_error;

    bool refused() const { return refusal != FolderRefusal::kNone; }
    // The path of a node, from the path the walk was given.
    std::string PathOf(std::size_t node) const;
};

struct PlanOptions {
    // The directory whose ancestors, itself included, are never deleted;
    // usually $HOME. Empty: none.
    std::string home;
    bool keep_top = false;
    // With keep_top: which of the folder's own entries are taken; all when empty.
    std::function<bool(const std::string& name)> take_top_entry;
};

// Counts and checks the folder at `path`; changes nothing. A refusal is
// given in the plan, never thrown.
FolderPlan PlanFolderDelete(const std::string& path, const PlanOptions& options,
                            FileServices& files);

// The user's home directory, from $HOME; empty when it is not set.
std::string HomeDirectory();

}  // namespace tarnex
