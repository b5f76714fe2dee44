/*
 * Feeds single mountinfo lines to the parser and checks the decoded fields, then that a malformed
 * line is refused.
 */
#include "core/mount_table.h"

#include <gtest/gtest.h>

namespace tarnex {
namespace {

TEST(MountTable, ALineGivesItsFieldsWithTheEscapesUndone) {
    const auto mount = ParseMountInfoLine(
        "36 35 98:0 / /mnt/my\\040disk\\134x rw,noatime master:1 shared:7 - ext4 "
        "/dev/my\\011disk rw,errors=continue");
    ASSERT_TRUE(mount);
    EXPECT_EQ(mount->id, 36u);
    EXPECT_EQ(mount->device, "98:0");
    EXPECT_EQ(mount->point, "/mnt/my disk\\x");
    EXPECT_EQ(mount->type, "ext4");
    EXPECT_EQ(mount->source, "/dev/my\tdisk");
    EXPECT_EQ(mount->super_options, "rw,errors=continue");

    // Cut off before the " - " that introduces type and source, so no mount comes back.
    EXPECT_FALSE(ParseMountInfoLine("36 35 98:0 / /mnt rw"));
}

}  // namespace
}  // namespace tarnex
