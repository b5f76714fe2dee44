/*
 * Pins the byte stream of FillGenerator to fixed vectors, so a change to its arithmetic or its
 * starting state shows up here.
 */
#include <gtest/gtest.h>

#include "core/secure_delete.h"

namespace tarnex {
namespace {

// Bytes not listed stay zero, so callers compare just the listed prefix. The list must not be
// longer than a FillBlock.
FillBlock Bytes(std::initializer_list<int> values) {
    FillBlock b{};
    std::size_t i = 0;
    for (int v : values)
        b[i++] = static_cast<std::uint8_t>(v);
    return b;
}

TEST(FillGenerator, FirstTwoBlocksFromAFreshStateMatchTheKnownVectors) {
    FillGenerator generator;
    FillBlock first;
    generator.Fill(first);
    const FillBlock head = Bytes({0x00, 0x08, 0xDC, 0x33, 0x45, 0xAB, 0x51, 0x29, 0x5F, 0x6C, 0x14,
                                  0x79, 0x12, 0xD7, 0x0F, 0x4B});
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 16, head.begin()));
    const FillBlock tail = Bytes({0x1A, 0xFD, 0x4A, 0xF3, 0x00, 0x0F, 0x10, 0x3D});
    EXPECT_TRUE(std::equal(first.end() - 8, first.end(), tail.begin()));
    EXPECT_EQ(generator.state(), 0x3DFE7C00u);

    // The same generator carries on from the state checked above; a fresh one would repeat the
    // first block.
    FillBlock second;
    generator.Fill(second);
    const FillBlock head2 = Bytes({0x4D, 0xC5, 0x65, 0xCE, 0xBE, 0xF9, 0x5D, 0xC8});
    EXPECT_TRUE(std::equal(second.begin(), second.begin() + 8, head2.begin()));
}

}  // namespace
}  // namespace tarnex
