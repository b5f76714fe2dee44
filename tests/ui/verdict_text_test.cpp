// What the window says of the verification after a delete.
#include "app/texts/verdict_text.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tarnex {
namespace {

// Builds a verdict as if the verification had run. The byte counts keep their defaults, so a test
// about partly overwritten files sets them itself. The device is the same for all, which lets the
// expected texts name /dev/sda2.
FileVerdict Make(const std::string& path, Verdict verdict,
                 VerifyReason reason = VerifyReason::kNone,
                 std::vector<FindingKind> findings = {}) {
    FileVerdict file{path, {}, std::move(findings)};
    file.verification.verdict = verdict;
    file.verification.reason = reason;
    file.verification.device = "/dev/sda2";
    return file;
}

FileVerdict Read(const std::string& path, Verdict verdict, std::uint64_t checked,
                 std::uint64_t total) {
    FileVerdict file = Make(path, verdict);
    file.verification.bytes_checked = checked;
    file.verification.bytes_total = total;
    return file;
}

// The strip's summary fits in a few words whatever the run, and the outcome
// behind it names every file with its verdict and, where it proved less, why.
TEST(VerdictText, TheSummaryCountsTheRunAndTheOutcomeNamesEachFile) {
    constexpr std::uint64_t MiB = 1 << 20;
    const std::vector<FileVerdict> five = {
        Read("/x/a", Verdict::kVerifiedOnDevice, MiB, MiB),
        Read("/x/b", Verdict::kVerifiedOnDevice, MiB, MiB),
        Read("/x/c", Verdict::kVerifiedOnDevice, MiB, MiB),
        Read("/x/d", Verdict::kVerifiedOnDevice, 6 * MiB, 100 * MiB),
        Make("/x/e\nf", Verdict::kMoved, VerifyReason::kExtentsMoved)};
    struct Case {
        const char* what;
        RunCounts counts;
        std::vector<FileVerdict> verdicts;
        QString summary;
    };
    const Case cases[] = {
        {"all deleted", {.deleted = 5}, five, "5 deleted \u00B7 4 verified \u00B7 1 moved"},
        {"one", {.deleted = 1}, {five[0]}, "1 deleted \u00B7 1 verified"},
        {"a failure midway",
         {.deleted = 1, .failed = 1, .left = 2},
         {five[0]},
         "1 deleted \u00B7 1 verified \u00B7 1 failed \u00B7 2 left"},
        {"stopped",
         {.deleted = 0, .left = 3, .stopped = true},
         {},
         "Stopped \u00B7 0 deleted \u00B7 3 left"},
        {"interrupted",
         {.deleted = 2, .left = 1, .interrupted = true},
         {five[0], five[4]},
         "Interrupted \u00B7 2 deleted \u00B7 1 verified \u00B7 1 moved \u00B7 1 left"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunSummaryText(c.counts, c.verdicts), c.summary) << c.what;
    }

    const QStringList lines = VerdictOutcomeText(five).split('\n');
    ASSERT_EQ(lines.size(), 6) << VerdictOutcomeText(five).toStdString();
    EXPECT_EQ(lines[0], VerdictStatusText(five));
    EXPECT_EQ(lines[1], "a: verified on the device");
    EXPECT_EQ(lines[4], "d: verified on the device (6% sampled)");
    // A name cannot forge a line of its own, and a verdict that proved less says why.
    EXPECT_TRUE(lines[5].startsWith("e\\nf: the old contents may remain on /dev/sda2: "))
        << lines[5].toStdString();

    EXPECT_EQ(SelectionText(3, 120), "3 of 120 files selected");
    EXPECT_EQ(SelectionText(0, 1), "0 of 1 files selected");
    EXPECT_EQ(SelectionText(0, 0), "");
}

TEST(VerdictText, TheStatusSaysWhatWasProven) {
    constexpr std::uint64_t MiB = 1 << 20;
    struct Case {
        std::vector<FileVerdict> files;
        QString status;
    };
    const Case kCases[] = {
        // A sample proves its share, rounded down; all of it read needs no share.
        {{Read("/home/u/report.pdf", Verdict::kVerifiedOnDevice, 6 * MiB, 100 * MiB)},
         "Deleted and verified on the device: report.pdf (6% sampled)"},
        {{Read("/home/u/report.pdf", Verdict::kReadBack, 64 * MiB, 100 * 1024 * MiB)},
         "Deleted and read back from the drive: report.pdf (less than 1% sampled)"},
        {{Read("/home/u/report.pdf", Verdict::kVerifiedOnDevice, 100 * MiB - 1, 100 * MiB)},
         "Deleted and verified on the device: report.pdf (99% sampled)"},
        {{Read("/home/u/report.pdf", Verdict::kVerifiedOnDevice, 5 * MiB, 5 * MiB)},
         "Deleted and verified on the device: report.pdf"},
        // Several: the share of all the proven files' old contents; what a
        // file of another verdict read counts for nothing.
        {{Read("/x/a", Verdict::kVerifiedOnDevice, 2 * MiB, 2 * MiB),
          Read("/x/b", Verdict::kVerifiedOnDevice, 2 * MiB, 38 * MiB),
          Read("/x/c", Verdict::kReadBack, 3, 3),
          Read("/x/d", Verdict::kNotOverwritten, MiB, 100 * MiB)},
         "Deleted 4 files: 2 verified on the device, 1 read back from the drive, 1 not all "
         "overwritten (10% sampled)"},
        {{Make("/home/u/report.pdf", Verdict::kVerifiedOnDevice)},
         "Deleted and verified on the device: report.pdf"},
        {{Make("/home/u/report.pdf", Verdict::kReadBack)},
         "Deleted and read back from the drive: report.pdf"},
        {{Make("/home/u/a\nb", Verdict::kMoved, VerifyReason::kExtentsMoved)},
         "Deleted, but the overwrite went elsewhere: a\\nb"},
        {{Make("/x/a", Verdict::kVerifiedOnDevice), Make("/x/b", Verdict::kVerifiedOnDevice),
          Make("/x/c", Verdict::kUnverifiable, VerifyReason::kNoBlockMap)},
         "Deleted 3 files: 2 verified on the device, 1 not verified"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(VerdictStatusText(c.files), c.status);
    }
}

TEST(VerdictText, AWarningSaysWhatIsLeftAndWhereAndWhatTheCheckForesaw) {
    // Proven: no warning.
    EXPECT_EQ(VerdictWarningText(
                  {Make("/x/a", Verdict::kVerifiedOnDevice), Make("/x/b", Verdict::kReadBack)}),
              QString());

    // Foreseen by the check: the verdict alone.
    const QString foreseen = VerdictWarningText(
        {Make("/x/a", Verdict::kMoved, VerifyReason::kExtentsMoved, {FindingKind::kCopyOnWrite})});
    EXPECT_EQ(foreseen,
              "a was deleted, but the old contents may remain on /dev/sda2: the file system wrote "
              "the overwrite to other blocks.");

    // Not foreseen: the check's view beside it.
    FileVerdict missed = Make("/x/a", Verdict::kNotOverwritten);
    missed.verification.bytes_checked = 4096;
    missed.verification.bytes_not_overwritten = 512;
    EXPECT_EQ(VerdictWarningText({missed}),
              "a was deleted, but 512 of 4096 bytes read back on /dev/sda2 do not hold the "
              "overwrite: the old contents may remain there.\nThe storage check had found "
              "nothing that keeps old contents.");

    // Several: how many of N, each with its own line.
    const QString several = VerdictWarningText(
        {Make("/x/a", Verdict::kVerifiedOnDevice),
         Make("/x/b", Verdict::kMoved, VerifyReason::kSharedExtent, {FindingKind::kSharedExtents}),
         Make("/x/c", Verdict::kUnverifiable, VerifyReason::kNoBlockMap)});
    EXPECT_TRUE(
        several.startsWith("All 3 files were deleted. For 1 of them the old contents may still "
                           "be on the disk; 1 more could not be verified:\nb: "))
        << several.toStdString();
    EXPECT_TRUE(
        several.contains("\nc: the overwrite could not be verified: the file system does "
                         "not tell where files are stored."))
        << several.toStdString();
    EXPECT_FALSE(several.contains("\na: "));
}

// Whether the box opens depends on the verdict and the findings together. A moved file warns even
// when copy-on-write foretold it, since old contents may be left. An unverifiable one stays silent
// when the finding is kMemory, but warns when it is kSolidState, which does not account for the
// failed check.
TEST(VerdictText, OnlyAnUnforeseenUnverifiedFileOrLeftoversOpenTheBox) {
    struct Case {
        FileVerdict file;
        bool warns;
    };
    const Case kCases[] = {
        {Make("/x/a", Verdict::kVerifiedOnDevice), false},
        {Make("/x/a", Verdict::kReadBack, VerifyReason::kNone, {FindingKind::kSolidState}), false},
        {Make("/x/a", Verdict::kMoved, VerifyReason::kExtentsMoved, {FindingKind::kCopyOnWrite}),
         true},
        {Make("/x/a", Verdict::kNotOverwritten), true},
        // The confirmation already said the storage is in memory.
        {Make("/x/a", Verdict::kUnverifiable, VerifyReason::kNoBlockMap, {FindingKind::kMemory}),
         false},
        {Make("/x/a", Verdict::kUnverifiable, VerifyReason::kNoDirectRead,
              {FindingKind::kSolidState}),
         true},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(VerdictNeedsWarning({c.file}), c.warns)
            << VerdictStatusText({c.file}).toStdString();
    }
}

TEST(VerdictText, WhereOldContentsMayBeInFreeBlocksTheWarningOffersToCleanThem) {
    const FileVerdict cow_unverified = Make("/y/b", Verdict::kUnverifiable,
                                            VerifyReason::kNoBlockMap, {FindingKind::kCopyOnWrite});
    struct Case {
        const char* what;
        std::vector<FileVerdict> files;
        std::string wipe_directory;
        QString begins;  // empty: no warning
    };
    const Case kCases[] = {
        {"proven", {Make("/x/a", Verdict::kVerifiedOnDevice)}, "", ""},
        {"proven on copy-on-write",
         {Make("/x/a", Verdict::kVerifiedOnDevice, VerifyReason::kNone,
               {FindingKind::kCopyOnWrite})},
         "",
         ""},
        {"not overwritten in place", {Make("/x/a", Verdict::kNotOverwritten)}, "", "a was deleted"},
        {"moved",
         {Make("/x/a", Verdict::kMoved, VerifyReason::kExtentsMoved)},
         "/x",
         "a was deleted, but the old contents may remain on /dev/sda2"},
        {"copy-on-write, foretold",
         {cow_unverified},
         "/y",
         "b was deleted, but its file system writes anew instead of in place"},
        {"several, one on copy-on-write",
         {Make("/x/a", Verdict::kVerifiedOnDevice), cow_unverified},
         "/y",
         "All 2 files were deleted. For 1 of them the file system writes anew"},
        {"several, the first moved",
         {Make("/x/a", Verdict::kReadBack), Make("/z/c", Verdict::kMoved), cow_unverified},
         "/z",
         "All 3 files were deleted. For 1 of them the old contents may still be on the disk"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const VerdictWarning warning = WarningAfterDelete(c.files);
        EXPECT_EQ(warning.wipe_directory, c.wipe_directory);
        if (c.begins.isEmpty())
            EXPECT_TRUE(warning.text.isEmpty()) << warning.text.toStdString();
        else
            EXPECT_TRUE(warning.text.startsWith(c.begins)) << warning.text.toStdString();
        EXPECT_EQ(warning.text.contains("\n\nWipe Free Space overwrites what is left in the free "
                                        "blocks of the file system that holds " +
                                        QString::fromStdString(c.wipe_directory) + "."),
                  !c.wipe_directory.empty())
            << warning.text.toStdString();
    }
}

}  // namespace
}  // namespace tarnex
