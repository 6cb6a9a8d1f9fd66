// Reads a picture within an address space too small for the bitmap that it claims, to show that a
// claim is refused before its memory is taken. Meant for a death test: the process ends.
#pragma once

#include <functional>

namespace ostrel {

// Leaves `read` 64 MB more than the process holds now. Ends the process with 0 when `read` throws
// an AssetError, whose text goes to the standard error, and with 1 otherwise.
[[noreturn]] void ReadWithinLittleRoom(const std::function<void()>& read);

}  // namespace ostrel
