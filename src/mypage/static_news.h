// The news as they can be read before the login.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

// From the static news files, and not from the game server.
Task<> ShowStaticInformationPopup();

}  // namespace ostrel
