/*
 * Opens the item detail popup for one reward after another and reads the texts it shows. One test
 * walks a table of reward kinds; the other keeps a shop good open while the store's counter
 * changes under it.
 */
#include "card/item_detail/item_detail_base_popup.h"
#include "data/stores/shop_stores.h"
#include "engine/scene/scene.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/rows.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ItemDetail : public GameTest {
 protected:
  std::vector<std::string> Open(RewardType rewardType, int masterId, int eventId = 0) {
    AppliUiPopupManager::ShowItemDetailPopup(
        {.rewardType = rewardType, .masterId = masterId, .eventId = eventId});
    Play("wait open itemdetail\nwait idle");
    return WidgetTest::TextsOf(Scene::Find<ItemDetailBasePopup>());
  }
  // Waiting for the close keeps the next Open from reading a popup that is still going away.
  void Close() { Play("tap 閉じる\nwait closed itemdetail"); }
};

TEST_F(ItemDetail, EachKindOfRewardHasItsLayout) {
  struct Case {
    RewardType type;
    int masterId;
    std::vector<std::string> shown;
    // Matched against whole texts, so a hidden "0" would still allow "50".
    std::string hidden;
    int eventId = 0;
    std::string picture = {};
  };
  using enum RewardType;
  const Case cases[] = {
      {ITEM, 140001001, {"コイン", "50000", "移動する"}, "入手方法の案内はありません"},
      {CURRENCY, 110001001, {"3000", "入手方法の案内はありません"}, "移動する"},
      {RECOVERY, 130001002, {"星くずソーダ", "3"}, "0"},
      {TICKET, 160001001, {"ガチャチケット", "所持数"}, "提供割合"},
      {SELECTTICKET, 1, {"ラインナップ"}, "提供割合"},
      {EMBLEM, 1, {"称号"}, "所持数"},
      // Named by its event, not by its kind.
      {EVENTITEM, 900001001, {"星のちょうちん"}, "イベントアイテム", 1, "900001001_png"},
      {CARD, 404101, {"【満天のアンコール】"}, "所持数"},
      {ROOMBG, 1, {"事務所の控え室"}, "交換する"},
  };
  for (const Case& test : cases) {
    const auto texts = Open(test.type, test.masterId, test.eventId);
    EXPECT_THAT(texts, IsSupersetOf(test.shown));
    EXPECT_THAT(texts, Not(Contains(test.hidden)));
    if (!test.picture.empty()) Play("wait picture " + test.picture);
    Close();
  }

  // A fan reward has no detail to show, so the call must leave nothing open.
  AppliUiPopupManager::ShowItemDetailPopup({.rewardType = FAN});
  Play("wait idle");
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
}

TEST_F(ItemDetail, AGoodSellsOutWhileItIsShown) {
  EXPECT_THAT(Open(RewardType::ROOMITEM, 1001), IsSupersetOf({"応援ペンライト", "1×2", "100"}));
  Play("expect requests 1 shop/common/info\nwait control OnClickBuyButton");

  // The popup is not opened again: the count of 5 goes into the store beneath it, and the disabled
  // overlays must then take the taps.
  ServerData::userShop->UpdateCommonCounter(
      JsonRows{R"([{"id":"a","shopId":1,"shopCommonId":1,"shopStockId":1,"count":5}])"});
  // Each round waits until the notice is gone, or the second tap could pass on the notice of the
  // first.
  for (const std::string overlay : {"OnClickBuyButtonDisable", "OnClickDisable"}) {
    Play(
        "tap " + overlay +
        "\nwait text このアイテムは現在交換できません\nwait gone このアイテムは現在交換できません");
  }
}

}  // namespace
}  // namespace ostrel
