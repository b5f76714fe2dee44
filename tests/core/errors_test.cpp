#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string_view>

#include "core/secure_delete.h"

namespace tarnex {
namespace {

struct ErrnoCase {
    int errno_value;
    int code;
    const char* message;
};

TEST(FileErrorFromErrno, GivesTheCodeAndMessageOfTheSameMeaning) {
    // The text cannot be worked out from the code alone: EACCES and EIO both give code 5, but read
    // "File access denied" and "I/O error 5". EXDEV and EBUSY do get another code, yet keep the
    // numbered text.
    const ErrnoCase cases[] = {
        {ENOENT, 2, "File not found"},
        {ENOTDIR, 3, "Invalid filename"},
        {ENAMETOOLONG, 3, "Invalid filename"},
        {EINVAL, 3, "Invalid filename"},
        {EMFILE, 4, "Too many open files"},
        {ENFILE, 4, "Too many open files"},
        {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},
        {EEXIST, 5, "File access denied"},
        {EROFS, 5, "File access denied"},
        {EISDIR, 5, "File access denied"},
        {ELOOP, 5, "File access denied"},
        {ENOTEMPTY, 5, "File access denied"},
        {ENODEV, 15, "Invalid drive"},
        {ENXIO, 15, "Invalid drive"},
        {EXDEV, 17, "I/O error 17"},
        {EBUSY, 32, "I/O error 32"},
        {ETXTBSY, 32, "I/O error 32"},
        {ENOSPC, 101, "Disk full"},
        {EDQUOT, 101, "Disk full"},
        {EFBIG, 101, "Disk full"},
        // Unmapped errnos read by their own number, even where that number is
        // also a code of the table (EIO is 5, ENETUNREACH 101).
        {EIO, EIO, "I/O error 5"},
        {ENETUNREACH, ENETUNREACH, "I/O error 101"},
        {ESTALE, ESTALE, "I/O error 116"},
    };
    for (const auto& c : cases) {
        const FileError error = FileErrorFromErrno(c.errno_value, "op");
        EXPECT_EQ(error.code(), c.code) << c.errno_value;
        EXPECT_STREQ(error.what(), c.message) << c.errno_value;
        EXPECT_EQ(error.operation(), "op");
        EXPECT_EQ(error.system_error(), c.errno_value);  // kept for the reason line
    }
    // An error built from a code has no errno behind it, so system_error() is 0.
    EXPECT_EQ(FileErrorFromCode(error_code::kDiskFull).system_error(), 0);
}

TEST(FileErrorMessage, CoversTheTableAndFallsBackToTheNumber) {
    EXPECT_EQ(FileErrorMessage(100), "Read beyond end of file");
    EXPECT_EQ(FileErrorMessage(106), "Invalid numeric input");
    EXPECT_EQ(FileErrorMessage(999), "I/O error 999");
}

// Each state is the one its own facts lead to, at both ends of its range:
// rows that overlap would leave a state no delete can report. Past the
// last state the table reads as kUnknown, for a state from a newer worker.
TEST(FileStateTable, EveryStateIsReachedByItsOwnFactsAndHasANameOfItsOwn) {
    std::set<std::string_view> names;
    for (int value = 0;; ++value) {
        const FileStateRow& row = RowOf(FileState(value));
        if (row.state != FileState(value)) {
            EXPECT_EQ(row.state, FileState::kUnknown);
            EXPECT_EQ(FileStateName(FileState(value)), "unknown");
            EXPECT_EQ(FileStateSentence(FileState(value)), "");
            EXPECT_EQ(value, int(FileState::kLostDestroyed) + 1);
            break;
        }
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        if (row.state == FileState::kUnknown) {
            continue;
        }
        EXPECT_FALSE(row.sentence.empty()) << row.name;
        const ModeLeft mode = row.mode == ModeLeft::kAny ? ModeLeft::kAsItWas : row.mode;
        EXPECT_EQ(StateOf(row.place, row.least, mode), row.state) << row.name;
        EXPECT_EQ(StateOf(row.place, row.most, mode), row.state) << row.name;
    }
    // The mode is told apart only where nothing else changed.
    EXPECT_EQ(StateOf(FilePlace::kOwnName, Overwritten::kNothing, ModeLeft::kWidened),
              FileState::kModeWidened);
    EXPECT_EQ(StateOf(FilePlace::kOwnName, Overwritten::kCut, ModeLeft::kWidened),
              FileState::kOwnNameEmptied);
}

}  // namespace
}  // namespace tarnex
