/*
 * Posts lives, readings, draws and receipts, and follows the mission progress that comes back with
 * the answers. A test logs in, prepares rows on the server where it needs them, posts a request
 * and looks at the progress rows of the answer. The order of the posts matters, because receiving
 * changes the state that the next request meets: a step is refused before it is reached, paid
 * once, and refused after that. A null answer stands for a refusal.
 */
#include "data/api/endpoints/card_endpoints.h"
#include "data/api/endpoints/challenge_endpoints.h"
#include "data/api/endpoints/gacha_endpoints.h"
#include "data/api/endpoints/home_endpoints.h"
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

// Takes the first chapter and its first stage from the master tables, so that no id of theirs is
// fixed here. The chapter has to be found first, because the stages are listed by its id. Both
// lists must hold at least one row, as front() is taken without a check.
QuestStartPostData FirstStage(Missions& test) {
  QuestStartPostData start{.version = 100120100, .deckNo = 1};
  test.OnServer([&](Call&) {
    start.chapterId = MasterDataAccessor::questMainChapter.All().front()->id;
    start.stageId = MasterDataAccessor::questMainStage.All(start.chapterId).front()->id;
  });
  return start;
}

// Finds a row by whichever id field `key` points to, so one search serves the daily and the weekly
// models. The result is a copy and outlives the answer. An empty result means that the answer has
// no row for the mission, which is not the same as a row whose value is 0.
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
  // The success post below names no stage, so it depends on this start.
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
  // Mission 1 was part of the refused request too. That it can still be received shows that the
  // refusal left no step of it marked.
  const auto received =
      Post(kChallengeReceiveEndpoint, {.challengeType = "Daily", .challengeDetailIds = {1}});
  ASSERT_NE(received, nullptr);
  EXPECT_FALSE(received->reward.empty());
  EXPECT_EQ(ProgressOf(received->user_challenge_achieve_daily,
                       &UserChallengeAchieveDailyModel::challengeDailyId, 1)
                ->receivedStep,
            1);
  // The step was received just now, so asking for it again is refused.
  EXPECT_EQ(Post(kChallengeReceiveEndpoint, {.challengeType = "Daily", .challengeDetailIds = {1}}),
            nullptr);
  EXPECT_EQ(
      Post(kChallengeReceiveEndpoint, {.challengeType = "Monthly", .challengeDetailIds = {1}}),
      nullptr);

  // The progress belongs to a day, so a day later both the value and the received step are back at
  // 0, and yesterday's receipt does not stand in the way of today's.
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
    // The new player must hold this card already, as its row is dereferenced at once.
    const auto card = call.Me().TableOf<UserCardModel>().FindBy(&UserCardModel::cardId, 303101);
    const auto items = CardGrowth::GetExperienceItems(*MasterDataAccessor::card.Get(card->cardId));
    // The level-up below spends one of these three.
    ItemOf(call.Me(), CardGrowth::IdOf(items.m)).number = 3;
    CurrencyOf(call.Me()).free = 100'000;
    levelUp = {.userCardId = card->id,
               .consumeItems = {{CardGrowth::IdOf(items.s), 0},
                                {CardGrowth::IdOf(items.m), 1},
                                {CardGrowth::IdOf(items.l), 0}}};
  });
  // Gives -1 for a refused request and for a mission that the answer does not carry. Neither can
  // then be taken for a count of 0, and a refusal fails the check instead of dereferencing null.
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
  // The draws are counted, not the requests: this one post moves mission 4 by 10.
  EXPECT_EQ(weekly(ten.get(), 4), 10);
  // Nothing else is counted by a kind it does not belong to.
  EXPECT_EQ(weekly(ten.get(), 2), -1);
}

// Presents count for their own daily mission, whose step pays its points and nothing else.
TEST_F(Missions, ReceivingPresentsAdvancesItsMissionWhichPaysPointsAlone) {
  LogIn();
  const auto presents = Post(kUserPresentListEndpoint, {.sort = 0, .category = "1,2,3,4,5,6"});
  ASSERT_NE(presents, nullptr);
  // Two presents have to be there before their ids are joined below.
  ASSERT_GE(presents->user_present.size(), 2u);
  const auto taken = Post(kUserPresentReceiveEndpoint, {.ids = presents->user_present[0]->id + "," +
                                                               presents->user_present[1]->id});
  ASSERT_NE(taken, nullptr);
  const auto daily = ProgressOf(taken->user_challenge_achieve_daily,
                                &UserChallengeAchieveDailyModel::challengeDailyId, 4);
  ASSERT_TRUE(daily.has_value());
  // One request received two presents, and the mission counts presents, not requests.
  EXPECT_EQ(daily->value, 2);

  const auto received =
      Post(kChallengeReceiveEndpoint, {.challengeType = "Daily", .challengeDetailIds = {4}});
  ASSERT_NE(received, nullptr);
  // The 5 points go to the pass's row and are not listed among the rewards.
  EXPECT_TRUE(received->reward.empty());
  ASSERT_EQ(received->user_challenge_achieve_special.size(), 1u);
  EXPECT_EQ(received->user_challenge_achieve_special[0]->point, 5);
}

// The pass pays each reached row once, and its premium half only to a holder of the pass. The home
// page's mission badge shows while a reached row waits.
TEST_F(Missions, ThePassPaysReachedRowsOnceAndItsPremiumHalfOnlyWithThePass) {
  LogIn();
  // Posts anew at each call, so it gives the state of the badge at that moment.
  const auto badge = [&] {
    return Post(kHomeGetEndpoint)->home_badge.at(0)->hasReceivableChallenge;
  };
  EXPECT_EQ(badge(), 0);
  OnServer([](Call& call) {
    // 30 points reach rows 1 and 2, but not row 3, which needs 60.
    UserChallengeAchieveSpecialModel& pass =
        call.Me().TableOf<UserChallengeAchieveSpecialModel>().Add();
    pass.seasonId = 1;
    pass.point = 30;
  });
  struct Case {
    std::vector<int> ids, premiumIds;
    bool isAccepted;
  };
  // The order matters: the fourth case is refused only because the third has already received row
  // 1.
  const Case cases[] = {
      {{3}, {}, false},    // 60 points are needed
      {{}, {1}, false},    // no pass
      {{1, 2}, {}, true},  // both reached
      {{1}, {}, false},    // received already
      {{99}, {}, false},   // no such row
      {{}, {}, false},     // nothing asked
  };
  EXPECT_EQ(badge(), 1);
  for (const Case& c : cases) {
    const auto answer = Post(kChallengeSpecialEndpoint, {.ids = c.ids, .premiumIds = c.premiumIds});
    EXPECT_EQ(answer != nullptr, c.isAccepted) << c.ids.size() << " " << c.premiumIds.size();
    if (answer) {
      // Two rows were received, so two rewards come. Only one case is accepted, which is why its
      // exact ids can be checked inside the loop.
      EXPECT_EQ(answer->reward.size(), 2u);
      EXPECT_EQ(answer->user_challenge_achieve_special.at(0)->receivedIds, "1|2");
    }
  }
  EXPECT_EQ(badge(), 0) << "every reached row received";
  // Makes the player a holder of the pass. Rows 1 and 2 now wait again, this time for their
  // premium half, without a point being added.
  OnServer([](Call& call) {
    call.Me().TableOf<UserChallengeAchieveSpecialModel>().All().front()->isPremiumUser = true;
  });
  EXPECT_EQ(badge(), 1) << "the premium half of the reached rows";
  // Asked for as 2, then 1, and kept in that order: the server appends the ids and does not sort
  // them.
  const auto premium = Post(kChallengeSpecialEndpoint, {.ids = {}, .premiumIds = {2, 1}});
  ASSERT_NE(premium, nullptr);
  EXPECT_EQ(premium->user_challenge_achieve_special.at(0)->premiumReceivedIds, "2|1");
  EXPECT_EQ(Post(kChallengeSpecialEndpoint, {.ids = {}, .premiumIds = {2}}), nullptr);
  EXPECT_EQ(badge(), 0);
}

// A panel completes once every mission in it was received, and pays its own reward once.
TEST_F(Missions, ABeginnerPanelCompletesOnceAllItsMissionsWereReceived) {
  LogIn();
  EXPECT_EQ(Post(kChallengeCompleteEndpoint, {.groupId = 1}), nullptr);
  OnServer([](Call& call) {
    const auto progress = call.Me().TableOf<UserChallengeAchieveBeginnerModel>();
    // Brings the four missions to 1 without receiving them. Being reached is not enough for the
    // panel, as the steps below show.
    for (const int mission : {1, 2, 3, 4}) {
      progress.Obtain(&UserChallengeAchieveBeginnerModel::challengeBeginnerId, mission).value = 1;
    }
  });
  ASSERT_NE(Post(kChallengeReceiveEndpoint,
                 {.challengeType = "Beginner", .challengeDetailIds = {1, 2, 3}}),
            nullptr);
  // Three of the four are received. Mission 4 has been reached but still waits, so the panel stays
  // open.
  EXPECT_EQ(Post(kChallengeCompleteEndpoint, {.groupId = 1}), nullptr);
  ASSERT_NE(
      Post(kChallengeReceiveEndpoint, {.challengeType = "Beginner", .challengeDetailIds = {4}}),
      nullptr);
  const auto done = Post(kChallengeCompleteEndpoint, {.groupId = 1});
  ASSERT_NE(done, nullptr);
  ASSERT_EQ(done->reward.size(), 1u);
  EXPECT_EQ(done->reward[0]->number, 300);
  ASSERT_EQ(done->user_challenge_achieve_beginner_complete.size(), 1u);
  EXPECT_EQ(done->user_challenge_achieve_beginner_complete[0]->groupId, 1);
  // Panel 1 has been paid by now, so a second completion is refused, as is a panel number that the
  // server does not know.
  EXPECT_EQ(Post(kChallengeCompleteEndpoint, {.groupId = 1}), nullptr);
  EXPECT_EQ(Post(kChallengeCompleteEndpoint, {.groupId = 99}), nullptr);
}

}  // namespace
}  // namespace ostrel::server
