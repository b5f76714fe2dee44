// `--delete` as a user runs it on storage that keeps the old contents: the
// verdict says so, the exit code too, and the report records it. Needs root
// and loop devices; skips with the reason elsewhere.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/core/scratch_mounts.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the program without a display; its exit code, and its streams in files.
int RunProgram(const std::string& arguments, const fs::path& out, const fs::path& err) {
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TARNEX_PROGRAM) +
                                " " + arguments + " >'" + out.string() + "' 2>'" + err.string() +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DeleteVerdictTest, CopyOnWriteStorageEndsWithOneAndSaysWhatMayRemain) {
    testing::ScratchMounts mounts;
    std::string why;
    const fs::path dir = mounts.MountImage("btrfs.img", 256, {"mkfs.btrfs", "-q", "-f"}, "", why);
    if (dir.empty()) {
        GTEST_SKIP() << why;
    }
    const fs::path file = dir / "diary";
    std::ofstream(file, std::ios::binary) << std::string(256 * 1024, 'm');
    ASSERT_TRUE(testing::RunQuietly({"sync", "-f", file.string()}));
    const fs::path out = mounts.dir() / "out";
    const fs::path err = mounts.dir() / "err";
    EXPECT_EQ(RunProgram("--delete -y --report=- -- '" + file.string() + "'", out, err), 1)
        << Read(err);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_NE(Read(err).find(": deleted, moved"), std::string::npos) << Read(err);
    // What moved means comes with it, and the command that reaches the old blocks.
    EXPECT_NE(Read(err).find("tarnex --wipe-free-space " + dir.string() + "\" overwrites them"),
              std::string::npos)
        << Read(err);
    const std::string report = Read(out);
    EXPECT_NE(report.find("\"verdict\":\"moved\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"type\":\"btrfs\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"copy-on-write\""), std::string::npos) << report;
}

// A sample proves the bytes it read, and every text of the verdict says how
// many: the line with -v, for a file and for a folder's, and the report.
TEST(DeleteVerdictTest, ASampledVerdictSaysHowMuchWasRead) {
    testing::ScratchMounts mounts;
    std::string why;
    const fs::path dir = mounts.MountImage("ext4.img", 256, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (dir.empty()) {
        GTEST_SKIP() << why;
    }
    constexpr std::uint64_t kSize = 100 << 20;
    struct Case {
        const char* name;
        const char* options;
        bool folder;
        const char* mode;
        bool sampled;
    };
    const Case kCases[] = {
        {"file, sample", "-v", false, "sample", true},
        {"file, full", "-v --verify=full", false, "full", false},
        {"folder, sample", "-r -v", true, "sample", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const fs::path target = c.folder ? dir / "folder" : dir / "big";
        const fs::path file = c.folder ? target / "big" : target;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << std::string(kSize, 'b');
        ASSERT_TRUE(testing::RunQuietly({"sync", "-f", file.string()}));
        const fs::path out = mounts.dir() / "out";
        const fs::path err = mounts.dir() / "err";
        EXPECT_EQ(RunProgram(std::string("--delete -y ") + c.options + " --report=- -- '" +
                                 target.string() + "'",
                             out, err),
                  0)
            << Read(err);
        EXPECT_FALSE(fs::exists(target));
        const std::string line = Read(err);
        EXPECT_NE(line.find("verified-on-device"), std::string::npos) << line;
        EXPECT_EQ(line.find("% sampled)") != std::string::npos, c.sampled) << line;
        const std::string report = Read(out);
        EXPECT_NE(report.find(std::string("\"mode\":\"") + c.mode + '"'), std::string::npos)
            << report;
        EXPECT_NE(report.find("\"bytes_total\":" + std::to_string(kSize)), std::string::npos)
            << report;
        EXPECT_EQ(report.find("\"bytes_checked\":" + std::to_string(kSize)) == std::string::npos,
                  c.sampled)
            << report;
    }
}

}  // namespace
}  // namespace tarnex
