#include "data/api/endpoints/challenge_endpoints.h"
#include "data/api/endpoints/quest_endpoints.h"
#include "data/api/models/challenge_models.h"
#include "data/master/quest_tables.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using Missions = ServerTest;

QuestStartPostData FirstStage(Missions& test) {
  QuestStartPostData start{.version = 100120100, .deckNo = 1};
  test.OnServer([&](Call&) {
    start.chapterId = MasterDataAccessor::questMainChapter.All().front()->id;
    start.stageId = MasterDataAccessor::questMainStage.All(start.chapterId).front()->id;
  });
  return start;
}

template <class Model>
std::optional<Model> ProgressOf(const Rows<Model>& rows, int Model::* key, int id) {
  for (const auto& row : rows) {
    if ((*row).*key == id) return *row;
  }
  return std::nullopt;
}

TEST_F(Missions, ALiveAdvancesTheDailyMissionWhichPaysOnceAndStartsAfreshTheNextDay) {
  LogIn();
  ASSERT_NE(Post(kChallengeInfoEndpoint), nullptr);
  const auto start = FirstStage(*this);
  Post(kQuestMainStartEndpoint, start);
  const auto cleared = Post(kQuestMainSuccessEndpoint, {.combo = 100, .score = 300'000});
  ASSERT_NE(cleared, nullptr);
  const auto daily = ProgressOf(cleared->user_challenge_achieve_daily,
                                &UserChallengeAchieveDailyModel::challengeDailyId, 1);
  ASSERT_TRUE(daily.has_value());
  EXPECT_EQ(daily->value, 1);
  EXPECT_FALSE(cleared->user_challenge_achieve_weekly.empty());

  // Mission 2 asks for three lives; its step cannot be received yet, and a refusal undoes all.
  EXPECT_EQ(
      Post(kChallengeReceiveEndpoint, {.challengeType = "Daily", .challengeDetailIds = {1, 2}}),
      nullptr);
  const auto received =
      Post(kChallengeReceiveEndpoint, {.challengeType = "Daily", .challengeDetailIds = {1}});
  ASSERT_NE(received, nullptr);
  EXPECT_FALSE(received->reward.empty());
  EXPECT_EQ(ProgressOf(received->user_challenge_achieve_daily,
                       &UserChallengeAchieveDailyModel::challengeDailyId, 1)
                ->receivedStep,
            1);
  EXPECT_EQ(Post(kChallengeReceiveEndpoint, {.challengeType = "Daily", .challengeDetailIds = {1}}),
            nullptr);
  EXPECT_EQ(
      Post(kChallengeReceiveEndpoint, {.challengeType = "Monthly", .challengeDetailIds = {1}}),
      nullptr);

  Time::SkipWallClock(std::chrono::hours(24));
  const auto nextDay = Post(kChallengeInfoEndpoint);
  ASSERT_NE(nextDay, nullptr);
  const auto renewed = ProgressOf(nextDay->user_challenge_achieve_daily,
                                  &UserChallengeAchieveDailyModel::challengeDailyId, 1);
  ASSERT_TRUE(renewed.has_value());
  EXPECT_EQ(renewed->value, 0);
  EXPECT_EQ(renewed->receivedStep, 0);
}

}  // namespace
}  // namespace ostrel::server
