/*
 * Opens the purchase history from the menu's other page and checks its page buttons, the look of
 * its amounts and what happens when the server refuses it. Scripted taps bring up the real popup
 * or page, after which two of the tests call its methods directly with data of their own. The last
 * test stays with the script throughout.
 */
#include "mypage/profile/other_page.h"

#include "data/api/models/shop_models.h"
#include "data/common/appli_enum/controls.h"
#include "engine/scene/scene.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using OtherPage = GameTest;

// A missing node and one hidden by an inactive parent both count as not shown.
bool IsShown(const Node& root, std::string_view name) {
  const auto node = root.Find(name);
  return node && node->ActiveInHierarchy();
}

TEST_F(OtherPage, TheCurrencyHistoryShowsItsPageButtonsByThePageShown) {
  Play(R"(tap OnClickMenu
tap その他
wait page other_main
tap OnClickPurchaseHistory
wait open historycurrencypopup
wait idle)");
  const auto popup = Scene::Find<HistoryCurrencyPopup>();
  ASSERT_TRUE(popup);
  const Node& root = popup->GetNode();

  // Replaces what the server sent, so the result does not depend on the player's history.
  popup->Initialize({}, 0);
  EXPECT_TRUE(IsShown(root, "noDataObj"));
  EXPECT_FALSE(IsShown(root, "rightButtonObj"));
  EXPECT_FALSE(IsShown(root, "leftButtonObj"));

  auto spent = std::make_shared<UserHistoryCurrencyModel>();
  spent->paidTransaction = -50;
  spent->createdAt = "2027-01-15 12:00:00";
  // The same popup is filled a second time, so Initialize must also undo the empty state. With 3
  // passed there is a way to the right, but none to the left.
  popup->Initialize({spent}, 3);
  EXPECT_FALSE(IsShown(root, "noDataObj"));
  EXPECT_TRUE(IsShown(root, "rightButtonObj"));
  EXPECT_FALSE(IsShown(root, "leftButtonObj"));
}

TEST_F(OtherPage, AChangeShowsItsSignAndNoChangeADash) {
  Play("tap OnClickMenu\ntap その他\nwait page other_main");
  const auto page = Scene::Find<OtherPagePrefabSceneController>();
  ASSERT_TRUE(page);
  // Any rich text will do, as SetText is handed the label to write on.
  const auto label = page->GetNode().GetComponentInChildren<BaseRichText>();
  ASSERT_TRUE(label);
  using AppliEnum::FontColorType;
  // A gain has no plus sign, and amounts here have no thousands separator, unlike LimitText below.
  // Pink and black alternate on one label, so the colour must be set anew for black too: 10000
  // comes right after the pink -3000.
  const std::tuple<int, const char*, FontColorType> cases[] = {
      {-50, "-50", FontColorType::pink2},
      {0, "-", FontColorType::black},
      {120, "120", FontColorType::black},
      {-3000, "-3000", FontColorType::pink2},
      {10000, "10000", FontColorType::black}};
  for (const auto& [count, text, color] : cases) {
    HistoryCurrencyCell::SetText(*label, count);
    EXPECT_EQ(label->GetText(), text);
    EXPECT_EQ(label->GetFontColorType(), color) << count;
  }
  EXPECT_EQ(HistoryCurrencyPopup::LimitText(5000), "5,000");
  EXPECT_EQ(HistoryCurrencyPopup::LimitText(20000), "20,000");
}

TEST_F(OtherPage, ARefusedHistoryOpensNoPopup) {
  // The failure is used up by the first request. The second tap must then open the popup, which
  // shows that a refusal leaves the button working.
  Play(R"(tap OnClickMenu
tap その他
wait page other_main
server fail history/currency/get code 600001
tap OnClickPurchaseHistory
wait text 履歴を読み込めませんでした
wait idle
wait closed historycurrencypopup
tap OnClickPurchaseHistory
wait open historycurrencypopup)");
}

}  // namespace
}  // namespace ostrel
