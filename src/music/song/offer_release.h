// What a tap on a locked song or version opens.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"

namespace ostrel {

// Offers to spend items where those can unlock it, and otherwise lists what has to be done.
Task<> OfferRelease(std::string releaseConditions, std::function<void()> onSpendItems);

}  // namespace ostrel
