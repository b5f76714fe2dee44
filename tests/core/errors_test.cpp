/*
 * Checks how an errno becomes a FileError and how a code becomes message text. A table of errno
 * values is run through FileErrorFromErrno, comparing the code, the text, the operation and the
 * kept errno, and FileErrorMessage is then asked directly for two codes with their own text and
 * one without.
 */
#include <gtest/gtest.h>

#include <cerrno>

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

}  // namespace
}  // namespace tarnex
