// The looks a selection waits at its question with: kept compactly, they
// must give back every fact exactly, and the one pass that takes them with
// the storage check must see what the confirmation's own look sees.
#include "app/file_looks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/core/scratch_dir.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::WriteFile;

FileStatus Look(dev_t device, ino_t inode, mode_t mode, std::uint64_t size, std::int64_t change,
                std::int64_t birth) {
    FileStatus look;
    look.device = device;
    look.inode = inode;
    look.mode = mode;
    look.size = size;
    look.change_ns = change;
    look.birth_ns = birth;
    return look;
}

void ExpectSameLook(const std::optional<ConfirmedLook>& got, const std::optional<FileStatus>& want,
                    const std::string& what) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (!want) {
        return;
    }
    EXPECT_EQ(got->device, want->device) << what;
    EXPECT_EQ(got->inode, want->inode) << what;
    EXPECT_EQ(got->mode, want->mode) << what;
    EXPECT_EQ(got->size, want->size) << what;
    EXPECT_EQ(got->change_ns, want->change_ns) << what;
    EXPECT_EQ(got->birth_ns, want->birth_ns) << what;
}

// Neighbours far apart either way, the extremes of every fact, files not
// looked at between looked ones, and blocks that end part way.
TEST(FileLooks, GivesBackEveryFactExactly) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
    const std::vector<std::optional<FileStatus>> table = {
        Look(2049, 12, S_IFREG | 0644, 0, 1700000000123456789, 1700000000123456789),
        Look(2049, 13, S_IFREG | 0644, 5, 1700000000123456999, 1690000000000000000),
        std::nullopt,
        Look(2049, 11, S_IFREG | 0600, 1, 1600000000000000000, 1800000000000000000),
        Look(~dev_t(0), ~ino_t(0), ~mode_t(0), ~std::uint64_t(0), kMost, kLeast),
        Look(0, 0, 0, 0, kLeast, kMost),
        Look(0, 0, 0, 0, -1, 0),
        std::nullopt,
        Look(makedev(259, 3), 1ULL << 40, S_IFREG | 04755, 1ULL << 50, 0, -5),
    };
    for (const std::size_t files : {std::size_t(3), FileLooks::kBlock, 3 * FileLooks::kBlock + 5}) {
        SCOPED_TRACE(files);
        std::vector<std::optional<FileStatus>> looks(files);
        for (std::size_t i = 0; i < files; ++i) {
            // Now and then the same look twice: every fact as the one before.
            looks[i] = i % 4 == 3 ? looks[i - 1] : table[(i * 5) % table.size()];
        }
        FileLooks kept(files);
        // Blocks recorded out of order, as the check's threads finish them.
        const std::size_t split = files > FileLooks::kBlock ? FileLooks::kBlock : 0;
        kept.Record(split, looks.data() + split, files - split);
        if (split > 0) {
            kept.Record(0, looks.data(), split);
        }
        ASSERT_EQ(kept.size(), files);
        // Read backwards and forwards: each read goes through another block.
        for (std::size_t n = 0; n < 2 * files; ++n) {
            const std::size_t i = n < files ? files - 1 - n : n - files;
            ExpectSameLook(kept.LookOf(i), looks[i], "file " + std::to_string(i));
        }
        EXPECT_FALSE(kept.LookOf(files));
    }
}

TEST(FileLooks, RefusesLooksOutsideTheirBlocks) {
    std::vector<std::optional<FileStatus>> looks(2 * FileLooks::kBlock);
    FileLooks kept(looks.size());
    EXPECT_THROW(kept.Record(1, looks.data(), FileLooks::kBlock), std::logic_error);
    EXPECT_THROW(kept.Record(0, looks.data(), FileLooks::kBlock + 1), std::logic_error);
    EXPECT_THROW(kept.Record(FileLooks::kBlock, looks.data(), 2 * FileLooks::kBlock),
                 std::logic_error);
    EXPECT_NO_THROW(kept.Record(FileLooks::kBlock, looks.data(), FileLooks::kBlock));
}

// For every kind of path a selection or a command line gives, the one pass
// takes the look the confirmation takes alone, holds the same first files
// open, and finds what the check finds alone.
TEST(LookAndCheck, LooksAsTheConfirmationLooks) {
    ScratchDir scratch("look-and-check");
    const fs::path dir = scratch.path();
    const fs::path other = dir / "other";
    fs::create_directory(other);
    std::vector<std::string> paths;
    // Past the files held open, and over several of the check's blocks.
    for (std::size_t i = 0; i < FilesToHold() + 3 * StorageChecker::kLookBlock; ++i) {
        const fs::path file = (i % 500 < 250 ? dir : other) / ("f-" + std::to_string(i));
        WriteFile(file, i % 3 == 0 ? "" : "contents");
        paths.push_back(file);
    }
    WriteFile(dir / "tagged", "contents");
    fs::create_symlink("tagged", dir / "link");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    WriteFile(dir / "linked", "contents");
    fs::create_hard_link(dir / "linked", other / "elsewhere");
    const std::string too_long = dir.string() + std::string(PATH_MAX, '/') + "tagged";
    const std::vector<std::string> odd = {dir / "tagged/",
                                          dir / "link",
                                          dir / "fifo",
                                          dir / "missing",
                                          dir / "missing/f",
                                          dir.string(),
                                          dir.string() + "/",
                                          "",
                                          (dir / "..").string(),
                                          (dir / ".").string(),
                                          dir / "linked",
                                          too_long,
                                          other.string() + "//elsewhere"};
    // Among the files held open and among those the check looks at.
    for (std::size_t i = 0; i < odd.size(); ++i) {
        paths.insert(paths.begin() + long(i * 97 % paths.size()), odd[i]);
        paths.insert(paths.end() - long(i * 31 % 400), odd[i]);
    }

    const FileLooks alone = LooksOfFiles(PosixFileServices(), paths);
    const FileFindings found_alone = StorageChecker().FindingsOfAll(paths);
    StorageChecker checker;
    const LookedAndChecked both = LookAndCheck(PosixFileServices(), checker, PathsView(paths));
    ASSERT_EQ(both.looks.size(), paths.size());
    ASSERT_EQ(both.findings.size(), paths.size());
    ASSERT_EQ(both.looks.held.size(), alone.held.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::optional<ConfirmedLook> want = alone.LookOf(i);
        ExpectSameLook(both.looks.LookOf(i),
                       want ? std::optional(want->AsFileStatus()) : std::nullopt, paths[i]);
        EXPECT_EQ(both.findings[i], found_alone[i]) << paths[i];
        if (i < alone.held.size()) {
            EXPECT_EQ(both.looks.held[i] != nullptr, alone.held[i] != nullptr) << paths[i];
        }
    }
}

}  // namespace
}  // namespace tarnex
