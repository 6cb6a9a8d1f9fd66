/*
 * Plays the first song's first stage through the quest endpoints and checks what a clear, a
 * failure or a retirement pays and records. Each live must be started before it can be ended, and
 * ending it in any of the three ways uses it up. The goals paid in an answer are compared with a
 * count made separately from the master data.
 */
#include "data/api/endpoints/quest_endpoints.h"
#include "data/api/models/common_key_models.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/music_tables.h"
#include "data/master/quest_tables.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

class LiveReports : public ServerTest {
 protected:
  // The first stage of the first song.
  QuestStartPostData FirstStage() {
    // Filled in by reference on the server, where the master data is read; the chapter must be
    // found first, as the stage is looked up within it.
    QuestStartPostData start{.version = 100120100, .deckNo = 1};
    OnServer([&](Call&) {
      const auto isFirstSong = [](const auto& row) { return row.musicId == 1001; };
      start.chapterId = MasterDataAccessor::questMainChapter.All().First(isFirstSong)->id;
      start.stageId = MasterDataAccessor::questMainStage.All(start.chapterId).front()->id;
    });
    return start;
  }

  std::shared_ptr<QuestEndResponse> Clear(int score) {
    return Post(kQuestMainSuccessEndpoint, {.combo = 100, .score = score});
  }

  // A clear may pay other rewards too, so only those with the goals' reason are counted.
  static int GoalsPaid(const QuestEndResponse& answer) {
    return static_cast<int>(std::ranges::count_if(answer.reward, [](const auto& reward) {
      return AppliEnum::ReasonType{reward->reasonId} ==
             AppliEnum::ReasonType::QUEST_MUSIC_CHALLENGE;
    }));
  }
  static bool PaysAGoal(const QuestEndResponse& answer) { return GoalsPaid(answer) > 0; }

  // How many goals of the stage's chart a record of these values reaches.
  int GoalsReached(const QuestStartPostData& start, int combo, int score, int clears) {
    int reached = 0;
    OnServer([&](Call&) {
      namespace Master = MasterDataAccessor;
      const int difficult = Master::questMainStage.Find(start.chapterId, start.stageId)->difficult;
      for (const auto& goal : Master::musicDetailChallenge.All(1001)) {
        // The goal's type is the index: 1 compares the combo, 2 the score, 3 the total of clears.
        // A goal of type 2 from 400,000 is thus reached by a score of 500,000.
        const int values[] = {0, combo, score, clears};
        reached += goal->difficult == difficult && goal->from <= values[goal->type];
      }
    });
    return reached;
  }
};

TEST_F(LiveReports, OnlyALiveUnderWayCanBeClearedAndEachGoalPaysOnce) {
  LogIn();
  const QuestStartPostData start = FirstStage();
  const auto clear = [this](int score) { return Clear(score); };
  const auto paysAGoal = PaysAGoal;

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
  // The clear before has ended the live, so repeating the report is refused.
  EXPECT_EQ(clear(500'000), nullptr);

  Post(kQuestMainStartEndpoint, start);
  const auto second = clear(400'000);
  // Only the clear count rises here, from 1 to 2, so this also relies on the chart having no goal
  // first reached at two clears.
  EXPECT_FALSE(paysAGoal(*second));
  EXPECT_EQ(second->user_music.at(0)->highScore, 500'000);
  EXPECT_EQ(second->user_music.at(0)->clearCount, 2);
}

// A failed live keeps nothing in the song's record, and the goals that it would have reached wait
// for a clear that reaches them.
TEST_F(LiveReports, AFailureKeepsNothingAndEachClearPaysTheGoalsThatItReaches) {
  LogIn();
  const QuestStartPostData start = FirstStage();

  Post(kQuestMainStartEndpoint, start);
  const auto failure = Post(kQuestMainFailureEndpoint, {.combo = 40, .score = 500'000});
  ASSERT_NE(failure, nullptr);
  EXPECT_FALSE(PaysAGoal(*failure));
  EXPECT_TRUE(failure->user_music.empty());

  Post(kQuestMainStartEndpoint, start);
  const auto low = Post(kQuestMainSuccessEndpoint, {.combo = 0, .score = 0});
  ASSERT_NE(low, nullptr);
  // One clear, not two: the failure before does not count, nor does its score of 500,000.
  EXPECT_EQ(GoalsPaid(*low), GoalsReached(start, 0, 0, 1));
  EXPECT_EQ(low->user_music.at(0)->highScore, 0);
  EXPECT_EQ(low->user_music.at(0)->maxCombo, 0);

  Post(kQuestMainStartEndpoint, start);
  const auto high = Post(kQuestMainSuccessEndpoint, {.combo = 40, .score = 500'000});
  ASSERT_NE(high, nullptr);
  // No value is lower than at the first clear, so the goals reached then are all among those
  // reached now, and the difference is what is newly due.
  EXPECT_EQ(GoalsPaid(*high), GoalsReached(start, 40, 500'000, 2) - GoalsReached(start, 0, 0, 1));
  EXPECT_EQ(high->user_music.at(0)->highScore, 500'000);
  EXPECT_EQ(high->user_music.at(0)->clearCount, 2);
}

}  // namespace
}  // namespace ostrel::server
