// The free-space fill's pattern where its writes come back short: each byte
// written at offset k of a fill file is block[k mod 1024], also after a write
// that ended mid-block, and also where one write gives the pattern's buffer
// several times. Real file systems end short writes on page bounds, so this
// binary stands in for writev(2) itself: fill files (the only files without
// a name here) take at most an odd count a call, and every byte handed over
// is checked against its offset.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/free_space_fill.h"

namespace {

// Set while a fill runs under the test.
std::atomic<const tarnex::FillBlock*> g_block{nullptr};
std::atomic<std::uint64_t> g_checked{0};
std::atomic<std::uint64_t> g_checked_mid_block{0};
std::atomic<std::uint64_t> g_wrong{0};
std::atomic<std::uint64_t> g_pieces_after_the_first{0};

// What a fill file takes of a call: an odd count, or (0) all of it.
std::atomic<std::size_t> g_short_write{0};

bool IsFillFile(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 0;
}

}  // namespace

extern "C" ssize_t writev(int fd, const struct iovec* pieces, int count) {
    const tarnex::FillBlock* block = g_block.load();
    if (block == nullptr || !IsFillFile(fd)) {
        return ::syscall(SYS_writev, fd, pieces, count);
    }
    // The bytes it takes of the pieces, checked against their offsets.
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    std::uint64_t at = static_cast<std::uint64_t>(start);
    std::vector<iovec> taken;
    std::size_t left = g_short_write ? g_short_write.load() : SIZE_MAX;
    for (int i = 0; i < count && left > 0; ++i) {
        const std::size_t size = std::min(pieces[i].iov_len, left);
        const auto* bytes = static_cast<const std::uint8_t*>(pieces[i].iov_base);
        for (std::size_t k = 0; k < size; ++k, ++at) {
            g_wrong += bytes[k] != (*block)[at % tarnex::kFillBlockSize];
        }
        g_pieces_after_the_first += i > 0 ? 1 : 0;
        taken.push_back({pieces[i].iov_base, size});
        left -= size;
    }
    g_checked += at - static_cast<std::uint64_t>(start);
    g_checked_mid_block +=
        start % tarnex::kFillBlockSize != 0 ? at - static_cast<std::uint64_t>(start) : 0;
    return ::syscall(SYS_writev, fd, taken.data(), static_cast<int>(taken.size()));
}

namespace tarnex {
namespace {

namespace fs = std::filesystem;

// Short writes end mid-block and the next resumes there; a fill large
// enough for its largest writes gives the buffer several times in each.
TEST(FillPattern, EachByteMeetsItsOffsetsPatternByte) {
    const struct {
        const char* name;
        std::size_t short_write;
        std::uint64_t limit;
    } cases[] = {
        {"short writes", 1000, 64 * 1024},
        {"whole writes", 0, 256ull << 20},
    };
    FillGenerator expected_generator(7);
    FillBlock block;
    expected_generator.Fill(block);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir =
            fs::path(::testing::TempDir()) / ("tarnex-fill-pattern-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        if (fs::space(dir).available < 2 * c.limit) {
            std::printf("[   NOTE   ] %s: too little free space here, left out\n", c.name);
            continue;
        }
        g_checked = g_checked_mid_block = g_wrong = g_pieces_after_the_first = 0;
        FillGenerator generator(7);
        FreeSpaceFillOptions options;
        options.limit = c.limit;
        g_short_write = c.short_write;
        g_block = &block;
        const FreeSpaceOutcome outcome =
            FillFreeSpace(dir, PosixFileServices(), generator, dir / "journal", options);
        g_block = nullptr;

        EXPECT_FALSE(outcome.refused);
        EXPECT_GE(g_checked.load(), options.limit);
        EXPECT_EQ(g_wrong.load(), 0u);
        if (c.short_write) {
            EXPECT_GT(g_checked_mid_block.load(), options.limit / 2);
        } else {
            EXPECT_GT(g_pieces_after_the_first.load(), 0u);
        }
        // No fill file is left, named or not.
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename(), "journal");
        fs::remove_all(dir);
    }
}

}  // namespace
}  // namespace tarnex
