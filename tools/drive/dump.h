// The screen in words: the page, what is open over it, and each visible text and control.
#pragma once

#include <string>

namespace ostrel::drive {

std::string DumpScreen();

}  // namespace ostrel::drive
