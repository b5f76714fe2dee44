#include "core/trash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

}  // namespace
}  // namespace tarnex
