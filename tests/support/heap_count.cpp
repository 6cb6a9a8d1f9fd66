#include "tests/support/heap_count.h"

#include <cstddef>
#include <stdexcept>

#include <sanitizer/allocator_interface.h>

namespace ostrel {
namespace {

// Of this thread; other threads' blocks go uncounted.
thread_local int* counted = nullptr;

void Install() {
  // The sanitiser keeps its hooks for good, and has room for only a few.
  [[maybe_unused]] static const bool isInstalled = [] {
    return __sanitizer_install_malloc_and_free_hooks(
               [](const volatile void*, std::size_t) {
                 if (counted) ++*counted;
               },
               [](const volatile void*) {}) != 0;
  }();
}

}  // namespace

HeapCount::HeapCount() {
  Install();
  if (counted) throw std::logic_error("heap counts do not nest");
  counted = &_blocks;
}

HeapCount::~HeapCount() {
  counted = nullptr;
}

}  // namespace ostrel
