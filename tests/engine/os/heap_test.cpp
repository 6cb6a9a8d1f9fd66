/*
 * Follows the count of mapped bytes as two vectors start on either side of the size threshold,
 * grow and are freed.
 */
#include "engine/os/heap.h"

#include <vector>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using Mapped = std::vector<std::uint8_t, MappedAllocator<std::uint8_t>>;

TEST(MappedAllocator, MapsLargeBlocksOnTheirOwnUntilTheyAreFreedAndLeavesSmallOnesToTheHeap) {
  const std::size_t before = MappedBytes();
  {
    Mapped small(kSmallestMappedBlock - 1, 7);
    EXPECT_EQ(MappedBytes(), before);
    Mapped large(kSmallestMappedBlock, 0);
    EXPECT_EQ(MappedBytes(), before + kSmallestMappedBlock);
    // Growth moves the content to a new block, and the old mapping must no longer count. Capacity
    // is compared because a vector may reserve more than its size.
    large.resize(3 * kSmallestMappedBlock, 9);
    EXPECT_EQ(MappedBytes(), before + large.capacity());
    EXPECT_EQ(large.front(), 0);
    EXPECT_EQ(large.back(), 9);
    small.resize(2 * kSmallestMappedBlock);
    EXPECT_EQ(small.front(), 7);
    EXPECT_EQ(MappedBytes(), before + large.capacity() + small.capacity());
  }
  EXPECT_EQ(MappedBytes(), before);
}

}  // namespace
}  // namespace ostrel
