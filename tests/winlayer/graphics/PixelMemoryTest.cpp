#include <gtest/gtest.h>

#include <vector>

#include "winlayer/graphics/PixelMemory.h"

namespace winlayer {
namespace {

namespace memory = pixel_memory;

// Sizes no other buffer of the test run has, so that nothing else takes them.
constexpr std::size_t kLarge = memory::kSmallestKept + 4093;

TEST(PixelMemory, ALargeBlockGivenBackIsHandedOutAgainForItsSizeOnly)
{
    void* block = memory::Take(kLarge);
    memory::Give(block, kLarge);
    void* otherSize = memory::Take(kLarge + 1);
    EXPECT_NE(otherSize, block);
    void* sameSize = memory::Take(kLarge);
    EXPECT_EQ(sameSize, block);
    memory::Give(otherSize, kLarge + 1);
    memory::Give(sameSize, kLarge);
}

TEST(PixelMemory, SmallBlocksAreNotKept)
{
    const std::size_t kept = memory::KeptBlocks();
    memory::Give(memory::Take(memory::kSmallestKept - 1), memory::kSmallestKept - 1);
    EXPECT_EQ(memory::KeptBlocks(), kept);
}

TEST(PixelMemory, OnlyTheLastFewBlocksGivenBackAreKept)
{
    constexpr std::size_t kSize = kLarge + 2;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i <= memory::kBlocksKept; ++i)
        blocks.push_back(memory::Take(kSize));
    for (void* block : blocks)
        memory::Give(block, kSize);
    EXPECT_EQ(memory::KeptBlocks(), memory::kBlocksKept);
    // Handed out again newest first; the first one given back went to the system.
    std::vector<void*> again;
    for (std::size_t i = 0; i < memory::kBlocksKept; ++i)
        again.push_back(memory::Take(kSize));
    EXPECT_EQ(again, std::vector<void*>(blocks.rbegin(), blocks.rend() - 1));
    for (void* block : again)
        memory::Give(block, kSize);
}

}  // namespace
}  // namespace winlayer
