// How far start-up has come.
#pragma once

#include "engine/core/singleton.h"

namespace ostrel {

class AppliInitialStatusManager : public Singleton<AppliInitialStatusManager> {
 public:
  bool isSplashAnimationStarted = false;
  bool isSplashScreenEnd = false;
  bool isInitDone = false;
  // Cleared when the title must prepare the environment again before it lets the player in.
  bool isEnvironmentPrepared = false;
  // The download page is open. It shows its own progress, so the indicator stays away.
  bool isDownloadingView = false;
};

}  // namespace ostrel
