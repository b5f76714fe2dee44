#include "core/folder_delete.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "core/folder_walk.h"
#include "core/throwaway_names.h"
#include "tests/core/race_tries.h"
#include "tests/core/scratch_dir.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ScratchDir;
using testing::ScratchMounts;
using testing::ScriptedFiles;
using testing::SortedNames;
using testing::WriteFile;

// Every entry under `root` with its contents ("" for what is not a file),
// links not followed: what "nothing changed" compares.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    std::map<std::string, std::string> seen;
    // A missing root gives an empty map, where the iterator below would throw.
    if (!fs::exists(fs::symlink_status(root)))
        return seen;
    // The iterator does not yield the root itself, so counts taken from a snapshot are one folder
    // short of a plan's.
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path rel = it->path().lexically_relative(root);
        // The link test comes first because is_regular_file() follows links and would read the
        // target. A FIFO must not be read either: opening it would block until a writer appeared.
        seen[rel] = it->is_symlink() || !it->is_regular_file() ? "" : ReadFile(it->path());
    }
    return seen;
}

std::size_t CountEntries(const fs::path& root) {
    return Snapshot(root).size();
}

class FolderDeleteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(outside_ / "deep");
        WriteFile(outside_ / "keep.txt", "outside contents");
        WriteFile(outside_ / "deep" / "keep2.txt", "outside deeper");
        outside_before_ = Snapshot(outside_);
    }
    void TearDown() override {
        EXPECT_EQ(Snapshot(outside_), outside_before_) << "something outside the tree changed";
        EXPECT_TRUE(files_.open_descriptors.empty()) << "a descriptor was left open";
    }

    // Three levels, with what a real tree holds besides files.
    void MakeTree() {
        // Makes 5 files, 5 folders counting the tree itself, and 3 other entries: two links and a
        // FIFO. Tests rely on these numbers, so a new entry here changes their expectations.
        fs::create_directories(tree_ / "a" / "b" / "c");
        fs::create_directories(tree_ / "empty");
        WriteFile(tree_ / "top.txt", "top contents");
        WriteFile(tree_ / "a" / "one", std::string(5000, 'x'));
        WriteFile(tree_ / "a" / "b" / "two", "two");
        WriteFile(tree_ / "a" / "b" / "c" / "three", "three");
        WriteFile(tree_ / "a" / "b" / "c" / "empty-file", "");
        fs::create_directory_symlink(outside_, tree_ / "a" / "link-to-outside");
        fs::create_symlink(outside_ / "keep.txt", tree_ / "a" / "b" / "link-to-file");
        ASSERT_EQ(::mkfifo((tree_ / "a" / "fifo").c_str(), 0600), 0);
    }

    // Counts through files_, so calls made while planning also run its hooks and add to its call
    // counts.
    FolderPlan Plan(const std::string& path, std::string home = "") {
        PlanOptions options;
        options.home = std::move(home);
        return PlanFolderDelete(path, options, files_);
    }

    // Works from the plan as given and does not count again, which lets a test change the tree
    // between Plan and Delete.
    FolderOutcome Delete(const FolderPlan& plan, const FolderProgressCallback& progress = {},
                         const StopRequested& stop = {}, const FolderVerify* verify = nullptr) {
        return DeleteFolder(plan, generator_, files_, progress, stop, verify);
    }

    ScratchDir scratch_{"folder"};
    const fs::path dir_ = scratch_.path();
    const fs::path tree_ = dir_ / "tree";
    const fs::path outside_ = dir_ / "outside";
    std::map<std::string, std::string> outside_before_;
    FillGenerator generator_;
    ScriptedFiles files_;
};

TEST_F(FolderDeleteTest, CountsTheTreeThenDestroysAllOfItAndNothingALinkPointsTo) {
    MakeTree();
    const auto before = Snapshot(tree_);
    const FolderPlan plan = Plan(tree_);
    ASSERT_FALSE(plan.refused()) << plan.paths.size();
    EXPECT_EQ(plan.files, 5u);
    EXPECT_EQ(plan.folders, 5u);  // tree, a, b, c, empty
    EXPECT_EQ(plan.others, 3u);
    // top.txt has 12 bytes, one 5000, two 3 and three 5, together 5020. The empty file, the links
    // and the FIFO add nothing.
    EXPECT_EQ(plan.bytes, 12u + 5000 + 3 + 5);
    EXPECT_EQ(Snapshot(tree_), before) << "counting changed the tree";

    std::vector<FolderProgress> steps;
    std::set<std::string> verified;
    FolderVerify verify;
    verify.verified = [&](const std::string& path, const Verification&) { verified.insert(path); };
    const FolderOutcome outcome = Delete(
        plan, [&](const FolderProgress& p) { steps.push_back(p); }, {}, &verify);
    EXPECT_TRUE(outcome.completed);
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_EQ(outcome.files_destroyed, 5u);
    EXPECT_EQ(outcome.folders_removed, 5u);
    EXPECT_EQ(outcome.others_removed, 3u);
    EXPECT_EQ(outcome.files_left + outcome.folders_left + outcome.others_left, 0u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree_)));
    // The scratch directory should now hold just the outside directory and its three entries: 3 +
    // 1 = 4. A renamed file left anywhere in it would make 5.
    EXPECT_EQ(CountEntries(dir_), CountEntries(outside_) + 1) << "a throwaway name was left";

    // Progress runs over the whole tree: file K of N, bytes never going back.
    ASSERT_FALSE(steps.empty());
    std::set<std::size_t> announced;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].files_total, 5u);
        EXPECT_EQ(steps[i].bytes_total, plan.bytes);
        if (i > 0) {
            EXPECT_GE(steps[i].bytes_done, steps[i - 1].bytes_done);
            EXPECT_GE(steps[i].file, steps[i - 1].file);
        }
        announced.insert(steps[i].file);
        // rfind with position 0 can match just at the start, so this checks that the path begins
        // with the tree's path.
        EXPECT_EQ(steps[i].current.rfind(tree_.string(), 0), 0u) << steps[i].current;
    }
    // File numbers start at 1, and the empty file gets its number too although it has no bytes to
    // overwrite.
    EXPECT_EQ(announced, (std::set<std::size_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(steps.back().bytes_done, plan.bytes);
    // Each file's overwrite is verified, and told under the name it was counted by.
    EXPECT_EQ(verified,
              (std::set<std::string>{tree_ / "top.txt", tree_ / "a" / "one",
                                     tree_ / "a" / "b" / "two", tree_ / "a" / "b" / "c" / "three",
                                     tree_ / "a" / "b" / "c" / "empty-file"}));
}

// The file procedure renames every file to "~~~~~~~~.~~~" and then "~": a
// tree that already holds those names, as files or as folders, in any
// combination, is deleted all the same and nothing is replaced.
TEST_F(FolderDeleteTest, EntriesAlreadyUnderTheThrowawayNamesAreDeletedLikeAnyOther) {
    fs::create_directories(tree_ / "~" / "~~~~~~~~.~~~");
    fs::create_directories(tree_ / "both");
    fs::create_directories(tree_ / "~~~~~~~~.001");
    WriteFile(tree_ / "~" / "~~~~~~~~.~~~" / "~", "a");
    WriteFile(tree_ / "~" / "~~~~~~~~.~~~" / "plain", "b");
    WriteFile(tree_ / "both" / "~", "c");
    WriteFile(tree_ / "both" / "~~~~~~~~.~~~", "d");
    WriteFile(tree_ / "both" / "~~~~~~~~.001", "e");
    WriteFile(tree_ / "both" / "plain", "f");
    // The link target is relative and names the folder "~" beside it. The link counts as another
    // entry, not a file, so the total below stays at the six files written above.
    fs::create_symlink("~", tree_ / "~~~~~~~~.~~~");
    const FolderPlan plan = Plan(tree_);
    ASSERT_FALSE(plan.refused());
    const FolderOutcome outcome = Delete(plan);
    EXPECT_TRUE(outcome.completed)
        << (outcome.failure ? outcome.failure->what() : "") << " at " << outcome.failed_path;
    EXPECT_EQ(outcome.files_destroyed, 6u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(tree_)));
}

// Each refused path is planned with a home directory inside the tree, and a snapshot taken before
// the first plan must still match after the last.
TEST_F(FolderDeleteTest, RefusalsComeBeforeAnythingChanges) {
    MakeTree();
    const fs::path home = tree_ / "a" / "b";
    WriteFile(dir_ / "plain-file", "not a folder");
    fs::create_directory_symlink(tree_, dir_ / "link-to-tree");
    // A folder holding the home directory is refused like the home directory itself, and a
    // trailing slash makes no difference. A path ending in "." or ".." is expected to be
    // unreadable even where it leads to the root or the home directory. A link to a folder is not
    // a directory here.
    struct Case {
        std::string path;
        FolderRefusal why;
    } cases[] = {
        {"/", FolderRefusal::kRootDirectory},
        {"/.", FolderRefusal::kUnreadable},
        {home, FolderRefusal::kHomeDirectory},
        {home.string() + "/", FolderRefusal::kHomeDirectory},
        {(tree_ / "a").string(), FolderRefusal::kHomeDirectory},
        {tree_.string(), FolderRefusal::kHomeDirectory},
        {(tree_ / "a" / "b" / "c" / "..").string(), FolderRefusal::kUnreadable},
        {(dir_ / "plain-file").string(), FolderRefusal::kNotADirectory},
        {(dir_ / "link-to-tree").string(), FolderRefusal::kNotADirectory},
        {(dir_ / "missing").string(), FolderRefusal::kUnreadable},
    };
    const auto before = Snapshot(dir_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FolderPlan plan = Plan(c.path, home);
        EXPECT_EQ(plan.refusal, c.why);
    }
    // The home directory is refused by what it is, however it is reached.
    fs::create_directory_symlink(home, dir_ / "home-link");
    EXPECT_EQ(Plan(dir_ / "home-link" / "c" / "..", (dir_ / "home-link").string()).refusal,
              FolderRefusal::kUnreadable);
    // Here the home directory is given through the link and the folder by its real path, so
    // comparing the two as text would not find them equal.
    EXPECT_EQ(Plan(home, (dir_ / "home-link").string()).refusal, FolderRefusal::kHomeDirectory);
    // The link was made after the snapshot, so it has to go before the comparison.
    fs::remove(dir_ / "home-link");
    EXPECT_EQ(Snapshot(dir_), before);
    // A folder beside the home directory is not refused.
    EXPECT_FALSE(Plan(tree_ / "empty", home).refused());
}

TEST_F(FolderDeleteTest, AMountPointInsideIsListedAndNothingIsDeleted) {
    MakeTree();
    ScratchMounts mounts;
    std::string why;
    fs::create_directories(mounts.dir() / "tree" / "x");
    WriteFile(mounts.dir() / "tree" / "x" / "mine", "mine");
    // Mounting may not be permitted where the tests run; an empty result then skips the test with
    // the reason in why.
    if (mounts.MountTmpfs("tree/x/mounted", why).empty() ||
        mounts.MountTmpfs("tree/second", why).empty())
        GTEST_SKIP() << why;
    // Written after the mount, so the file lies on the mounted file system and not in the
    // directory beneath it.
    WriteFile(mounts.dir() / "tree" / "x" / "mounted" / "theirs", "theirs");
    const auto before = Snapshot(mounts.dir() / "tree");
    const FolderPlan plan = Plan(mounts.dir() / "tree");
    EXPECT_EQ(plan.refusal, FolderRefusal::kOtherFileSystems);
    // Compared as sets, since the order in which mount points are listed is not part of the check.
    EXPECT_EQ(std::set<std::string>(plan.paths.begin(), plan.paths.end()),
              (std::set<std::string>{mounts.dir() / "tree" / "x" / "mounted",
                                     mounts.dir() / "tree" / "second"}));
    // A mount point itself cannot be taken off its parent.
    EXPECT_EQ(Plan(mounts.dir() / "tree" / "second").refusal, FolderRefusal::kOtherFileSystems);
    EXPECT_EQ(Snapshot(mounts.dir() / "tree"), before);
}

// A bind mount of the same file system shares the device, and what it
// shows is outside the tree: a folder, a single file, or a folder of the
// tree mounted on itself. Each is listed, in a count as in the Trash's
// count, and nothing of the tree or outside it changes.
TEST_F(FolderDeleteTest, ABindMountOfTheSameFileSystemIsListedAsAMountPoint) {
    ScratchMounts mounts;
    const fs::path root = mounts.dir();
    fs::create_directories(root / "precious");
    WriteFile(root / "precious" / "important.txt", "keep");
    WriteFile(root / "single.txt", "keep");
    fs::create_directories(root / "tree" / "sub" / "self");
    WriteFile(root / "tree" / "sub" / "mine", "mine");
    std::string why;
    if (mounts.MountBind(root / "precious", "tree/sub/mnt", why).empty() ||
        mounts.MountBind(root / "single.txt", "tree/sub/file", why).empty() ||
        mounts.MountBind(root / "tree" / "sub" / "self", "tree/sub/self", why).empty())
        GTEST_SKIP() << why;
    const std::set<std::string> points{root / "tree" / "sub" / "mnt",
                                       root / "tree" / "sub" / "file",
                                       root / "tree" / "sub" / "self"};
    const auto before = Snapshot(root);
    const FolderPlan plan = Plan(root / "tree");
    EXPECT_EQ(plan.refusal, FolderRefusal::kOtherFileSystems);
    EXPECT_EQ(std::set<std::string>(plan.paths.begin(), plan.paths.end()), points);
    PlanOptions trash;
    trash.keep_top = true;
    trash.take_top_entry = [](const std::string&) { return true; };
    const FolderPlan kept = PlanFolderDelete(root / "tree", trash, files_);
    EXPECT_EQ(kept.refusal, FolderRefusal::kOtherFileSystems);
    EXPECT_EQ(std::set<std::string>(kept.paths.begin(), kept.paths.end()), points);
    // A bind mount point cannot be taken off its parent either.
    EXPECT_EQ(Plan(root / "tree" / "sub" / "mnt").refusal, FolderRefusal::kOtherFileSystems);
    EXPECT_EQ(Snapshot(root), before);
    EXPECT_EQ(ReadFile(root / "precious" / "important.txt"), "keep");
}

// A bind mount made after the count, on a counted folder or file: the
// delete stops there, before anything of what is mounted changes.
TEST_F(FolderDeleteTest, ABindMountMadeAfterTheCountStopsTheDeleteThere) {
    for (const char* counted : {"mnt", "file"}) {
        SCOPED_TRACE(counted);
        ScratchMounts mounts;
        const fs::path root = mounts.dir();
        fs::create_directories(root / "precious");
        WriteFile(root / "precious" / "important.txt", "keep");
        WriteFile(root / "single.txt", "keep");
        fs::create_directories(root / "tree" / "sub" / "mnt");
        WriteFile(root / "tree" / "sub" / "file", "counted");
        const FolderPlan plan = Plan(root / "tree");
        ASSERT_FALSE(plan.refused());
        const fs::path source =
            std::string(counted) == "mnt" ? root / "precious" : root / "single.txt";
        std::string why;
        if (mounts.MountBind(source, std::string("tree/sub/") + counted, why).empty())
            GTEST_SKIP() << why;
        const FolderOutcome outcome = Delete(plan);
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_EQ(outcome.failure->fact(), FailureFact::kMountPoint);
        EXPECT_EQ(outcome.failure->state(), FileState::kUnchanged);
        EXPECT_EQ(outcome.failed_path, (root / "tree" / "sub" / counted).string());
        EXPECT_EQ(outcome.failed_now_at, outcome.failed_path);
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(ReadFile(root / "precious" / "important.txt"), "keep");
        EXPECT_EQ(ReadFile(root / "single.txt"), "keep");
        EXPECT_EQ(SortedNames(root / "precious"), std::vector<std::string>{"important.txt"});
        EXPECT_TRUE(fs::exists(root / "tree" / "sub" / counted));
    }
}

// A directory swapped, after the count and before the delete goes into it,
// for another directory of the same file system that holds an entry of the
// same name: the run stops there, and the other directory keeps its file.
TEST_F(FolderDeleteTest, ADirectorySwappedForAnotherDirectoryStopsTheRunThere) {
    fs::create_directories(tree_ / "sub");
    WriteFile(tree_ / "sub" / "data", "in the tree");
    fs::create_directories(dir_ / "other");
    WriteFile(dir_ / "other" / "data", "keep");
    const FolderPlan plan = Plan(tree_);
    ASSERT_FALSE(plan.refused());
    files_ = ScriptedFiles();
    // The delete opens the folder first, then its one directory.
    files_.BeforeCall("OpenDirectoryAt", 2, [&] {
        fs::rename(tree_ / "sub", dir_ / "held");
        fs::rename(dir_ / "other", tree_ / "sub");
    });
    const FolderOutcome outcome = Delete(plan);
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failed_path, (tree_ / "sub").string());
    EXPECT_EQ(outcome.failure->state(), FileState::kUnchanged);
    EXPECT_EQ(outcome.files_destroyed, 0u);
    EXPECT_EQ(ReadFile(tree_ / "sub" / "data"), "keep");
    EXPECT_EQ(ReadFile(dir_ / "held" / "data"), "in the tree");
}

// What the outcome says is gone is gone, what it says is left is on the
// disk, and the failed file is where it says.
TEST_F(FolderDeleteTest, AFailureMidwayStopsTheRunAndTheOutcomeIsWhatIsOnTheDisk) {
    struct Case {
        const char* operation;
        int nth;
        FileState state;
    } cases[] = {
        {"Write", 3, FileState::kNamedLastNotOverwritten},
        {"ReopenReadWrite", 2, FileState::kUnchanged},
        {"RemoveDirectoryAt", 2, FileState::kNamedFirstNotOverwritten},
        {"OpenDirectoryAt", 3, FileState::kUnchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.nth));
        fs::remove_all(tree_);
        MakeTree();
        const FolderPlan plan = Plan(tree_);
        files_ = ScriptedFiles();
        files_.FailAt(c.operation, c.nth, EIO);
        const FolderOutcome outcome = Delete(plan);
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_FALSE(outcome.completed);
        EXPECT_EQ(outcome.failure->state(), c.state);
        EXPECT_EQ(outcome.failure->code(), EIO);

        std::size_t files = 0, folders = 0, others = 0;
        for (const auto& [path, contents] : Snapshot(tree_)) {
            const auto status = fs::symlink_status(tree_ / path);
            files += fs::is_regular_file(status);
            folders += fs::is_directory(status);
            others += !fs::is_regular_file(status) && !fs::is_directory(status);
        }
        EXPECT_EQ(outcome.files_left, files);
        EXPECT_EQ(outcome.folders_left, folders + 1);
        EXPECT_EQ(outcome.others_left, others);
        EXPECT_EQ(outcome.files_destroyed + outcome.files_left, plan.files);
        EXPECT_TRUE(fs::exists(fs::symlink_status(outcome.failed_now_at))) << outcome.failed_now_at;
        EXPECT_EQ(outcome.failed_path.rfind(tree_.string(), 0), 0u);
    }
    // A folder another program filled after its entries were destroyed is
    // said to have new entries, which are left with it, not "access denied".
    fs::remove_all(tree_);
    MakeTree();
    files_ = ScriptedFiles();
    files_.FailAt("RemoveDirectoryAt", 1, ENOTEMPTY);
    const FolderOutcome filled = Delete(Plan(tree_));
    ASSERT_TRUE(filled.failure.has_value());
    EXPECT_EQ(filled.failure->fact(), FailureFact::kNewEntries);
    EXPECT_TRUE(fs::exists(fs::symlink_status(filled.failed_now_at))) << filled.failed_now_at;

    // What a failed run left is deleted by the next one.
    fs::remove_all(tree_);
    MakeTree();
    files_ = ScriptedFiles();
    files_.FailAt("Write", 2, EIO);
    ASSERT_FALSE(Delete(Plan(tree_)).completed);
    files_ = ScriptedFiles();
    EXPECT_TRUE(Delete(Plan(tree_)).completed);
    EXPECT_FALSE(fs::exists(tree_));
}

// Each file's rename to "~" takes the place of the file before it there, so
// a directory makes and erases its empty "~" once, after its last file; where
// that fails, the run fails on that file, which is gone all the same.
TEST_F(FolderDeleteTest, ADirectoryMakesItsEmptyLastNameOnceAfterItsLastFile) {
    MakeTree();
    const FolderPlan plan = Plan(tree_);
    // The tree, a, b and c hold files; "empty" holds none.
    EXPECT_TRUE(Delete(plan).completed);
    EXPECT_EQ(files_.Count("CreateExclusiveAt"), 4);

    fs::remove_all(tree_);
    MakeTree();
    files_ = ScriptedFiles();
    files_.FailAt("CreateExclusiveAt", 1, ENOSPC);
    const FolderOutcome outcome = Delete(Plan(tree_));
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failure->state(), FileState::kDestroyed);
    EXPECT_EQ(outcome.failure->step(), DeleteStep::kCleanUp);
    EXPECT_FALSE(fs::exists(fs::symlink_status(outcome.failed_path))) << outcome.failed_path;
    EXPECT_FALSE(fs::exists(fs::symlink_status(outcome.failed_now_at))) << outcome.failed_now_at;
    EXPECT_EQ(outcome.files_destroyed + outcome.files_left, plan.files);
    EXPECT_GE(outcome.files_destroyed, 1u);
}

// A failed file is said to be where its delete left it: under its own name
// after a pass that came before the renames, under whichever throwaway name
// it was left with, and nowhere once its data and its name are gone.
TEST_F(FolderDeleteTest, AFailedFileIsSaidToBeUnderTheNameItsDeleteLeftItWith) {
    using enum FileState;
    struct Case {
        std::vector<std::tuple<const char*, int, int>> failing;  // call, nth, errno
        FileState state;
        std::string now_named;  // "" for no name
        std::size_t size;       // of what is left there
    } cases[] = {
        // No room for a throwaway name, not even after the cut.
        {{{"RenameNoReplaceAt", 1, ENOSPC}, {"RenameNoReplaceAt", 2, ENOSPC}},
         kOwnNameEmptied,
         "a.txt",
         0},
        // The same for the second name, and its own name not given back.
        {{{"RenameNoReplaceAt", 2, ENOSPC},
          {"RenameNoReplaceAt", 3, ENOSPC},
          {"RenameNoReplaceAt", 4, EIO}},
         kNamedFirstOverwritten,
         kFirstName,
         0},
        {{{"Write", 1, EIO}}, kNamedLastNotOverwritten, kLastName, 3000},
        {{{"CreateExclusiveAt", 1, ENOSPC}}, kDestroyed, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FileStateName(c.state));
        fs::remove_all(tree_);
        fs::create_directories(tree_);
        WriteFile(tree_ / "a.txt", std::string(3000, 'x'));
        const FolderPlan plan = Plan(tree_);
        files_ = ScriptedFiles();
        for (const auto& [operation, nth, error] : c.failing)
            files_.FailAt(operation, nth, error);
        const FolderOutcome outcome = Delete(plan);
        ASSERT_TRUE(outcome.failure.has_value());
        EXPECT_EQ(outcome.failure->state(), c.state);
        EXPECT_EQ(outcome.failed_path, (tree_ / "a.txt").string());
        const std::vector<std::string> left =
            c.now_named.empty() ? std::vector<std::string>{} : std::vector{c.now_named};
        EXPECT_EQ(SortedNames(tree_), left);
        if (c.now_named.empty()) {
            EXPECT_EQ(outcome.failed_now_at, "");
            continue;
        }
        EXPECT_EQ(outcome.failed_now_at, (tree_ / c.now_named).string());
        std::error_code error;
        EXPECT_EQ(fs::file_size(outcome.failed_now_at, error), c.size) << error.message();
    }
}

TEST_F(FolderDeleteTest, StopEndsTheRunAfterTheFileUnderWay) {
    MakeTree();
    const FolderPlan plan = Plan(tree_);
    std::size_t asked = 0;
    // Answers no three times and yes from the fourth call on.
    const FolderOutcome outcome = Delete(plan, {}, [&] { return ++asked > 3; });
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.failure.has_value());
    // A stop is not a failure, but the counts still have to add up to the plan.
    EXPECT_EQ(outcome.files_left, plan.files - outcome.files_destroyed);
    EXPECT_TRUE(fs::exists(tree_));
}

// A directory counted, then swapped for a link to a directory outside
// before the delete reaches it: the run stops there.
TEST_F(FolderDeleteTest, ADirectorySwappedForALinkAfterTheCountStopsTheRunThere) {
    MakeTree();
    const FolderPlan plan = Plan(tree_);
    // The real directory is moved aside, not deleted, so the name can be taken by the link.
    fs::rename(tree_ / "a" / "b", dir_ / "b-moved");
    fs::create_directory_symlink(outside_, tree_ / "a" / "b");
    const FolderOutcome outcome = Delete(plan);
    ASSERT_TRUE(outcome.failure.has_value());
    EXPECT_EQ(outcome.failed_path, (tree_ / "a" / "b").string());
    EXPECT_EQ(outcome.failure->state(), FileState::kUnchanged);
}

// The same swap while the tree is counted, right before the walk opens the
// directory: the count is refused, and a delete of what it saw goes nowhere.
TEST_F(FolderDeleteTest, ADirectorySwappedForALinkWhileItIsCountedIsNeverEntered) {
    fs::create_directories(tree_ / "victim");
    WriteFile(tree_ / "victim" / "f", "in the tree");
    // The swap runs inside Plan, just before its second directory open, so the walk has already
    // seen victim as a directory when the name becomes a link.
    files_.BeforeCall("OpenDirectoryAt", 2, [&] {
        fs::rename(tree_ / "victim", dir_ / "held");
        fs::create_directory_symlink(outside_, tree_ / "victim");
    });
    const FolderPlan plan = Plan(tree_);
    EXPECT_EQ(plan.refusal, FolderRefusal::kUnreadable);
    EXPECT_EQ(plan.paths, std::vector<std::string>{tree_ / "victim"});
    // Reached just when the expectation above has failed. The delete then shows, through the check
    // in TearDown, whether the outside directory would be touched.
    if (!plan.refused())
        Delete(plan);
}

// A racing process swaps a directory of the tree for a link to a directory
// outside, and back, while the tree is counted and deleted. Whatever each
// run does, nothing outside changes (the fixture checks at the end, the
// loop after every try).
TEST_F(FolderDeleteTest, ADirectorySwappedForALinkWhileTheWalkRunsChangesNothingOutside) {
    // 60 tries at least, in which the swap meets the count and the walk at
    // many of their steps; up to 300 while four seconds last.
    const testing::RaceTries tries(60, 300, std::chrono::seconds(4));
    int completed = 0, stopped_by_swap = 0;
    int attempt = 0;
    for (; tries.Due(attempt); ++attempt) {
        fs::remove_all(tree_);
        fs::remove_all(dir_ / "held");
        fs::create_directories(tree_ / "a" / "victim" / "inner");
        for (int i = 0; i < 8; ++i)
            WriteFile(tree_ / "a" / "victim" / ("f" + std::to_string(i)), "in the tree");
        WriteFile(tree_ / "a" / "victim" / "inner" / "g", "in the tree");
        const std::string victim = tree_ / "a" / "victim";
        const std::string held = dir_ / "held";
        const std::string outside = outside_;
        const pid_t racer = ::fork();
        ASSERT_GE(racer, 0);
        if (racer == 0) {
            for (;;) {
                if (::rename(victim.c_str(), held.c_str()) == 0) {
                    if (::symlink(outside.c_str(), victim.c_str()) == 0) {
                        ::unlink(victim.c_str());
                    }
                    ::rename(held.c_str(), victim.c_str());
                }
            }
        }
        const FolderPlan plan = Plan(tree_);
        FolderOutcome outcome;
        if (!plan.refused()) {
            outcome = Delete(plan);
        }
        ::kill(racer, SIGKILL);
        ::waitpid(racer, nullptr, 0);
        completed += outcome.completed;
        stopped_by_swap += !plan.refused() && !outcome.completed;
        ASSERT_EQ(Snapshot(outside_), outside_before_) << "try " << attempt;
    }
    std::printf("[   NOTE   ] %d tries: %d deleted the tree, %d stopped at the swap\n", attempt,
                completed, stopped_by_swap);
}

TEST_F(FolderDeleteTest, SocketsAndDevicesAreRemovedWithoutBeingOpened) {
    fs::create_directories(tree_);
    // Binding the socket creates its entry in the tree, and the entry stays after the descriptor
    // is closed.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = tree_ / "socket";
    // The address was zeroed and at most one byte less than its size is copied, so the path stays
    // terminated.
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(sock);
    // Making a device node needs privileges the test may not have, so it is skipped without them.
    if (::mknod((tree_ / "null").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here: " << std::strerror(errno);
    const FolderPlan plan = Plan(tree_);
    EXPECT_EQ(plan.others, 2u);
    EXPECT_TRUE(Delete(plan).completed);
    EXPECT_FALSE(fs::exists(tree_));
    // The same files_ served the count and the delete, so a zero here covers both.
    EXPECT_EQ(files_.Count("OpenReadWriteAt") + files_.Count("OpenEntryAt"), 0);
}

}  // namespace
}  // namespace tarnex
