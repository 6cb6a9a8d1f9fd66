// The popups that change how the main list is sorted and filtered. Each saves the player's choice
// and then calls back.
#pragma once

#include <functional>

#include "engine/core/task.h"

namespace ostrel {

Task<> ShowMusicSortPopup(std::function<void()> onChanged);
Task<> ShowMusicFilterPopup(std::function<void()> onChanged);

}  // namespace ostrel
