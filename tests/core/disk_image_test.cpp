// Looks at the raw device after a delete: the old contents must be gone from
// it, not just from the file system's view. Needs root and loop devices, so
// it skips elsewhere.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/secure_delete.h"
#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::RunQuietly;

std::size_t CountOccurrences(const fs::path& image, const std::string& needle) {
    std::ifstream in(image, std::ios::binary);
    const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t count = 0;
    for (auto at = data.find(needle); at != std::string::npos; at = data.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

TEST(DiskImage, NoMarkerOfTheOverwrittenFileIsLeftOnTheDevice) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a loop device";
    char templ[] = "/tmp/tarnex-image-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path dir = templ;
    const fs::path image = dir / "ext4.img";
    const fs::path mount_point = dir / "mnt";
    fs::create_directory(mount_point);
    std::ofstream(image).close();
    fs::resize_file(image, 64 << 20);
    if (!RunQuietly({"mkfs.ext4", "-q", "-F", image.string()}) ||
        !RunQuietly({"mount", "-o", "loop", image.string(), mount_point.string()})) {
        fs::remove_all(dir);
        GTEST_SKIP() << "no loop mounts here";
    }

    const std::string marker = "TARNEX-OLD-CONTENT-MARKER";
    {
        std::ofstream out(mount_point / "secret", std::ios::binary);
        for (int i = 0; i < 20000; ++i)
            out << marker << '\n';
    }
    // The old contents are on the device before the delete starts.
    ASSERT_TRUE(RunQuietly({"sync", "-f", (mount_point / "secret").string()}));

    std::string failure;
    try {
        SecureDelete(mount_point / "secret");
    } catch (const FileError& e) {
        failure = e.what();
    }
    ASSERT_TRUE(RunQuietly({"umount", mount_point.string()}));

    EXPECT_EQ(failure, "");
    EXPECT_EQ(CountOccurrences(image, marker), 0u);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnex
