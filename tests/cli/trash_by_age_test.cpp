// `--delete --trash --older-than` as the timer runs it: on a Trash made by
// hand, only the items dated long ago go, bytes and all; the rest, and
// their information files, stay exactly as they were.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string LocalDate(std::time_t when) {
    std::tm local{};
    ::localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

std::string Info(const std::string& date) {
    return "[Trash Info]\nPath=/home/someone/x\nDeletionDate=" + date + "\n";
}

// On an ext4 image where this may mount one (the old bytes are then looked
// for on the raw image), in a temporary folder elsewhere.
TEST(TrashByAge, OnlyTheOldItemsAreDestroyedAndTheScheduledRunReportsIt) {
    testing::ScratchMounts mounts;
    std::string why;
    fs::path disk = mounts.MountImage("trash-by-age", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    const bool on_image = !disk.empty();
    if (!on_image) {
        std::cout << "no image, so the old bytes are not looked for: " << why << "\n";
        disk = mounts.dir() / "disk";
        fs::create_directories(disk);
    }
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(std::time(nullptr));
    const std::string old_marker = "OLD-CONTENTS-" + tag;
    const std::string kept_marker = "KEPT-CONTENTS-" + tag;
    const fs::path trash = disk / "data" / "Trash";
    fs::create_directories(trash / "files" / "old-folder" / "deeper");
    fs::create_directories(trash / "info");
    std::string old_bytes, kept_bytes;
    for (int i = 0; i < 2000; ++i) {
        old_bytes += old_marker + "\n";
        kept_bytes += kept_marker + "\n";
    }
    const std::time_t now = std::time(nullptr);
    Write(trash / "files" / "old-note", old_bytes);
    Write(trash / "info" / "old-note.trashinfo", Info("2020-01-01T00:00:00"));
    Write(trash / "files" / "old-folder" / "deeper" / "inner", old_bytes);
    Write(trash / "info" / "old-folder.trashinfo", Info(LocalDate(now - 31 * 86400)));
    const struct {
        const char* name;
        std::optional<std::string> info;
    } kept[] = {
        {"today", Info(LocalDate(now - 60))},
        {"last-week", Info(LocalDate(now - 7 * 86400))},
        {"malformed", Info("2020-13-01T00:00:00")},
        {"missing", std::nullopt},
    };
    for (const auto& k : kept) {
        Write(trash / "files" / k.name, kept_bytes);
        if (k.info) {
            Write(trash / "info" / (std::string(k.name) + ".trashinfo"), *k.info);
        }
    }
    const fs::path reports = disk / "state" / "tarnex" / "reports";
    fs::create_directories(reports);
    Write(reports / "20200101T000000Z.jsonl", "{}\n");  // past the 90 days
    char recent[32];
    const std::time_t yesterday = now - 86400;
    std::strftime(recent, sizeof recent, "%Y%m%dT%H%M%SZ.jsonl", std::gmtime(&yesterday));
    Write(reports / recent, "{}\n");
    Write(reports / "20200101T000000Z.notes", "the user's own");
    ASSERT_TRUE(testing::RunQuietly({"sync", "-f", disk.string()}));

    std::string output;
    // No session bus: the notification is left out without a word.
    const int code = testing::RunProgram(
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "DBUS_SESSION_BUS_ADDRESS",
         "HOME=" + (disk / "home").string(), "XDG_DATA_HOME=" + (disk / "data").string(),
         "XDG_STATE_HOME=" + (disk / "state").string(), TARNEX_PROGRAM, "--delete", "--trash",
         "--older-than", "30", "--yes", "--scheduled"},
        &output, true);
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("Kept '" + (trash / "files" / "malformed").string() + "': its "),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Kept '" + (trash / "files" / "missing").string() + "': it has no"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Deleted 2 items older than 30 days: 4 files in 2 folders"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("Left in the Trash: 4 items (2 newer, 2 without a readable date"),
              std::string::npos)
        << output;

    EXPECT_EQ(testing::SortedNames(trash / "files"),
              (std::vector<std::string>{"last-week", "malformed", "missing", "today"}));
    EXPECT_EQ(testing::SortedNames(trash / "info"),
              (std::vector<std::string>{"last-week.trashinfo", "malformed.trashinfo",
                                        "today.trashinfo"}));
    for (const auto& k : kept) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Read(trash / "files" / k.name), kept_bytes);
        if (k.info) {
            EXPECT_EQ(Read(trash / "info" / (std::string(k.name) + ".trashinfo")), *k.info);
        }
    }
    // One new report of this run, the old one gone, the rest as it was.
    std::vector<std::string> names = testing::SortedNames(reports);
    ASSERT_EQ(names.size(), 3u) << output;
    EXPECT_EQ(names[0], "20200101T000000Z.notes");
    EXPECT_EQ(names[1], recent);
    const std::string report = Read(reports / names[2]);
    EXPECT_NE(report.find("\"path\":\"" + (trash / "files" / "old-note").string() + "\""),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("old-folder/deeper/inner"), std::string::npos) << report;
    EXPECT_EQ(report.find("today"), std::string::npos) << report;

    if (on_image) {
        const fs::path image = mounts.dir() / "trash-by-age.img";
        ASSERT_TRUE(mounts.UnmountAll());
        EXPECT_EQ(testing::CountOccurrences(image, old_marker), 0u);
        EXPECT_GE(testing::CountOccurrences(image, kept_marker), 4u * 2000u);
    }
}

}  // namespace
}  // namespace tarnex
