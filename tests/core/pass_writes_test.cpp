// What the route of a pass is chosen from: the kind of block device under
// the file, read from a fake sysfs tree.
#include "core/pass_writes.h"

#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tarnex {
namespace {

namespace fs = std::filesystem;

TEST(PassWrites, TheStorageIsTheDisksOrTheLoopDevicesAPartitionIsOn) {
    char templ[] = "/tmp/tarnex-pass-sysfs-XXXXXX";
    const fs::path root = ::mkdtemp(templ);
    auto node = [&](const std::string& relative, const std::string& numbers) {
        const fs::path at = root / "devices" / relative;
        fs::create_directories(at);
        fs::create_directories(root / "dev" / "block");
        fs::create_directory_symlink(at, root / "dev" / "block" / numbers);
        return at;
    };
    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    const fs::path disk = node("virtio1/block/vda", "254:0");
    write(disk / "queue" / "rotational", "0\n");
    write(node("virtio1/block/vda/vda1", "254:1") / "partition", "1\n");
    const fs::path plain = node("virtual/block/loop3", "7:3");
    write(plain / "loop" / "backing_file", "/srv/a.img\n");
    write(plain / "loop" / "dio", "0\n");
    write(node("virtual/block/loop3/loop3p1", "259:0") / "partition", "1\n");
    const fs::path direct = node("virtual/block/loop4", "7:4");
    write(direct / "loop" / "backing_file", "/srv/b.img\n");
    write(direct / "loop" / "dio", "1\n");

    const struct {
        dev_t device;
        PassStorage storage;
    } cases[] = {
        {makedev(254, 0), {.block_device = true}},
        {makedev(254, 1), {.block_device = true}},
        {makedev(7, 3), {.block_device = true, .loop = true}},
        {makedev(259, 0), {.block_device = true, .loop = true}},
        {makedev(7, 4), {.block_device = true, .loop = true, .loop_direct = true}},
        {makedev(8, 16), {}},  // not in this sysfs
        {makedev(0, 52), {}},  // an anonymous device: tmpfs, FUSE, btrfs' files
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(major(c.device)) + ":" + std::to_string(minor(c.device)));
        EXPECT_EQ(PassStorageOf(c.device, root), c.storage);
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace tarnex
