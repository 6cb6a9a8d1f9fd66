// The guide mission that the home page suggests.
#pragma once

#include <string>

namespace ostrel {

// Describes the next step to reach, main steps first, or else one whose reward still waits.
std::string GuideMissionText();

}  // namespace ostrel
