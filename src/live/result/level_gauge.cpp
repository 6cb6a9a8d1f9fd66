#include "live/result/level_gauge.h"

#include <algorithm>

#include "widgets/gauge/common_gauge.h"

namespace ostrel {

Task<> RunLevelGauge(Ref<CommonGauge> gauge, LevelRun run) {
  // The levels come from the server and the top from a table; the gauge runs only through those
  // that the tables hold, and through no more of them than a page can wait for.
  run.toLevel = std::clamp(run.toLevel, 0, std::max(run.topLevel, 0));
  run.fromLevel =
      std::clamp(run.fromLevel, std::max(run.toLevel - kMostGaugeLevels, 0), run.toLevel);
  for (int level = run.fromLevel; level < run.toLevel;) {
    ++level;
    co_await gauge->ValueTo(1, kGaugeSeconds);
    gauge->SetValue(0);
    if (run.onLevel) run.onLevel(level);
  }
  if (run.toLevel > run.fromLevel && run.toLevel >= run.topLevel) {
    gauge->SetValue(1);
  } else {
    co_await gauge->ValueTo(run.endFill, kGaugeSeconds);
  }
}

}  // namespace ostrel
