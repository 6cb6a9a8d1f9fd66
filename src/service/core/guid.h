// Random identifiers. Some of them mask keys, so they come from the system's secure source and not
// from the engine's repeatable one; nothing that the player sees depends on their value.
#pragma once

#include <string>

namespace ostrel {

// 36 characters: lower-case hex digits in five groups.
std::string NewGuid();
// The 32 digits alone.
std::string NewCompactGuid();

}  // namespace ostrel
