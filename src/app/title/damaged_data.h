// When a save of this device can be read from neither its file nor its backup, the title says that
// the device's data is damaged, and leads to what the game has for a device without data: taking
// an account over, or starting again once the player has confirmed it.
#pragma once

#include <exception>

#include "engine/core/task.h"

namespace ostrel::DamagedData {

bool IsDamagedSave(const std::exception_ptr& error);
// Completes when the popup is open; the road that the player chooses goes on by itself. `error`,
// a save's that could not be read, names what is wrong and where below the message.
Task<> ShowDamagedDataPopup(std::exception_ptr error = {});

}  // namespace ostrel::DamagedData
