#include "core/folder_delete.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/delete_journal.h"
#include "core/path.h"
#include "core/throwaway_names.h"
#include "core/unique_fd.h"

namespace tarnex {
namespace {

// Throwaway names for what is not a file, and for a file moved out of the
// file procedure's way: the file procedure's first name, then numbered
// ones of the same length, so a name's length tells nothing either.
std::string ThrowawayName(int attempt) {
    if (attempt == 0) {
        return kFirstName;
    }
    char name[16];
    std::snprintf(name, sizeof name, "~~~~~~~~.%03d", attempt);
    return name;
}
constexpr int kThrowawayNames = 1000;

// Each directory is synced once its files are done, and its last name made
// and erased once: each file's rename to it takes the place of the one before.
constexpr DeleteAtOptions kFolderFile{
    .sync_directory_at_end = false, .clean_up_last_name = false, .directory = {}};

// Unwinds the walk once the outcome holds why it ends.
struct Halt {};

using FileDeleter =
    std::function<void(int dir_fd, const std::string& name, const DeleteAtOptions& options,
                       const ProgressCallback& progress, PassObserver* observer)>;

// When a directory is looked at again: first before anything in it has
// changed, then once the delete has emptied it. A union file system gives a
// directory a new birth when a change in it copies it up, so from then on
// only its inode says it is still the one counted.
enum class Since { kCount, kEmptied };

// An open directory of the plan with what it was seen to be once opened:
// what its entries are asked against, whether they are other mounts.
struct OpenedDirectory {
    UniqueFd fd;
    FileStatus status;
};

class FolderDeletion {
  public:
    FolderDeletion(const FolderPlan& plan, FileServices& files, FileDeleter delete_file,
                   const FolderProgressCallback& progress, const StopRequested& stop,
                   const FolderVerify* verify)
        : plan_(plan),
          files_(files),
          delete_file_(std::move(delete_file)),
          progress_(progress),
          stop_(stop),
          verify_(verify) {}

    FolderOutcome Run() {
        try {
            const PathParts top = SplitPath(plan_.nodes[0].name);
            OpenedDirectory parent{UniqueFd(files_), {}};
            Check(0, files_.OpenDirectory(top.directory, parent.fd.out()), "open(directory)");
            Check(0, files_.Status(parent.fd.get(), parent.status), "fstat");
            OpenedDirectory dir = OpenCounted(parent, top.name, 0, Since::kCount);
            DeleteContents(dir, 0);
            // A directory's blocks are freed with it, and a file system with a
            // journal then never writes them back home: they would keep the
            // names they held when they last got there. So each level of
            // emptied directories reaches the disk before it is removed.
            SyncFileSystem(dir.fd.get(), 0);
            for (std::size_t depth = Depth(0); depth > 0; --depth) {
                RemoveDirectories(dir, 0, depth);
                SyncFileSystem(dir.fd.get(), 0);
            }
            dir.fd.reset();
            if (!plan_.keep_top) {
                RemoveDirectory(parent, 0, top.name);
                SyncDirectory(parent.fd.get(), 0);
            }
            outcome_.completed = true;
        } catch (const Halt&) {
        }
        outcome_.files_left = plan_.files - outcome_.files_destroyed;
        outcome_.folders_left = plan_.folders - outcome_.folders_removed;
        outcome_.others_left = plan_.others - outcome_.others_removed;
        return std::move(outcome_);
    }

  private:
    // Every entry but the directories, deepest first.
    void DeleteContents(const OpenedDirectory& dir, std::size_t node) {
        const int dir_fd = dir.fd.get();
        std::vector<std::size_t> directories, others, files, reserved;
        for (std::size_t child : plan_.nodes[node].children) {
            const TreeNode& entry = plan_.nodes[child];
            if (entry.kind == NodeKind::kDirectory) {
                directories.push_back(child);
            } else if (entry.kind == NodeKind::kOther) {
                others.push_back(child);
            } else if (entry.name == kFirstName || entry.name == kLastName) {
                reserved.push_back(child);
            } else {
                files.push_back(child);
            }
        }
        for (std::size_t child : directories) {
            StopIfAsked();
            const OpenedDirectory sub =
                OpenCounted(dir, plan_.nodes[child].name, child, Since::kCount);
            DeleteContents(sub, child);
        }
        // What is not a file goes before the files: it could stand in the
        // way of the file procedure's names.
        for (std::size_t child : others) {
            RemoveOther(dir, child);
        }
        if (!others.empty()) {
            SyncDirectory(dir_fd, node);
        }
        // Files already under the procedure's own names go first: each name
        // blocks the procedure's renames of every other file. When both are
        // taken, "~" steps aside so the other can become "~".
        std::sort(reserved.begin(), reserved.end(), [&](std::size_t a, std::size_t b) {
            return plan_.nodes[a].name == kFirstName && plan_.nodes[b].name != kFirstName;
        });
        std::string aside;
        if (reserved.size() == 2) {
            aside = RenameAside(dir_fd, reserved[1], kLastName, 1);
        }
        // The file procedure leaves its last directory sync to this one: one
        // sync for the directory's files, not one a file, each a journal
        // commit. Whatever ends the run among them, what is done is made
        // durable before the outcome is told.
        std::optional<std::size_t> last_destroyed;
        try {
            for (std::size_t i = 0; i < reserved.size(); ++i) {
                DeleteFile(dir, reserved[i],
                           i == 1 && !aside.empty() ? aside : plan_.nodes[reserved[i]].name);
                last_destroyed = reserved[i];
            }
            for (std::size_t child : files) {
                DeleteFile(dir, child, plan_.nodes[child].name);
                last_destroyed = child;
            }
        } catch (const Halt&) {
            // A failed file may be "~" now, in the place its rename took over.
            if (last_destroyed) {
                try {
                    CleanUpLastNameAt(dir_fd, files_, false);
                } catch (const FileError&) {
                }
            }
            files_.Sync(dir_fd);
            throw;
        }
        if (last_destroyed) {
            try {
                CleanUpLastNameAt(dir_fd, files_, false);
            } catch (FileError& error) {
                Record(*last_destroyed, std::move(error), std::string());
                throw Halt{};
            }
        }
        if (!reserved.empty() || !files.empty()) {
            SyncDirectory(dir_fd, node);
        }
    }

    // How many levels of directories lie below a node.
    std::size_t Depth(std::size_t node) const {
        std::size_t deepest = 0;
        for (std::size_t child : plan_.nodes[node].children) {
            if (plan_.nodes[child].kind == NodeKind::kDirectory) {
                deepest = std::max(deepest, 1 + Depth(child));
            }
        }
        return deepest;
    }

    // Removes the directories `depth` levels below the node, empty by now.
    void RemoveDirectories(const OpenedDirectory& dir, std::size_t node, std::size_t depth) {
        for (std::size_t child : plan_.nodes[node].children) {
            if (plan_.nodes[child].kind != NodeKind::kDirectory) {
                continue;
            }
            if (depth == 1) {
                RemoveDirectory(dir, child, plan_.nodes[child].name);
            } else {
                const OpenedDirectory sub =
                    OpenCounted(dir, plan_.nodes[child].name, child, Since::kEmptied);
                RemoveDirectories(sub, child, depth - 1);
            }
        }
    }

    // Opens a directory of the plan and makes sure it is the one that was
    // counted: a directory swapped for another, or for a link, or something
    // mounted on it since, stops the run before anything in it is touched.
    OpenedDirectory OpenCounted(const OpenedDirectory& parent, const std::string& name,
                                std::size_t node, Since since) {
        OpenedDirectory dir{UniqueFd(files_), {}};
        Check(node, files_.OpenDirectoryAt(parent.fd.get(), name, dir.fd.out()),
              "openat(O_DIRECTORY|O_NOFOLLOW)");
        Check(node, files_.Status(dir.fd.get(), dir.status), "fstat");
        CheckCounted(parent.status, dir.status, node, since, "fstat");
        return dir;
    }

    // The same check as the count's, on what the delete is about to go
    // into or remove. The folder the plan keeps may be a mount point: the
    // count did not ask, and nothing above it is touched.
    void CheckCounted(const FileStatus& parent, const FileStatus& status, std::size_t node,
                      Since since, const char* operation) {
        if (!(node == 0 && plan_.keep_top) && IsMountPoint(parent, status)) {
            Fail(node,
                 FileErrorFromFact(FailureFact::kMountPoint, error_code::kAccessDenied, operation),
                 FileState::kUnchanged);
        }
        const TreeNode& counted = plan_.nodes[node];
        FileStatus seen;
        seen.device = counted.device;
        seen.inode = counted.inode;
        seen.birth_ns = counted.birth_ns;
        const bool same = since == Since::kCount ? SameFile(status, seen) : SameInode(status, seen);
        if (!S_ISDIR(status.mode) || !same) {
            Fail(node, FileErrorFromCode(error_code::kAccessDenied, operation),
                 FileState::kUnchanged);
        }
    }

    void RemoveDirectory(const OpenedDirectory& parent, std::size_t node, const std::string& name) {
        const int parent_fd = parent.fd.get();
        FileStatus status;
        Check(node, files_.StatAt(parent_fd, name, status), "fstatat");
        CheckCounted(parent.status, status, node, Since::kEmptied, "fstatat");
        const std::string throwaway = RenameAside(parent_fd, node, name, 0);
        const int error = files_.RemoveDirectoryAt(parent_fd, throwaway);
        if (error == ENOTEMPTY || error == EEXIST) {
            // Another program filled it since its entries were destroyed.
            FileError failure = FileErrorFromErrno(error, "unlinkat(AT_REMOVEDIR)");
            failure.set_fact(FailureFact::kNewEntries);
            Fail(node, std::move(failure), FileState::kNamedFirstNotOverwritten, throwaway);
        }
        Check(node, error, "unlinkat(AT_REMOVEDIR)", FileState::kNamedFirstNotOverwritten,
              throwaway);
        ++outcome_.folders_removed;
    }

    // Links, FIFOs, sockets and device nodes: renamed, then unlinked, never
    // opened, so a link's target and a device's contents stay as they are.
    void RemoveOther(const OpenedDirectory& dir, std::size_t node) {
        const int dir_fd = dir.fd.get();
        const std::string& name = plan_.nodes[node].name;
        FileStatus status;
        Check(node, files_.StatAt(dir_fd, name, status), "fstatat");
        if (IsMountPoint(dir.status, status)) {
            Fail(node,
                 FileErrorFromFact(FailureFact::kMountPoint, error_code::kAccessDenied, "fstatat"),
                 FileState::kUnchanged);
        }
        if (S_ISDIR(status.mode) || S_ISREG(status.mode)) {
            Fail(node, FileErrorFromCode(error_code::kAccessDenied, "fstatat"),
                 FileState::kUnchanged);
        }
        const std::string throwaway = RenameAside(dir_fd, node, name, 0);
        Check(node, files_.UnlinkAt(dir_fd, throwaway), "unlinkat",
              FileState::kNamedFirstNotOverwritten, throwaway);
        ++outcome_.others_removed;
    }

    // Renames an entry to the first free throwaway name from `first_attempt`
    // on; never replaces anything.
    std::string RenameAside(int dir_fd, std::size_t node, const std::string& name,
                            int first_attempt) {
        for (int attempt = first_attempt; attempt < kThrowawayNames; ++attempt) {
            const std::string throwaway = ThrowawayName(attempt);
            if (throwaway == name) {
                return throwaway;
            }
            const int error = files_.RenameNoReplaceAt(dir_fd, name, throwaway);
            if (error != EEXIST) {
                Check(node, error, "renameat2");
                return throwaway;
            }
        }
        Check(node, EEXIST, "renameat2");
        return name;
    }

    void DeleteFile(const OpenedDirectory& dir, std::size_t node, const std::string& name) {
        StopIfAsked();
        const std::uint64_t before = outcome_.bytes_destroyed;
        const std::uint64_t size = plan_.nodes[node].size;
        FolderProgress step{before, plan_.bytes, outcome_.files_destroyed + 1, plan_.files,
                            plan_.PathOf(node)};
        if (progress_) {
            progress_(step);
        }
        // A file that grew since it was counted is reported at its counted
        // size: the totals the user confirmed stay the totals shown.
        auto file_progress = [&](std::uint64_t done, std::uint64_t) {
            if (progress_) {
                step.bytes_done = before + std::min(done, size);
                progress_(step);
            }
        };
        std::optional<OverwriteVerifier> verifier;
        if (verify_ != nullptr) {
            verifier.emplace(files_, verify_->options);
        }
        auto tell_verdict = [&] {
            if (verifier) {
                outcome_.files_data_may_remain += verifier->result().DataMayRemain();
                if (verify_->verified) {
                    verify_->verified(step.current, verifier->result());
                }
            }
        };
        try {
            DeleteAtOptions options = kFolderFile;
            options.directory = dir.status;
            delete_file_(dir.fd.get(), name, options, file_progress,
                         verifier ? &*verifier : nullptr);
            tell_verdict();
        } catch (FileError& error) {
            tell_verdict();
            if (error.state() == FileState::kDestroyed) {
                Count(node);
            }
            // Where the file's delete left it, as it says itself.
            const std::string now_named = error.name_now();
            Record(node, std::move(error), now_named);
            throw Halt{};
        }
        Count(node);
    }

    void Count(std::size_t node) {
        ++outcome_.files_destroyed;
        outcome_.bytes_destroyed += plan_.nodes[node].size;
    }

    void StopIfAsked() {
        if (stop_ && stop_()) {
            outcome_.stopped = true;
            throw Halt{};
        }
    }

    // The directory syncs make the renames and removals durable; a file
    // system that cannot sync a directory says so, and that is no reason to stop.
    void SyncDirectory(int dir_fd, std::size_t node) {
        const int error = files_.Sync(dir_fd);
        if (error != EINVAL && error != ENOTSUP) {
            Check(node, error, "fsync(directory)", FileState::kDestroyed);
        }
    }

    void SyncFileSystem(int dir_fd, std::size_t node) {
        Check(node, files_.SyncFileSystem(dir_fd), "syncfs", FileState::kDestroyed);
    }

    void Check(std::size_t node, int error, const char* operation,
               FileState state = FileState::kUnchanged, const std::string& now_named = {}) {
        if (error != 0) {
            Fail(node, FileErrorFromErrno(error, operation), state, now_named);
        }
    }

    [[noreturn]] void Fail(std::size_t node, FileError error, FileState state,
                           const std::string& now_named = {}) {
        error.set_state(state);
        const std::string named = now_named.empty() ? plan_.nodes[node].name : now_named;
        error.set_name_now(named);
        Record(node, std::move(error), named);
        throw Halt{};
    }

    // `now_named`: the entry's name in its directory now; empty where no
    // name is known to lead to it, which leaves failed_now_at empty.
    void Record(std::size_t node, FileError error, const std::string& now_named) {
        outcome_.failed_path = plan_.PathOf(node);
        outcome_.failed_kind = plan_.nodes[node].kind;
        const std::string directory =
            node == 0 ? ParentOf(plan_.nodes[0].name) : plan_.PathOf(plan_.nodes[node].parent);
        outcome_.failed_now_at = now_named.empty() ? std::string() : JoinPath(directory, now_named);
        outcome_.failure = std::move(error);
    }

    const FolderPlan& plan_;
    FileServices& files_;
    FileDeleter delete_file_;
    const FolderProgressCallback& progress_;
    const StopRequested& stop_;
    const FolderVerify* verify_;
    FolderOutcome outcome_;
};

}  // namespace

FolderOutcome DeleteFolder(const FolderPlan& plan, FillGenerator& generator, FileServices& files,
                           const FolderProgressCallback& progress, const StopRequested& stop,
                           const FolderVerify* verify) {
    auto delete_file = [&](int dir_fd, const std::string& name, const DeleteAtOptions& options,
                           const ProgressCallback& step, PassObserver* observer) {
        SecureDeleteAt(dir_fd, name, generator, files, step, observer, nullptr, options);
    };
    return FolderDeletion(plan, files, delete_file, progress, stop, verify).Run();
}

FolderOutcome DeleteFolder(const FolderPlan& plan, FillGenerator& generator, FileServices& files,
                           const DeleteJournal& journal, const FolderProgressCallback& progress,
                           const StopRequested& stop, const FolderVerify* verify) {
    auto delete_file = [&](int dir_fd, const std::string& name, const DeleteAtOptions& options,
                           const ProgressCallback& step, PassObserver* observer) {
        JournalRecorder recorder(journal, files);
        SecureDeleteAt(dir_fd, name, generator, files, step, observer, &recorder, options);
    };
    return FolderDeletion(plan, files, delete_file, progress, stop, verify).Run();
}

}  // namespace tarnex
