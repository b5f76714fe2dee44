// The free-space fill's pattern where its writes come back short: each byte
// written at offset k of a fill file is block[k mod 1024], also after a write
// that ended mid-block. Real file systems end short writes on page bounds, so
// this binary stands in for write(2) itself: fill files (the only files
// without a name here) take at most an odd count a call, and every byte
// handed over is checked against its offset.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/free_space_fill.h"

namespace {

// Set while a fill runs under the test.
std::atomic<const tarnex::FillBlock*> g_block{nullptr};
std::atomic<std::uint64_t> g_checked{0};
std::atomic<std::uint64_t> g_checked_mid_block{0};
std::atomic<std::uint64_t> g_wrong{0};

constexpr std::size_t kShortWrite = 1000;

bool IsFillFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 0;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    const tarnex::FillBlock* block = g_block.load();
    if (block != nullptr && IsFillFile(fd)) {
        count = std::min(count, kShortWrite);
        const off_t offset = ::lseek(fd, 0, SEEK_CUR);
        const auto* bytes = static_cast<const std::uint8_t*>(buffer);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t at = static_cast<std::uint64_t>(offset) + i;
            g_wrong += bytes[i] != (*block)[at % tarnex::kFillBlockSize];
        }
        g_checked += count;
        g_checked_mid_block += offset % tarnex::kFillBlockSize != 0 ? count : 0;
    }
    return ::syscall(SYS_write, fd, buffer, count);
}

namespace tarnex {
namespace {

namespace fs = std::filesystem;

TEST(FillPattern, ShortWritesResumeAtTheirOffsetsPatternByte) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("tarnex-fill-pattern-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    FillGenerator expected_generator(7);
    FillBlock block;
    expected_generator.Fill(block);

    FillGenerator generator(7);
    FreeSpaceFillOptions options;
    options.limit = 64 * 1024;
    g_block = &block;
    const FreeSpaceOutcome outcome =
        FillFreeSpace(dir, PosixFileServices(), generator, dir / "journal", options);
    g_block = nullptr;

    EXPECT_FALSE(outcome.refused);
    EXPECT_GE(g_checked.load(), options.limit);
    EXPECT_GT(g_checked_mid_block.load(), options.limit / 2);
    EXPECT_EQ(g_wrong.load(), 0u);
    // No fill file is left, named or not.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "journal");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace tarnex
