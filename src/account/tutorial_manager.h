// The tutorial of a new player.
#pragma once

#include "engine/core/task.h"

namespace ostrel {

class TutorialManager {
 public:
  static Task<> PlayNextTutorial();
  // Runs the next step of the tutorial that is under way.
  static Task<> PlayNext();
  // Takes away whatever of it is on screen.
  static void DestroyTutorial();
};

}  // namespace ostrel
