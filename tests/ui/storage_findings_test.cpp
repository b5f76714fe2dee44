#include "app/texts/storage_findings.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tarnex {
namespace {

Finding Kind(FindingKind kind) {
    return Finding(kind);
}

// The count covers all other names, while in_directory lists those found beside the file. A count
// of 2 with one name listed therefore means that another name lies elsewhere.
Finding OtherNames(std::uint64_t count, std::vector<std::string> in_directory) {
    Finding finding(FindingKind::kHardLink);
    finding.count = count;
    finding.names = std::move(in_directory);
    return finding;
}

// The name matters where the obstacle is another file, as with kNameInTheWay; the other refusal
// here leaves it empty.
Finding Refused(DeleteObstacle obstacle, std::string name = {}) {
    Finding finding(FindingKind::kCannotDelete);
    finding.refusal = DeleteRefusal(obstacle, EPERM, std::move(name));
    return finding;
}

TEST(ConfirmationFindings, OneEntryPerFindingWordedForOneOrSeveralFiles) {
    const std::string open_one =
        "\u2022 Another program has this file open: it may keep the old contents or write them "
        "back.";
    const std::string open_all =
        "\u2022 Another program has these files open: it may keep the old contents or write them "
        "back.";
    const std::string immutable_one =
        "\u2022 The delete cannot succeed. This file is immutable (chattr +i), so it cannot be "
        "overwritten, renamed or removed.";
    const std::string link_one =
        "\u2022 This file has 1 other name: its contents are destroyed there too, and that name "
        "is left as an empty file.";
    struct Case {
        const char* what;
        std::vector<std::string> paths;
        std::vector<std::vector<Finding>> findings;
        std::string text;
    } cases[] = {
        {"nothing found", {"/d/a"}, {{}}, ""},
        {"one file, the refusal first",
         {"/d/a"},
         {{Kind(FindingKind::kOpenElsewhere), Refused(DeleteObstacle::kFileImmutable)}},
         immutable_one + "\n" + open_one},
        {"all of several files",
         {"/d/a", "/d/b"},
         {{Kind(FindingKind::kOpenElsewhere)}, {Kind(FindingKind::kOpenElsewhere)}},
         open_all},
        {"one of several files",
         {"/d/a", "/d/b", "/d/c"},
         {{}, {Kind(FindingKind::kOpenElsewhere)}, {}},
         open_one + " (1 of 3 files: b)"},
        {"two of several files",
         {"/d/a", "/d/b", "/d/c"},
         {{Kind(FindingKind::kOpenElsewhere)}, {}, {Kind(FindingKind::kOpenElsewhere)}},
         open_all + " (2 of 3 files: a, c)"},
        {"the other name is selected too",
         {"/d/a", "/d/b"},
         {{OtherNames(1, {"b"})}, {OtherNames(1, {"a"})}},
         ""},
        {"a name selected in another directory is not the other name",
         {"/d/a", "/e/b"},
         {{OtherNames(1, {"b"})}, {}},
         link_one + " The other name in this directory is b. (1 of 2 files: a)"},
        {"the other name is not selected",
         {"/d/a"},
         {{OtherNames(1, {"a copy"})}},
         link_one + " The other name in this directory is a copy."},
        {"another name elsewhere, though one is selected",
         {"/d/a", "/d/b"},
         {{OtherNames(2, {"b"})}, {OtherNames(2, {"a"})}},
         "\u2022 These files have other names: their contents are destroyed there too, and "
         "those names are left as empty files."},
        {"a name in the way is shown escaped",
         {"/d/a"},
         {{Refused(DeleteObstacle::kNameInTheWay, "~\n")}},
         "\u2022 The delete cannot succeed. Another file named ~\\n is in the directory of this "
         "file, and the delete needs that name."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfirmationFindingsText(c.paths, c.findings).toStdString(), c.text) << c.what;
    }
}

TEST(ConfirmationFindings, ImageStorageNamesTheImage) {
    // With an image listed, the sentence is about the image file and the file system below it,
    // here btrfs, instead of the file itself.
    Finding cow(FindingKind::kCopyOnWrite);
    cow.file_system = "btrfs";
    cow.images = {"/srv/disk.img"};
    EXPECT_EQ(FindingSentence(cow).toStdString(),
              "The image file that holds this file's file system (/srv/disk.img) is on a file "
              "system (btrfs) that writes new data to new places: the old contents will stay on "
              "the disk.");
}

// Swap is named only where it is on; without it the pages stay in memory.
TEST(ConfirmationFindings, MemorySpeaksOfSwapOnlyWhereItIsOn) {
    struct Case {
        bool swap_on;
        std::vector<std::string> images;
        std::string text;
    } cases[] = {
        {true,
         {},
         "This file is held in memory (tmpfs): parts of it may have been written to swap, where "
         "the old contents stay."},
        {false,
         {},
         "This file is held in memory (tmpfs), and no swap is on: the freed memory keeps the old "
         "contents until it is used again."},
        {true,
         {"/run/disk.img"},
         "The image file that holds this file's file system (/run/disk.img) is held in memory "
         "(tmpfs): the old contents may stay in freed memory or in swap."},
        {false,
         {"/run/disk.img"},
         "The image file that holds this file's file system (/run/disk.img) is held in memory "
         "(tmpfs), and no swap is on: the old contents may stay in freed memory."},
    };
    for (const Case& c : cases) {
        Finding memory(FindingKind::kMemory);
        memory.file_system = "tmpfs";
        memory.swap_on = c.swap_on;
        memory.images = c.images;
        EXPECT_EQ(FindingSentence(memory).toStdString(), c.text);
    }
}

}  // namespace
}  // namespace tarnex
