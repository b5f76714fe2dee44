// Storage that acknowledges writes and drops them: a loop device whose image
// lies in a user-space file system that stops keeping what it is sent once a
// switch is thrown, while the kernel's caches on the way hold the overwrite.
// Whatever reads a verification makes, the verdict is weighed against the
// markers the real image file still holds after everything is let go: no
// file with markers left may be called verified or read back. Needs root and
// /dev/fuse; skips elsewhere.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/verification.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/verified_delete.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::RunProgram;
using testing::RunQuietly;

const std::string kMarker = "TARNEX-DROPPED-WRITES-MARKER-0123456789abcdefghijklmnopqrstuvwxy\n";

enum class Kind { kExt4, kExt4DataJournal, kBtrfsNoCow, kExt4InAnImage };

// A file system on a loop device on an image whose writes can be dropped,
// taken down newest first however the test ends.
class DroppingImage {
  public:
    DroppingImage(const fs::path& dir, Kind kind, bool direct_io, std::uintmax_t mib,
                  std::string& why)
        : dir_(dir), real_(dir / "real.img"), switch_(dir / "drop-writes") {
        if (std::string(TARNEX_DROPPING_FS).empty()) {
            why = "built without libfuse3";
            return;
        }
        if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0) {
            why = "needs root and /dev/fuse";
            return;
        }
        std::ofstream(real_).close();
        fs::resize_file(real_, mib << 20);
        const fs::path fuse = dir / "fuse";
        fs::create_directories(fuse);
        // The file system's daemon goes on alone once it is mounted.
        if (!RunQuietly({TARNEX_DROPPING_FS, real_.string(), switch_.string(), fuse.string(), "-o",
                         "allow_other,default_permissions"})) {
            why = "the dropping file system cannot be mounted";
            return;
        }
        Undo({"umount", fuse.string()});
        mounted_ = FileSystemOn(fuse / "image", kind == Kind::kExt4InAnImage ? Kind::kExt4 : kind,
                                direct_io, dir / "mounted", why);
        if (!mounted_.empty() && kind == Kind::kExt4InAnImage) {
            // Attached the default way, through the outer image's cache.
            const fs::path inner = mounted_ / "inner.img";
            std::ofstream(inner).close();
            fs::resize_file(inner, 64 << 20);
            mounted_ = FileSystemOn(inner, Kind::kExt4, false, dir / "inner", why);
        }
        if (mounted_.empty())
            return;
        // Where the test's user can reach the mount and run the helper.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }

  private:
    // Makes a file system of `kind` on a loop device on `image` and mounts
    // it on `point`; empty with `why` when it cannot.
    fs::path FileSystemOn(const fs::path& image, Kind kind, bool direct_io, const fs::path& point,
                          std::string& why) {
        std::vector<std::string> attach = {"losetup", "--find", "--show"};
        if (direct_io)
            attach.push_back("--direct-io=on");
        attach.push_back(image.string());
        std::string device;
        if (RunProgram(attach, &device) != 0 || device.empty()) {
            why = "losetup cannot attach " + image.string();
            return {};
        }
        device.erase(device.find_last_not_of('\n') + 1);
        Undo({"losetup", "-d", device});
        std::string dio;
        std::ifstream(fs::path("/sys/block") / fs::path(device).filename() / "loop/dio") >> dio;
        if (dio != (direct_io ? "1" : "0")) {
            why = "the loop device's direct I/O cannot be set so here";
            return {};
        }
        const std::vector<std::string> mkfs =
            kind == Kind::kBtrfsNoCow
                ? std::vector<std::string>{"mkfs.btrfs", "-q", "-f", "--nodiscard", device}
                : std::vector<std::string>{"mkfs.ext4", "-q", "-F",        "-b",
                                           "4096",      "-E", "nodiscard", device};
        fs::create_directories(point);
        std::vector<std::string> mount = {"mount", device, point.string()};
        if (kind == Kind::kExt4DataJournal)
            mount = {"mount", "-o", "data=journal", device, point.string()};
        if (!RunQuietly(mkfs) || !RunQuietly(mount)) {
            why = mkfs[0] + " or mount failed on " + device;
            return {};
        }
        Undo({"umount", point.string()});
        return point;
    }

  public:
    ~DroppingImage() { [[maybe_unused]] const bool done = LetGo(); }
    DroppingImage(const DroppingImage&) = delete;
    DroppingImage& operator=(const DroppingImage&) = delete;

    // The mount point; empty when the image could not be made.
    const fs::path& mounted() const { return mounted_; }

    void DropWrites() const { std::ofstream(switch_) << "drop\n"; }
    void FailWrites() const { std::ofstream(switch_) << "eio\n"; }

    // Unmounts and detaches everything; false when a step failed, and what
    // the real image holds may then not be final.
    [[nodiscard]] bool LetGo() {
        bool all = true;
        for (; !undo_.empty(); undo_.pop_back()) {
            const std::vector<std::string>& step = undo_.back();
            const fs::path loop =
                fs::path("/sys/block") / fs::path(step.back()).filename() / "loop";
            const std::string image = step[0] == "losetup" ? testing::LoopBackingFile(loop) : "";
            if (RunQuietly(step)) {
                // The FUSE mount under the device is busy until the device
                // has let go of the image.
                if (!testing::AwaitLoopReleased(loop, image)) {
                    all = false;
                    std::fprintf(stderr, "[  LEAK    ] %s still holds its image\n",
                                 step.back().c_str());
                }
            } else {
                all = false;
                std::fprintf(stderr, "[  LEAK    ] %s %s failed\n", undo_.back()[0].c_str(),
                             undo_.back().back().c_str());
                if (undo_.back()[0] == "umount")
                    RunQuietly({"umount", "--lazy", undo_.back().back()});
            }
        }
        return all;
    }

    // How many markers the real image holds: what reached the storage.
    std::size_t MarkersLeft() const { return testing::CountOccurrences(real_, kMarker); }

  private:
    void Undo(std::vector<std::string> command) { undo_.push_back(std::move(command)); }

    fs::path dir_;
    fs::path real_;
    fs::path switch_;
    fs::path mounted_;
    std::vector<std::vector<std::string>> undo_;
};

// Lines of markers, written through the page cache and put on the storage.
void WriteMarkers(const fs::path& path, std::uint64_t size, bool no_cow) {
    std::ofstream(path).close();
    if (no_cow) {
        ASSERT_TRUE(RunQuietly({"chattr", "+C", path.string()}));
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (std::uint64_t left = size; left >= kMarker.size(); left -= kMarker.size())
            out << kMarker;
    }
    ASSERT_TRUE(RunQuietly({"sync", "-f", path.string()}));
}

struct Outcome {
    std::string verdict;
    std::string reason;
    std::string said;  // the whole verdict, for the failure messages
};

// Deleted as root through the core, or as the user by the helper.
Outcome Delete(const fs::path& file, const testing::TestUser* user, const fs::path& helper) {
    Outcome outcome;
    if (user) {
        RunProgram({"runuser", "-u", user->name(), "--", helper.string(), file.string()},
                   &outcome.said, true);
        std::istringstream words(outcome.said);
        std::string method, checked, left;
        words >> outcome.verdict >> method >> checked >> left >> outcome.reason;
        return outcome;
    }
    const Verification v = testing::VerifiedDelete(file);
    outcome.verdict = VerdictName(v.verdict);
    outcome.reason = VerifyReasonName(v.reason);
    outcome.said = outcome.verdict + " by " + std::string(VerifyMethodName(v.method)) + " (" +
                   outcome.reason + "), " + std::to_string(v.bytes_checked) + " checked, " +
                   std::to_string(v.bytes_not_overwritten) + " not overwritten";
    return outcome;
}

TEST(DroppedWrites, NoFileWithMarkersLeftIsCalledVerifiedOrReadBack) {
    constexpr std::uint64_t MiB = 1 << 20;
    struct Case {
        const char* name;
        Kind kind;
        bool direct_io;  // the loop device's
        bool as_user;
        bool dropped;
        std::uint64_t size;
        const char* verdict;
        const char* reason;  // "" for none
    };
    const Case kCases[] = {
        // Read in the image past its cache, which holds only what reached it.
        {"ext4, cached loop", Kind::kExt4, false, false, true, 4 * MiB, "not-overwritten", ""},
        {"ext4, cached loop, over the sample", Kind::kExt4, false, false, true, 80 * MiB,
         "not-overwritten", ""},
        // The user can neither drop the image's cache nor read past it.
        {"ext4, cached loop, user", Kind::kExt4, false, true, true, 4 * MiB, "unverifiable",
         "image-cache"},
        {"ext4, direct loop", Kind::kExt4, true, false, true, 4 * MiB, "not-overwritten", ""},
        // Every image's cache on the way is dropped, not only the nearest.
        {"ext4 in an image in ext4, cached loops", Kind::kExt4InAnImage, false, false, true,
         4 * MiB, "not-overwritten", ""},
        {"ext4, direct loop, user", Kind::kExt4, true, true, true, 4 * MiB, "not-overwritten", ""},
        // The file's direct reads are its cache's while its data are
        // journalled; and the journal keeps copies of the old contents.
        {"ext4 data=journal, user", Kind::kExt4DataJournal, true, true, true, 4 * MiB,
         "not-overwritten", ""},
        {"ext4 data=journal, user, kept", Kind::kExt4DataJournal, true, true, false, MiB,
         "unverifiable", "journalled-data"},
        {"ext4 data=journal", Kind::kExt4DataJournal, true, false, true, 4 * MiB, "not-overwritten",
         ""},
        // Read through the file: its pages and the image's are dropped first.
        {"btrfs +C, cached loop", Kind::kBtrfsNoCow, false, false, true, 4 * MiB, "not-overwritten",
         ""},
        {"btrfs +C, cached loop, user", Kind::kBtrfsNoCow, false, true, true, 4 * MiB,
         "unverifiable", "image-cache"},
        {"btrfs +C, direct loop, user", Kind::kBtrfsNoCow, true, true, true, 4 * MiB,
         "not-overwritten", ""},
        // Storage that keeps its writes: the image's reads find the overwrite,
        // but a user-space file system's word proves nothing.
        {"ext4, cached loop, kept", Kind::kExt4, false, false, false, 4 * MiB, "unverifiable",
         "out-of-reach"},
    };
    testing::TestUser user("tarnexdw");
    testing::MountedCases cases;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.as_user && !user.made()) {
            cases.Skip(c.name, user.why_not());
            continue;
        }
        testing::ScratchMounts scratch;
        std::string why;
        DroppingImage image(scratch.dir(), c.kind, c.direct_io,
                            c.kind == Kind::kExt4 && c.size <= 64 * MiB ? 64 : 256, why);
        if (image.mounted().empty()) {
            cases.Skip(c.name, why);
            continue;
        }
        const fs::path file = image.mounted() / "secret";
        WriteMarkers(file, c.size, c.kind == Kind::kBtrfsNoCow);
        const fs::path helper = scratch.dir() / "verify_as_user";
        if (c.as_user) {
            fs::copy_file(TARNEX_VERIFY_AS_USER, helper);
            ASSERT_TRUE(
                RunQuietly({"chown", user.name(), image.mounted().string(), file.string()}));
        }
        if (c.dropped)
            image.DropWrites();
        const Outcome outcome = Delete(file, c.as_user ? &user : nullptr, helper);
        EXPECT_FALSE(fs::exists(file)) << outcome.said;
        ASSERT_TRUE(image.LetGo());
        const std::size_t left = image.MarkersLeft();
        if (left > 0) {
            EXPECT_NE(outcome.verdict, "verified-on-device") << outcome.said;
            EXPECT_NE(outcome.verdict, "read-back") << outcome.said;
        }
        // The storage did drop the overwrite, or kept it, as the case says.
        EXPECT_EQ(left > 0, c.dropped || c.kind == Kind::kExt4DataJournal)
            << left << " markers left";
        EXPECT_EQ(outcome.verdict, c.verdict) << outcome.said;
        EXPECT_EQ(outcome.reason, c.reason) << outcome.said;
        cases.Tested();
    }
    if (cases.None())
        GTEST_SKIP() << cases.WhyNone();
}

// Storage that fails its writes: the delete fails at its flush, claims
// nothing, and the file is still there with its contents.
TEST(DroppedWrites, WritesThatFailEndTheDeleteUnverified) {
    testing::ScratchMounts scratch;
    std::string why;
    DroppingImage image(scratch.dir(), Kind::kExt4, false, 64, why);
    if (image.mounted().empty())
        GTEST_SKIP() << why;
    const fs::path file = image.mounted() / "secret";
    WriteMarkers(file, 1 << 20, false);
    const std::size_t written = image.MarkersLeft();
    image.FailWrites();
    OverwriteVerifier verifier(PosixFileServices());
    FillGenerator generator;
    EXPECT_THROW(SecureDelete(file, generator, PosixFileServices(), {}, &verifier), FileError);
    EXPECT_EQ(verifier.result().verdict, Verdict::kUnverifiable);
    EXPECT_EQ(verifier.result().reason, VerifyReason::kNotReached);
    EXPECT_EQ(testing::SortedNames(image.mounted()).size(), 2u);  // and lost+found
    ASSERT_TRUE(image.LetGo());
    EXPECT_EQ(image.MarkersLeft(), written);
}

}  // namespace
}  // namespace tarnex
