// What other features reach of the home and its settings; src/app defines them.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {
class BasePopup;
}  // namespace ostrel

namespace ostrel::MypageDoor {

// Has every home background on screen read the designs again, when they changed elsewhere.
void UpdateAllMypageBg();

// The popup that measures four taps and proposes the live's timing. Ends once it is open and
// filled; `onChangeCallback` runs only if the player saves, with steps positive for a late player.
Task<Ref<BasePopup>> NotesTiming(std::function<void(int timing)> onChangeCallback);

}  // namespace ostrel::MypageDoor
