/*
 * Checks that a descriptor's owner closes it exactly once, by counting the Close calls and asking
 * the kernel whether the number is still open.
 */
#include "core/unique_fd.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

using testing::ScriptedFiles;

bool IsOpen(int fd) {
    // F_GETFD changes nothing and fails on a number that is not open.
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(UniqueFd, ClosesEachDescriptorOnceThroughTheServicesThatOpenedIt) {
    ScriptedFiles files;
    int kept = -1;
    {
        UniqueFd a(files);
        ASSERT_EQ(files.OpenDirectory("/", a.out()), 0);
        UniqueFd b(files);
        ASSERT_EQ(files.OpenDirectory("/", b.out()), 0);
        // Filling an owner again closes what it held.
        ASSERT_EQ(files.OpenDirectory("/", a.out()), 0);
        EXPECT_EQ(files.Count("Close"), 1);

        UniqueFd moved = std::move(b);
        EXPECT_FALSE(b);
        a = std::move(moved);  // closes a's own first
        EXPECT_EQ(files.Count("Close"), 2);
        // After release no owner in this block holds anything, so their destructors leave the
        // count at two.
        kept = a.release();
        EXPECT_EQ(a.Close(), 0);  // nothing held, nothing closed
    }
    EXPECT_EQ(files.Count("Close"), 2);
    EXPECT_TRUE(IsOpen(kept));
    EXPECT_EQ(files.Close(kept), 0);
    EXPECT_TRUE(files.open_descriptors.empty());
}

TEST(UniqueFd, WithoutServicesClosesWithTheSystemCallAndReportsAFailingClose) {
    const int fd = ::open("/", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    { UniqueFd owner(fd); }
    // Asked before anything else is opened, since a new descriptor could take the same number.
    EXPECT_FALSE(IsOpen(fd));

    ScriptedFiles files;
    UniqueFd owner(files);
    ASSERT_EQ(files.OpenDirectory("/", owner.out()), 0);
    files.FailAt("Close", 1, EIO);
    EXPECT_EQ(owner.Close(), EIO);
    // The owner is empty even after a failed close, so its destructor has no number to close
    // again.
    EXPECT_FALSE(owner);
}

}  // namespace
}  // namespace tarnex
