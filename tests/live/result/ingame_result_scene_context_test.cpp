/*
 * Checks how the figures of a finished live are turned into its log and its reports. Both tests
 * start from the same sample outcome and change just the fields they are about.
 */
#include "live/result/ingame_result_scene_context.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The five judgements add up to the full combo count: 512 + 40 + 3 + 1 + 2 = 558. The last combo,
// 3, differs from the highest, 300, so that a mix-up of the two shows.
IngameResultSceneContext Outcome() {
  return {._ingameContext = std::make_shared<InGameSceneContext>(),
          ._combo = 3,
          ._maxCombo = 300,
          ._perfect = 512,
          ._great = 40,
          ._good = 3,
          ._bad = 1,
          ._miss = 2,
          ._fullComboCount = 558};
}

TEST(LiveOutcome, TheLogRoundsMidpointsToTheEvenDigit) {
  IngameResultSceneContext outcome = Outcome();
  // Both values are exact in binary and so true midpoints: 1.125 goes down to 1.12 and 1.375 up to
  // 1.38. Rounding halves up would give 1.13 for the first.
  outcome._voltageRate = 1.125f;
  outcome._ingameContext->speed = 1.375f;
  const LogInfo log = outcome.ToLogInfo();
  EXPECT_EQ(log.voltage_rate, 1.12f);
  EXPECT_EQ(log.note_speed, 1.38f);
  EXPECT_EQ(log.judge_info, "512-40-3-1-2");
}

TEST(LiveOutcome, TheReportsCarryTheHighestCombo) {
  IngameResultSceneContext outcome = Outcome();
  EXPECT_EQ(outcome.ToResultFailurePostData()._combo, 300);
  EXPECT_FALSE(outcome.ToResultPostData()._isFullCombo);
  // A highest combo of 558 equals the full count, which makes a full combo. The 512 perfects stay
  // below it, so it is not a perfect one.
  outcome._maxCombo = 558;
  EXPECT_TRUE(outcome.ToResultPostData()._isFullCombo);
  EXPECT_FALSE(outcome.ToResultPostData()._isPerfectFullCombo);
}

}  // namespace
}  // namespace ostrel
