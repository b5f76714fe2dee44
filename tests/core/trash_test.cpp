#include "core/trash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

namespace tarnex {
namespace {

namespace fs = std::filesystem;

// Other file systems' trash directories are found by what the desktops
// make, and only the user's own: a link or a shared .Trash without the
// sticky bit could be anyone's way of pointing the delete elsewhere.
TEST(Trash, TheUsersTrashDirectoriesOnEveryMountAreFoundOnceEach) {
    char templ[] = "/tmp/tarnex-trash-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path dir = templ;
    const std::string uid = std::to_string(::getuid());
    const fs::path home_trash = dir / "home" / "Trash";
    fs::create_directories(home_trash);
    fs::create_directories(dir / "usb" / (".Trash-" + uid));
    fs::create_directories(dir / "shared" / ".Trash" / uid);
    ASSERT_EQ(::chmod((dir / "shared" / ".Trash").c_str(), 01777), 0);
    fs::create_directories(dir / "not-sticky" / ".Trash" / uid);
    fs::create_directories(dir / "linked");
    fs::create_directory_symlink(dir / "elsewhere", dir / "linked" / (".Trash-" + uid));
    fs::create_directories(dir / "elsewhere");
    fs::create_directories(dir / "other-user" / ".Trash-99999");

    const std::vector<std::string> found =
        TrashDirectories(home_trash, ::getuid(),
                         {dir / "usb", dir / "shared", dir / "not-sticky", dir / "linked",
                          dir / "other-user", dir / "usb"});
    EXPECT_EQ(found, (std::vector<std::string>{home_trash, dir / "usb" / (".Trash-" + uid),
                                               dir / "shared" / ".Trash" / uid}));
    fs::remove_all(dir);
}

// Noon of 15 June 2026 in the local zone: the dates below are local too,
// as the desktops write them, and lie on the same side of any summer time.
std::time_t FakeNow() {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 5;
    noon.tm_mday = 15;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

std::string Info(const std::string& date_line) {
    return "[Trash Info]\nPath=/home/user/some%20file\n" + date_line + "\n";
}

// Only a date that can be read and lies more than the days back lets an
// item go; whatever cannot be read keeps it.
TEST(TrashAge, OnlyAReadableDateOlderThanTheDaysTakesAnItem) {
    struct Case {
        const char* what;
        std::optional<std::string> info;
        TrashAge age;
    } cases[] = {
        {"weeks before", Info("DeletionDate=2026-05-01T09:30:00"), TrashAge::kOlder},
        {"a second past the days", Info("DeletionDate=2026-05-16T11:59:59"), TrashAge::kOlder},
        {"exactly the days", Info("DeletionDate=2026-05-16T12:00:00"), TrashAge::kNewer},
        {"today", Info("DeletionDate=2026-06-15T08:00:00"), TrashAge::kNewer},
        {"in the future", Info("DeletionDate=2027-01-01T00:00:00"), TrashAge::kNewer},
        {"spaces and CRLF", "[Trash Info]\r\nDeletionDate = 2026-01-02T03:04:05\r\n",
         TrashAge::kOlder},
        {"no information file", std::nullopt, TrashAge::kNoInfo},
        {"no date", Info("Path=/elsewhere"), TrashAge::kBadDate},
        {"words", Info("DeletionDate=last week"), TrashAge::kBadDate},
        {"no time", Info("DeletionDate=2026-05-01"), TrashAge::kBadDate},
        {"a zone after it", Info("DeletionDate=2026-05-01T09:30:00Z"), TrashAge::kBadDate},
        {"30 February", Info("DeletionDate=2026-02-30T10:00:00"), TrashAge::kBadDate},
        {"hour 24", Info("DeletionDate=2026-05-01T24:00:00"), TrashAge::kBadDate},
        {"a sign in a field", Info("DeletionDate=2026-0+-01T09:30:00"), TrashAge::kBadDate},
        {"two dates", Info("DeletionDate=2026-01-01T00:00:00\nDeletionDate=2026-06-15T00:00:00"),
         TrashAge::kBadDate},
        {"outside its group", "[Other]\nDeletionDate=2020-01-01T00:00:00\n", TrashAge::kBadDate},
        {"empty", std::string(), TrashAge::kBadDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TrashAgeOf(c.info, FakeNow(), 30), c.age);
    }
}

// A trash directory as the desktops leave it, with the odd item: only the
// old items' entries and .trashinfo files are taken, and nothing when none
// is old.
TEST(TrashAge, TheSelectionTakesTheOldItemsAndTheirInformationOnly) {
    char templ[] = "/tmp/tarnex-trash-age-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path trash = templ;
    fs::create_directories(trash / "files" / "old-folder");
    fs::create_directories(trash / "info");
    const auto item = [&](const std::string& name, const std::optional<std::string>& info) {
        std::ofstream(trash / "files" / name) << "contents";
        if (info) {
            std::ofstream(trash / "info" / (name + ".trashinfo")) << *info;
        }
    };
    item("old", Info("DeletionDate=2026-01-01T00:00:00"));
    std::ofstream(trash / "info" / "old-folder.trashinfo")
        << Info("DeletionDate=2025-12-24T18:00:00");
    item("new", Info("DeletionDate=2026-06-14T00:00:00"));
    item("malformed", Info("DeletionDate=soon"));
    item("missing", std::nullopt);
    item("linked", std::nullopt);
    fs::create_symlink(trash / "info" / "old.trashinfo", trash / "info" / "linked.trashinfo");
    item("fifo", std::nullopt);
    ASSERT_EQ(::mkfifo((trash / "info" / "fifo.trashinfo").c_str(), 0600), 0);
    item("huge", Info("DeletionDate=2020-01-01T00:00:00") + std::string(100 * 1024, '#'));
    // What a file was put in the Trash as, its file already gone.
    std::ofstream(trash / "info" / "orphan.trashinfo") << Info("DeletionDate=2025-01-01T00:00:00");
    std::ofstream(trash / "info" / "stray-note") << "not trash information";

    const TrashSelection selection =
        SelectTrashOlderThan(trash, FakeNow(), 30, PosixFileServices());
    ASSERT_FALSE(selection.read_error);
    std::vector<std::pair<std::string, TrashAge>> ages;
    for (const TrashItem& i : selection.items) {
        ages.emplace_back(i.name, i.age);
    }
    EXPECT_EQ(ages, (std::vector<std::pair<std::string, TrashAge>>{
                        {"fifo", TrashAge::kNoInfo},
                        {"huge", TrashAge::kNoInfo},
                        {"linked", TrashAge::kNoInfo},
                        {"malformed", TrashAge::kBadDate},
                        {"missing", TrashAge::kNoInfo},
                        {"new", TrashAge::kNewer},
                        {"old", TrashAge::kOlder},
                        {"old-folder", TrashAge::kOlder},
                        {"orphan", TrashAge::kOlder},
                    }));
    EXPECT_EQ(selection.older, 3u);
    EXPECT_EQ(selection.newer, 1u);
    EXPECT_EQ(selection.undated, 5u);

    const std::vector<TrashPart> parts = TrashParts(trash, "", selection);
    const auto taken = [](const TrashPart& part) {
        std::vector<std::string> names;
        for (const char* name :
             {"old", "old-folder", "new", "malformed", "missing", "linked", "orphan",
              "old.trashinfo", "old-folder.trashinfo", "new.trashinfo", "malformed.trashinfo",
              "linked.trashinfo", "orphan.trashinfo", "stray-note", "directorysizes"}) {
            if (part.options.take_top_entry(name)) {
                names.push_back(name);
            }
        }
        return names;
    };
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(taken(parts[0]), (std::vector<std::string>{"old", "old-folder"}));
    EXPECT_EQ(taken(parts[1]), (std::vector<std::string>{"old.trashinfo", "old-folder.trashinfo",
                                                         "orphan.trashinfo"}));
    EXPECT_EQ(taken(parts[2]), std::vector<std::string>{"directorysizes"});

    // Nothing old: no part takes anything, the cache included.
    const TrashSelection none = SelectTrashOlderThan(trash, FakeNow(), 3650, PosixFileServices());
    EXPECT_EQ(none.older, 0u);
    for (const TrashPart& part : TrashParts(trash, "", none)) {
        EXPECT_EQ(taken(part), std::vector<std::string>{}) << part.path;
    }

    // An info folder that is a link is read nowhere: dates from elsewhere
    // would choose what goes.
    fs::rename(trash / "info", trash / "elsewhere");
    fs::create_directory_symlink(trash / "elsewhere", trash / "info");
    const TrashSelection linked = SelectTrashOlderThan(trash, FakeNow(), 30, PosixFileServices());
    ASSERT_TRUE(linked.read_error);
    EXPECT_EQ(linked.read_path, trash / "info");
    for (const TrashPart& part : TrashParts(trash, "", linked)) {
        EXPECT_EQ(taken(part), std::vector<std::string>{}) << part.path;
    }
    fs::remove_all(trash);
}

}  // namespace
}  // namespace tarnex
