// The gacha top page as the player meets it.
#include "data/stores/server_data.h"
#include "data/stores/user_stores.h"
#include "engine/scene/scene.h"
#include "gacha/top/gacha_top_page.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

class GachaTop : public GameTest {
 protected:
  static Ref<GachaTopPrefabSceneController> Page() {
    return Scene::Find<GachaTopPrefabSceneController>();
  }
  static bool Shows(std::string_view text) {
    return std::ranges::count(WidgetTest::TextsOf(Page()), text) > 0;
  }
};

// With nothing to list the page still opens, with neither banner nor button, and goes back home.
TEST_F(GachaTop, OpensEmptyWhenNoGachaIsListed) {
  // Before the tutorial only its own gachas are offered, and the samples have none.
  ServerData::userInfo->user->tutorialCompletedAt.clear();
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle");
  ASSERT_TRUE(Page());
  EXPECT_EQ(Page()->FocusedGacha(), nullptr);
  EXPECT_TRUE(Shows("開催中のガチャはありません"));
  EXPECT_FALSE(Shows("提供割合"));
  EXPECT_FALSE(Shows("1回引く"));
  Play("back\nwait page mypage");
}

}  // namespace
}  // namespace ostrel
