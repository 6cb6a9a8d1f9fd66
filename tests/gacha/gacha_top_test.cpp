// The gacha top page as the player meets it.
#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>
#include <string>

#include "data/master/card_tables.h"
#include "data/master/gacha_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/os/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "gacha/draw/gacha_draw_confirm_popup.h"
#include "gacha/draw/gacha_info_popup.h"
#include "gacha/top/gacha_top_page.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/widget_test.h"
#include "tools/content/text_table.h"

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
  // The server lists a player who has done the tutorial none of its gachas, and the client offers
  // one who has not only those.
  ServerData::userInfo->user->tutorialCompletedAt.clear();
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle");
  ASSERT_TRUE(Page());
  EXPECT_EQ(Page()->FocusedGacha(), nullptr);
  EXPECT_TRUE(Shows("開催中のガチャはありません"));
  EXPECT_FALSE(Shows("提供割合"));
  EXPECT_FALSE(Shows("1回引く"));
  Play("back\nwait page mypage");
}

// A list that the server refuses in silence is no empty list: the page is not built, the player is
// told, and stays where she was, home or a draw's result, to ask again.
TEST_F(GachaTop, ARefusedListLeavesThePlayerWhereSheWasToAskAgain) {
  const struct {
    std::string fault;
    std::string said;
  } faults[] = {
      {R"(code 600001 "ただいまガチャを表示できません")", "ただいまガチャを表示できません"},
      {"code 600001", "ガチャの情報を読み込めませんでした"},
  };
  for (const auto& [fault, said] : faults) {
    SCOPED_TRACE(fault);
    Play("server fail gacha/info " + fault +
         "\ntap OnClickGacha\nwait request gacha/info\nwait text " + said +
         "\nwait idle\nwait page mypage");
  }
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 1\nwait idle");
  Play("tap OnClickButton[2]\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play(
      "wait control OnClickOpenAllButton\ntap OnClickSkipButton\nwait open rewardlistpopup\ntap "
      "OK");
  Play("server fail gacha/info code 600001\ntap ガチャトップへ\nwait request gacha/info");
  Play("wait text ガチャの情報を読み込めませんでした\nwait idle\nwait page gacha_animation");
  Play("tap ガチャトップへ\nwait page gacha_top\nwait idle");
  ASSERT_TRUE(Page());
  EXPECT_NE(Page()->FocusedGacha(), nullptr);
}

// The odds of a gacha are a long list: only the rows in sight are made, and each text row is as
// tall as its lines.
TEST_F(GachaTop, TheOddsListMakesOnlyTheRowsInSightAndFitsEachTextToItsLines) {
  Play(
      "tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 1\nwait idle\n"
      "tap OnClickDetailButton\nwait open gachainfopopup\nwait idle");
  const auto popup = Scene::Find<GachaInfoPopup>();
  ASSERT_TRUE(popup);
  const auto list = popup->GetNode().GetComponentInChildren<RecyclingList>();
  const auto madeRows = [&] {
    int made = 0;
    for (const auto& unit : list->GetNode().GetComponentsInChildren<BaseGachaInfoUnit>()) {
      made += unit->Index() >= 0 && unit->GetNode().ActiveInHierarchy();
    }
    return made;
  };
  EXPECT_GT(popup->GetCurrentScrollItemDataList().size(), 20u);
  EXPECT_LT(madeRows(), 14);

  Play("tap ガチャ詳細\nwait idle");
  std::vector<float> textHeights;
  const auto& rows = popup->GetCurrentScrollItemDataList();
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i]->GetUnitType() == BaseGachaInfoUnit::GachaInfoUnitType::Text) {
      textHeights.push_back(popup->GetCellViewSize(*list, i));
    }
  }
  // "常設", then two lines.
  ASSERT_GE(textHeights.size(), 2u);
  EXPECT_GT(textHeights[1], textHeights[0] * 1.5f);
}

// As the contrast of text is measured for readers: 1 for one colour, 21 for black on white.
double ContrastRatio(Color one, Color other) {
  const auto luminance = [](Color color) {
    const auto linear = [](double channel) {
      return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
  };
  const double first = luminance(one);
  const double second = luminance(other);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A draw that has reached its limit says so on its button, in words that read on the cover over
// it: the grey takes no white.
TEST_F(GachaTop, ASpentDrawSaysSoInWordsThatReadOnItsCover) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 6\nwait idle");
  Play("tap OnClickButton\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait control OnClickOpenAllButton\ntap OnClickSkipButton\nwait text この結果で確定");
  Play("tap この結果で確定\nwait open gacharedrawconfirmpopup\ntap OnClickPositive");
  Play("wait page gacha_top\nwait text 上限に達しました");
  int seen = 0;
  for (const Ref<Text>& words : Page()->GetNode().GetComponentsInChildren<Text>()) {
    if (words->PlainText() != "上限に達しました" || !words->GetNode().ActiveInHierarchy()) continue;
    const Ref<Panel> cover = words->GetNode().ParentPointer()->GetComponent<Panel>();
    ASSERT_TRUE(cover);
    EXPECT_GE(ContrastRatio(words->GetColor(), cover->GetFill().from), 4.5);
    EXPECT_GE(ContrastRatio(words->GetColor(), cover->GetFill().to), 4.5);
    ++seen;
  }
  EXPECT_EQ(seen, 1);
}

// A draw that costs nothing shows what is held once, with no balance after it beside it.
TEST_F(GachaTop, TheFreeDrawShowsWhatIsHeldOnce) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwait text 1日1回無料");
  Play("tap OnClickButton\nwait open gachadrawconfirmpopup\nwait text 毎日無料ガチャ\nwait idle");
  const auto popup = Scene::Find<GachaDrawConfirmPopup>();
  ASSERT_TRUE(popup);
  int held = 0;
  for (const Ref<Text>& words : popup->GetNode().GetComponentsInChildren<Text>()) {
    if (words->PlainText() == "3000" && words->GetNode().ActiveInHierarchy()) ++held;
  }
  EXPECT_EQ(held, 1);
}

// A banner's members are among those that its odds pick up, where they pick up anyone: the
// artwork must not promise a member whom a draw favours no more than the rest.
TEST(GachaBanner, ShowsOnlyMembersWhomItsOddsPickUp) {
  LoadSampleMasterData();
  const std::string banners = ReadTextFile("content/misc/textures/gacha/_gachas.txt");
  const auto rows = content::ParseTextTable("_gachas.txt", banners);
  ASSERT_GT(rows.size(), 1u);
  const auto& head = rows.front().words;
  const auto column = [&](std::string_view name) {
    return std::ranges::find(head, name) - head.begin();
  };
  for (const auto& row : rows | std::views::drop(1)) {
    const int gachaId = std::stoi(row.words.at(column("gacha")));
    std::set<int> pickedUp;
    for (const auto& bundle : MasterDataAccessor::gachaBundle.All(gachaId)) {
      if (bundle->pickUp < 1) continue;
      for (const auto& odds : MasterDataAccessor::gachaOddsReward.All(bundle->id)) {
        if (odds->isPickup == 0) continue;
        for (const auto& reward : DataConvertUtil::RewardList(odds->rewards).rewardList) {
          if (const auto card = MasterDataAccessor::card.Find(reward.masterId))
            pickedUp.insert(card->memberId);
        }
      }
    }
    if (pickedUp.empty()) continue;
    for (const char* member : {"member", "second"}) {
      EXPECT_TRUE(pickedUp.contains(std::stoi(row.words.at(column(member)))))
          << "gacha " << gachaId << " shows " << row.words.at(column(member));
    }
  }
}

}  // namespace
}  // namespace ostrel
