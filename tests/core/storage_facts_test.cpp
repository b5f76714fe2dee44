// The disk's facts for a report, read from a fake sysfs tree: a partition's
// model and serial are its disk's, and SCSI disks keep the serial in a page.
#include "core/storage_facts.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/device_identity.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

class FakeSysfs {
  public:
    FakeSysfs() {
        char templ[] = "/tmp/tarnex-sysfs-XXXXXX";
        root_ = ::mkdtemp(templ);
        fs::create_directories(root_ / "dev" / "block");
    }
    ~FakeSysfs() { fs::remove_all(root_); }

    // A disk node under devices/, linked from dev/block/MAJ:MIN.
    fs::path Node(const std::string& relative, const std::string& numbers) {
        const fs::path node = root_ / "devices" / relative;
        fs::create_directories(node);
        fs::create_directory_symlink(node, root_ / "dev" / "block" / numbers);
        return node;
    }
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

TEST(StorageFacts, APartitionHasItsDisksModelSerialAndRotation) {
    FakeSysfs sysfs;
    const fs::path disk = sysfs.Node("pci/ata1/sda", "8:0");
    sysfs.Write(disk / "device" / "model", "Samsung SSD 870  \n");
    // Page 0x80: four bytes of header, then the serial padded with spaces.
    sysfs.Write(disk / "device" / "vpd_pg80", std::string("\x00\x80\x00\x0c", 4) + "  S5Y1NX0R12");
    sysfs.Write(disk / "queue" / "rotational", "0\n");
    const fs::path partition = disk / "sda1";
    fs::create_directories(partition);
    sysfs.Write(partition / "partition", "1\n");
    fs::create_directory_symlink(partition, sysfs.root() / "dev" / "block" / "8:1");

    const DeviceFacts facts = DeviceFactsOf(makedev(8, 1), sysfs.root(), sysfs.root() / "none");
    EXPECT_EQ(facts.model, "Samsung SSD 870");
    EXPECT_EQ(facts.serial, "S5Y1NX0R12");
    EXPECT_EQ(facts.rotational, false);
    EXPECT_EQ(facts.node, "");  // no such node in the given /dev

    const fs::path nvme = sysfs.Node("pci/nvme/nvme0n1", "259:0");
    sysfs.Write(nvme / "device" / "model", "WD Blue");
    sysfs.Write(nvme / "device" / "serial", "21A1\n");
    sysfs.Write(nvme / "queue" / "rotational", "1");
    const DeviceFacts second = DeviceFactsOf(makedev(259, 0), sysfs.root());
    EXPECT_EQ(second.serial, "21A1");
    EXPECT_EQ(second.rotational, true);

    const DeviceFacts unknown =
        DeviceFactsOf(makedev(7, 99), sysfs.root(), sysfs.root() / "none", sysfs.root() / "none");
    EXPECT_EQ(unknown.model, "");
    EXPECT_EQ(unknown.serial, "");
    EXPECT_FALSE(unknown.rotational.has_value());
}

// A virtio disk names neither model nor serial in sysfs; udev's database does,
// for the disk and not for its partition.
TEST(StorageFacts, WhatSysfsDoesNotNameComesFromUdev) {
    FakeSysfs sysfs;
    const fs::path disk = sysfs.Node("virtio1/block/vda", "254:0");
    sysfs.Write(disk / "dev", "254:0\n");
    sysfs.Write(disk / "queue" / "rotational", "0\n");
    const fs::path partition = disk / "vda1";
    sysfs.Write(partition / "partition", "1\n");
    fs::create_directory_symlink(partition, sysfs.root() / "dev" / "block" / "254:1");
    const fs::path udev = sysfs.root() / "udev";
    sysfs.Write(udev / "b254:0",
                "S:disk/by-id/virtio-QM0001\nE:ID_SERIAL_SHORT=QM0001\n"
                "E:ID_MODEL=QEMU_HARDDISK\n");
    sysfs.Write(udev / "b254:1", "E:ID_SERIAL_SHORT=wrong\n");
    const DeviceFacts facts =
        DeviceFactsOf(makedev(254, 1), sysfs.root(), sysfs.root() / "none", udev);
    EXPECT_EQ(facts.serial, "QM0001");
    EXPECT_EQ(facts.model, "QEMU_HARDDISK");
    EXPECT_EQ(facts.rotational, false);
}

// Where a loop device's blocks are in its image, and whether it reads the
// image through the cache: a partition's blocks start further in.
TEST(StorageFacts, ALoopDeviceSaysWhereInItsImageItsBlocksAre) {
    FakeSysfs sysfs;
    const fs::path loop = sysfs.Node("virtual/block/loop3", "7:3");
    sysfs.Write(loop / "loop" / "backing_file", "/srv/images/disk .img \n");
    sysfs.Write(loop / "loop" / "offset", "1048576\n");
    sysfs.Write(loop / "loop" / "dio", "0\n");
    const fs::path partition = loop / "loop3p2";
    sysfs.Write(partition / "partition", "2\n");
    sysfs.Write(partition / "start", "4096\n");
    fs::create_directory_symlink(partition, sysfs.root() / "dev" / "block" / "259:7");
    sysfs.Node("pci/ata1/sdb", "8:16");

    // The run's cache answers as sysfs does, its direct I/O included, which
    // losetup can turn on or off while the device is in use; once found off
    // it stays off for the run, the reading that holds either way.
    StorageFactsCache cache(sysfs.root());
    struct Step {
        bool direct;
        bool cached_direct;
    };
    for (const Step step : {Step{true, true}, Step{false, false}, Step{true, false}}) {
        SCOPED_TRACE(step.direct);
        sysfs.Write(loop / "loop" / "dio", step.direct ? "1\n" : "0\n");
        const LoopImage whole{"/srv/images/disk .img ", 1 << 20, step.direct};
        const LoopImage second{"/srv/images/disk .img ", (1 << 20) + 4096 * 512, step.direct};
        EXPECT_EQ(LoopImageOf(makedev(7, 3), sysfs.root()), whole);
        EXPECT_EQ(LoopImageOf(makedev(259, 7), sysfs.root()), second);
        LoopImage cached_whole = whole;
        LoopImage cached_second = second;
        cached_whole.direct_io = cached_second.direct_io = step.cached_direct;
        EXPECT_EQ(cache.LoopImageOf(makedev(7, 3)), cached_whole);
        EXPECT_EQ(cache.LoopImageOf(makedev(259, 7)), cached_second);
        for (const dev_t none : {makedev(8, 16), makedev(7, 99)}) {
            EXPECT_EQ(LoopImageOf(none, sysfs.root()), std::nullopt);
            EXPECT_EQ(cache.LoopImageOf(none), std::nullopt);
        }
    }
}

TEST(StorageFacts, TheMountIsTheOneTheFileIsOn) {
    const StorageFacts facts = StorageFactsOf(fs::path("/proc/self/status"));
    EXPECT_EQ(facts.filesystem.type, "proc");
    EXPECT_EQ(facts.filesystem.mount, "/proc");
    EXPECT_EQ(StorageFactsOf(fs::path("/no/such/file")).filesystem.type, "");
}

// A run asks once per mount and device; a bind mount shares the device of
// the mount it shows, so a cache by device alone would name the wrong mount.
TEST(StorageFacts, ARunsCacheKeepsEachMountsOwnFacts) {
    char templ[] = "/tmp/tarnex-facts-XXXXXX";
    const fs::path dir = ::mkdtemp(templ);
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    std::ofstream(dir / "a" / "x") << "x";
    const bool bound =
        ::mount((dir / "a").c_str(), (dir / "b").c_str(), nullptr, MS_BIND, nullptr) == 0;
    const int mount_error = bound ? 0 : errno;

    StorageFactsCache cache;
    std::vector<fs::path> paths = {dir / "a" / "x", "/proc/self/status", "/dev/null",
                                   dir / "a" / "x", "/proc/self/status"};
    if (bound) {
        paths.push_back(dir / "b" / "x");
    }
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(cache.Of(path), StorageFactsOf(path));
    }
    if (bound) {
        EXPECT_EQ(cache.Of(dir / "b" / "x").filesystem.mount, (dir / "b").string());
        EXPECT_NE(cache.Of(dir / "a" / "x").filesystem.mount, (dir / "b").string());
        ::umount2((dir / "b").c_str(), MNT_DETACH);
    }
    EXPECT_EQ(cache.Of(dir / "gone"), StorageFacts{});
    fs::remove_all(dir);
    if (!bound) {
        GTEST_SKIP() << "no bind mount here (needs root): " << std::strerror(mount_error);
    }
}

}  // namespace
}  // namespace tarnex
