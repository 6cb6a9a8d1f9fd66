#include "live/result/level_gauge.h"

#include "widgets/gauge/common_gauge.h"

namespace ostrel {

Task<> RunLevelGauge(Ref<CommonGauge> gauge, LevelRun run) {
  for (int level = run.fromLevel + 1; level <= run.toLevel; ++level) {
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
