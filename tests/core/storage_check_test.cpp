#include "core/storage_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "tests/core/scratch_mounts.h"

extern char** environ;

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::RunQuietly;
using testing::ScratchMounts;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::string& contents) {
    std::ofstream(p, std::ios::binary) << contents;
}

std::vector<FindingKind> Kinds(const std::vector<Finding>& findings) {
    std::vector<FindingKind> kinds;
    for (const auto& f : findings)
        kinds.push_back(f.kind);
    return kinds;
}

std::string Names(const std::vector<FindingKind>& kinds) {
    std::string text;
    for (auto k : kinds)
        text += std::string(text.empty() ? "" : " ") + std::string(FindingKindName(k));
    return text.empty() ? "(none)" : text;
}

// A scratch directory, removed at the end.
class TempDir {
  public:
    TempDir() {
        char templ[] = "/tmp/tarnex-check-XXXXXX";
        if (::mkdtemp(templ) != nullptr)
            path_ = templ;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// A fake /sys/dev/block tree, laid out as the kernel lays out the real one.
class FakeSysfs {
  public:
    explicit FakeSysfs(fs::path root) : root_(std::move(root)) {}
    const fs::path& root() const { return root_; }

    fs::path Disk(const std::string& name, bool rotational) {
        const fs::path node = root_ / "devices/pci0000:00/block" / name;
        fs::create_directories(node / "queue");
        WriteFile(node / "queue/rotational", rotational ? "1\n" : "0\n");
        return node;
    }
    fs::path Partition(const fs::path& disk, const std::string& name) {
        fs::create_directories(disk / name);
        WriteFile(disk / name / "partition", "1\n");
        return disk / name;
    }
    // A device mapper, md or loop device, whose own queue is not what counts.
    fs::path Virtual(const std::string& name) {
        const fs::path node = root_ / "devices/virtual/block" / name;
        fs::create_directories(node / "queue");
        WriteFile(node / "queue/rotational", "0\n");
        return node;
    }
    void Slave(const fs::path& holder, const fs::path& slave) {
        fs::create_directories(holder / "slaves");
        fs::create_directory_symlink(fs::relative(slave, holder / "slaves"),
                                     holder / "slaves" / slave.filename());
    }
    void Backing(const fs::path& loop, const fs::path& file) {
        fs::create_directories(loop / "loop");
        WriteFile(loop / "loop/backing_file", file.string() + "\n");
    }
    void Number(dev_t device, const fs::path& node) {
        const fs::path link = root_ / "dev/block" /
                              (std::to_string(major(device)) + ":" + std::to_string(minor(device)));
        fs::create_directories(link.parent_path());
        fs::create_directory_symlink(fs::relative(node, link.parent_path()), link);
    }

  private:
    fs::path root_;
};

// ---------------------------------------------------------------------------
// The order and the names of the command line are promised to scripts.

TEST(StorageCheckText, KindNamesAreTheOnesScriptsMatch) {
    const std::pair<FindingKind, const char*> names[] = {
        {FindingKind::kCopyOnWrite, "copy-on-write"},
        {FindingKind::kSharedExtents, "shared-extents"},
        {FindingKind::kNetwork, "network"},
        {FindingKind::kOverlay, "overlay"},
        {FindingKind::kJournal, "journal"},
        {FindingKind::kMemory, "memory"},
        {FindingKind::kSolidState, "solid-state"},
        {FindingKind::kHardLink, "hard-link"},
        {FindingKind::kOpenElsewhere, "open-elsewhere"},
        {FindingKind::kAttributes, "attributes"},
    };
    for (const auto& [kind, name] : names)
        EXPECT_EQ(FindingKindName(kind), name);
}

TEST(StorageCheckText, LinesComeMostSeriousFirstAndTiesKeepTheirOrder) {
    const std::vector<Finding> findings = {
        {FindingKind::kAttributes, "attributes"}, {FindingKind::kHardLink, "link"},
        {FindingKind::kSolidState, "ssd 1"},      {FindingKind::kOpenElsewhere, "open"},
        {FindingKind::kSharedExtents, "shared"},  {FindingKind::kSolidState, "ssd 2"},
        {FindingKind::kMemory, "memory"},         {FindingKind::kJournal, "journal"},
        {FindingKind::kNetwork, "network"},       {FindingKind::kOverlay, "overlay"},
        {FindingKind::kCopyOnWrite, "cow"},
    };
    const std::vector<std::string> expected = {"cow",     "overlay", "shared",    "network",
                                               "journal", "memory",  "ssd 1",     "ssd 2",
                                               "link",    "open",    "attributes"};
    EXPECT_EQ(FindingLines(findings), expected);
    EXPECT_TRUE(FindingLines({}).empty());
}

// ---------------------------------------------------------------------------
// The solid-state rule through a fake sysfs tree.

TEST(SolidStateDisks, FollowsTheDeviceStackToTheDisksUnderIt) {
    TempDir tmp;
    FakeSysfs sys(tmp.path() / "sys");
    // The backing files of the loop devices: real files, whose device the
    // fake tree maps to a disk of its own.
    WriteFile(tmp.path() / "backing", "");
    // Numbers no real device has, so they never meet the backing file's.
    struct stat backing {};
    ASSERT_EQ(::stat((tmp.path() / "backing").c_str(), &backing), 0);

    const fs::path hdd = sys.Disk("sda", true);
    const fs::path ssd = sys.Disk("nvme0n1", false);
    const fs::path ssd2 = sys.Disk("sdb", false);
    sys.Number(makedev(4008, 1), sys.Partition(hdd, "sda1"));
    sys.Number(makedev(4259, 1), sys.Partition(ssd, "nvme0n1p1"));
    const fs::path dm = sys.Virtual("dm-0");
    sys.Slave(dm, sys.Partition(ssd, "nvme0n1p2"));
    sys.Number(makedev(4254, 0), dm);
    const fs::path md = sys.Virtual("md0");
    sys.Slave(md, sys.Partition(hdd, "sda2"));
    sys.Slave(md, ssd2);
    sys.Number(makedev(4009, 0), md);
    const fs::path loop = sys.Virtual("loop0");
    sys.Backing(loop, tmp.path() / "backing");
    sys.Number(makedev(4007, 0), loop);
    sys.Number(backing.st_dev, ssd);
    const fs::path gone_loop = sys.Virtual("loop1");
    sys.Backing(gone_loop, tmp.path() / "deleted (deleted)");
    sys.Number(makedev(4007, 1), gone_loop);
    const fs::path cycle = sys.Virtual("dm-1");  // a broken tree must not hang the check
    sys.Slave(cycle, cycle);
    sys.Number(makedev(4254, 1), cycle);

    struct Case {
        const char* what;
        dev_t device;
        std::vector<std::string> disks;
    } cases[] = {
        {"partition of a rotational disk", makedev(4008, 1), {}},
        {"partition of an SSD", makedev(4259, 1), {"nvme0n1"}},
        {"SSD under device mapper", makedev(4254, 0), {"nvme0n1"}},
        {"md over a disk and an SSD", makedev(4009, 0), {"sdb"}},
        {"loop device whose backing file is on an SSD", makedev(4007, 0), {"nvme0n1"}},
        {"loop device whose backing file is gone", makedev(4007, 1), {}},
        {"device that holds itself", makedev(4254, 1), {}},
        {"device the tree does not know", makedev(4065, 3), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SolidStateDisks(c.device, sys.root()), c.disks) << c.what;
    EXPECT_TRUE(SolidStateDisks(makedev(4008, 1), tmp.path() / "no-sysfs").empty());
}

// ---------------------------------------------------------------------------
// Files that cannot be examined, and the command line.

TEST(StorageCheckPath, RefusesWhatTheDeleteRefusesWithTheReason) {
    TempDir tmp;
    fs::create_directory(tmp.path() / "dir");
    WriteFile(tmp.path() / "file", "x");
    fs::create_symlink(tmp.path() / "file", tmp.path() / "link");
    ::mkfifo((tmp.path() / "fifo").c_str(), 0600);
    const std::pair<fs::path, std::string> cases[] = {
        {tmp.path() / "missing", "No such file or directory"},
        {tmp.path() / "missing-dir/file", "No such file or directory"},
        {tmp.path() / "dir", "not a regular file but a directory"},
        {tmp.path() / "dir/", "not a regular file but a directory"},
        {tmp.path() / "link", "not a regular file but a symbolic link"},
        {tmp.path() / "fifo", "not a regular file but a FIFO"},
        {tmp.path() / "file/x", "Not a directory"},
        {tmp.path() / "file/", "Not a directory"},
        {tmp.path() / "link/", "Not a directory"},
        {tmp.path() / ".", "not a regular file but a directory"},
    };
    for (const auto& [path, reason] : cases) {
        try {
            CheckStorage(path);
            ADD_FAILURE() << path << " was examined";
        } catch (const StorageCheckError& e) {
            EXPECT_EQ(e.what(), reason) << path;
        }
    }
    // Looking changed nothing: the link still points at the file it did.
    EXPECT_EQ(fs::read_symlink(tmp.path() / "link"), tmp.path() / "file");
    EXPECT_EQ(ReadFile(tmp.path() / "file"), "x");
}

TEST(StorageCheckCommand, ExitsWithTwoOnAPathItCannotExamineAndGoesOn) {
    TempDir tmp;
    WriteFile(tmp.path() / "file", "x");
    std::ostringstream out, err;
    const std::string missing = (tmp.path() / "missing").string();
    const std::string file = (tmp.path() / "file").string();
    EXPECT_EQ(RunStorageCheck({missing, file}, out, err), 2);
    EXPECT_EQ(err.str(), "tarnex: " + missing + ": No such file or directory\n");
    // The file after the failure is still checked.
    EXPECT_EQ(out.str().rfind(file + ": ", 0), 0u) << out.str();

    std::ostringstream none_out, none_err;
    EXPECT_EQ(RunStorageCheck({}, none_out, none_err), 2);
    EXPECT_EQ(none_out.str(), "");
    EXPECT_EQ(none_err.str(), "tarnex: --check needs at least one PATH\n");
}

// ---------------------------------------------------------------------------
// Real storage: each case mounts what it needs on loop images.

enum class Storage { kExt4, kExt4DataJournal, kXfs, kBtrfs, kTmpfs, kOverlay };

struct Prepared {
    std::vector<fs::path> files;       // each is checked, and must give the same kinds
    std::shared_ptr<void> keep = {};   // what must stay alive while checking
    StorageCheckOptions options = {};  // the fake sysfs, where the case needs one
    std::string skip = {};             // why the case cannot be made here
};

// A child process that holds `path` open until it is let go.
std::shared_ptr<void> HoldOpen(const fs::path& path, int flags) {
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 3, path.c_str(), flags, 0);
    // cat waits on the pipe; the file stays open until the pipe closes.
    char cat[] = "cat";
    char* argv[] = {cat, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    if (spawned != 0) {
        ::close(pipe_fds[1]);
        return nullptr;
    }
    // posix_spawn returns after the child's exec, so the file is open by now.
    return std::shared_ptr<void>(nullptr, [pid, write_end = pipe_fds[1]](void*) {
        ::close(write_end);
        int status = 0;
        ::waitpid(pid, &status, 0);
    });
}

// The block device mounted on `mount_point`.
dev_t LoopDeviceOf(const fs::path& mount_point) {
    std::ifstream mounts("/proc/self/mounts");
    std::string source, point, rest;
    while (mounts >> source >> point && std::getline(mounts, rest)) {
        struct stat st {};
        if (point == mount_point.string() && ::stat(source.c_str(), &st) == 0)
            return st.st_rdev;
    }
    return 0;
}

struct StorageCase {
    const char* name;
    Storage storage;
    std::function<Prepared(const fs::path& root, ScratchMounts& mounts)> prepare;
    std::vector<FindingKind> expected = {};
};

Prepared OneFile(const fs::path& root) {
    WriteFile(root / "secret", std::string(64 * 1024, 'S'));
    return {{root / "secret"}};
}

const StorageCase kStorageCases[] = {
    {"ext4", Storage::kExt4, [](const fs::path& root, ScratchMounts&) { return OneFile(root); }},
    {"ext4 data=journal",
     Storage::kExt4DataJournal,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); },
     {FindingKind::kJournal}},
    {"xfs, both sides of a reflink copy",
     Storage::kXfs,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         RunQuietly(
             {"cp", "--reflink=always", (root / "secret").string(), (root / "copy").string()});
         p.files.push_back(root / "copy");
         return p;
     },
     {FindingKind::kSharedExtents}},
    {"xfs", Storage::kXfs, [](const fs::path& root, ScratchMounts&) { return OneFile(root); }},
    {"btrfs",
     Storage::kBtrfs,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); },
     {FindingKind::kCopyOnWrite}},
    {"btrfs, file without copy-on-write", Storage::kBtrfs,
     [](const fs::path& root, ScratchMounts&) {
         // The attribute holds only when set while the file is empty.
         WriteFile(root / "secret", "");
         RunQuietly({"chattr", "+C", (root / "secret").string()});
         std::ofstream(root / "secret", std::ios::app) << std::string(64 * 1024, 'S');
         return Prepared{{root / "secret"}};
     }},
    {"tmpfs",
     Storage::kTmpfs,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); },
     {FindingKind::kMemory}},
    {"overlay, file of the lower layer",
     Storage::kOverlay,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); },
     {FindingKind::kOverlay}},
    {"hard link",
     Storage::kExt4,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         fs::create_hard_link(root / "secret", root / "other-name");
         return p;
     },
     {FindingKind::kHardLink}},
    {"open for reading by a child process",
     Storage::kExt4,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         p.keep = HoldOpen(root / "secret", O_RDONLY);
         return p;
     },
     {FindingKind::kOpenElsewhere}},
    {"open for writing by a child process",
     Storage::kExt4,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         p.keep = HoldOpen(root / "secret", O_WRONLY | O_APPEND);
         return p;
     },
     {FindingKind::kOpenElsewhere}},
    {"user extended attribute",
     Storage::kExt4,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         ::setxattr((root / "secret").c_str(), "user.origin", "camera", 6, 0);
         return p;
     },
     {FindingKind::kAttributes}},
    {"ext4 on an SSD",
     Storage::kExt4,
     [](const fs::path& root, ScratchMounts& mounts) {
         Prepared p = OneFile(root);
         FakeSysfs sys(mounts.dir() / "sys");
         struct stat st {};
         ::stat(p.files[0].c_str(), &st);
         sys.Number(st.st_dev, sys.Disk("nvme0n1", false));
         p.options.sysfs_root = sys.root();
         return p;
     },
     {FindingKind::kSolidState}},
    {"ext4, file with data journalling",
     Storage::kExt4,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         if (!RunQuietly({"chattr", "+j", (root / "secret").string()}))
             p.skip = "chattr +j refused: it needs CAP_SYS_RESOURCE";
         return p;
     },
     {FindingKind::kJournal}},
    {"btrfs on an SSD",
     Storage::kBtrfs,
     [](const fs::path& root, ScratchMounts& mounts) {
         // btrfs gives its files an anonymous device: the disk is found
         // through the mount's source.
         Prepared p = OneFile(root);
         FakeSysfs sys(mounts.dir() / "sys");
         sys.Number(LoopDeviceOf(root), sys.Disk("nvme0n1", false));
         p.options.sysfs_root = sys.root();
         return p;
     },
     {FindingKind::kCopyOnWrite, FindingKind::kSolidState}},
    {"everything on one file, most serious first",
     Storage::kBtrfs,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         fs::create_hard_link(root / "secret", root / "other-name");
         ::setxattr((root / "secret").c_str(), "user.origin", "camera", 6, 0);
         RunQuietly(
             {"cp", "--reflink=always", (root / "secret").string(), (root / "copy").string()});
         p.keep = HoldOpen(root / "secret", O_RDONLY);
         return p;
     },
     {FindingKind::kCopyOnWrite, FindingKind::kSharedExtents, FindingKind::kHardLink,
      FindingKind::kOpenElsewhere, FindingKind::kAttributes}},
};

void PrintTo(const StorageCase& c, std::ostream* os) {
    *os << c.name;
}

class StorageCheckOnDisk : public ::testing::TestWithParam<StorageCase> {};

fs::path MountFor(Storage storage, ScratchMounts& mounts, std::string& why) {
    switch (storage) {
        case Storage::kExt4:
            return mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
        case Storage::kExt4DataJournal:
            return mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "data=journal", why);
        case Storage::kXfs:
            // mkfs.xfs makes nothing smaller than 300 MiB; the image is sparse.
            return mounts.MountImage("xfs", 320, {"mkfs.xfs", "-q", "-f", "-m", "reflink=1"}, "",
                                     why);
        case Storage::kBtrfs:
            return mounts.MountImage("btrfs", 256, {"mkfs.btrfs", "-q", "-f"}, "", why);
        case Storage::kTmpfs:
            return mounts.MountTmpfs("tmpfs", why);
        case Storage::kOverlay:
            break;
    }
    return {};
}

TEST_P(StorageCheckOnDisk, FindsWhatTheOverwriteCannotReach) {
    const StorageCase& c = GetParam();
    ScratchMounts mounts;
    std::string why;
    Prepared prepared;
    if (c.storage == Storage::kOverlay) {
        const fs::path lower = mounts.dir() / "lower";
        fs::create_directories(lower);
        OneFile(lower);
        const fs::path merged = mounts.MountOverlay(lower, why);
        if (merged.empty())
            GTEST_SKIP() << why;
        prepared.files = {merged / "secret"};
    } else {
        const fs::path root = MountFor(c.storage, mounts, why);
        if (root.empty())
            GTEST_SKIP() << why;
        prepared = c.prepare(root, mounts);
    }
    if (!prepared.skip.empty())
        GTEST_SKIP() << prepared.skip;
    if (prepared.options.sysfs_root == "/sys") {
        // The host's disks would add a solid-state finding of their own.
        prepared.options.sysfs_root = mounts.dir() / "no-sysfs";
    }

    for (const fs::path& file : prepared.files) {
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0) << file;
        const std::string contents = ReadFile(file);

        const auto findings = CheckStorage(file, prepared.options);
        EXPECT_EQ(Names(Kinds(findings)), Names(c.expected)) << file;
        for (const auto& f : findings)
            EXPECT_FALSE(f.sentence.empty());

        // Looking wrote nothing.
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_TRUE(after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
                    after.st_mtim.tv_nsec == before.st_mtim.tv_nsec);
        EXPECT_TRUE(after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                    after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
        EXPECT_EQ(ReadFile(file), contents);
    }
    prepared.keep.reset();
}

INSTANTIATE_TEST_SUITE_P(Storage, StorageCheckOnDisk, ::testing::ValuesIn(kStorageCases),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(StorageCheckCommand, PrintsOkOrOneLinePerFindingWithTheExitCode) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (root.empty())
        GTEST_SKIP() << why;
    WriteFile(root / "plain", "x");
    WriteFile(root / "linked", "x");
    fs::create_hard_link(root / "linked", root / "other-name");
    ::setxattr((root / "linked").c_str(), "user.origin", "camera", 6, 0);
    StorageCheckOptions no_sysfs;
    no_sysfs.sysfs_root = mounts.dir() / "no-sysfs";
    const std::string plain = (root / "plain").string();
    const std::string linked = (root / "linked").string();

    std::ostringstream out, err;
    EXPECT_EQ(RunStorageCheck({plain}, out, err, no_sysfs), 0);
    EXPECT_EQ(out.str(), plain + ": ok\n");
    EXPECT_EQ(err.str(), "");

    std::ostringstream out2, err2;
    EXPECT_EQ(RunStorageCheck({plain, linked}, out2, err2, no_sysfs), 1);
    EXPECT_EQ(out2.str(), plain + ": ok\n" + linked +
                              ": hard-link: This file has 1 other name: its contents are "
                              "destroyed there too, and that name is left as an empty file.\n" +
                              linked +
                              ": attributes: This file has extended attributes (user.origin): "
                              "they are not overwritten.\n");
    EXPECT_EQ(err2.str(), "");
}

}  // namespace
}  // namespace tarnex
