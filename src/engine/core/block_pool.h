// Small blocks kept for reuse: each freed block waits for the next of its size, so that what is
// made and dropped every frame, such as tweens and sounds, takes nothing from the heap once the
// pool has grown to the most alive at once. Large blocks go to the heap.
#pragma once

#include <cstddef>

namespace ostrel {
namespace detail {

void* TakeBlock(std::size_t size);
void GiveBackBlock(void* block, std::size_t size);

}  // namespace detail

// For the standard containers and `std::allocate_shared`.
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) { return static_cast<T*>(detail::TakeBlock(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { detail::GiveBackBlock(block, count * sizeof(T)); }

  friend bool operator==(const PoolAllocator& /*a*/, const PoolAllocator& /*b*/) { return true; }
};

}  // namespace ostrel
