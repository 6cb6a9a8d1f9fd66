/*
 * Checks point rewards, special rewards and the list of lives for events in different states. The
 * fixture loads the event tables, and the tests add the player's points and cards to the
 * ServerData stores that EventUtil reads. Event 1 is the running basic event; event 2 has another
 * type and event 3 is over.
 */
#include "data/rules/event_util.h"

#include "data/stores/card_stores.h"
#include "data/stores/event_stores.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"

namespace ostrel {
namespace {

using namespace EventUtil;

class EventUtilTest : public EngineTest {
 protected:
  EventUtilTest() {
    LoadMasterTables({
        {"/events", R"([{"id":1,"type":"basic","questEndAt":"2999-01-01 00:00:00"},
                        {"id":2,"type":"other","questEndAt":"2999-01-01 00:00:00"},
                        {"id":3,"type":"basic","questEndAt":"2001-01-01 00:00:00"}])"},
        {"/event/basic/1/reward/point", R"([{"id":1,"eventPoint":100},{"id":2,"eventPoint":300},
                                            {"id":3,"eventPoint":500,"loop":1}])"},
        {"/event/basic/3/reward/point", R"([{"id":1,"eventPoint":0,"loop":1}])"},
        {"/event/basic/1/reward/special", R"([{"id":1,"cardId":7,"point":100}])"},
        {"/event/basic/1/quest/chapter",
         R"([{"id":11,"type":"normal"},{"id":12,"type":"special"}])"},
        {"/quest/main/chapter", R"([{"id":11,"musicId":1001},{"id":12,"musicId":1002}])"},
    });
  }

  static void SetPoints(int points) {
    ServerData::rankingMyself->Update({MakeRow(RankingMyselfModel{{.eventId = 1}, 0, points})},
                                      false);
  }
};

TEST_F(EventUtilTest, TheLastPointRewardRepeats) {
  // A threshold that is met exactly counts as passed, so 100 points lead to reward 2. The looping
  // reward comes every 500 points after 300, at 800, 1300 and 1800, so 1450 points need 350 more.
  const std::array<int, 3> cases[] = {{0, 1, 100}, {100, 2, 200}, {300, 3, 500}, {1450, 3, 350}};
  for (const auto [points, rewardId, needPoint] : cases) {
    SetPoints(points);
    const auto next = GetNextDtoEventRewardPoint(1);
    EXPECT_EQ(next.reward->id, rewardId) << points;
    EXPECT_EQ(next.needPoint, needPoint) << points;
  }
  // Besides being over, event 3 has a looping reward with a step of 0, from which no next
  // threshold can be worked out.
  for (const int eventId : {2, 3, 99})
    EXPECT_EQ(GetNextDtoEventRewardPoint(eventId).reward, nullptr);
}

TEST_F(EventUtilTest, ASpecialRewardNeedsThePointsAndTheCard) {
  SetPoints(100);
  // The points suffice here but card 7 is missing; at 99 the card is there and one point is
  // lacking.
  EXPECT_FALSE(CanReceiveEventRewardSpecial(1, 1));
  ServerData::userCard->Merge(JsonRows{R"([{"id":"a","cardId":7}])"});
  EXPECT_TRUE(CanReceiveEventRewardSpecial(1, 1));
  SetPoints(99);
  EXPECT_FALSE(CanReceiveEventRewardSpecial(1, 1));
}

TEST_F(EventUtilTest, OnlyRunningBasicEventsHaveLives) {
  // Each chapter finds its song through the main chapter with the same id, and its type, normal or
  // special, becomes 1 or 2.
  EXPECT_EQ(ToJson(GetEventLiveDataList()), R"([{"eventId":1,"musicId":1001,"eventLiveType":1},)"
                                            R"({"eventId":1,"musicId":1002,"eventLiveType":2}])");
}

}  // namespace
}  // namespace ostrel
