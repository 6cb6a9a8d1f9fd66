// What every page of one "basic" event is opened with.
#pragma once

#include "shell/page/scene_context.h"

namespace ostrel {

struct BaseEventSceneContext : BaseUISceneContext {
  int eventId = 0;
};

}  // namespace ostrel
