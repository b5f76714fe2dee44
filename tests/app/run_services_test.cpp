#include "app/run_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/scratch_dir.h"

namespace tarnex {
namespace {

namespace fs = std::filesystem;

class BlockSeen : public PassObserver {
  public:
    void BeforePass(int, const FileStatus&) override {}
    void AfterFlush(int, const FillBlock& block, std::uint64_t) override {
        const std::lock_guard lock(mutex_);
        blocks_.push_back(block);
    }
    std::vector<FillBlock> blocks() {
        const std::lock_guard lock(mutex_);
        return blocks_;
    }

  private:
    std::mutex mutex_;
    std::vector<FillBlock> blocks_;
};

// Every delete of a run takes the next block of the one generator, from its
// first on, however many threads delete at once: no two files get the same
// pattern, and none gets one out of the sequence.
TEST(RunServices, DeletesTakeTheirPatternsInTurnFromTheRunsOneGenerator) {
    const testing::ScratchDir scratch("run-services");
    RunServices services(PosixFileServices(), DeleteJournal(scratch.path() / "journal"));
    constexpr int kThreads = 4;
    constexpr int kFilesEach = 8;
    for (int t = 0; t < kThreads; ++t)
        for (int f = 0; f < kFilesEach; ++f)
            std::ofstream(scratch.path() / (std::to_string(t) + "-" + std::to_string(f))) << "old";

    BlockSeen seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int f = 0; f < kFilesEach; ++f)
                SecureDelete(services,
                             scratch.path() / (std::to_string(t) + "-" + std::to_string(f)), {},
                             &seen);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    std::vector<FillBlock> expected(kThreads * kFilesEach);
    FillGenerator generator;
    for (FillBlock& block : expected)
        generator.Fill(block);
    std::vector<FillBlock> blocks = seen.blocks();
    std::sort(blocks.begin(), blocks.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(std::adjacent_find(blocks.begin(), blocks.end()), blocks.end());
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace tarnex
