// The one plan the terminal and the window show before a folder delete or
// emptying the Trash: what it counts, what it refuses before anything is
// asked, and what of the Trash it takes.
#include "app/folder_plan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "core/file_services.h"
#include "core/trash.h"
#include "tests/core/scratch_dir.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

class FolderPlanTest : public ::testing::Test {
  protected:
    FolderDeletePlan Plan(const FolderPlanRequest& request) {
        return PlanFolderDeletes(
            request,
            [this](const std::vector<std::string>& paths) {
                checked_.insert(checked_.end(), paths.begin(), paths.end());
                std::vector<std::vector<Finding>> findings(paths.size());
                for (std::size_t i = 0; i < paths.size(); ++i) {
                    if (fs::path(paths[i]).filename() == "linked")
                        findings[i].emplace_back(FindingKind::kHardLink);
                    if (fs::path(paths[i]).filename() == "locked")
                        findings[i].emplace_back(FindingKind::kCannotDelete);
                }
                return findings;
            },
            PosixFileServices());
    }

    testing::ScratchDir scratch_{"folder-plan"};
    const fs::path dir_ = scratch_.path();
    std::vector<std::string> checked_;
};

TEST_F(FolderPlanTest, FoldersAndFilesAreCountedOnceAndEveryFileChecked) {
    fs::create_directories(dir_ / "tree" / "sub");
    WriteFile(dir_ / "tree" / "linked", "12345");
    WriteFile(dir_ / "tree" / "sub" / "locked", "123");
    WriteFile(dir_ / "single", "1234");
    FolderPlanRequest request;
    request.paths = {dir_ / "tree", dir_ / "single"};
    request.files_too = true;
    const FolderDeletePlan plan = Plan(request);

    ASSERT_FALSE(plan.refused());
    ASSERT_EQ(plan.entries.size(), 2u);
    EXPECT_FALSE(plan.entries[0].single_file);
    EXPECT_EQ(plan.entries[0].plan.files, 2u);
    ASSERT_TRUE(plan.entries[1].single_file);
    struct stat st {};
    ASSERT_EQ(::lstat((dir_ / "single").c_str(), &st), 0);
    ASSERT_TRUE(plan.entries[1].look);
    EXPECT_EQ(plan.entries[1].look->inode, st.st_ino);
    EXPECT_EQ(plan.files, 3u);
    EXPECT_EQ(plan.folders, 2u);
    EXPECT_EQ(plan.bytes, 12u);
    EXPECT_FALSE(plan.any_trash);

    EXPECT_EQ(std::set<std::string>(checked_.begin(), checked_.end()),
              (std::set<std::string>{dir_ / "tree" / "linked", dir_ / "tree" / "sub" / "locked",
                                     dir_ / "single"}));
    EXPECT_EQ(plan.findings.files, 3u);
    EXPECT_EQ(plan.findings.kinds.at(FindingKind::kHardLink).files, 1u);
    ASSERT_EQ(plan.findings.cannot_delete.size(), 1u);
    EXPECT_EQ(plan.findings.cannot_delete[0].first, dir_ / "tree" / "sub" / "locked");

    const std::vector<DeleteJob> jobs = plan.Jobs();
    ASSERT_EQ(jobs.size(), 2u);
    ASSERT_TRUE(jobs[0].folder);
    EXPECT_EQ(jobs[0].folder->files, 2u);
    EXPECT_FALSE(jobs[1].folder);
    EXPECT_TRUE(jobs[1].confirmed);
}

TEST_F(FolderPlanTest, ARefusalIsKnownBeforeTheStorageIsChecked) {
    fs::create_directories(dir_ / "home" / "docs");
    fs::create_directories(dir_ / "fine");
    WriteFile(dir_ / "fine" / "f", "x");
    WriteFile(dir_ / "file", "x");
    fs::create_directory_symlink(dir_ / "fine", dir_ / "link");
    const struct {
        std::string path;
        bool files_too;
        FolderRefusal refusal;
    } cases[] = {
        {"/", true, FolderRefusal::kRootDirectory},
        {dir_ / "home", true, FolderRefusal::kHomeDirectory},
        {dir_, true, FolderRefusal::kHomeDirectory},  // it holds the home directory
        {dir_ / "file", false, FolderRefusal::kNotADirectory},
        {(dir_ / "file").string() + "/", true, FolderRefusal::kNotADirectory},
        {dir_ / "link", true, FolderRefusal::kNotADirectory},
        {dir_ / "missing", true, FolderRefusal::kUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        checked_.clear();
        FolderPlanRequest request;
        request.paths = {dir_ / "fine", c.path};
        request.files_too = c.files_too;
        request.home = dir_ / "home" / "docs";
        const FolderDeletePlan plan = Plan(request);
        EXPECT_TRUE(plan.refused());
        ASSERT_EQ(plan.refusals.size(), 1u);
        EXPECT_EQ(plan.refusals[0].refusal, c.refusal);
        EXPECT_EQ(plan.entries.size(), 1u);
        EXPECT_TRUE(checked_.empty());
    }
}

// A trash directory as the desktop makes it: files/ and info/, no
// directorysizes cache yet.
class TrashPlanTest : public FolderPlanTest {
  protected:
    void SetUp() override {
        fs::create_directories(trash_ / "files" / "folder");
        fs::create_directories(trash_ / "info");
        WriteFile(trash_ / "files" / "old", "old!");
        WriteFile(trash_ / "files" / "folder" / "new", "newer");
        WriteFile(trash_ / "files" / "undated", "u");
        WriteFile(trash_ / "files" / "bad", "b");
        Info("old", "DeletionDate=2024-05-01T12:00:00\n");
        Info("folder", "DeletionDate=2024-06-29T12:00:00\n");
        Info("bad", "DeletionDate=yesterday\n");
        // A shared trash directory without the sticky bit: anyone could have made it.
        fs::create_directories(dir_ / "volume" / ".Trash" / std::to_string(::getuid()) / "files");
    }

    void Info(const std::string& name, const std::string& date) {
        WriteFile(trash_ / "info" / (name + ".trashinfo"),
                  "[Trash Info]\nPath=/x/" + name + "\n" + date);
    }

    FolderPlanRequest TrashRequest() const {
        FolderPlanRequest request;
        request.trash = true;
        request.home_trash = trash_;
        request.mount_points = {dir_ / "volume"};
        request.uid = ::getuid();
        request.now = *TrashDeletionDate("[Trash Info]\nDeletionDate=2024-06-30T12:00:00\n");
        return request;
    }

    const fs::path trash_ = dir_ / "Trash";
};

TEST_F(TrashPlanTest, TheTrashIsCountedAsTheDesktopListsIt) {
    const FolderDeletePlan plan = Plan(TrashRequest());
    ASSERT_FALSE(plan.refused());
    std::vector<std::string> parts;
    for (const PlannedEntry& entry : plan.entries) {
        EXPECT_TRUE(entry.trash);
        EXPECT_TRUE(entry.plan.keep_top);
        parts.push_back(entry.path);
    }
    EXPECT_EQ(parts, (std::vector<std::string>{trash_ / "files", trash_ / "info"}));
    EXPECT_TRUE(plan.any_trash);
    EXPECT_EQ(plan.trash.items, 4u);
    EXPECT_EQ(plan.trash.bytes, 11u);
    EXPECT_EQ(plan.files, 4u + 3u);
    EXPECT_EQ(plan.left_out_trashes,
              std::vector<std::string>{dir_ / "volume" / ".Trash" / std::to_string(::getuid())});
    EXPECT_EQ(checked_.size(), 7u);
}

TEST_F(TrashPlanTest, ByAgeOnlyTheOldItemsAreTakenAndTheUndatedKeptWithTheirReason) {
    FolderPlanRequest request = TrashRequest();
    request.older_than_days = 30;
    const FolderDeletePlan plan = Plan(request);
    ASSERT_FALSE(plan.refused());
    EXPECT_EQ(plan.ages.older, 1u);
    EXPECT_EQ(plan.ages.newer, 1u);
    EXPECT_EQ(plan.ages.undated, 2u);
    ASSERT_EQ(plan.kept.size(), 2u);
    EXPECT_EQ(plan.kept[0].path, trash_ / "files" / "bad");
    EXPECT_EQ(plan.kept[0].age, TrashAge::kBadDate);
    EXPECT_EQ(plan.kept[1].path, trash_ / "files" / "undated");
    EXPECT_EQ(plan.kept[1].age, TrashAge::kNoInfo);
    EXPECT_EQ(plan.trash.items, 1u);
    EXPECT_EQ(plan.trash.bytes, 4u);
    EXPECT_EQ(std::set<std::string>(checked_.begin(), checked_.end()),
              (std::set<std::string>{trash_ / "files" / "old", trash_ / "info" / "old.trashinfo"}));

    request.now -= 40 * 24 * 60 * 60;  // before the old item went there
    const FolderDeletePlan none = Plan(request);
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.ages.newer, 2u);
}

}  // namespace
}  // namespace tarnex
