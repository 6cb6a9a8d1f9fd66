// How the process's memory allocator is set.
#pragma once

#include <cstddef>

namespace ostrel {

// A block of this size or more is mapped on its own, and unmapped when it is freed.
inline constexpr std::size_t kSmallestMappedBlock = 128 * 1024;

// Makes large blocks, such as pictures, go back to the system when they are freed.
void TuneHeap();

}  // namespace ostrel
