#include "engine/core/block_pool.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

#include "engine/core/poison.h"

namespace ostrel::detail {
namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kLargestPooled = 512;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::mutex mutex;
  // One list for each multiple of the step.
  std::array<FreeBlock*, kLargestPooled / kStep + 1> lists{};
};

// Never destroyed: blocks may come back while the statics that hold them die.
Pool& ThePool() {
  static auto* pool = new Pool;
  return *pool;
}

std::size_t ClassOf(std::size_t size) {
  return (std::max(size, sizeof(FreeBlock)) + kStep - 1) / kStep;
}

}  // namespace

void* TakeBlock(std::size_t size) {
  if (size > kLargestPooled) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  {
    const std::scoped_lock lock(pool.mutex);
    if (FreeBlock* const block = pool.lists[sizeClass]) {
      OSTREL_UNPOISON(block, sizeClass * kStep);
      pool.lists[sizeClass] = block->next;
      return block;
    }
  }
  return ::operator new(sizeClass * kStep);
}

void GiveBackBlock(void* block, std::size_t size) {
  if (size > kLargestPooled) return ::operator delete(block);
  const std::size_t sizeClass = ClassOf(size);
  Pool& pool = ThePool();
  const std::scoped_lock lock(pool.mutex);
  auto* const free = new (block) FreeBlock{pool.lists[sizeClass]};
  pool.lists[sizeClass] = free;
  // The rest of a block that waits in the pool is out of bounds to the address sanitiser; the link
  // stays readable, for the leak checker follows it.
  OSTREL_POISON(free + 1, sizeClass * kStep - sizeof(FreeBlock));
}

}  // namespace ostrel::detail
