#include "engine/os/heap.h"

#include <atomic>
#include <new>

#include <malloc.h>
#include <sys/mman.h>

namespace ostrel {
namespace {

std::atomic<std::size_t> mappedBytes{0};
constexpr std::size_t kHugePage = 2 << 20;

}  // namespace

// Left to itself, the allocator raises this limit to the largest block yet freed. Pictures then lie
// in the heap of whichever worker decoded them, and each of those heaps keeps its greatest size.
void TuneHeap() {
  // A thread's heap gives back the free space at its top only when that exceeds this, and only
  // when a large block is freed; trimming the heaps leaves it alone in all but the main thread's.
  // So each worker may keep up to this much, more or less by the order of its last jobs.
  constexpr int kSpareKept = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kSmallestMappedBlock));
  mallopt(M_TRIM_THRESHOLD, kSpareKept);
}

std::size_t MappedBytes() {
  return mappedBytes.load(std::memory_order_relaxed);
}

namespace detail {

void* AllocateMapped(std::size_t size) {
  if (size < kSmallestMappedBlock) return ::operator new(size);
  void* const block =
      mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  // Pixels are written whole at once. Faulting a large picture in 4 KB at a time took about as
  // long as decoding it; in pages of 2 MB, filled at once, it takes a tenth of that.
  if (size >= kHugePage) {
    madvise(block, size, MADV_HUGEPAGE);
    madvise(block, size, MADV_POPULATE_WRITE);
  }
  mappedBytes.fetch_add(size, std::memory_order_relaxed);
  return block;
}

void FreeMapped(void* block, std::size_t size) {
  if (size < kSmallestMappedBlock) {
    ::operator delete(block, size);
    return;
  }
  munmap(block, size);
  mappedBytes.fetch_sub(size, std::memory_order_relaxed);
}

}  // namespace detail
}  // namespace ostrel
