#include "data/api/endpoints/card_endpoints.h"
#include "data/api/endpoints/challenge_endpoints.h"
#include "data/api/endpoints/gacha_endpoints.h"
#include "data/api/endpoints/quest_endpoints.h"
#include "data/api/endpoints/story_endpoints.h"
#include "data/api/models/challenge_models.h"
#include "data/master/card_tables.h"
#include "data/master/quest_tables.h"
#include "data/rules/card_growth.h"
#include "engine/core/time.h"
#include "server/api/call.h"
#include "server/rules/holdings.h"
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

// Each kind of play that the weekly missions count, and how much one play of it adds.
TEST_F(Missions, ReadingGrowingAndDrawingAdvanceTheirWeeklyMissions) {
  LogIn();
  std::string userCardId;
  CardLevelUpPostData levelUp;
  OnServer([&](Call& call) {
    const auto card = call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, 303101);
    const auto items = CardGrowth::GetExperienceItems(*MasterDataAccessor::card.Get(card->cardId));
    ItemOf(call.Me(), CardGrowth::IdOf(items.m)).number = 3;
    CurrencyOf(call.Me()).free = 100'000;
    levelUp = {.userCardId = card->id,
               .consumeItems = {{CardGrowth::IdOf(items.s), 0},
                                {CardGrowth::IdOf(items.m), 1},
                                {CardGrowth::IdOf(items.l), 0}}};
  });
  const auto weekly = [](const BaseAppliResponse* answer, int missionId) {
    if (answer == nullptr) return -1;
    const auto row = ProgressOf(answer->user_challenge_achieve_weekly,
                                &UserChallengeAchieveWeeklyModel::challengeWeeklyId, missionId);
    return row ? row->value : -1;
  };

  const auto story = Post(kStoryMainReadEndpoint,
                          {.typeId = 1, .partId = 101, .chapterId = 10101, .episodeId = 1010101});
  EXPECT_EQ(weekly(story.get(), 2), 1);
  EXPECT_EQ(weekly(Post(kCardLevelUpEndpoint, levelUp).get(), 3), 1);
  const auto ten = Post(kGachaDrawEndpoint, {.gachaId = 1001, .gachaDetailId = 100102});
  EXPECT_EQ(weekly(ten.get(), 4), 10);
  // Nothing else is counted by a kind it does not belong to.
  EXPECT_EQ(weekly(ten.get(), 2), -1);
}

}  // namespace
}  // namespace ostrel::server
