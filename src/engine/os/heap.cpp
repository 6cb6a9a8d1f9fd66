#include "engine/os/heap.h"

#include <malloc.h>

namespace ostrel {

// Left to itself, the allocator raises this limit to the largest block yet freed. Pictures then lie
// in the heap of whichever worker decoded them, and each of those heaps keeps its greatest size.
void TuneHeap() {
  // Giving the top of a heap back too eagerly makes every page change fetch it again.
  constexpr int kSpareKept = 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kSmallestMappedBlock));
  mallopt(M_TRIM_THRESHOLD, kSpareKept);
}

}  // namespace ostrel
