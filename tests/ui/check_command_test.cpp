#include "app/terminal/check_command.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run_services.h"
#include "core/delete_journal.h"
#include "tests/core/scratch_mounts.h"
#include "ui/text.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::ScratchMounts;

void WriteFile(const fs::path& p, const std::string& contents) {
    std::ofstream(p, std::ios::binary) << contents;
}

// An ext4 image, so that no finding depends on the disks of this machine.
class CheckCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        root_ = mounts_.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
        if (root_.empty())
            GTEST_SKIP() << why;
        options_.sysfs_root = mounts_.dir() / "no-sysfs";
    }
    int Run(const std::vector<std::string>& paths) {
        out_.str("");
        err_.str("");
        return RunStorageCheck(paths, out_, err_, options_);
    }
    static std::string Shown(const fs::path& path) {
        return DisplayText(path.native()).toStdString();
    }

    ScratchMounts mounts_;
    fs::path root_;
    StorageCheckOptions options_;
    std::ostringstream out_, err_;
};

// The finding names the other name, as the confirmation does.
std::string OneOtherName(const std::string& other) {
    return ": hard-link: This file has 1 other name: its contents are destroyed there too, and "
           "that name is left as an empty file. The other name in this directory is " +
           other + ".\n";
}

TEST_F(CheckCommandTest, PrintsOkOrOneLinePerFindingWithTheExitCode) {
    WriteFile(root_ / "plain", "x");
    WriteFile(root_ / "linked", "x");
    fs::create_hard_link(root_ / "linked", root_ / "other-name");
    ::setxattr((root_ / "linked").c_str(), "user.origin", "camera", 6, 0);
    const std::string plain = root_ / "plain";
    const std::string linked = root_ / "linked";

    EXPECT_EQ(Run({plain}), 0);
    EXPECT_EQ(out_.str(), plain + ": ok\n");
    EXPECT_EQ(err_.str(), "");

    EXPECT_EQ(Run({plain, linked}), 1);
    const std::string attributes =
        ": attributes: This file has extended attributes (user.origin): they are not "
        "overwritten.\n";
    EXPECT_EQ(out_.str(),
              plain + ": ok\n" + linked + OneOtherName("other-name") + linked + attributes);
    EXPECT_EQ(err_.str(), "");
    // Both names checked, however spelled: deleting them leaves no name, so
    // there is nothing to tell of it, as in the confirmation.
    EXPECT_EQ(Run({linked, (root_ / "." / "other-name").string()}), 1);
    EXPECT_EQ(out_.str(), linked + attributes + root_.string() + "/./other-name" + attributes);
    fs::remove(root_ / "other-name");

    // A throwaway name the journal has no record of: what it may be, and
    // how to finish it.
    const std::string leftover = root_ / "~";
    WriteFile(leftover, "x");
    RunServices services(PosixFileServices(), DeleteJournal(mounts_.dir() / "journal"));
    out_.str("");
    EXPECT_EQ(RunStorageCheck({leftover}, out_, err_, options_, &services), 1);
    EXPECT_EQ(out_.str().rfind(leftover + ": leftover: ", 0), 0u) << out_.str();
    EXPECT_NE(out_.str().find("(\"tarnex --delete\") finishes that delete"), std::string::npos)
        << out_.str();
    fs::remove(leftover);

    // A path that cannot be examined: exit 2, and the paths after it are checked.
    const std::string missing = root_ / "missing";
    const std::string dir = root_ / "lost+found";
    EXPECT_EQ(Run({missing, dir, plain}), 2);
    EXPECT_EQ(
        err_.str(),
        "tarnex: " + missing +
            ": File not found. The file, or a directory on its path, does not exist.\ntarnex: " +
            dir + ": not a regular file but a directory\n");
    EXPECT_EQ(out_.str(), plain + ": ok\n");

    EXPECT_EQ(Run({}), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), "tarnex: --check needs at least one PATH\n");
}

// Every line is one finding of one path: no name can make a line of its own
// or turn the text around.
TEST_F(CheckCommandTest, NamesAreShownAsTheWindowShowsThem) {
    const std::pair<std::string, std::string> names[] = {
        {"evil: memory: fake\nnext", "evil: memory: fake\\nnext"},
        {"carriage\rreturn", "carriage\\rreturn"},
        {"\u202Etxt.exe", "\\u202Etxt.exe"},
        {"bad\xff utf-8", "bad\\xFF utf-8"},
        {"plain: ok", "plain: ok"},
    };
    for (const auto& [name, shown] : names) {
        SCOPED_TRACE(shown);
        const fs::path file = root_ / name;
        WriteFile(file, "x");
        ASSERT_EQ(Shown(file), (root_ / shown).string());
        EXPECT_EQ(Run({file}), 0);
        EXPECT_EQ(out_.str(), Shown(file) + ": ok\n");

        fs::create_hard_link(file, root_ / "second");
        EXPECT_EQ(Run({file}), 1);
        EXPECT_EQ(out_.str(), Shown(file) + OneOtherName("second"));
        fs::remove(root_ / "second");

        fs::remove(file);
        EXPECT_EQ(Run({file}), 2);
        EXPECT_EQ(err_.str(),
                  "tarnex: " + Shown(file) +
                      ": File not found. The file, or a directory on its path, does not exist.\n");
    }
    // Facts in a sentence are names too.
    const fs::path file = root_ / "tagged";
    WriteFile(file, "x");
    ASSERT_EQ(::setxattr(file.c_str(), "user.a\nb", "1", 1, 0), 0);
    EXPECT_EQ(Run({file}), 1);
    EXPECT_EQ(out_.str(), file.string() +
                              ": attributes: This file has extended attributes (user.a\\nb): they "
                              "are not overwritten.\n");
}

}  // namespace
}  // namespace tarnex
