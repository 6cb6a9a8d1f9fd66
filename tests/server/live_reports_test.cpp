#include "data/api/endpoints/quest_endpoints.h"
#include "data/common/appli_enum.h"
#include "data/master/quest_tables.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

using LiveReports = ServerTest;

TEST_F(LiveReports, OnlyALiveUnderWayCanBeClearedAndEachGoalPaysOnce) {
  LogIn();
  QuestStartPostData start{.version = 100120100, .deckNo = 1};
  OnServer([&](Call&) {
    const auto isFirstSong = [](const auto& row) { return row.musicId == 1001; };
    start.chapterId = MasterDataAccessor::questMainChapter.All().First(isFirstSong)->id;
    start.stageId = MasterDataAccessor::questMainStage.All(start.chapterId).front()->id;
  });
  const auto clear = [this](int score) {
    return Post(kQuestMainSuccessEndpoint, {.combo = 100, .score = score});
  };
  const auto paysAGoal = [](const QuestEndResponse& answer) {
    return std::ranges::any_of(answer.reward, [](const auto& reward) {
      return AppliEnum::ReasonType{reward->reasonId} ==
             AppliEnum::ReasonType::QUEST_MUSIC_CHALLENGE;
    });
  };

  Post(kQuestMainStartEndpoint, start);
  Post(kQuestMainRetireEndpoint);
  EXPECT_EQ(clear(1), nullptr);
  Post(kQuestMainStartEndpoint, start);
  EXPECT_TRUE(Post(kQuestMainFailureEndpoint)->reward.empty());
  EXPECT_EQ(clear(1), nullptr);

  Post(kQuestMainStartEndpoint, start);
  const auto first = clear(500'000);
  ASSERT_NE(first, nullptr);
  EXPECT_GT(first->user.experience, 0);
  EXPECT_EQ(first->user_card.size(), 5u);
  EXPECT_TRUE(paysAGoal(*first));
  EXPECT_EQ(clear(500'000), nullptr);

  Post(kQuestMainStartEndpoint, start);
  const auto second = clear(400'000);
  EXPECT_FALSE(paysAGoal(*second));
  EXPECT_EQ(second->user_music.at(0)->highScore, 500'000);
  EXPECT_EQ(second->user_music.at(0)->clearCount, 2);
}

}  // namespace
}  // namespace ostrel::server
