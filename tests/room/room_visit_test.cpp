#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "room/visit/room_visit_prefab_scene_controller.h"
#include "tests/fixtures/game_test.h"
#include "tools/drive/sight.h"
#include "tools/drive/target.h"

namespace ostrel {
namespace {

// Another player's room, visited from the week's ranking.
class RoomVisit : public GameTest {
 protected:
  RoomVisit() {
    Play(
        "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\n"
        "wait closed rewardlistpopup\ntap 訪問\nwait open roomvisitlistpopup\n"
        "wait text 星空ライブ部屋\ntap OnClickVisitButton\nwait page room_visit\n"
        "wait text 残り5回");
  }

  // The heart swells while a like is on its way, and is at rest at its own size.
  static float HeartScale() {
    return Scene::Find<RoomVisitUIController>()->GetNode().Find("heartOff")->LocalScale().x;
  }
};

// A like whose refusal the player closes leaves the heart at rest, and the next tap likes.
TEST_F(RoomVisit, ALikeRefusedWithAPopupLeavesTheHeartAtRest) {
  Play(
      "server fail room/visit/like code 100001\ntap いいね\nwait open simpleerrorpopup\n"
      "tap 閉じる\nwait closed simpleerrorpopup\nwait idle\nwait text 残り5回");
  EXPECT_FLOAT_EQ(HeartScale(), 1);
  Play(
      "tap いいね\nwait open rewardlistpopup\ntap OK\nwait text いいね済み\n"
      "expect requests 2 room/visit/like");
}

// While a like is on its way a second press of the heart sends nothing: the press comes as soon
// as the button would take another, without waiting for the heart to rest.
TEST_F(RoomVisit, ASecondPressWhileTheLikeIsOnItsWaySendsNothing) {
  Play("wait idle\nwait control いいね");
  const std::optional<drive::Target> target = drive::FindTarget("いいね", drive::Gesture::Press);
  ASSERT_TRUE(target);
  const Vec2 heart = drive::FlipY(target->point);
  const std::string press =
      fmt::format("touch 0 down {0} {1}\nwait frames 2\ntouch 0 up {0} {1}\n", heart.x, heart.y);
  Play("server fail room/visit/like delay 2\n" + press + "wait seconds 0.3\n" + press +
       "wait open rewardlistpopup\ntap OK\nwait text いいね済み\nwait idle\n"
       "expect requests 1 room/visit/like");
}

}  // namespace
}  // namespace ostrel
