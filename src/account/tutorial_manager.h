// The tutorial of a new player.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

class TutorialManager {
 public:
  static Task<> PlayNextTutorial();
  // Takes away whatever of it is on screen.
  static void DestroyTutorial();
};

}  // namespace ostrel
