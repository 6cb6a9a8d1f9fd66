/*
 * Plays one login check a day for fifteen days, in which the fourteen-day bonus comes round to day
 * 1 again and the seven-day one drops out after its last day.
 */
#include "data/api/endpoints/home_endpoints.h"
#include "engine/core/time.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using LoginBonus = ServerTest;

TEST_F(LoginBonus, TheDailyOneStartsOverAndTheBeginnersEnds) {
  constexpr int kDailyDays = 14;
  constexpr int kBeginnerDays = 7;
  LogIn();
  for (int day = 1; day <= kDailyDays + 1; ++day) {
    SCOPED_TRACE(day);
    const auto answer = Post(kHomeCheckEndpoint);
    ASSERT_EQ(answer->user_login_bonus.size(), day <= kBeginnerDays ? 2u : 1u);
    EXPECT_EQ(answer->user_login_bonus[0]->day, day <= kDailyDays ? day : 1);
    EXPECT_EQ(answer->reward.size(), answer->user_login_bonus.size());
    // A second check on the same day brings no bonus.
    EXPECT_TRUE(Post(kHomeCheckEndpoint)->user_login_bonus.empty());
    Time::SkipWallClock(std::chrono::hours(24));
  }
}

}  // namespace
}  // namespace ostrel::server
