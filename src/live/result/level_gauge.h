// Runs an experience gauge through the levels that were gained.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace ostrel {

class CommonGauge;

inline constexpr float kGaugeSeconds = 0.5f;
// A run of more levels than this fills the gauge for its last ones alone.
inline constexpr int kMostGaugeLevels = 10;

// Of a UserUtil::ExpData or a CardUtil::ExpData.
float ExpFill(const auto& progress) {
  return progress.needExp > 0 ? static_cast<float>(progress.exp) / progress.needExp : 0;
}

struct LevelRun {
  int fromLevel = 0;
  int toLevel = 0;
  // No level follows this one, so its gauge is simply full.
  int topLevel = 0;
  float endFill = 0;
  // Told each level as it is reached.
  std::function<void(int)> onLevel;
};

Task<> RunLevelGauge(Ref<CommonGauge> gauge, LevelRun run);

}  // namespace ostrel
