// The day of things that happen once a day. It starts at an hour that the master data names.
#pragma once

#include <string_view>

namespace ostrel {

// False for an empty text.
bool IsInCurrentGameDay(std::string_view serverTime);

}  // namespace ostrel
