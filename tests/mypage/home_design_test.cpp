/*
 * Drives the editor for the home page's designs by scripted taps, then checks the state behind the
 * screen instead of its looks. A choice starts in a tab of the select popup, reaches the page's
 * cell on 決定, and goes from there into the body that 保存 posts. The tests follow it along that path
 * through the preview, the grid records, PageInfo and MakePostData. Each script ends in a wait, so
 * that the state is read once the scene has settled. The last test needs no taps and calls the
 * card list's static functions directly.
 */
#include <algorithm>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/controls.h"
#include "data/stores/card_stores.h"
#include "data/stores/home_stores.h"
#include "engine/scene/scene.h"
#include "mypage/design/mypage_setting_chara_preview.h"
#include "mypage/design/mypage_setting_main_popup.h"
#include "mypage/design/mypage_setting_select_card.h"
#include "mypage/design/mypage_setting_select_chara.h"
#include "mypage/design/mypage_setting_select_popup.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr int kHikari = 101;
constexpr int kAkane = 102;
constexpr int kWakaba = 103;

class HomeDesign : public GameTest {
 protected:
  // The editor, past the tips of the first visit.
  void OpenEditor() {
    Play(
        "tap OnClickMypageSetting\nwait open tipspopup\ntap 閉じる\nwait closed tipspopup\nwait "
        "idle");
  }

  // Pages count from 1 here, as in myPageNo, and at() throws when there is no such cell.
  static Ref<MypageSettingMainCell> Cell(int number) {
    return Scene::FindAll<MypageSettingMainCell>().at(number - 1);
  }

  static std::vector<MypageSettingSelectCardCellData> CardRecords() {
    const auto grid =
        Scene::Find<MypageSettingSelectCard>()->GetNode().GetComponentInChildren<GridView>();
    // The records are copies, so a list taken before a tap does not show what the tap changed;
    // call this again after each step.
    std::vector<MypageSettingSelectCardCellData> records;
    for (int row = 0; row < grid->DataCount(); ++row)
      records.push_back(grid->ItemAt<MypageSettingSelectCardCellData>(row));
    return records;
  }

  static std::string SelectedCardId() {
    const auto records = CardRecords();
    // Finds the first marked record only. A second mark would go unnoticed here, which is why the
    // sort test also counts them.
    const auto selected = std::ranges::find_if(records, &MypageSettingSelectCardCellData::isSelect);
    return selected == records.end() ? "" : selected->userCard->id;
  }

  // Looks the preview up on each call, because switching tabs rebuilds it and a kept reference
  // could point at the old one.
  static Ref<MypageSettingCharaPreview> TabPreview() {
    return Scene::Find<MypageSettingSelectChara>()
        ->GetNode()
        .GetComponentInChildren<MypageSettingCharaPreview>();
  }
};

// The new player's first page holds ひかり and あかね, and the second the leader's card.
TEST_F(HomeDesign, ATabRebuiltAfterASwitchShowsTheChoiceThatOkSaves) {
  OpenEditor();
  Play(
      "tap OnClick1stCharaSelect\nwait open mypagesettingselectpopup\nwait idle\n"
      "tap charaScrollRectView/OnClickCell[3]\nwait idle");
  // Row 1 of the list is the empty choice, so with あかね on the right the third row is わかば.
  // Everything below rests on this pick, hence the ASSERT.
  ASSERT_EQ(TabPreview()->MemberIdL(), kWakaba);
  Play("tap カード\nwait idle\ntap gridView/OnClick[3]\nwait idle");
  const std::string tapped = SelectedCardId();
  Play("tap キャラクター\nwait idle");
  EXPECT_EQ(TabPreview()->MemberIdL(), kWakaba);
  EXPECT_EQ(TabPreview()->MemberIdR(), kAkane);
  Play("tap カード\nwait idle");
  EXPECT_EQ(SelectedCardId(), tapped);

  // The tab that is open at 決定 decides what the page becomes. The card tapped on the other tab is
  // dropped: the type is CHARA and the card id stays empty.
  Play("tap キャラクター\nwait idle\ntap 決定\nwait closed mypagesettingselectpopup");
  const auto& page = Cell(1)->PageInfo();
  EXPECT_TRUE(Cell(1)->IsChanged());
  EXPECT_EQ(page.type, static_cast<int>(AppliEnum::MypageDesignType::CHARA));
  EXPECT_EQ(page.setChara.charaInfo.at(0).memberId, kWakaba);
  EXPECT_TRUE(page.setCard.userCardId.empty());
}

TEST_F(HomeDesign, TheCardTappedLastKeepsItsMarkThroughOrderAndSort) {
  OpenEditor();
  const std::string held = Cell(2)->PageInfo().setCard.userCardId;
  Play("tap OnClickCardSelect\nwait open mypagesettingselectpopup\nwait idle");
  EXPECT_EQ(SelectedCardId(), held);
  Play("tap gridView/OnClick[4]\nwait idle");
  const std::string tapped = SelectedCardId();
  // If the fourth cell held the page's own card, the checks below could not tell the tapped card
  // from the set one.
  ASSERT_NE(tapped, held);

  Play("tap OnClickOrder\nwait text 降順\nwait idle");
  EXPECT_EQ(SelectedCardId(), tapped);
  // Read again after the reorder, since the rows have moved. isSelect follows the last tap, while
  // isSetting marks the card the page holds until 決定.
  const auto records = CardRecords();
  EXPECT_EQ(std::ranges::count_if(records, &MypageSettingSelectCardCellData::isSelect), 1);
  const auto setting = std::ranges::find_if(records, &MypageSettingSelectCardCellData::isSetting);
  ASSERT_NE(setting, records.end());
  EXPECT_EQ(setting->userCard->id, held) << "the set mark stays on the page's own card";

  Play("tap 決定\nwait closed mypagesettingselectpopup");
  EXPECT_EQ(Cell(2)->PageInfo().setCard.userCardId, tapped);
}

TEST_F(HomeDesign, AMemberChosenOnOneSideLeavesTheOtherSidesListAndResetsTheCostume) {
  OpenEditor();
  Play("tap OnClick2ndCharaSelect\nwait open mypagesettingselectpopup\nwait idle");
  const auto chara = Scene::Find<MypageSettingSelectChara>();
  const auto list = chara->GetNode().GetComponentInChildren<ScrollRectView>();
  // Reads the list afresh at each call, so the same lambda serves both sides. An id of 0 is the
  // row that leaves the side empty.
  const auto members = [&] {
    std::vector<int> ids;
    for (int row = 0; row < 3; ++row)
      ids.push_back(list->ItemAt<MypageSettingSelectCharaCellData>(row).memberId);
    return ids;
  };
  EXPECT_THAT(members(), ElementsAre(0, kAkane, kWakaba)) << "ひかり stands on the other side";

  // The second costume is tapped first, so that the change of member has something to reset.
  Play(
      "tap costumeGridView/OnClickCell[2]\nwait idle\ntap charaScrollRectView/OnClickCell[3]\nwait "
      "idle");
  EXPECT_EQ(TabPreview()->MemberIdR(), kWakaba);
  EXPECT_EQ(TabPreview()->CostumeIdR(), 1) << "another member starts in her first costume";
  Play("tap OnClickChara1st\nwait idle");
  // わかば now stands on the right and is gone from the left side's list, あかね is free again, and the
  // left side's own ひかり stays listed.
  EXPECT_THAT(members(), ElementsAre(0, kHikari, kAkane));
}

TEST_F(HomeDesign, AnUntouchedBackgroundIsSavedAsTheFirstAndABackgroundAloneIsRefused) {
  OpenEditor();
  // The new player's first two pages are taken, so the first add button belongs to page 3. The
  // refusal leaves the popup open, and the next script goes on in it.
  Play(
      "tap OnClickAdd[1]\nwait open mypagesettingselectpopup\nwait idle\ntap キャラクター\nwait "
      "idle\n"
      "tap OnClickCharaBg\nwait idle\ntap bgGridView/OnClickCell[2]\nwait idle\ntap 決定\n"
      "wait text 武将を設定してください\nwait idle");
  Play(
      "tap OnClickChara1st\nwait idle\ntap charaScrollRectView/OnClickCell[2]\nwait idle\n"
      "tap 決定\nwait closed mypagesettingselectpopup");
  // Background 2 was picked before the refusal and is saved with the member added after it.
  EXPECT_EQ(Cell(3)->PageInfo().setChara.bgId, 2);

  // Page 3 has no add button any more, so the same index 1 now means page 4.
  Play(
      "tap OnClickAdd[1]\nwait open mypagesettingselectpopup\nwait idle\ntap キャラクター\nwait "
      "idle\n"
      "tap charaScrollRectView/OnClickCell[2]\nwait idle\ntap 決定\n"
      "wait closed mypagesettingselectpopup");
  EXPECT_EQ(Cell(4)->PageInfo().setChara.bgId, MypageSettingSelectPopup::BgIdDefault);
  EXPECT_EQ(Cell(4)->PageInfo().setChara.charaInfo.at(0).memberId, kHikari);

  // A card tab confirmed without a card leaves the page as it was.
  Play(
      "tap OnClickAdd[1]\nwait open mypagesettingselectpopup\nwait idle\ntap 決定\n"
      "wait closed mypagesettingselectpopup");
  EXPECT_FALSE(Cell(5)->IsChanged());
}

TEST_F(HomeDesign, SavesOnlyTheChangedPagesAndRefusesAnEmptyDesign) {
  OpenEditor();
  const auto editor = Scene::Find<MypageSettingMainPopup>();
  Play("tap OnClickRandomSetting\nwait idle");
  // MakePostData only builds the body, so it can be checked without saving. With no page changed,
  // pageInfo has no value at all, rather than an empty list.
  const MypageSettingPostData onlyRandom = editor->MakePostData();
  EXPECT_FALSE(onlyRandom.pageInfo.has_value());
  EXPECT_TRUE(onlyRandom.isRandom);

  // Index 1 is reset twice because page 2's button becomes the first once page 1 is empty. The
  // empty design is refused before any request is sent.
  Play(
      "tap OnClickReset[1]\ntap OnClickReset[1]\nwait idle\ntap 保存\n"
      "wait text 1画面は必ず設定してください\nexpect requests 0 concierge/mypage/update");

  // Pages 1 to 3 are all empty now, so the third add button is page 3's.
  Play(
      "tap OnClickAdd[3]\nwait open mypagesettingselectpopup\nwait idle\ntap gridView/OnClick[1]\n"
      "wait idle\ntap 決定\nwait closed mypagesettingselectpopup\nwait idle");
  const MypageSettingPostData body = editor->MakePostData();
  ASSERT_TRUE(body.pageInfo.has_value());
  std::vector<int> numbers, types;
  for (const auto& page : *body.pageInfo) {
    numbers.push_back(page.myPageNo);
    types.push_back(page.type);
  }
  // Pages that were reset must be sent too, as type 0, or the server would keep their old designs.
  // Untouched pages are left out.
  EXPECT_THAT(numbers, ElementsAre(1, 2, 3));
  EXPECT_THAT(types, ElementsAre(0, 0, 1));

  // A refused save leaves the editor open with the choices, and saves them at the next try.
  Play(
      "server fail concierge/mypage/update code 600001\ntap 保存\n"
      "wait request concierge/mypage/update\nwait text ホーム設定を保存できませんでした\nwait "
      "idle");
  EXPECT_TRUE(Scene::Find<MypageSettingMainPopup>());
  EXPECT_EQ(editor->MakePostData().pageInfo->size(), 3u);

  // The two requests are the failed one and this one; the refusal of the empty design sent none.
  Play("tap 保存\nwait closed mypagesettingmainpopup\nexpect requests 2 concierge/mypage/update");
  const auto& stored = ServerData::userMypage->mypageSetting;
  EXPECT_TRUE(stored.isRandom);
  const auto shown =
      std::ranges::count_if(stored.pageInfo, [](const auto& page) { return page.type != 0; });
  EXPECT_EQ(shown, 1);
}

TEST_F(HomeDesign, ListsEachStageWithAPictureOfItsOwnInTheChosenOrder) {
  UserCardModel card{.cardId = 101101, .exceed = 1, .createdAt = "2027-01-15 12:00:00"};
  card.id = "a";
  // Expand gives an entry for each stage from 0 up to the card's exceed, here 0 and 1, and marks
  // the one whose card id and stage both match the setting.
  const auto entries =
      MypageSettingSelectCard::Expand(card, {.userCardId = "a", .selectExceed = 1});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_FALSE(entries[0].isSelect);
  EXPECT_TRUE(entries[1].isSelect);
  card.exceed = 0;
  EXPECT_EQ(MypageSettingSelectCard::Expand(card, {}).size(), 1u);

  UserCardModel older{.cardId = 202102, .createdAt = "2027-01-14 12:00:00"};
  older.id = "b";
  auto all = entries;
  std::ranges::move(MypageSettingSelectCard::Expand(older, {}), std::back_inserter(all));
  const CardSortInfo byDate{.sortType = static_cast<int>(AppliEnum::CardSortType::GET)};
  // Reduces each cell to its card id and stage, which is enough to tell the entries apart.
  const auto order = [](const std::vector<MypageSettingSelectCard::CardSortCell>& cells) {
    std::vector<std::pair<std::string, int>> shown;
    for (const auto& cell : cells)
      shown.emplace_back(cell.userCard->id, cell.userCard->selectedExceed);
    return shown;
  };
  // The newer card "a" comes before "b", and within one card the higher stage comes first: a0, a1,
  // b0 turns into a1, a0, b0.
  EXPECT_THAT(order(MypageSettingSelectCard::Arrange(all, {}, byDate, AppliEnum::OrderBy::DESC)),
              ElementsAre(std::pair("a", 1), std::pair("a", 0), std::pair("b", 0)));
  CardFilterInfo noRarity;
  // An empty set of rarities lets nothing through; it does not mean "no filter".
  noRarity.selectRarities.clear();
  EXPECT_TRUE(
      MypageSettingSelectCard::Arrange(all, noRarity, byDate, AppliEnum::OrderBy::ASC).empty());

  // The first filter offers rarities 1 to 4 only, so a card of rarity 5 waits for the player's own.
  auto rarest = std::make_shared<DTOCard>(*all.back().card);
  // Set on a copy, because the card row is shared and a change to it would reach the other
  // entries.
  rarest->rarity = 5;
  auto withRarest = all;
  withRarest.push_back({.card = rarest, .userCard = all.back().userCard});
  EXPECT_EQ(
      MypageSettingSelectCard::Arrange(withRarest, {}, byDate, AppliEnum::OrderBy::ASC).size(),
      all.size());
}

}  // namespace
}  // namespace ostrel
