/*
 * Checks that a callable wrapper destroys what it holds exactly once, and that its block allocator
 * reuses memory. The callables capture a shared pointer, whose use count shows how many of them
 * are alive.
 */
#include "engine/core/small_function.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(SmallFunctionTest, SmallAndLargeCallablesMoveAndDieOnce) {
  const auto counter = std::make_shared<int>(0);
  std::array<char, 200> large{};
  large[0] = 3;
  SmallFunction<int(int)> small = [counter](int x) { return x + *counter; };
  SmallFunction<int(int)> pooled = [counter, large](int x) { return x + large[0]; };
  EXPECT_EQ(counter.use_count(), 3);

  SmallFunction<int(int)> moved = std::move(pooled);
  EXPECT_FALSE(pooled);
  EXPECT_EQ(moved(1), 4);
  // Assigning over a full wrapper must destroy its old callable, which leaves the local pointer
  // and one capture.
  small = std::move(moved);
  EXPECT_EQ(small(1), 4);
  EXPECT_EQ(counter.use_count(), 2);
  small = nullptr;
  EXPECT_EQ(counter.use_count(), 1);

  EXPECT_FALSE(SmallFunction<void()>(std::function<void()>()));
  EXPECT_FALSE(SmallFunction<void()>(static_cast<void (*)()>(nullptr)));
}

TEST(SmallFunctionTest, AFreedBlockIsHandedOutAgain) {
  void* const first = detail::TakeBlock(40);
  detail::GiveBackBlock(first, 40);
  // Sizes 40 and 48 share a free list, so a block taken for 40 bytes must have room for 48.
  void* const again = detail::TakeBlock(48);
  EXPECT_EQ(again, first);
  detail::GiveBackBlock(again, 48);
}

}  // namespace
}  // namespace ostrel
