#include <utility>

#include "engine/scene/scene.h"
#include "room/display/room_display_controller.h"
#include "room/top/room_top_prefab_scene_controller.h"
#include "room/top/room_top_ui_controller.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

class RoomTop : public GameTest {
 protected:
  RoomTop() {
    Play(
        "tap OnClickRoom\nwait page room_top\nwait open rewardlistpopup\ntap OK\n"
        "wait closed rewardlistpopup\nwait idle\ntap 編集\nwait text アイテム");
  }

  // Where the first interior of the room shown has its top-left cell.
  static std::pair<int, int> FirstInteriorCell() {
    const auto& interiors =
        Scene::Find<RoomTopPrefabSceneController>()->MainDisplay()->GetCurrentInteriorDataList();
    if (interiors.empty()) return {-1, -1};
    return {interiors.front()->column, interiors.front()->row};
  }
};

// A placed good goes where a finger, or the mouse, drags it from where it stands, without a tap to
// pick it up first; a tap picks it up as before.
TEST_F(RoomTop, APlacedGoodFollowsADragThatBeginsOnIt) {
  Play(
      "tap アイテム\nwait open roomtopitemlistpopup\ntap グッズ\nwait text 応援ペンライト\n"
      "tap 配置\nwait closed roomtopitemlistpopup\nwait text 収納\ntap 配置\nwait text 一括収納");
  const auto placed = FirstInteriorCell();
  Play(
      "touch 0 down 200 180\nwait frames 1\ntouch 0 move 400 260\nwait frames 1\n"
      "touch 0 move 640 320\nwait frames 1\ntouch 0 up 640 320\nwait frames 2\ntap 配置\n"
      "wait text 一括収納");
  const auto dragged = FirstInteriorCell();
  EXPECT_GT(dragged.first, placed.first);
  EXPECT_GT(dragged.second, placed.second);

  Play(
      "touch 0 down 640 320\nwait frames 1\ntouch 0 up 640 320\nwait frames 2\n"
      "touch 0 down 200 180\nwait frames 1\ntouch 0 up 200 180\nwait frames 2\ntap 配置\n"
      "wait text 一括収納");
  EXPECT_EQ(FirstInteriorCell(), placed);
}

// A save that the server passes over says nothing of a save and keeps the edit mode with its
// changes, which would look saved in the view; the next save is told and leaves for the view.
TEST_F(RoomTop, OnlyASaveThatTheServerTookIsTold) {
  Play(
      "server fail room/home/save_formations code 600001\ntap 保存\n"
      "wait request room/home/save_formations\nwait idle\nwait gone ルームを保存しました\n"
      "wait text 一括収納\ntap 保存\nwait text ルームを保存しました\nwait text 訪問\n"
      "expect requests 2 room/home/save_formations");
}

// The hide button is the one press that the page does not hear: it only slides the edit's controls
// away, and a tap on the room brings back the same mode with its changes.
TEST_F(RoomTop, HidingTheControlsKeepsTheEditAndATapOnTheRoomBringsItBack) {
  Play(
      "tap アイテム\nwait open roomtopitemlistpopup\ntap グッズ\nwait text 応援ペンライト\n"
      "tap 配置\nwait closed roomtopitemlistpopup\nwait text 収納\ntap 配置\nwait text 一括収納");
  const auto ui = Scene::Find<RoomTopUIController>();
  const auto display = Scene::Find<RoomTopPrefabSceneController>()->MainDisplay();
  const auto placed = display->GetCurrentInteriorDataList().size();
  ASSERT_TRUE(display->IsEdited());

  Play("tap OnClickHideButton\nwait control gone OnClickSaveButton\nwait idle");
  EXPECT_TRUE(ui->IsHide());
  EXPECT_EQ(ui->CurrentUiType(), BaseRoomUIController::RoomTopUiType::EDIT);

  Play(
      "touch 0 down 900 400\nwait frames 1\ntouch 0 up 900 400\nwait frames 1\n"
      "wait idle");
  EXPECT_FALSE(ui->IsHide());
  EXPECT_EQ(ui->CurrentUiType(), BaseRoomUIController::RoomTopUiType::EDIT);
  EXPECT_TRUE(display->IsEdited());
  EXPECT_EQ(display->GetCurrentInteriorDataList().size(), placed);
  // The edit's own buttons answer again.
  Play("tap 保存\nwait text ルームを保存しました\nexpect requests 1 room/home/save_formations");
}

// The public switch turns as it is tapped; where the server does not make the page public, it
// turns back, so that it never shows a private page as public.
TEST_F(RoomTop, APublicSwitchThatTheServerTurnsDownTurnsBack) {
  Play(
      "back\nwait text 訪問\ntap OnClickPrevButton\nwait text マイルーム3\nwait text オフ\n"
      "server fail room/home/save_public code 600001\ntap OnClickIsPublicButton\n"
      "wait request room/home/save_public\nwait idle\nwait text オフ\nwait gone オン\n"
      "tap OnClickIsPublicButton\nwait request room/home/save_public\nwait idle\n"
      "wait text オン\nexpect requests 2 room/home/save_public");
}

}  // namespace
}  // namespace ostrel
