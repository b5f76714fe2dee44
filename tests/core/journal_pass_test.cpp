// What the journal pass leaves on real file systems: the names of deleted
// entries gone from the journal's region of the raw image, also of a copy
// taken right after the pass, the file system clean and its free space as
// before. Needs root and loop devices, so it skips elsewhere.
#include "core/journal_pass.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::CountOccurrences;
using testing::FreeBytes;
using testing::MountedCases;
using testing::RunQuietly;
using testing::ScratchMounts;

struct FileSystem {
    const char* name;
    std::vector<std::string> mkfs;  // the image's path is appended
    std::uintmax_t image_mib;
    std::vector<std::string> fsck;  // the image's path is appended
    const char* mount_options;
    bool data_writes;             // false: the rounds users take
    std::uint64_t journal_bytes;  // 0: whatever mkfs chose
};

constexpr std::uint64_t kMiB = 1024 * 1024;

const FileSystem kFileSystems[] = {
    {"ext4", {"mkfs.ext4", "-q", "-F"}, 1024, {"e2fsck", "-fn"}, "", true, 32 * kMiB},
    {"ext4 data=journal",
     {"mkfs.ext4", "-q", "-F"},
     1024,
     {"e2fsck", "-fn"},
     "data=journal",
     true,
     32 * kMiB},
    {"ext4 128 MiB journal",
     {"mkfs.ext4", "-q", "-F", "-J", "size=128"},
     1024,
     {"e2fsck", "-fn"},
     "",
     true,
     128 * kMiB},
    {"ext4 by metadata rounds",
     {"mkfs.ext4", "-q", "-F"},
     512,
     {"e2fsck", "-fn"},
     "",
     false,
     16 * kMiB},
    // Blocks too small for an attribute block of the rounds: names instead.
    {"ext4 1 KiB blocks by names",
     {"mkfs.ext4", "-q", "-F", "-b", "1024"},
     256,
     {"e2fsck", "-fn"},
     "",
     false,
     0},
    {"xfs", {"mkfs.xfs", "-q", "-f"}, 1024, {"xfs_repair", "-n", "-f"}, "", false, 64 * kMiB},
};

// Asking for a file's data to be journalled takes CAP_SYS_RESOURCE, which
// root in a container may lack; the pass then takes the metadata rounds.
bool MayJournalData() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("CapEff:", 0) == 0) {
            return (std::stoull(line.substr(7), nullptr, 16) >> 24) & 1;
        }
    }
    return false;
}

std::string RunId() {
    return std::to_string(::getpid()) + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

// A folder of files with marked names, committed, then removed as rm -r does.
std::vector<std::string> MakeAndRemoveTree(const fs::path& root, const std::string& marker) {
    std::vector<std::string> names{marker + "-Budget-Plans"};
    const fs::path folder = root / names.front();
    fs::create_directory(folder);
    for (int i = 0; i < 50; ++i) {
        names.push_back(marker + "-client-file-" + std::to_string(i) + ".txt");
        std::ofstream(folder / names.back()) << "x";
    }
    RunQuietly({"sync", "-f", root.string()});
    fs::remove_all(folder);
    RunQuietly({"sync", "-f", root.string()});
    return names;
}

std::size_t MarkersInJournal(const fs::path& image, const JournalSurvey& survey,
                             const std::string& marker) {
    std::size_t count = 0;
    for (const JournalRegion& region : survey.regions) {
        count += CountOccurrences(image, marker, region.offset, region.length);
    }
    return count;
}

TEST(JournalPass, OverwritesTheNamesOfADeletedTreeInTheJournal) {
    MountedCases mounted_cases;
    for (const FileSystem& fs_case : kFileSystems) {
        SCOPED_TRACE(fs_case.name);
        ScratchMounts mounts;
        std::string why;
        const fs::path mount =
            mounts.MountImage("fs", fs_case.image_mib, fs_case.mkfs, fs_case.mount_options, why);
        if (mount.empty()) {
            mounted_cases.Skip(fs_case.name, why);
            continue;
        }
        mounted_cases.Tested();
        const fs::path image = mounts.dir() / "fs.img";
        const std::string marker = "TARNEX-JOURNAL-NAME-" + RunId();
        const std::vector<std::string> names = MakeAndRemoveTree(mount, marker);

        const JournalSurvey survey = SurveyJournal(mount);
        ASSERT_EQ(survey.reach, JournalReach::kInternal);
        EXPECT_TRUE(survey.size_read);
        if (fs_case.journal_bytes != 0) {
            EXPECT_EQ(survey.size_bytes, fs_case.journal_bytes);
        }
        ASSERT_FALSE(survey.regions.empty());
        ASSERT_GT(MarkersInJournal(image, survey, marker), 0u) << "the test has no teeth";

        const std::uint64_t free_before = FreeBytes(mount);
        JournalPassOptions options;
        options.names = names;
        options.data_writes = fs_case.data_writes;
        const JournalPassOutcome outcome = PassJournal(mount, options);
        const bool data_writes =
            fs_case.data_writes &&
            (MayJournalData() || std::string(fs_case.mount_options) == "data=journal");
        EXPECT_EQ(outcome.method,
                  data_writes ? JournalMethod::kDataWrites : JournalMethod::kMetadataRounds);
        EXPECT_FALSE(outcome.stopped);
        EXPECT_GE(outcome.bytes_written, survey.size_bytes);
        ASSERT_TRUE(outcome.read_back) << outcome.read_error;
        EXPECT_GE(outcome.bytes_read, survey.size_bytes);
        EXPECT_EQ(outcome.names_sought, names.size());
        EXPECT_EQ(outcome.names_found, 0u);

        // Durable once the pass returns: a copy taken now holds none either.
        const fs::path copy = mounts.dir() / "copy.img";
        fs::copy_file(image, copy);
        EXPECT_EQ(MarkersInJournal(copy, survey, marker), 0u);
        fs::remove(copy);

        EXPECT_EQ(FreeBytes(mount), free_before);
        for (const auto& entry : fs::directory_iterator(mount)) {
            EXPECT_EQ(entry.path().filename().string().rfind(".tarnex", 0), std::string::npos)
                << entry.path();
        }
        ASSERT_TRUE(mounts.UnmountAll());
        EXPECT_EQ(MarkersInJournal(image, survey, marker), 0u);
        std::vector<std::string> fsck = fs_case.fsck;
        fsck.push_back(image.string());
        EXPECT_TRUE(RunQuietly(fsck));
    }
    if (mounted_cases.None()) {
        GTEST_SKIP() << mounted_cases.WhyNone();
    }
}

TEST(JournalPass, SaysWhereThereIsNoJournalToReach) {
    struct Case {
        const char* name;
        std::vector<std::string> mkfs;
        JournalReach reach;
    };
    const Case cases[] = {
        {"ext2", {"mkfs.ext2", "-q", "-F"}, JournalReach::kNone},
        {"ext4 without a journal",
         {"mkfs.ext4", "-q", "-F", "-O", "^has_journal"},
         JournalReach::kNone},
        {"vfat", {"mkfs.vfat"}, JournalReach::kUnsupported},
        // Its log tree is no ring the pass knows how to go round.
        {"btrfs", {"mkfs.btrfs", "-q", "-f"}, JournalReach::kUnsupported},
    };
    MountedCases mounted_cases;
    for (const Case& fs_case : cases) {
        SCOPED_TRACE(fs_case.name);
        ScratchMounts mounts;
        std::string why;
        const fs::path mount = mounts.MountImage("fs", 128, fs_case.mkfs, "", why);
        if (mount.empty()) {
            mounted_cases.Skip(fs_case.name, why);
            continue;
        }
        mounted_cases.Tested();
        const JournalPassOutcome outcome = PassJournal(mount);
        EXPECT_EQ(outcome.survey.reach, fs_case.reach);
        EXPECT_EQ(outcome.method, JournalMethod::kNone);
        EXPECT_EQ(outcome.bytes_written, 0u);
        EXPECT_TRUE(fs::directory_iterator(mount) == fs::directory_iterator() ||
                    fs::exists(mount / "lost+found"));
    }
    if (mounted_cases.None()) {
        GTEST_SKIP() << mounted_cases.WhyNone();
    }
}

TEST(JournalPass, CountsEachNameOnceAndSkipsTooShortOnes) {
    const std::vector<std::string> names{"Secret-Project", "Diagnosis.pdf", "ab", "Secret-Project"};
    EXPECT_EQ(CountNamesIn(names, "xxDiagnosis.pdfyy"), 1u);
    EXPECT_EQ(CountNamesIn(names, "Secret-ProjecDiagnosis.pd"), 0u);
    EXPECT_EQ(CountNamesIn(names, "ab ab Secret-Project Diagnosis.pdf"), 2u);
    EXPECT_EQ(CountNamesIn({}, "anything"), 0u);
}

}  // namespace
}  // namespace tarnex
