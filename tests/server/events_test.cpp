/*
 * Plays event lives, claims rewards and reads rankings through the event endpoints, and tests the
 * arithmetic of repeating rewards directly. Points come either from starting and clearing a live,
 * which exercises the whole path, or from AddEventPoint inside OnServer, where a test just needs a
 * total. Each live must be started before it can fail or be cleared. The reward and ranking tests
 * then read the stored points back through the answers.
 */
#include <set>
#include <string>

#include "data/api/endpoints/event_endpoints.h"
#include "data/api/endpoints/quest_endpoints.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/music_tables.h"
#include "data/master/quest_tables.h"
#include "server/api/call.h"
#include "server/rules/event_points.h"
#include "tests/fixtures/server_test.h"

namespace ostrel::server {
namespace {

constexpr int kEventId = 1;
constexpr int kNormalChapterId = 11005;
// The first special reward belongs to a card that every new player holds, at 100 points.
constexpr int kHeldCardId = 202102;
// Even with 5,000 points a claim for this card is refused, which sets the lack of the card apart
// from a lack of points.
constexpr int kUnheldCardId = 404107;

class Events : public ServerTest {
 protected:
  // Takes the song version and the stage from the master tables, so that the request agrees with
  // the chapter. The first stage matters: its clear earns the 100 points that the test of clears
  // counts on.
  QuestStartPostData EventLive() {
    QuestStartPostData start{.chapterId = kNormalChapterId, .deckNo = 1, .eventId = kEventId};
    OnServer([&](Call&) {
      const auto chapter = MasterDataAccessor::questMainChapter.Get(kNormalChapterId);
      start.version = MusicDetailVersionMasterAccessor::GetOriginal(chapter->musicId)->id;
      start.stageId = MasterDataAccessor::questMainStage.All(kNormalChapterId).front()->id;
    });
    return start;
  }

  // A refused post gives -1, which cannot be mistaken for the valid total of 0.
  int MyPoint() {
    const auto info = Post(kEventBasicRankingInfoEndpoint, {.eventId = kEventId});
    return info ? info->ranking_myself.at(0)->point : -1;
  }

  // Counts reward rows with the given reason, not the amounts that they hold.
  int ReasonCount(const Rows<RewardModel>& rewards, AppliEnum::ReasonType reason) {
    return static_cast<int>(std::ranges::count_if(
        rewards, [&](const auto& reward) { return reward->reasonId == static_cast<int>(reason); }));
  }
};

TEST_F(Events, AFailedEventLiveEarnsNothingAndAClearedOneEarnsPointsAndTheRewardsTheyReach) {
  LogIn();
  ASSERT_NE(Post(kEventBasicQuestStartEndpoint, EventLive()), nullptr);
  // An event live is failed through the main quest's endpoint, and the eventId tells it which
  // event is meant.
  const auto failed = Post(kQuestMainFailureEndpoint, {.eventId = kEventId});
  ASSERT_NE(failed, nullptr);
  EXPECT_FALSE(failed->user_quest_status.at(0)->status);
  EXPECT_EQ(MyPoint(), 0);
  // The failure closed the event live: it cannot be cleared afterwards.
  EXPECT_EQ(Post(kEventBasicQuestSuccessEndpoint, {.combo = 10, .score = 1000}), nullptr);

  // Each clear of the first stage earns 100 points; the reward at 200 comes with the second.
  for (int clear = 1; clear <= 2; ++clear) {
    ASSERT_NE(Post(kEventBasicQuestStartEndpoint, EventLive()), nullptr);
    const auto cleared = Post(kEventBasicQuestSuccessEndpoint, {.combo = 10, .score = 1000});
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(MyPoint(), 100 * clear);
    EXPECT_EQ(ReasonCount(cleared->reward, AppliEnum::ReasonType::EVENT_POINT_REWARD),
              clear == 2 ? 1 : 0);
  }
}

TEST(EventPoints, ARewardIsReachedOnceAndARepeatingOneEveryStepBeyondTheOneBefore) {
  struct Case {
    // The total to reach for a single reward, but the length of one step for a repeating one.
    int eventPoint;
    bool isLoop;
    // The points of the reward before, from which a repeating one starts to count.
    int previous;
    int total;
    int times;
  };
  // With steps of 2000 after 12000, a total of 18500 is 6500 beyond the start and so reaches three
  // whole steps; 13999 is one point short of the first. A total below the start gives 0, not a
  // negative count, and a step of 0 gives 0 without a division.
  const Case cases[] = {
      {500, false, 0, 499, 0},       {500, false, 0, 500, 1},       {500, false, 0, 9000, 1},
      {2000, true, 12000, 11000, 0}, {2000, true, 12000, 13999, 0}, {2000, true, 12000, 14000, 1},
      {2000, true, 12000, 18500, 3}, {300, true, 0, 0, 0},          {300, true, 0, 900, 3},
      {0, true, 0, 900, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimesReached(c.eventPoint, c.isLoop, c.previous, c.total), c.times)
        << c.eventPoint << (c.isLoop ? " loop" : "") << " after " << c.previous << " at "
        << c.total;
  }
}

TEST_F(Events, TheRankingAroundThePlayerAndFromARankPlaceThePlayerAmongTheBots) {
  const std::string me = LogIn();
  const auto unranked = Post(kEventBasicRankingGetEndpoint, {.eventId = kEventId});
  ASSERT_NE(unranked, nullptr);
  EXPECT_TRUE(unranked->event_basic_ranking_user.empty());
  // A rank of 0 stands for having no place yet, since real ranks begin at 1.
  EXPECT_EQ(unranked->ranking_myself.at(0)->ranking, 0);

  OnServer([](Call& call) { AddEventPoint(call, kEventId, 5000); });
  const auto around = Post(kEventBasicRankingGetEndpoint, {.eventId = kEventId});
  ASSERT_NE(around, nullptr);
  const int mine = around->ranking_myself.at(0)->ranking;
  ASSERT_GT(mine, 1);
  const auto& rows = around->event_basic_ranking_user;
  ASSERT_FALSE(rows.empty());
  // The list begins up to 100 places above the player and never before rank 1: rank 250 would
  // start it at 150, and rank 40 at 1.
  EXPECT_EQ(rows.front()->ranking, std::max(1, mine - 100));
  int players = 0;
  std::set<std::string> names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A bot's name holds no number, which would read as a rank, and no two share one.
    const std::string& name = rows[i]->user.nickName;
    EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos) << name;
    // insert() reports false for a name that is already in the set, which is how a repeated name
    // shows up.
    EXPECT_TRUE(names.insert(name).second) << name;
    if (i > 0) {
      // Ranks rise by one from row to row even where points are equal, so tied rows do not share a
      // rank.
      EXPECT_EQ(rows[i]->ranking, rows[i - 1]->ranking + 1);
      EXPECT_LE(rows[i]->point, rows[i - 1]->point);
    }
    if (rows[i]->user.playerId == me) {
      ++players;
      EXPECT_EQ(rows[i]->ranking, mine);
      EXPECT_EQ(rows[i]->point, 5000);
    }
  }
  // The player stands among the bots exactly once, neither left out nor added twice.
  EXPECT_EQ(players, 1);

  // Both ends are included, so 1 to 201 gives 201 rows.
  const auto top = Post(kEventBasicRankingGetEndpoint, {.eventId = kEventId, .from = 1, .to = 201});
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->event_basic_ranking_user.size(), 201u);
  EXPECT_EQ(top->event_basic_ranking_user.front()->ranking, 1);
  // Too wide a span is refused outright and not cut down to a shorter list.
  EXPECT_EQ(Post(kEventBasicRankingGetEndpoint, {.eventId = kEventId, .from = 1, .to = 500}),
            nullptr);
  EXPECT_EQ(Post(kEventBasicRankingGetEndpoint, {.eventId = 99, .from = 1, .to = 10}), nullptr);
}

TEST_F(Events, ASpecialRewardIsReceivedOnceByAnOwnerOfItsCardWithEnoughPoints) {
  LogIn();
  // A claim names the card and not the reward; the server picks that card's next reward, so the
  // same request can succeed more than once.
  const auto receive = [this](int cardId) {
    return Post(kEventBasicSpecialReceiveEndpoint, {.eventId = kEventId, .cardId = cardId});
  };
  // The card is held, but there are no points yet.
  EXPECT_EQ(receive(kHeldCardId), nullptr);
  OnServer([](Call& call) { AddEventPoint(call, kEventId, 5000); });
  EXPECT_EQ(receive(kUnheldCardId), nullptr);
  EXPECT_EQ(receive(101101), nullptr);  // The event has no reward for it.

  const auto received = receive(kHeldCardId);
  ASSERT_NE(received, nullptr);
  EXPECT_EQ(received->event_basic_user_status.at(0)->receiveSpecialRewardIds, std::vector<int>{1});
  EXPECT_EQ(ReasonCount(received->reward, AppliEnum::ReasonType::EVENT_SPECIAL_REWARD), 1);
  // The same card's reward for 2,000 points comes next, and then none is left.
  const auto second = receive(kHeldCardId);
  ASSERT_NE(second, nullptr);
  // The list holds everything received so far, so the second claim adds 5 and keeps 1.
  EXPECT_EQ(second->event_basic_user_status.at(0)->receiveSpecialRewardIds,
            (std::vector<int>{1, 5}));
  EXPECT_EQ(receive(kHeldCardId), nullptr);
}

}  // namespace
}  // namespace ostrel::server
