#include "ui/directory_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

#include "core/secure_delete.h"
#include "tests/ui/window_test_support.h"

namespace tarnex {
namespace {

using ::testing::ElementsAre;
using testing::TempDir;
using testing::WriteFile;

TEST(DirectoryReaderTest, ListsRegularFilesAndVisibleDirectoriesOnly) {
    TempDir dir;
    WriteFile(dir / "plain");
    WriteFile(dir / ".hidden");
    WriteFile(dir / "Mixed.TXT");
    WriteFile(dir / "bad\xff\xfe");
    ASSERT_EQ(mkdir((dir / "SubDir").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir / ".git").c_str(), 0755), 0);
    ASSERT_EQ(symlink("plain", (dir / "link-to-file").c_str()), 0);
    ASSERT_EQ(symlink("SubDir", (dir / "link-to-dir").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (dir / "dangling").c_str()), 0);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = dir / "socket";
    ASSERT_LT(socket_path.size(), sizeof(address.sun_path));
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    const DirectoryEntries entries = ReadDirectoryEntries(dir.path());
    close(sock);

    EXPECT_THAT(entries.files, ElementsAre(".hidden", "bad\xff\xfe", "Mixed.TXT", "plain"));
    EXPECT_THAT(entries.directories, ElementsAre("link-to-dir", "SubDir"));
}

TEST(DirectoryReaderTest, MissingDirectoryThrowsFileNotFound) {
    TempDir dir;
    try {
        ReadDirectoryEntries(dir / "gone");
        FAIL() << "no exception";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
}

TEST(DirectoryReaderTest, SortsWithoutRegardToAsciiCase) {
    std::vector<std::string> names{"b", "B", "a2", "A1", "_x", "Zed", "a", "\xc3\xa9t\xc3\xa9"};
    std::sort(names.begin(), names.end(), NameLess);
    EXPECT_THAT(names, ElementsAre("_x", "a", "A1", "a2", "B", "b", "Zed", "\xc3\xa9t\xc3\xa9"));
}

TEST(DirectoryReaderTest, PathHelpers) {
    struct Case {
        std::string directory, entry, joined;
    };
    for (const Case& c : {Case{"/", "a.txt", "/a.txt"}, Case{"/tmp/x", "a", "/tmp/x/a"},
                          Case{"/tmp/x/", "a", "/tmp/x/a"}}) {
        EXPECT_EQ(JoinPath(c.directory, c.entry), c.joined);
    }
    EXPECT_THAT(PathChain("/"), ElementsAre("/"));
    EXPECT_THAT(PathChain("/home/User//Docs/"),
                ElementsAre("/", "/home", "/home/User", "/home/User/Docs"));
    EXPECT_EQ(BaseName("/"), "/");
    EXPECT_EQ(BaseName("/home/User"), "User");
}

}  // namespace
}  // namespace tarnex
