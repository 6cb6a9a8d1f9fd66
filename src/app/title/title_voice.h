// The voices of the title page.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

// The types of the table "/top/voice".
enum class TitleVoice { kCall = 1, kLeaving };

// One of that type, at random.
Task<> PlayVoice(TitleVoice type);

}  // namespace ostrel
