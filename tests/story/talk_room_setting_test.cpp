/*
 * Checks that the settings of a talk room announce a new icon or background only when the server
 * accepts it. Each record is taken from the grid of its opened tab, and its own click callback is
 * called in place of a tap. The notices are then read from the tooltip manager.
 */
#include "engine/scene/scene.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "story/talk/talk_room_setting_view.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {
namespace {

constexpr int kHikariRoom = 101;

class TalkRoomSetting : public GameTest {
 protected:
  // The first record of the tab's grid, as the cell would be given it.
  template <class Data>
  Data FirstRecord(int tab) {
    auto context = std::make_shared<TalkRoomSettingViewController::TalkRoomSettingViewContext>();
    context->talkRoomId = kHikariRoom;
    context->initContentIndex = tab;
    OpenView(TalkRoomSettingViewController::kPrefab, context);
    Play("wait open talkroomsettingviewcontent\nwait idle");
    for (const auto& grid : Scene::FindAll<GridView>()) {
      for (const auto& item : grid->itemList) {
        // The scan passes over all grids in the scene, and the cast skips records of other kinds.
        if (const auto record = std::dynamic_pointer_cast<Data>(item)) return *record;
      }
    }
    ADD_FAILURE() << "no record on tab " << tab;
    // ADD_FAILURE does not stop the test, so a record must still be returned.
    return Data(0);
  }
  static std::vector<std::string> Notices() {
    return WidgetTest::TextsOf(AppliTooltipManager::instance);
  }
};

// Only a change that the server made is announced.
TEST_F(TalkRoomSetting, ARefusedChangeOfIconOrBackgroundIsNotCalledAChange) {
  const auto icon = FirstRecord<TalkRoomSettingIconUnit::Data>(1);
  Play("server fail talk/icon/update code 601001");
  icon.onClickIcon(icon.iconId);
  // Waiting for the request matters: read earlier, the notices would lack the text whatever the
  // answer.
  Play("wait request talk/icon/update\nwait idle");
  EXPECT_THAT(Notices(), testing::Not(testing::Contains("アイコンを変更しました")));

  const auto theme = FirstRecord<TalkRoomSettingThemeUnit::Data>(2);
  Play("server fail talk/theme/update code 601001");
  theme.onClickTheme(theme.themeId);
  Play("wait request talk/theme/update\nwait idle");
  EXPECT_THAT(Notices(), testing::Not(testing::Contains("背景を変更しました")));

  // Once the server agrees, the change is announced.
  icon.onClickIcon(icon.iconId);
  Play("wait text アイコンを変更しました");
}

}  // namespace
}  // namespace ostrel
