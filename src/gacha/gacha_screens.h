// The gacha's popups that other features open.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

// The odds and the description.
Task<> ShowGachaInfoPopup(int gachaId);

}  // namespace ostrel
