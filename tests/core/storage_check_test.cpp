#include "core/storage_check.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "core/delete_refusals.h"
#include "core/device_identity.h"
#include "core/secure_delete.h"
#include "tests/core/scratch_mounts.h"

// POSIX leaves this declaration to the program. The spawn helpers pass it on so that children get
// the test's own environment, including the PATH by which cat is found.
extern char** environ;

namespace tarnex {
namespace {

namespace fs = std::filesystem;
using testing::RunQuietly;
using testing::ScratchMounts;

// Reads to end of file rather than asking for a size first, which matters for the /proc entries
// read further down, whose reported size is zero. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncates an existing file but keeps its inode, so attributes set on it earlier stay. The
// temporary stream is closed at the end of the statement, so the contents can be seen by other
// processes as soon as this returns.
void WriteFile(const fs::path& p, const std::string& contents) {
    std::ofstream(p, std::ios::binary) << contents;
}

// Order and duplicates are kept, so comparing the result also checks how the findings were sorted.
std::vector<FindingKind> Kinds(const std::vector<Finding>& findings) {
    std::vector<FindingKind> kinds;
    for (const auto& f : findings)
        kinds.push_back(f.kind);
    return kinds;
}

// Joins with single spaces, as in "copy-on-write solid-state". The empty list becomes "(none)", so
// a failed comparison shows plainly which side had no finding.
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
        // mkdtemp replaces the X's in place, so this has to be a writable array and not a pointer
        // to a literal. If it fails, path_ stays empty.
        char templ[] = "/tmp/tarnex-check-XXXXXX";
        if (::mkdtemp(templ) != nullptr)
            path_ = templ;
    }
    ~TempDir() {
        // The overload taking an error code reports failure without throwing, as a destructor
        // must. remove_all deletes symbolic links without following them, so the links of a fake
        // sysfs tree inside do no harm.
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

    // The returned directory cannot be found by device number until Number() links to it; a disk
    // may also be reached just through a partition or a slaves link.
    fs::path Disk(const std::string& name, bool rotational) {
        const fs::path node = root_ / "devices/pci0000:00/block" / name;
        fs::create_directories(node / "queue");
        WriteFile(node / "queue/rotational", rotational ? "1\n" : "0\n");
        return node;
    }
    // The partition gets no queue directory of its own, as in the kernel's tree. Whether it
    // rotates can be learned only from the disk directory around it.
    fs::path Partition(const fs::path& disk, const std::string& name) {
        fs::create_directories(disk / name);
        WriteFile(disk / name / "partition", "1\n");
        return disk / name;
    }
    // A device mapper, md or loop device, whose own queue is not what counts.
    fs::path Virtual(const std::string& name) {
        // The queue says non-rotational on purpose. A lookup that believed it would name dm-0 or
        // loop1 itself as a solid-state disk, and the cases below would fail.
        const fs::path node = root_ / "devices/virtual/block" / name;
        fs::create_directories(node / "queue");
        WriteFile(node / "queue/rotational", "0\n");
        return node;
    }
    // The link is relative to the slaves directory it lies in, as in sysfs. For dm-0 on nvme0n1p2
    // it climbs four levels to devices and goes down to pci0000:00/block/nvme0n1/nvme0n1p2; for a
    // device that is its own slave it is simply "..".
    void Slave(const fs::path& holder, const fs::path& slave) {
        fs::create_directories(holder / "slaves");
        fs::create_directory_symlink(fs::relative(slave, holder / "slaves"),
                                     holder / "slaves" / slave.filename());
    }
    // The path ends in a newline, as sysfs attributes do, so a reader has to strip it before using
    // the path.
    void Backing(const fs::path& loop, const fs::path& file) {
        fs::create_directories(loop / "loop");
        WriteFile(loop / "loop/backing_file", file.string() + "\n");
    }
    // This is where a lookup enters the tree: makedev(4008, 1) becomes the link dev/block/4008:1,
    // pointing at the node. Giving one number twice throws, because the link already exists.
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
        {FindingKind::kCannotDelete, "cannot-delete"},
        {FindingKind::kCopyOnWrite, "copy-on-write"},
        {FindingKind::kSharedExtents, "shared-extents"},
        {FindingKind::kNetwork, "network"},
        {FindingKind::kOverlay, "overlay"},
        {FindingKind::kInlineData, "inline-data"},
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

TEST(StorageCheckText, MostSeriousFirstAndTiesKeepTheirOrder) {
    const std::pair<FindingKind, const char*> given[] = {
        {FindingKind::kAttributes, "attributes"}, {FindingKind::kHardLink, "link"},
        {FindingKind::kSolidState, "ssd 1"},      {FindingKind::kOpenElsewhere, "open"},
        {FindingKind::kSharedExtents, "shared"},  {FindingKind::kSolidState, "ssd 2"},
        {FindingKind::kMemory, "memory"},         {FindingKind::kJournal, "journal"},
        {FindingKind::kNetwork, "network"},       {FindingKind::kOverlay, "overlay"},
        {FindingKind::kCopyOnWrite, "cow"},       {FindingKind::kCannotDelete, "refused"},
        {FindingKind::kInlineData, "inline"},
    };
    std::vector<Finding> findings;
    for (const auto& [kind, tag] : given) {
        findings.emplace_back(kind);
        findings.back().names = {tag};
    }
    SortMostSeriousFirst(findings);
    std::vector<std::string> order;
    for (const Finding& f : findings)
        order.push_back(f.names.front());
    const std::vector<std::string> expected = {
        "refused", "cow",   "overlay", "shared", "network", "inline",    "journal",
        "memory",  "ssd 1", "ssd 2",   "link",   "open",    "attributes"};
    EXPECT_EQ(order, expected);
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
    // The device number of the file system holding the temporary directory differs from machine to
    // machine, so it is read here and mapped to the fake SSD below.
    ASSERT_EQ(::stat((tmp.path() / "backing").c_str(), &backing), 0);

    const fs::path hdd = sys.Disk("sda", true);
    const fs::path ssd = sys.Disk("nvme0n1", false);
    const fs::path ssd2 = sys.Disk("sdb", false);
    // The numbers belong to the partitions, while the answer is expected to name the whole disk:
    // 4259:1 leads to nvme0n1p1 and from there to nvme0n1.
    sys.Number(makedev(4008, 1), sys.Partition(hdd, "sda1"));
    sys.Number(makedev(4259, 1), sys.Partition(ssd, "nvme0n1p1"));
    const fs::path dm = sys.Virtual("dm-0");
    sys.Slave(dm, sys.Partition(ssd, "nvme0n1p2"));
    sys.Number(makedev(4254, 0), dm);
    // A mixed array: one slave is a partition of the rotational sda, the other the whole disk sdb.
    // Just sdb may be reported, so the slaves have to be judged one by one.
    const fs::path md = sys.Virtual("md0");
    sys.Slave(md, sys.Partition(hdd, "sda2"));
    sys.Slave(md, ssd2);
    sys.Number(makedev(4009, 0), md);
    // The longest path through the tree: 4007:0 leads to loop0, its backing_file names a real
    // file, and the device number of that file leads to nvme0n1.
    const fs::path loop = sys.Virtual("loop0");
    sys.Backing(loop, tmp.path() / "backing");
    sys.Number(makedev(4007, 0), loop);
    sys.Number(backing.st_dev, ssd);
    const fs::path gone_loop = sys.Virtual("loop1");
    // The kernel appends " (deleted)" to the path of a backing file that has been unlinked. No
    // file of that name exists here, so the trail ends without a disk and without an error.
    sys.Backing(gone_loop, tmp.path() / "deleted (deleted)");
    sys.Number(makedev(4007, 1), gone_loop);
    const fs::path cycle = sys.Virtual("dm-1");  // a broken tree must not hang the check
    sys.Slave(cycle, cycle);
    sys.Number(makedev(4254, 1), cycle);

    // An empty list stands both for "rotational" and for "cannot be told"; the function makes no
    // difference between them.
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
    // With no tree at all the answer is empty too. The on-disk tests rely on this when they point
    // sysfs_root at a directory that does not exist.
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
    // Two kinds of refusal: a path that cannot be reached carries its errno and type 0, while one
    // that leads to something other than a regular file carries error 0 and the file type. A
    // trailing slash demands a directory, so "link/" follows the link to the regular file and
    // gives ENOTDIR, whereas plain "link" is refused as a link.
    struct Case {
        fs::path path;
        int error;
        mode_t type;
    } cases[] = {
        {tmp.path() / "missing", ENOENT, 0}, {tmp.path() / "missing-dir/file", ENOENT, 0},
        {tmp.path() / "dir", 0, S_IFDIR},    {tmp.path() / "dir/", 0, S_IFDIR},
        {tmp.path() / "link", 0, S_IFLNK},   {tmp.path() / "fifo", 0, S_IFIFO},
        {tmp.path() / "file/x", ENOTDIR, 0}, {tmp.path() / "file/", ENOTDIR, 0},
        {tmp.path() / "link/", ENOTDIR, 0},  {tmp.path() / ".", 0, S_IFDIR},
    };
    for (const auto& c : cases) {
        // Returning normally is the failure here, since none of these paths may be examined. The
        // exception has to carry both the error and the type from the table.
        try {
            CheckStorage(c.path);
            ADD_FAILURE() << c.path << " was examined";
        } catch (const StorageCheckError& e) {
            EXPECT_EQ(e.error(), c.error) << c.path;
            EXPECT_EQ(e.file_type(), c.type) << c.path;
        }
    }
    // Looking changed nothing: the link still points at the file it did.
    EXPECT_EQ(fs::read_symlink(tmp.path() / "link"), tmp.path() / "file");
    EXPECT_EQ(ReadFile(tmp.path() / "file"), "x");
}

// ---------------------------------------------------------------------------
// Real storage: each case mounts what it needs on loop images.

enum class Storage {
    kExt4,
    kExt4DataJournal,
    kExt4DefaultJournal,
    kExt4InlineData,
    kXfs,
    kBtrfs,
    kTmpfs,
    kOverlay
};

// The cases build this by aggregate initialization from the file list alone, as in {{root /
// "secret"}}. So files has to stay the first member, and the others need their default
// initializers.
struct Prepared {
    std::vector<fs::path> files;       // each is checked, and must give the same kinds
    std::shared_ptr<void> keep = {};   // what must stay alive while checking
    StorageCheckOptions options = {};  // the fake sysfs, where the case needs one
    std::string skip = {};             // why the case cannot be made here
    // Read the machine's own device tree (loop devices' backing files are
    // only there); its solid-state findings are then left out.
    bool host_sysfs = false;
    // How deep in images the file's storage findings lie.
    std::size_t images = 0;
};

// A child process that holds `path` open until it is let go.
std::shared_ptr<void> HoldOpen(const fs::path& path, int flags) {
    // The child's standard input is the reading end of a pipe whose writing end stays here, so its
    // life is tied to the returned pointer. Should the test process die, the kernel closes the
    // pipe and cat ends as well.
    int pipe_fds[2];
    // Without close-on-exec, cat would inherit the writing end of its own input and never see end
    // of file, and the wait in the deleter would hang.
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0)
        return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves descriptor 0 without the close-on-exec flag, so this copy survives the exec
    // while the original pipe descriptors do not.
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 3, path.c_str(), flags, 0);
    // cat waits on the pipe; the file stays open until the pipe closes.
    char cat[] = "cat";
    char* argv[] = {cat, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "cat", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    // posix_spawnp returns its error instead of setting errno. The pointer returned on success
    // holds null too, but with a deleter that still runs, so callers cannot test it to learn
    // whether the spawn worked.
    if (spawned != 0) {
        ::close(pipe_fds[1]);
        return nullptr;
    }
    // posix_spawn returns after the child's exec, so the file is open by now.
    return std::shared_ptr<void>(nullptr, [pid, write_end = pipe_fds[1]](void*) {
        ::close(write_end);
        // The pipe has to be closed before this wait: cat ends at end of file, and waiting first
        // would block for good.
        int status = 0;
        ::waitpid(pid, &status, 0);
    });
}

// The block device mounted on `mount_point`.
dev_t LoopDeviceOf(const fs::path& mount_point) {
    // Splits each line into source, mount point and the rest, which getline consumes so that the
    // next round starts on a new line. The table escapes blanks in paths, so the mount point given
    // must not contain any.
    std::ifstream mounts("/proc/self/mounts");
    std::string source, point, rest;
    while (mounts >> source >> point && std::getline(mounts, rest)) {
        // st_rdev is the number of the device that the node stands for; st_dev would be that of
        // the file system the node lies on. Returns 0 if no source of that mount point can be
        // examined, as with a file system that has no device.
        struct stat st {};
        if (point == mount_point.string() && ::stat(source.c_str(), &st) == 0)
            return st.st_rdev;
    }
    return 0;
}

// expected is in the order the check reports, and empty means that nothing may be found. prepare
// is not called for kOverlay, where the test fills the lower layer before mounting.
struct StorageCase {
    const char* name;
    Storage storage;
    std::function<Prepared(const fs::path& root, ScratchMounts& mounts)> prepare;
    std::vector<FindingKind> expected = {};
};

// 64 KiB is more than btrfs keeps inline in its metadata, so the file has data extents of its own
// that a reflink copy can share.
Prepared OneFile(const fs::path& root) {
    WriteFile(root / "secret", std::string(64 * 1024, 'S'));
    return {{root / "secret"}};
}

// A file in an ext4 image kept on `root`, `depth` images deep.
Prepared InImages(ScratchMounts& mounts, fs::path root, int depth) {
    // Each round puts an image into the directory reached so far and moves root to where that
    // image is mounted. With depth 2, inner0 lies on the given root, inner1 inside inner0, and the
    // secret inside inner1.
    Prepared p;
    for (int i = 0; i < depth; ++i) {
        std::string why;
        root = mounts.MountImageIn(root, "inner" + std::to_string(i), 16, {"mkfs.ext4", "-q", "-F"},
                                   "", why);
        // An empty path means that the mount could not be made; the reason goes to the test, which
        // skips the case.
        if (root.empty()) {
            p.skip = why;
            return p;
        }
    }
    p = OneFile(root);
    // Set after the assignment above, which replaces the whole structure and would reset both
    // members. Each finding is then expected to list as many images as there are levels.
    p.host_sysfs = true;
    p.images = std::size_t(depth);
    return p;
}

const StorageCase kStorageCases[] = {
    {"ext4", Storage::kExt4, [](const fs::path& root, ScratchMounts&) { return OneFile(root); }},
    {"ext4 data=journal",
     Storage::kExt4DataJournal,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); },
     {FindingKind::kJournal}},
    {"ext4 inline data, a file that fits in its inode",
     Storage::kExt4InlineData,
     [](const fs::path& root, ScratchMounts&) {
         WriteFile(root / "secret", "a short secret");
         return Prepared{{root / "secret"}};
     },
     {FindingKind::kInlineData}},
    {"ext4 inline data, a file in blocks of its own", Storage::kExt4InlineData,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); }},
    {"xfs, both sides of a reflink copy",
     Storage::kXfs,
     [](const fs::path& root, ScratchMounts&) {
         Prepared p = OneFile(root);
         EXPECT_TRUE(RunQuietly(
             {"cp", "--reflink=always", (root / "secret").string(), (root / "copy").string()}))
             << "no reflink copy to share the extents with";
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
         EXPECT_TRUE(RunQuietly(
             {"cp", "--reflink=always", (root / "secret").string(), (root / "copy").string()}))
             << "no reflink copy to share the extents with";
         p.keep = HoldOpen(root / "secret", O_RDONLY);
         return p;
     },
     {FindingKind::kCopyOnWrite, FindingKind::kSharedExtents, FindingKind::kHardLink,
      FindingKind::kOpenElsewhere, FindingKind::kAttributes}},
    {"ext4, data journalling set in the superblock",
     Storage::kExt4DefaultJournal,
     [](const fs::path& root, ScratchMounts&) { return OneFile(root); },
     {FindingKind::kJournal}},
    {"ext4 image on btrfs",
     Storage::kBtrfs,
     [](const fs::path& root, ScratchMounts& mounts) { return InImages(mounts, root, 1); },
     {FindingKind::kCopyOnWrite}},
    {"ext4 image on tmpfs",
     Storage::kTmpfs,
     [](const fs::path& root, ScratchMounts& mounts) { return InImages(mounts, root, 1); },
     {FindingKind::kMemory}},
    {"ext4 image in an ext4 image on tmpfs",
     Storage::kTmpfs,
     [](const fs::path& root, ScratchMounts& mounts) { return InImages(mounts, root, 2); },
     {FindingKind::kMemory}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StorageCase. Without it, failures would show the parameter as raw bytes.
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
        case Storage::kExt4DefaultJournal:
            // Set in the superblock, the mode is in no mount table.
            return mounts.MountImage(
                "ext4", 64,
                {"sh", "-c", "mkfs.ext4 -q -F \"$0\" && tune2fs -o journal_data \"$0\""}, "", why);
        case Storage::kExt4InlineData:
            return mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F", "-O", "inline_data"}, "",
                                     why);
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
    // Declared before prepared, so it is destroyed after it. On an early return the holder of an
    // open file therefore ends before the mounts are taken down.
    ScratchMounts mounts;
    std::string why;
    Prepared prepared;
    if (c.storage == Storage::kOverlay) {
        // The file exists just in the lower layer and is looked at through the merged directory.
        // An overwrite there would go to a copy in the upper layer and leave the original as it
        // was.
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
    // "/sys" here means that the case did not choose a tree. Cases with a fake one keep it, and
    // image cases need the real one to find their backing files.
    if (prepared.options.sysfs_root == "/sys" && !prepared.host_sysfs) {
        // The host's disks would add a solid-state finding of their own.
        prepared.options.sysfs_root = mounts.dir() / "no-sysfs";
    }

    for (const fs::path& file : prepared.files) {
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0) << file;
        // Read before the check, and access times are not compared below, so the test's own
        // reading does not count as a change.
        const std::string contents = ReadFile(file);

        auto findings = CheckStorage(file, prepared.options);
        // The real tree may or may not show an SSD under the machine's scratch directory, so these
        // findings are dropped instead of expected.
        if (prepared.host_sysfs)
            std::erase_if(findings,
                          [](const Finding& f) { return f.kind == FindingKind::kSolidState; });
        // Compared as text so that a failure prints the names of the kinds. The order counts too.
        EXPECT_EQ(Names(Kinds(findings)), Names(c.expected)) << file;
        for (const Finding& f : findings)
            EXPECT_EQ(f.images.size(), prepared.images) << FindingKindName(f.kind);

        // Looking wrote nothing.
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_TRUE(after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
                    after.st_mtim.tv_nsec == before.st_mtim.tv_nsec);
        // The change time also moves when mode, attributes or link count change, which the
        // modification time alone would miss.
        EXPECT_TRUE(after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
                    after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
        EXPECT_EQ(ReadFile(file), contents);
    }
    // Ends the child that holds the file open while the file system is still mounted.
    prepared.keep.reset();
}

// GoogleTest accepts only letters, digits and underscores here, so "ext4 data=journal" becomes
// ext4_data_journal. The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Storage, StorageCheckOnDisk, ::testing::ValuesIn(kStorageCases),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A file in memory may have gone to swap only where swap is on: /proc/swaps
// lists each swap area below its header. The process's own entries of a
// /proc stand-in lead to the real ones, its swaps to the case's.
TEST(StorageCheck, AMemoryFindingSaysWhetherSwapIsOn) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountTmpfs("tmpfs", why);
    if (root.empty())
        GTEST_SKIP() << why;
    std::ofstream(root / "secret") << "secret";
    const struct {
        const char* swaps;
        bool on;
    } cases[] = {
        {"Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n", false},
        {"Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n"
         "/swapfile                               file\t\t1048572\t\t0\t\t-2\n",
         true},
    };
    int n = 0;
    for (const auto& c : cases) {
        const fs::path proc = mounts.dir() / ("proc-" + std::to_string(n++));
        fs::create_directories(proc);
        for (const char* entry : {"self", "locks", "fs"})
            fs::create_symlink(fs::path("/proc") / entry, proc / entry);
        std::ofstream(proc / "swaps") << c.swaps;
        StorageCheckOptions options;
        options.proc_root = proc;
        options.sysfs_root = mounts.dir() / "no-sysfs";
        const std::vector<Finding> findings = CheckStorage(root / "secret", options);
        const auto memory = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
            return f.kind == FindingKind::kMemory;
        });
        ASSERT_NE(memory, findings.end());
        EXPECT_EQ(memory->swap_on, c.on) << c.swaps;
    }
}

// Where listing the leases takes longer than the list may age (a busy
// machine makes the kernel wait before it lists the locks), the list is read
// a few times a run, not again for every file. The stand-in's list is long
// enough to take tens of milliseconds to read; its opens are counted.
TEST(StorageCheckAll, ASlowListOfLeasesIsNotReadAgainForEveryFile) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountTmpfs("tmpfs", why);
    if (root.empty())
        GTEST_SKIP() << why;
    const fs::path proc = mounts.dir() / "proc";
    fs::create_directories(proc);
    for (const char* entry : {"self", "swaps", "fs"})
        fs::create_symlink(fs::path("/proc") / entry, proc / entry);
    {
        std::ofstream locks(proc / "locks");
        for (int i = 0; i < 600000; ++i)
            locks << i + 1 << ": POSIX  ADVISORY  WRITE 4242 00:2a:" << 1000000 + i << " 0 EOF\n";
    }
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Closes too: the kernel merges an event into the same one before it.
    ASSERT_GE(::inotify_add_watch(watch, (proc / "locks").c_str(), IN_OPEN | IN_CLOSE_NOWRITE), 0);
    std::vector<std::string> paths;
    for (int i = 0; i < 500; ++i) {
        paths.push_back(root / ("f-" + std::to_string(i)));
        WriteFile(paths.back(), "contents");
    }
    StorageCheckOptions options;
    options.proc_root = proc;
    options.sysfs_root = mounts.dir() / "no-sysfs";
    const FileFindings findings = StorageChecker(options).FindingsOfAll(paths);
    ASSERT_EQ(findings.size(), paths.size());
    std::size_t reads = 0;
    alignas(inotify_event) char events[64 * 1024];
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got; at += ssize_t(sizeof(inotify_event))) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            reads += (event->mask & IN_OPEN) != 0 ? 1 : 0;
        }
    }
    ::close(watch);
    EXPECT_GE(reads, 1u);
    EXPECT_LT(reads, paths.size() / 10);
}

// ---------------------------------------------------------------------------
// Deletes that cannot succeed, known before anything changes.

// Runs `look` in a child process as `uid` (with no capabilities left) and
// returns what it wrote; tests run as root, where every mode lets them in.
std::string RunAs(uid_t uid, const std::function<std::string()>& look) {
    // The result comes back through the pipe because the child has its own copy of memory. An
    // EXPECT failing inside look would be recorded in that copy and lost, so look has to put what
    // it learns into the text.
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_fds[0]);
        std::string text = "setuid failed";
        // Groups go first and the user last: once the user id is given up, the process may no
        // longer change its groups. Setting real, effective and saved ids together leaves no way
        // back to root.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 &&
            ::setresuid(uid, uid, uid) == 0)
            text = look();
        // The child leaves through _exit, so no destructors or exit handlers run there; otherwise
        // it could take down the mounts that the parent still uses.
        [[maybe_unused]] const auto written = ::write(pipe_fds[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    // The parent has closed its own writing end by now. If it were still open, the read would not
    // see end of file when the child ends.
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(got));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return text;
}

constexpr uid_t kUser = 65534;  // nobody's: any uid without rights will do

// A program started from `path` with `args`, ended with the test.
std::shared_ptr<void> Start(std::vector<std::string> args,
                            const std::vector<std::string>& environment = {}) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_text(environment);
    std::vector<char*> env;
    for (auto& e : env_text)
        env.push_back(e.data());
    for (char** e = environ; *e != nullptr; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0)
        return nullptr;
    // Until the program has mapped what it maps, the check cannot see it;
    // nothing but its map says when that is. A busy machine may take long
    // to start it: the bound is generous, well within the program's minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string maps = ReadFile("/proc/" + std::to_string(pid) + "/maps");
        if (maps.find(args[0].substr(args[0].rfind('/') + 1)) != std::string::npos &&
            maps.find("libc") != std::string::npos && maps.find("[stack]") != std::string::npos)
            break;
        ::usleep(2000);
    }
    return std::shared_ptr<void>(nullptr, [pid](void*) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
    });
}

// Writes the obstacle's number, then its name and programs, each after a colon. Name and program
// look the same in the text, so a table row can state a program such as "sleep" in its one string
// and still match a refusal that lists it under programs.
std::string Describe(const std::vector<DeleteRefusal>& refusals) {
    std::string text;
    for (const auto& r : refusals) {
        text += (text.empty() ? "" : " ") + std::to_string(int(r.obstacle));
        if (!r.name.empty())
            text += ":" + r.name;
        for (const auto& program : r.programs)
            text += ":" + program;
    }
    return text.empty() ? "(none)" : text;
}

// Keeps the refusals and ignores other kinds. A running program may well give further findings,
// and these must not disturb the comparison.
std::string Describe(const std::vector<Finding>& findings) {
    std::vector<DeleteRefusal> refusals;
    for (const auto& f : findings)
        if (f.kind == FindingKind::kCannotDelete)
            refusals.push_back(f.refusal);
    return Describe(refusals);
}

// Both ways the delete's refusals are asked for: as the delete asks, with
// its descriptors, and through the check of the path.
std::string RefusalsOf(const fs::path& file) {
    // O_PATH needs no read or write permission on the file itself, so this works for a user who
    // may do neither, and it does not count as opening the contents.
    const int dir = ::open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int fd = ::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const std::string by_descriptor = Describe(DeleteRefusals(dir, fd, file.filename().native()));
    ::close(fd);
    ::close(dir);
    StorageCheckOptions options;
    options.sysfs_root = "/nonexistent";
    const std::string by_check = Describe(CheckStorage(file, options));
    // A disagreement is put into the returned text, which then matches no expected value, so a
    // single comparison in the test covers both ways of asking.
    return by_descriptor == by_check ? by_descriptor
                                     : by_descriptor + " but the check says " + by_check;
}

struct RefusalCase {
    const char* name;
    // Prepares `dir` (with `dir/secret` made) and returns the file to look at.
    std::function<fs::path(const fs::path& dir, std::shared_ptr<void>& keep)> prepare;
    std::vector<std::pair<DeleteObstacle, std::string>> expected;
    bool as_user = false;  // looked at by an unprivileged user
};

// Builds refusals from the table's pairs so that both sides go through the same formatting. The 0
// in the middle does not show in the text.
std::string Describe(const std::vector<std::pair<DeleteObstacle, std::string>>& expected) {
    std::vector<DeleteRefusal> refusals;
    for (const auto& [obstacle, name] : expected) {
        refusals.emplace_back(obstacle, 0, name);
    }
    return Describe(refusals);
}

fs::path Secret(const fs::path& dir) {
    return dir / "secret";
}

// target and file differ when the attribute goes on the directory while the secret inside is what
// gets looked at. The file must exist before, since nothing can be created in an immutable
// directory.
fs::path WithAttribute(const fs::path& target, const char* attribute, const fs::path& file) {
    RunQuietly({"chattr", attribute, target.string()});
    return file;
}

const RefusalCase kRefusalCases[] = {
    {"nothing in the way", [](const fs::path& d, auto&) { return Secret(d); }, {}},
    {"immutable file",
     [](const fs::path& d, auto&) { return WithAttribute(Secret(d), "+i", Secret(d)); },
     {{DeleteObstacle::kFileImmutable, ""}}},
    {"append-only file",
     [](const fs::path& d, auto&) { return WithAttribute(Secret(d), "+a", Secret(d)); },
     {{DeleteObstacle::kFileAppendOnly, ""}}},
    {"immutable directory",
     [](const fs::path& d, auto&) { return WithAttribute(d, "+i", Secret(d)); },
     {{DeleteObstacle::kDirectoryImmutable, ""}}},
    {"append-only directory",
     [](const fs::path& d, auto&) { return WithAttribute(d, "+a", Secret(d)); },
     {{DeleteObstacle::kDirectoryAppendOnly, ""}}},
    {"read-only mount",
     [](const fs::path& d, auto&) {
         // The test makes its directory directly under the mounted root, so the parent of d is the
         // mount point to remount.
         RunQuietly({"mount", "-o", "remount,ro", d.parent_path().string()});
         return Secret(d);
     },
     {{DeleteObstacle::kReadOnlyMount, ""}}},
    {"another file named ~",
     [](const fs::path& d, auto&) {
         WriteFile(d / "~", "someone's");
         return Secret(d);
     },
     {{DeleteObstacle::kNameInTheWay, "~"}}},
    {"another file named ~~~~~~~~.~~~ and a link named ~",
     [](const fs::path& d, auto&) {
         WriteFile(d / "~~~~~~~~.~~~", "someone's");
         // A link takes up the name just as a file does, even though this one points at the secret
         // itself. Both names are expected, in this order.
         fs::create_symlink("secret", d / "~");
         return Secret(d);
     },
     {{DeleteObstacle::kNameInTheWay, "~~~~~~~~.~~~"}, {DeleteObstacle::kNameInTheWay, "~"}}},
    {"the file is itself named ~",
     [](const fs::path& d, auto&) {
         // The file's own name must not count as being in its way, so no refusal is expected.
         fs::rename(Secret(d), d / "~");
         return d / "~";
     },
     {}},
    {"the file is named ~ and ~~~~~~~~.~~~ is taken",
     [](const fs::path& d, auto&) {
         // Now only the longer name belongs to somebody else, so it alone is reported and "~" is
         // not.
         fs::rename(Secret(d), d / "~");
         WriteFile(d / "~~~~~~~~.~~~", "someone's");
         return d / "~";
     },
     {{DeleteObstacle::kNameInTheWay, "~~~~~~~~.~~~"}}},
    {"a running program",
     [](const fs::path& d, std::shared_ptr<void>& keep) {
         fs::copy_file("/bin/sleep", Secret(d), fs::copy_options::overwrite_existing);
         fs::permissions(Secret(d), fs::perms::owner_all);
         // The copy runs under the name secret, and that is the program name expected in the
         // refusal.
         keep = Start({Secret(d).string(), "60"});
         return Secret(d);
     },
     {{DeleteObstacle::kRunningProgram, "secret"}}},
    {"a library a running program has mapped",
     [](const fs::path& d, std::shared_ptr<void>& keep) {
         fs::copy_file("/lib/x86_64-linux-gnu/libz.so.1", Secret(d),
                       fs::copy_options::overwrite_existing);
         // Preloading makes the dynamic linker map the library copy into sleep. The obstacle is
         // thus a mapping, and the name reported is that of the program, not of the library file.
         keep = Start({"/bin/sleep", "60"}, {"LD_PRELOAD=" + Secret(d).string()});
         return Secret(d);
     },
     {{DeleteObstacle::kMappedExecutable, "sleep"}}},
    {"a directory the user may not write",
     [](const fs::path& d, auto&) {
         // The file belongs to the user but the directory still belongs to root, and deleting a
         // name needs write permission on the directory.
         EXPECT_EQ(::chown(Secret(d).c_str(), kUser, kUser), 0);
         return Secret(d);
     },
     {{DeleteObstacle::kDirectoryNotWritable, ""}},
     true},
    {"another user's file in a sticky directory",
     [](const fs::path& d, auto&) {
         // In a sticky directory a name may be removed only by the owner of the file or of the
         // directory, here root in both cases. The file is made writable for everybody so that
         // this remains the one obstacle.
         fs::permissions(d, fs::perms::all | fs::perms::sticky_bit);
         fs::permissions(Secret(d), fs::perms::all);
         return Secret(d);
     },
     {{DeleteObstacle::kOwnersOnlyDirectory, ""}},
     true},
    {"another user's file the user may not write",
     [](const fs::path& d, auto&) {
         // Opens the directory without the sticky bit, so removing the name would be allowed; what
         // is left is that root's file cannot be written.
         fs::permissions(d, fs::perms::all);
         return Secret(d);
     },
     {{DeleteObstacle::kFileNotWritable, ""}},
     true},
    {"the user's own read-only file, which the delete may widen",
     [](const fs::path& d, auto&) {
         fs::permissions(d, fs::perms::all);
         EXPECT_EQ(::chown(Secret(d).c_str(), kUser, kUser), 0);
         // Mode 000 denies even the owner, but an owner may change the mode, so this must not be
         // reported as an obstacle.
         fs::permissions(Secret(d), fs::perms::none);
         return Secret(d);
     },
     {},
     true},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DeleteRefusalsOnDisk : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(DeleteRefusalsOnDisk, SaysWhyTheDeleteCannotSucceed) {
    const RefusalCase& c = GetParam();
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (root.empty())
        GTEST_SKIP() << why;
    // Others get execute permission but not read: the unprivileged user can pass through to the
    // file by its path without being able to list the directory.
    fs::permissions(mounts.dir(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path dir = root / "d";
    fs::create_directory(dir);
    WriteFile(dir / "secret", "contents");
    std::shared_ptr<void> keep;
    const fs::path file = c.prepare(dir, keep);
    const std::string contents = ReadFile(file);

    // The unprivileged cases run in a child because giving up root cannot be undone, and the test
    // needs root afterwards to clean up.
    const std::string found =
        c.as_user ? RunAs(kUser, [&] { return RefusalsOf(file); }) : RefusalsOf(file);
    EXPECT_EQ(found, Describe(c.expected));

    // Looking changed nothing.
    EXPECT_EQ(ReadFile(file), contents);
    // The program has to end before the clean-up, as it keeps the file in use. The attributes are
    // cleared next because they would forbid removing the file; where none were set, this changes
    // nothing.
    keep.reset();
    RunQuietly({"chattr", "-i", "-a", dir.string()});
    RunQuietly({"chattr", "-i", "-a", file.string()});
}

// The same renaming as for the storage cases: "immutable file" becomes immutable_file, and a "~"
// becomes an underscore like a blank.
INSTANTIATE_TEST_SUITE_P(Refusals, DeleteRefusalsOnDisk, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// ---------------------------------------------------------------------------
// Files the check may not read, and other programs' leases.

// A child process, running as `uid`, that holds `path` open with `flags`
// until it is let go.
std::shared_ptr<void> HoldOpenAs(uid_t uid, const fs::path& path, int flags) {
    // Two pipes, one per direction: over ready the child reports whether it has the file open,
    // over release it learns that it may go. Forking, unlike HoldOpen's spawn, lets the child
    // change its user before opening.
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0)
        return nullptr;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        // Dumpable again after the change of user, as the user's own
        // programs are: only then may the user look into its /proc entries.
        const bool held = ::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 &&
                          ::setresuid(uid, uid, uid) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0 &&
                          ::open(path.c_str(), flags) >= 0;
        [[maybe_unused]] const auto written = ::write(ready[1], held ? "y" : "n", 1);
        char byte;
        // Nothing is ever written to this pipe. The read blocks until the parent closes its end
        // and then returns 0, which ends the child and with it the open descriptor.
        while (::read(release[0], &byte, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    // Starts as a failure, so a child that dies before answering counts as one too: the read then
    // returns 0.
    char answer = 'n';
    const bool held = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
    // Not null, so that the caller can tell it from a failure.
    auto holder = std::shared_ptr<void>(new int(0), [pid, release_end = release[1]](void* p) {
        delete static_cast<int*>(p);
        ::close(release_end);
        int status = 0;
        ::waitpid(pid, &status, 0);
    });
    // On failure holder is destroyed on return, and its deleter still releases and reaps the
    // child.
    return held ? holder : nullptr;
}

TEST(StorageCheckAsOwner, SeesWhatAFileWithoutReadPermissionHolds) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountImage("btrfs", 256, {"mkfs.btrfs", "-q", "-f"}, "", why);
    if (root.empty())
        GTEST_SKIP() << why;
    fs::permissions(mounts.dir(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path dir = root / "home";
    fs::create_directory(dir);
    ASSERT_EQ(::chown(dir.c_str(), kUser, kUser), 0);
    struct Case {
        fs::perms mode;
        // Without read permission no descriptor gives the inode's flags, so
        // the no-copy-on-write attribute is beyond reach at mode 000.
        std::string expected;
    } cases[] = {
        {fs::perms::owner_write, "open-elsewhere attributes"},
        {fs::perms::none, "copy-on-write open-elsewhere attributes"},
    };
    // With owner_write the attribute can be read through a descriptor open for writing, so no
    // copy-on-write is expected. With no permission at all the check has to fall back on what the
    // file system does by default.
    for (const Case& c : cases) {
        const fs::path file = dir / ("secret-" + std::to_string(int(c.mode)));
        WriteFile(file, "");
        ASSERT_TRUE(RunQuietly({"chattr", "+C", file.string()}));
        // Appended after chattr, because the attribute holds only if it is set while the file is
        // empty.
        std::ofstream(file, std::ios::app) << std::string(64 * 1024, 'S');
        ASSERT_EQ(::setxattr(file.c_str(), "user.origin", "camera", 6, 0), 0);
        ASSERT_EQ(::chown(file.c_str(), kUser, kUser), 0);
        // The writer has to open the file before the mode is narrowed: at mode 000 its open would
        // fail, while a descriptor already open keeps working.
        const auto writer = HoldOpenAs(kUser, file, O_WRONLY | O_APPEND);
        ASSERT_TRUE(writer);
        fs::permissions(file, c.mode);

        // Runs as the owner and not as root, which would be let in at any mode and so would not
        // test the missing permission.
        const std::string found = RunAs(kUser, [&] {
            StorageCheckOptions options;
            options.sysfs_root = "/nonexistent";
            return Names(Kinds(CheckStorage(file, options)));
        });
        EXPECT_EQ(found, c.expected) << "mode " << int(c.mode);
    }
}

TEST(StorageCheckLease, SeesAnotherProgramsWriteLeaseWithoutBreakingIt) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountImage("ext4", 64, {"mkfs.ext4", "-q", "-F"}, "", why);
    if (root.empty())
        GTEST_SKIP() << why;
    const fs::path file = root / "leased";
    WriteFile(file, "contents");
    // One pipe for each step: ready says that the lease was taken, release that the check is over,
    // and result carries the verdict.
    int ready[2], release[2], result[2];
    ASSERT_TRUE(::pipe(ready) == 0 && ::pipe(release) == 0 && ::pipe(result) == 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The holder: told of a break by SIGUSR1, as a file server would be.
        for (int fd : {ready[0], release[1], result[0]})
            ::close(fd);
        // A handler without captures can reach only static data, and volatile sig_atomic_t is the
        // type that may be written from a signal handler.
        static volatile sig_atomic_t broken = 0;
        struct sigaction action {};
        action.sa_handler = [](int) { broken = 1; };
        ::sigaction(SIGUSR1, &action, nullptr);
        const int fd = ::open(file.c_str(), O_RDONLY);
        // The signal is chosen before the lease is taken, so there is no moment in which a break
        // would raise the default SIGIO, which would end the process. A write lease is granted
        // only while nobody else has the file open.
        const bool leased =
            fd >= 0 && ::fcntl(fd, F_SETSIG, SIGUSR1) == 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
        [[maybe_unused]] auto written = ::write(ready[1], leased ? "y" : "n", 1);
        char byte;
        // Loops on -1 as well as on data: a SIGUSR1 interrupts the read, and the holder still has
        // to wait for the release before giving its verdict.
        while (::read(release[0], &byte, 1) != 0) {
        }
        // "k" for kept needs both: no signal came, and the lease is still a write lease. A break
        // in progress already shows as a weaker lease type.
        written = ::write(result[1], broken || ::fcntl(fd, F_GETLEASE) != F_WRLCK ? "b" : "k", 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    ::close(result[1]);
    char answer = 'n';
    // The parent has closed its copies of the writing ends, so a child that dies makes this read
    // return 0 and the test fail instead of hang.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y') << "the holder could not take its lease";

    StorageCheckOptions options;
    options.sysfs_root = mounts.dir() / "no-sysfs";
    // Opening the file in the ordinary way would break the lease, so the check has to learn of the
    // holder by other means and still report it.
    EXPECT_EQ(Names(Kinds(CheckStorage(file, options))), "open-elsewhere");

    ::close(release[1]);
    // Closing the release pipe lets the child write its verdict, so this read covers what happened
    // during the whole check.
    ASSERT_EQ(::read(result[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'k') << "the check broke the lease";
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int fd : {ready[0], result[0]})
        ::close(fd);
}

// ---------------------------------------------------------------------------
// Many files at once, as the confirmation of a selection asks.

// Findings or error, as one line to compare.
std::string Outcome(const std::function<std::vector<Finding>()>& check) {
    // The check is passed as a function so that it runs inside the try block. A refusal thus
    // becomes a line such as "error 2 type 0", while a file without findings gives an empty
    // string.
    try {
        std::string text;
        for (const Finding& f : check()) {
            text += std::string(FindingKindName(f.kind)) + "[" + f.file_system + ":" +
                    std::to_string(f.count) + ":" + std::to_string(int(f.refusal.obstacle)) +
                    f.refusal.name;
            for (const auto& name : f.names)
                text += ":" + name;
            text += "] ";
        }
        return text;
    } catch (const StorageCheckError& e) {
        return "error " + std::to_string(e.error()) + " type " + std::to_string(e.file_type());
    }
}

// Rethrows the stored error so that batch results pass through the same formatting as single
// checks, and the two can be compared as strings.
std::string Outcome(const StorageChecker::Result& result) {
    return Outcome([&]() -> std::vector<Finding> {
        if (result.error)
            throw *result.error;
        return result.findings;
    });
}

// Each file keeps its own list however many distinct lists there are: past
// the few a byte can tell apart, the files set before keep theirs.
TEST(FileFindings, KeepEachFilesListPastTheFewABytePicks) {
    const auto list = [](std::size_t n) {
        Finding finding(FindingKind::kHardLink);
        finding.count = n;
        return std::vector<Finding>{finding};
    };
    constexpr std::size_t kFiles = 700;
    FileFindings set(kFiles);
    FileFindings pushed;
    // Set out of order, as blocks finish; file i's list is i % 300's.
    for (std::size_t n = 0; n < kFiles; ++n) {
        const std::size_t i = (n * 263) % kFiles;
        set.Set(i, i % 7 == 0 ? std::vector<Finding>() : list(i % 300));
        pushed.push_back(n % 7 == 0 ? std::vector<Finding>() : list(n % 300));
    }
    ASSERT_EQ(set.size(), kFiles);
    ASSERT_EQ(pushed.size(), kFiles);
    for (std::size_t i = 0; i < kFiles; ++i) {
        const std::vector<Finding> want = i % 7 == 0 ? std::vector<Finding>() : list(i % 300);
        EXPECT_EQ(set[i], want) << i;
        EXPECT_EQ(pushed[i], want) << i;
    }
    EXPECT_THROW(set.Set(kFiles, list(1)), std::out_of_range);
}

TEST(StorageCheckAll, GivesEachPathWhatItsOwnCheckGives) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountImage("btrfs", 256, {"mkfs.btrfs", "-q", "-f"}, "", why);
    if (root.empty())
        GTEST_SKIP() << why;
    const fs::path one = root / "one", two = root / "two";
    fs::create_directories(one);
    fs::create_directories(two);
    // Enough files for several threads, from two directories in turns, with
    // every kind of file and finding among them.
    std::vector<std::string> paths;
    for (int i = 0; i < 5000; ++i) {
        const fs::path file = (i % 700 < 350 ? one : two) / ("f-" + std::to_string(i));
        WriteFile(file, i % 3 == 0 ? "" : "contents");
        paths.push_back(file);
    }
    WriteFile(one / "original", std::string(64 * 1024, 'S'));
    ASSERT_TRUE(RunQuietly(
        {"cp", "--reflink=always", (one / "original").string(), (one / "reflinked").string()}));
    WriteFile(one / "no-cow", "");
    ASSERT_TRUE(RunQuietly({"chattr", "+C", (one / "no-cow").string()}));
    WriteFile(one / "no-cow", "contents");
    WriteFile(one / "linked", "contents");
    fs::create_hard_link(one / "linked", one / "other-name");
    fs::create_hard_link(one / "linked", two / "elsewhere");
    WriteFile(one / "immutable", "contents");
    ASSERT_TRUE(RunQuietly({"chattr", "+i", (one / "immutable").string()}));
    WriteFile(one / "tagged", "contents");
    ASSERT_EQ(::setxattr((one / "tagged").c_str(), "user.origin", "camera", 6, 0), 0);
    WriteFile(one / "held", "contents");
    const int held = ::open((one / "held").c_str(), O_RDONLY | O_CLOEXEC);
    WriteFile(two / "~", "someone's");
    fs::create_symlink("linked", one / "link");
    ASSERT_EQ(::mkfifo((one / "fifo").c_str(), 0600), 0);
    fs::copy_file("/bin/sleep", one / "program");
    fs::permissions(one / "program", fs::perms::owner_all);
    const auto running = Start({(one / "program").string(), "60"});
    const std::vector<std::string> odd = {one / "reflinked",
                                          one / "no-cow",
                                          one / "linked",
                                          one / "other-name",
                                          one / "immutable",
                                          one / "tagged",
                                          one / "held",
                                          two / "f-400",
                                          one / "link",
                                          one / "fifo",
                                          one / "missing",
                                          root / "missing/f",
                                          one,
                                          "",
                                          one / "tagged/",
                                          one / "program",
                                          two / "~",
                                          two / "elsewhere",
                                          (one / "..").string()};
    for (std::size_t i = 0; i < odd.size(); ++i)
        paths.insert(paths.begin() + long(i * 263 % paths.size()), odd[i]);

    StorageCheckOptions options;
    options.sysfs_root = mounts.dir() / "no-sysfs";
    const auto results = StorageChecker(options).CheckAll(paths);
    ASSERT_EQ(results.size(), paths.size());
    // Each distinct list kept once, and every file given its own.
    const FileFindings compact = StorageChecker(options).FindingsOfAll(paths);
    ASSERT_EQ(compact.size(), paths.size());
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const std::string alone =
            Outcome([&] { return StorageChecker(options).Check(fs::path(paths[i])); });
        EXPECT_EQ(Outcome(results[i]), alone) << paths[i];
        EXPECT_EQ(compact[i], results[i].error ? std::vector<Finding>() : results[i].findings)
            << paths[i];
        for (const Finding& f : results[i].findings)
            kinds.insert(std::string(FindingKindName(f.kind)));
        // As the delete's own descriptors see a regular file.
        const int dir = ::open(fs::path(paths[i]).parent_path().c_str(), O_PATH | O_CLOEXEC);
        const int fd = ::open(paths[i].c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st {};
        if (dir >= 0 && fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
            paths[i].back() != '/') {
            const std::string name = fs::path(paths[i]).filename();
            EXPECT_EQ(Outcome([&] { return StorageChecker(options).Check(fd, dir, name); }), alone)
                << paths[i];
        }
        for (int open_fd : {fd, dir})
            if (open_fd >= 0)
                ::close(open_fd);
    }
    // The table above reached what it means to.
    EXPECT_EQ(kinds, (std::set<std::string>{"cannot-delete", "copy-on-write", "shared-extents",
                                            "hard-link", "open-elsewhere", "attributes"}));
    ::close(held);
    RunQuietly({"chattr", "-i", (one / "immutable").string()});
}

// The check before each delete stands on the confirmation's for a file still
// as it was looked at, and looks again at what can change without changing
// the file; a file changed since, or one the confirmation could not have
// deleted, is checked anew. The kinds given as found before are a journal
// btrfs has none of, so that a kept one shows.
// How many of the pages of the file at `path` are in the page cache.
long CachedPages(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size == 0)
        return -1;
    const auto size = static_cast<std::size_t>(st.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    std::vector<unsigned char> pages((size + 4095) / 4096);
    const bool told = map != MAP_FAILED && ::mincore(map, size, pages.data()) == 0;
    if (map != MAP_FAILED)
        ::munmap(map, size);
    ::close(fd);
    return told ? std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; })
                : -1;
}

// A file no other program has open (the check's lease says so) is no
// program's code: its start is not read to tell, so the check of a file out
// of the page cache brings none of it there.
TEST(StorageCheck, AFileNoOneHasOpenIsNotReadFromTheDisk) {
    TempDir dir;
    const fs::path file = dir.path() / "cold";
    WriteFile(file, std::string(64 * 1024, 'c'));
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::fsync(fd), 0);
    EXPECT_EQ(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
    ::close(fd);
    if (CachedPages(file) != 0)
        GTEST_SKIP() << "the file system keeps the file's pages in memory";
    StorageCheckOptions options;
    options.sysfs_root = "/nonexistent";
    EXPECT_EQ(Describe(CheckStorage(file, options)), "(none)");
    EXPECT_EQ(CachedPages(file), 0);
}

TEST(StorageCheckAgain, KeepsWhatTheFileCannotChangeWithoutAChangeTimeOfItsOwn) {
    ScratchMounts mounts;
    std::string why;
    const fs::path root = mounts.MountImage("btrfs", 256, {"mkfs.btrfs", "-q", "-f"}, "", why);
    if (root.empty())
        GTEST_SKIP() << why;
    using K = FindingKind;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> after_the_look;
        std::vector<FindingKind> before;
        bool anew;  // the whole check's findings, nothing of `before`
        std::vector<FindingKind> found;
    };
    std::vector<int> opened;
    const std::vector<Case> cases = {
        {"unchanged", [](const fs::path&) {}, {K::kJournal}, false, {K::kJournal}},
        {"opened by another program since",
         [&](const fs::path& f) { opened.push_back(::open(f.c_str(), O_RDONLY | O_CLOEXEC)); },
         {K::kJournal},
         false,
         {K::kJournal, K::kOpenElsewhere}},
        {"closed since",
         [](const fs::path&) {},
         {K::kJournal, K::kOpenElsewhere},
         false,
         {K::kJournal}},
        {"its blocks given to another file since",
         [](const fs::path& f) {
             ASSERT_TRUE(RunQuietly({"cp", "--reflink=always", f.string(), f.string() + ".copy"}));
         },
         {K::kJournal},
         false,
         {K::kSharedExtents, K::kJournal}},
        {"its mode changed since",
         [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); },
         {K::kJournal},
         true,
         {}},
        {"grown since",
         [](const fs::path& f) { std::ofstream(f, std::ios::app) << "more"; },
         {K::kJournal},
         true,
         {}},
        {"not deletable when confirmed", [](const fs::path&) {}, {K::kCannotDelete}, true, {}},
    };
    StorageCheckOptions options;
    options.sysfs_root = mounts.dir() / "no-sysfs";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const fs::path file = root / ("file-" + std::to_string(i));
        WriteFile(file, std::string(8192, 'x'));
        if (i == 2)
            opened.push_back(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        FileStatus look;
        ASSERT_EQ(LookBeforeConfirming(file, look, PosixFileServices()), 0);
        if (i == 2) {
            ::close(opened.back());
            opened.pop_back();
        }
        c.after_the_look(file);
        StorageChecker checker(options);
        const std::vector<FindingKind> again = checker.Recheck(file, look, c.before);
        const std::vector<FindingKind> whole = Kinds(StorageChecker(options).Check(file));
        EXPECT_EQ(Names(again), Names(c.anew ? whole : c.found)) << c.what;
    }
    for (const int fd : opened)
        ::close(fd);
}

}  // namespace
}  // namespace tarnex
