// The verification of an overwrite on real file systems, each on a loop image
// (root only; skips elsewhere), and the faults it must catch: writes that went
// to new blocks, writes that never happened.
#include "core/verification.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fscrypt.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/storage_check.h"
#include "tests/core/scratch_mounts.h"
#include "tests/core/scripted_files.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

using testing::RunQuietly;
using testing::ScratchMounts;
using testing::ScriptedFiles;

// More than two sample pieces, and a tail that ends inside a block.
constexpr std::uint64_t kFileSize = (5 << 20) + 123;

// Writes kFileSize bytes of text and puts them on the device.
void WriteOldContents(const fs::path& path) {
    {
        std::ofstream out(path, std::ios::binary);
        std::string line = "TARNEX-OLD-CONTENT-MARKER-0123456789-abcdefghijklmnopqrstuvwxyz\n";
        for (std::uint64_t left = kFileSize; left > 0;) {
            const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, line.size()));
            out.write(line.data(), static_cast<std::streamsize>(n));
            left -= n;
        }
    }
    ASSERT_TRUE(RunQuietly({"sync", "-f", path.string()}));
}

struct Outcome {
    std::string failure;
    Verification verification;
};

Outcome DeleteVerified(const fs::path& path, VerifyOptions options,
                       FileServices& files = PosixFileServices()) {
    FillGenerator generator;
    OverwriteVerifier verifier(files, std::move(options));
    Outcome outcome;
    try {
        SecureDelete(path, generator, files, {}, &verifier);
    } catch (const FileError& e) {
        outcome.failure = e.what();
    }
    outcome.verification = verifier.result();
    return outcome;
}

// The device an unprivileged user gets.
int RefuseDevice(const fs::path&, int&) {
    return EACCES;
}

std::string Describe(const Verification& v) {
    return std::string(VerdictName(v.verdict)) + " by " + std::string(VerifyMethodName(v.method)) +
           " (" + std::string(VerifyReasonName(v.reason)) + ", error " + std::to_string(v.error) +
           "), " + std::to_string(v.bytes_checked) + " checked, " +
           std::to_string(v.bytes_not_overwritten) + " not overwritten";
}

// Old bytes match the pattern's by chance, one in 256.
bool MostlyOld(const Verification& v) {
    return v.bytes_checked > 0 && v.bytes_not_overwritten >= v.bytes_checked / 256 * 250;
}

struct Image {
    const char* name;
    std::vector<std::string> mkfs;
    std::uintmax_t mib;
};

const Image kExt4{"ext4", {"mkfs.ext4", "-q", "-F"}, 64};
const Image kExt2{"ext2", {"mkfs.ext2", "-q", "-F"}, 64};
const Image kXfs{"xfs", {"mkfs.xfs", "-q", "-f"}, 320};
const Image kBtrfs{"btrfs", {"mkfs.btrfs", "-q", "-f"}, 128};

fs::path Mount(ScratchMounts& mounts, const Image& image, std::string& why) {
    return mounts.MountImage(image.name, image.mib, image.mkfs, "", why);
}

// Overwritten in place: what each way of reading back proves. A loop device
// attached the default way reads its image through the page cache: its
// device is then read in the image, and without the image nothing read
// proves anything.
TEST(Verification, FileSystemsThatOverwriteInPlaceAreVerifiedOnTheDeviceOrReadBack) {
    struct Way {
        const char* name;
        VerifyMode mode;
        bool device_refused;
        bool direct_io;  // the loop device's
        Verdict verdict;
        VerifyMethod method;
        std::uint64_t checked;  // 0: a sample, fewer than the file's bytes
    };
    const Way kWays[] = {
        {"sample", VerifyMode::kSample, false, true, Verdict::kVerifiedOnDevice,
         VerifyMethod::kDevice, 0},
        {"full", VerifyMode::kFull, false, true, Verdict::kVerifiedOnDevice, VerifyMethod::kDevice,
         kFileSize},
        {"cached image", VerifyMode::kSample, false, false, Verdict::kVerifiedOnDevice,
         VerifyMethod::kDevice, 0},
        {"cached image, full", VerifyMode::kFull, false, false, Verdict::kVerifiedOnDevice,
         VerifyMethod::kDevice, kFileSize},
        {"no device", VerifyMode::kSample, true, true, Verdict::kReadBack, VerifyMethod::kFile, 0},
        {"no device, full", VerifyMode::kFull, true, true, Verdict::kReadBack, VerifyMethod::kFile,
         kFileSize},
        {"no device nor image", VerifyMode::kSample, true, false, Verdict::kUnverifiable,
         VerifyMethod::kFile, 0},
        {"none", VerifyMode::kNone, false, true, Verdict::kUnverifiable, VerifyMethod::kBlockMap,
         0},
    };
    int tested = 0;
    std::string why;
    for (const Image& image : {kExt4, kExt2, kXfs}) {
        SCOPED_TRACE(image.name);
        ScratchMounts mounts;
        const fs::path mounted = Mount(mounts, image, why);
        if (mounted.empty())
            continue;
        for (const Way& way : kWays) {
            SCOPED_TRACE(way.name);
            ASSERT_TRUE(ScratchMounts::SetLoopDirectIo(mounted, way.direct_io, why)) << why;
            const fs::path secret = mounted / "secret";
            WriteOldContents(secret);
            VerifyOptions options;
            options.mode = way.mode;
            if (way.device_refused)
                options.open_device = RefuseDevice;
            const Outcome outcome = DeleteVerified(secret, options);
            const Verification& v = outcome.verification;
            EXPECT_EQ(outcome.failure, "");
            EXPECT_EQ(v.verdict, way.verdict) << Describe(v);
            EXPECT_EQ(v.method, way.method) << Describe(v);
            EXPECT_EQ(v.bytes_not_overwritten, 0u) << Describe(v);
            if (way.verdict == Verdict::kUnverifiable && way.mode != VerifyMode::kNone) {
                EXPECT_EQ(v.reason, VerifyReason::kImageCache) << Describe(v);
            }
            // What the verdict covers, whether it was read or not.
            EXPECT_EQ(v.mode, way.mode);
            EXPECT_EQ(v.bytes_total, kFileSize) << Describe(v);
            if (way.mode == VerifyMode::kFull) {
                EXPECT_FALSE(v.Sampled()) << Describe(v);
            } else if (way.mode == VerifyMode::kSample && std::string(image.name) != "ext2") {
                EXPECT_TRUE(v.Sampled()) << Describe(v);  // ext2's short extents may be read whole
            }
            if (way.mode == VerifyMode::kNone) {
                EXPECT_EQ(v.bytes_checked, 0u);
            } else if (way.checked != 0) {
                EXPECT_EQ(v.bytes_checked, way.checked);
            } else {
                // ext2's extents are short, and both ends of each are read.
                EXPECT_GE(v.bytes_checked, 2u << 20) << Describe(v);
                EXPECT_LE(v.bytes_checked, kFileSize) << Describe(v);
            }
            if (way.method == VerifyMethod::kDevice) {
                EXPECT_TRUE(v.device.string().starts_with("/dev/loop")) << v.device;
            }
        }
        ++tested;
    }
    if (tested == 0)
        GTEST_SKIP() << why;
}

// The output of a program run without a shell, or "" when it fails.
std::string OutputOf(const std::vector<std::string>& args) {
    std::string output;
    return testing::RunProgram(args, &output) == 0 ? output : "";
}

// A user who may write the file but not open the device gets the file read back.
TEST(Verification, AnUnprivilegedUserGetsTheFileReadBack) {
    testing::TestUser user("tarnexvf");
    if (!user.made())
        GTEST_SKIP() << user.why_not();
    ScratchMounts mounts;
    // The helper where the user can run it: the build tree may be private.
    const fs::path helper = mounts.dir() / "verify_as_user";
    fs::copy_file(TARNEX_VERIFY_AS_USER, helper);
    fs::permissions(mounts.dir(), fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
    int tested = 0;
    std::string why;
    for (const Image& image : {kExt4, kExt2, kXfs}) {
        SCOPED_TRACE(image.name);
        const fs::path mounted = Mount(mounts, image, why);
        if (mounted.empty())
            continue;
        // Attached the default way, its reads would come through the image's
        // cache, which the user can neither drop nor read past.
        ASSERT_TRUE(ScratchMounts::SetLoopDirectIo(mounted, true, why)) << why;
        const fs::path secret = mounted / "secret";
        WriteOldContents(secret);
        ASSERT_TRUE(RunQuietly({"chown", user.name(), mounted.string(), secret.string()}));
        const std::string output =
            OutputOf({"runuser", "-u", user.name(), "--", helper.string(), secret.string()});
        EXPECT_TRUE(output.starts_with("read-back file ")) << output;
        EXPECT_FALSE(fs::exists(secret));
        ++tested;
    }
    if (tested == 0)
        GTEST_SKIP() << why;
}

// Where the pattern cannot have reached the old blocks, or nothing can be read.
TEST(Verification, CopyOnWriteSharedBlocksAndMemoryAreNeverVerified) {
    ScratchMounts mounts;
    std::string why;

    if (const fs::path btrfs = Mount(mounts, kBtrfs, why); !btrfs.empty()) {
        WriteOldContents(btrfs / "secret");
        const Verification v = DeleteVerified(btrfs / "secret", {}).verification;
        EXPECT_EQ(v.verdict, Verdict::kMoved) << Describe(v);
        EXPECT_EQ(v.reason, VerifyReason::kExtentsMoved) << Describe(v);
    } else {
        std::printf("[ SKIPPED  ] btrfs: %s\n", why.c_str());
    }

    if (const fs::path xfs = Mount(mounts, kXfs, why); !xfs.empty()) {
        WriteOldContents(xfs / "secret");
        ASSERT_TRUE(RunQuietly(
            {"cp", "--reflink=always", (xfs / "secret").string(), (xfs / "copy").string()}));
        const Verification v = DeleteVerified(xfs / "secret", {}).verification;
        EXPECT_EQ(v.verdict, Verdict::kMoved) << Describe(v);
        EXPECT_EQ(v.reason, VerifyReason::kSharedExtent) << Describe(v);
        // The old blocks are the copy's now, and hold the old contents.
        EXPECT_EQ(v.method, VerifyMethod::kDevice) << Describe(v);
        EXPECT_TRUE(MostlyOld(v)) << Describe(v);
    } else {
        std::printf("[ SKIPPED  ] xfs: %s\n", why.c_str());
    }

    const fs::path tmpfs = mounts.MountTmpfs("tmpfs", why);
    if (tmpfs.empty())
        GTEST_SKIP() << why;
    WriteOldContents(tmpfs / "secret");
    const Verification v = DeleteVerified(tmpfs / "secret", {}).verification;
    EXPECT_EQ(v.verdict, Verdict::kUnverifiable) << Describe(v);
    EXPECT_EQ(v.reason, VerifyReason::kNoBlockMap) << Describe(v);
    EXPECT_NE(v.error, 0);
}

// Faults of the writing the verification exists to catch, on ext4.
TEST(Verification, WritesThatMissedTheOldBlocksAreCaught) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = Mount(mounts, kExt4, why);
    if (mounted.empty())
        GTEST_SKIP() << why;

    for (const bool device_refused : {false, true}) {
        SCOPED_TRACE(device_refused ? "no device" : "device");
        VerifyOptions options;
        if (device_refused)
            options.open_device = RefuseDevice;
        {
            // As an open with O_TRUNC would: the file is emptied before the
            // first write, so the pattern goes to newly allocated blocks.
            WriteOldContents(mounted / "secret");
            ScriptedFiles files;
            // Through the delete's own descriptor (the newest one open): a
            // truncate by name would wait for the delete's lease.
            files.BeforeCall("Write", 1, [&] {
                ASSERT_EQ(::ftruncate(*files.open_descriptors.rbegin(), 0), 0);
            });
            const Outcome outcome = DeleteVerified(mounted / "secret", options, files);
            EXPECT_EQ(outcome.failure, "");
            EXPECT_EQ(outcome.verification.verdict, Verdict::kMoved)
                << Describe(outcome.verification);
            if (!device_refused) {
                EXPECT_GT(outcome.verification.bytes_not_overwritten, 0u)
                    << Describe(outcome.verification);
            }
        }
        {
            // Writes reported done that never reached the file.
            WriteOldContents(mounted / "secret");
            ScriptedFiles files;
            files.pretend = true;
            files.pretend_size = kFileSize;
            const Outcome outcome = DeleteVerified(mounted / "secret", options, files);
            EXPECT_EQ(outcome.failure, "");
            EXPECT_EQ(outcome.verification.verdict, Verdict::kNotOverwritten)
                << Describe(outcome.verification);
            EXPECT_GT(outcome.verification.bytes_checked, 0u);
            EXPECT_TRUE(MostlyOld(outcome.verification)) << Describe(outcome.verification);
        }
    }
}

// What an overlay's file reports of its blocks is its upper layer's: the old
// contents stay in the lower layer, and no read-back may say otherwise.
TEST(Verification, AFileOfAUnionIsOutOfReach) {
    ScratchMounts mounts;
    std::string why;
    const fs::path lower = mounts.dir() / "lower";
    fs::create_directories(lower);
    WriteOldContents(lower / "secret");
    const fs::path merged = mounts.MountOverlay(lower, why);
    if (merged.empty())
        GTEST_SKIP() << why;
    const Outcome outcome = DeleteVerified(merged / "secret", {});
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.verification.verdict, Verdict::kUnverifiable)
        << Describe(outcome.verification);
    EXPECT_EQ(outcome.verification.reason, VerifyReason::kOutOfReach);
}

// Holes were never overwritten and held nothing; the tail past the end of
// the file in its last block was never the file's. Neither is counted.
TEST(Verification, OnlyTheDataOfASparseFileIsRead) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = Mount(mounts, kExt4, why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    const fs::path secret = mounted / "secret";
    const std::string data((1 << 20) + 123, 'S');
    {
        const int fd = ::open(secret.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, data.data(), 1 << 20, 0), 1 << 20);
        ASSERT_EQ(::pwrite(fd, data.data(), data.size(), 9 << 20),
                  static_cast<ssize_t>(data.size()));
        ASSERT_EQ(::fsync(fd), 0);
        ASSERT_EQ(::close(fd), 0);
    }
    VerifyOptions full;
    full.mode = VerifyMode::kFull;
    const Outcome outcome = DeleteVerified(secret, full);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.verification.verdict, Verdict::kVerifiedOnDevice)
        << Describe(outcome.verification);
    EXPECT_EQ(outcome.verification.bytes_checked, (2u << 20) + 123);
}

// Encrypts the empty directory `dir` of the file system mounted on `mount`
// under a key added for the test; false with `why` where the kernel refuses.
bool EncryptDirectory(const fs::path& mount, const fs::path& dir, std::string& why) {
    fs::create_directory(dir);
    std::vector<std::uint8_t> request(sizeof(fscrypt_add_key_arg) + FSCRYPT_MAX_KEY_SIZE);
    auto* key = reinterpret_cast<fscrypt_add_key_arg*>(request.data());
    key->key_spec.type = FSCRYPT_KEY_SPEC_TYPE_IDENTIFIER;
    key->raw_size = FSCRYPT_MAX_KEY_SIZE;
    for (std::uint32_t i = 0; i < key->raw_size; ++i)
        key->raw[i] = static_cast<std::uint8_t>(i * 7 + 1);
    const int mount_fd = ::open(mount.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fscrypt_policy_v2 policy{};
    policy.version = FSCRYPT_POLICY_V2;
    policy.contents_encryption_mode = FSCRYPT_MODE_AES_256_XTS;
    policy.filenames_encryption_mode = FSCRYPT_MODE_AES_256_CTS;
    policy.flags = FSCRYPT_POLICY_FLAGS_PAD_32;
    bool done = false;
    if (::ioctl(mount_fd, FS_IOC_ADD_ENCRYPTION_KEY, key) != 0) {
        why = std::string("FS_IOC_ADD_ENCRYPTION_KEY: ") + std::strerror(errno);
    } else {
        std::memcpy(policy.master_key_identifier, key->key_spec.u.identifier,
                    FSCRYPT_KEY_IDENTIFIER_SIZE);
        done = ::ioctl(dir_fd, FS_IOC_SET_ENCRYPTION_POLICY, &policy) == 0;
        if (!done)
            why = std::string("FS_IOC_SET_ENCRYPTION_POLICY: ") + std::strerror(errno);
    }
    ::close(mount_fd);
    ::close(dir_fd);
    return done;
}

// The device holds an encrypted file's ciphertext, which never equals the
// pattern: the file is read back through its plaintext, past the cache, as
// root too, and its verdict never claims the device.
TEST(Verification, AnEncryptedFileIsReadBackThroughTheFile) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted =
        mounts.MountImage("ext4-encrypt", 64, {"mkfs.ext4", "-q", "-F", "-O", "encrypt"}, "", why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    const fs::path dir = mounted / "private";
    if (!EncryptDirectory(mounted, dir, why))
        GTEST_SKIP() << why;
    for (const VerifyMode mode : {VerifyMode::kSample, VerifyMode::kFull}) {
        SCOPED_TRACE(VerifyModeName(mode));
        WriteOldContents(dir / "secret");
        VerifyOptions options;
        options.mode = mode;
        const Outcome outcome = DeleteVerified(dir / "secret", options);
        const Verification& v = outcome.verification;
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(v.verdict, Verdict::kReadBack) << Describe(v);
        EXPECT_EQ(v.method, VerifyMethod::kFile) << Describe(v);
        EXPECT_EQ(v.reason, VerifyReason::kEncrypted) << Describe(v);
        EXPECT_EQ(v.bytes_not_overwritten, 0u) << Describe(v);
        EXPECT_EQ(v.bytes_total, kFileSize);
        EXPECT_EQ(v.bytes_checked == kFileSize, mode == VerifyMode::kFull) << Describe(v);
        EXPECT_FALSE(fs::exists(dir / "secret"));
    }
    // Writes that never reached the file: its plaintext is still the old one.
    WriteOldContents(dir / "secret");
    ScriptedFiles files;
    files.pretend = true;
    files.pretend_size = kFileSize;
    const Outcome outcome = DeleteVerified(dir / "secret", {}, files);
    EXPECT_EQ(outcome.verification.verdict, Verdict::kNotOverwritten)
        << Describe(outcome.verification);
    EXPECT_TRUE(MostlyOld(outcome.verification)) << Describe(outcome.verification);
    EXPECT_FALSE(fs::exists(dir / "secret"));
}

// Data kept in the inode are overwritten where no block map shows it: the
// verdict is moved, and the storage check said so before the delete.
TEST(Verification, InlineDataIsForetoldByTheCheckAndNeverVerified) {
    ScratchMounts mounts;
    std::string why;
    const fs::path mounted = mounts.MountImage(
        "ext4-inline", 64, {"mkfs.ext4", "-q", "-F", "-O", "inline_data"}, "", why);
    if (mounted.empty())
        GTEST_SKIP() << why;
    const fs::path secret = mounted / "secret";
    std::ofstream(secret, std::ios::binary) << "TARNEX-INLINE-SECRET";
    ASSERT_TRUE(RunQuietly({"sync", "-f", secret.string()}));
    std::vector<FindingKind> kinds;
    for (const Finding& finding : CheckStorage(secret))
        kinds.push_back(finding.kind);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), FindingKind::kInlineData), kinds.end());
    for (const VerifyMode mode : {VerifyMode::kSample, VerifyMode::kNone}) {
        SCOPED_TRACE(VerifyModeName(mode));
        std::ofstream(secret, std::ios::binary) << "TARNEX-INLINE-SECRET";
        VerifyOptions options;
        options.mode = mode;
        const Outcome outcome = DeleteVerified(secret, options);
        EXPECT_EQ(outcome.failure, "");
        EXPECT_EQ(outcome.verification.verdict, Verdict::kMoved) << Describe(outcome.verification);
        EXPECT_EQ(outcome.verification.reason, VerifyReason::kInline);
        EXPECT_FALSE(fs::exists(secret));
    }
}

// A delete that stops before its flush has nothing verified.
TEST(Verification, ADeleteStoppedBeforeTheFlushIsNotVerified) {
    char templ[] = "/tmp/tarnex-verify-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    const fs::path dir = templ;
    std::ofstream(dir / "secret") << "contents";
    ScriptedFiles files;
    files.FailAt("DataSync", 1, EIO);
    const Outcome outcome = DeleteVerified(dir / "secret", {}, files);
    EXPECT_NE(outcome.failure, "");
    EXPECT_EQ(outcome.verification.verdict, Verdict::kUnverifiable);
    fs::remove_all(dir);
}

TEST(Verification, ASampleReadsTheEndsOfEveryExtentAndSpreadPiecesWithinTheLimit) {
    constexpr std::uint64_t MiB = 1 << 20;
    struct Case {
        const char* name;
        std::vector<Extent> extents;
        VerifyMode mode;
        std::uint64_t expected;  // bytes read
    };
    std::vector<Extent> many;
    for (std::uint64_t i = 0; i < 200; ++i)
        many.push_back({i * 8 * MiB, i * 16 * MiB, 8 * MiB, 0});
    // Whole small extents make pieces of two MiB: fewer pieces than a MiB
    // each would give, none of which may be read twice.
    std::vector<Extent> two_mib;
    for (std::uint64_t i = 0; i < 40; ++i)
        two_mib.push_back({i * 2 * MiB, i * 4 * MiB, 2 * MiB, 0});
    const Case kCases[] = {
        {"small, whole", {{0, 0, MiB + 5, 0}}, VerifyMode::kSample, MiB + 5},
        {"ends only", {{0, 0, 10 * MiB, 0}}, VerifyMode::kSample, 2 * MiB},
        // Only whole pieces join the ends, and only where a sixteenth leaves room.
        {"ends, under a sixteenth", {{0, 0, 40 * MiB, 0}}, VerifyMode::kSample, 2 * MiB},
        {"ends and one piece", {{0, 0, 48 * MiB, 0}}, VerifyMode::kSample, 3 * MiB},
        {"ends and four pieces", {{0, 0, 100 * MiB, 0}}, VerifyMode::kSample, 6 * MiB},
        {"ends and a sixteenth", {{0, 0, 1024 * MiB, 0}}, VerifyMode::kSample, 64 * MiB},
        {"capped", {{0, 0, 100 * 1024 * MiB, 0}}, VerifyMode::kSample, 64 * MiB},
        {"many extents", many, VerifyMode::kSample, 64 * MiB},
        {"many extents of two MiB", two_mib, VerifyMode::kSample, 64 * MiB},
        {"full", {{0, 0, 3 * MiB, 0}, {3 * MiB, 9 * MiB, 5 * MiB, 0}}, VerifyMode::kFull, 8 * MiB},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto pieces = SamplePieces(c.extents, c.mode);
        std::uint64_t total = 0;
        std::uint64_t read_to = 0;
        for (const SamplePiece& p : pieces) {
            const Extent& e = c.extents[p.extent];
            EXPECT_GE(p.logical, e.logical);
            EXPECT_LE(p.logical + p.length, e.logical_end());
            // In file order, no byte read twice.
            EXPECT_GE(p.logical, read_to);
            read_to = p.logical + p.length;
            total += p.length;
        }
        EXPECT_LE(total, c.expected);
        EXPECT_GE(total, c.expected - c.expected / 32);
        // Both ends of the first extent are always read, and the end of the last.
        EXPECT_EQ(pieces.front().logical, c.extents.front().logical);
        if (c.mode == VerifyMode::kSample) {
            const SamplePiece& last = pieces.back();
            EXPECT_EQ(last.logical + last.length, c.extents.back().logical_end());
        }
    }
}

}  // namespace
}  // namespace tarnex
