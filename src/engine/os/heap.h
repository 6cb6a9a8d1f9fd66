// How the process's memory allocator is set.
#pragma once

namespace ostrel {

// Makes large blocks, such as pictures, go back to the system when they are freed.
void TuneHeap();

}  // namespace ostrel
