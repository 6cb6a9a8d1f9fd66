// How the process's memory allocator is set.
#pragma once

#include <cstddef>

namespace ostrel {

// The allocator maps a block of this size or more on its own, but only when its heap has no free
// space that fits it: a heap broken up by small blocks takes large ones in as well.
inline constexpr std::size_t kSmallestMappedBlock = 128 * 1024;

// Makes large blocks, such as pictures, and the free tops of the threads' heaps go back to the
// system when they are freed.
void TuneHeap();

// The bytes of the blocks that MappedAllocator has mapped and not yet unmapped.
std::size_t MappedBytes();

namespace detail {

void* AllocateMapped(std::size_t size);
void FreeMapped(void* block, std::size_t size);

}  // namespace detail

// Maps each block of kSmallestMappedBlock or more on its own, whatever free space the heaps have.
// For what is large and outlives the work that made it, such as pictures: in a heap, such a block
// would hold that thread's heap at its greatest, and leave its space among the small blocks of
// whatever else outlived it.
template <class T>
struct MappedAllocator {
  using value_type = T;

  MappedAllocator() = default;
  template <class U>
  MappedAllocator(const MappedAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) {
    return static_cast<T*>(detail::AllocateMapped(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) { detail::FreeMapped(block, count * sizeof(T)); }

  friend bool operator==(const MappedAllocator& /*a*/, const MappedAllocator& /*b*/) {
    return true;
  }
};

}  // namespace ostrel
