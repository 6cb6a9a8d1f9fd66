#include <string>

#include "card/card_select_footer.h"
#include "card/detail/card_detail_base_info.h"
#include "card/detail/card_detail_fan_help_popup.h"
#include "card/detail/card_detail_prefab_scene_controller.h"
#include "card/detail/card_detail_rank_up.h"
#include "data/master/card_tables.h"
#include "data/rules/card_growth.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "shell/destinations.h"
#include "shell/doors/card_doors.h"
#include "shell/notification/appli_notification_manager.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/rows.h"
#include "tests/fixtures/widget_test.h"
#include "widgets/number/selection_input_number_unit.h"
#include "widgets/popup/tips_popup.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;
using testing::Contains;
using testing::Not;

constexpr int kCoin = 140001001;
constexpr int kStarter = 303101;  // The SR of every new player.
constexpr char kShortage[] = "アイテム・コインが不足しています";

class CardDetail : public GameTest {
 protected:
  Row<UserCardModel> Card(int cardId) { return ServerData::userCard->GetByMasterId(cardId); }
  int Held(int itemId) { return ServerData::userItem->GetNumberByItemId(itemId); }

  // The starting SR and two more of the new player's cards, to leaf through.
  void Open(int cardId = kStarter) {
    CardDoor::OpenCardDetail(cardId, {Card(kStarter), Card(202102), Card(202103)});
    Play("wait page card_detail\nwait idle");
    DismissTips();
  }
  // The first visit explains the page.
  void DismissTips() {
    if (Scene::Find<TipsPopup>()) Play("tap 閉じる\nwait closed tipspopup\nwait idle");
  }
  std::vector<std::string> Texts() {
    return WidgetTest::TextsOf(Scene::Find<CardDetailPrefabSceneController>());
  }
  bool BannersPaused() { return AppliNotificationManager::instance->IsPause(); }
};

TEST_F(CardDetail, OnlyTheCardsThatThePlayerHoldsHaveAPage) {
  for (const int cardId : {0, 404105}) {
    Destination::CardDetail(cardId);
    CardDoor::OpenCardDetail(cardId, {});
    Play("wait idle");
    EXPECT_FALSE(Scene::Find<CardDetailPrefabSceneController>()) << cardId;
  }
  // Without a list the strip is empty, and the card and its tabs are there all the same.
  CardDoor::OpenCardDetail(kStarter, {});
  Play("wait page card_detail\nwait idle");
  DismissTips();
  Play("tap handle\nwait text カードはありません\ntap OnClickArrowRight");
  EXPECT_THAT(Texts(), Contains("朝比奈 ひかり"));
}

TEST_F(CardDetail, TheFirstVisitExplainsThePageOnce) {
  CardDoor::OpenCardDetail(kStarter, {});
  Play("wait page card_detail\nwait open tipspopup\ntap 閉じる\nwait closed tipspopup\nwait idle");
  EXPECT_TRUE(ServerData::userConfirm->IsShowedFirstTransitionTips(8));
  // Every tab shares the explanation, and so does the next visit.
  Play("tap ランク\nwait idle");
  EXPECT_FALSE(Scene::Find<TipsPopup>());
  Open();
  EXPECT_FALSE(Scene::Find<TipsPopup>());
}

// The server may refuse any growth with a result of its own. The page then shows why, charges
// nothing, celebrates nothing, and takes the next tap.
TEST_F(CardDetail, ARefusedGrowthShowsItsReasonAndLeavesAllAsItWas) {
  Open();
  const UserCardModel before = *Card(kStarter);
  const int coins = Held(kCoin);
  const auto refuse = [&](const std::string& path) {
    Play("server fail " + path + " code 602001 \"" + kShortage + "\"");
  };

  refuse("card/level/up");
  Play("tap OnClickLevelUp\nwait open level_up\ntap omakase\ntap decision");
  Play(std::string("wait text ") + kShortage + "\nwait idle");
  EXPECT_THAT(Texts(), Not(Contains("レベルアップ！")));
  Play("tap 閉じる\nwait closed level_up");

  refuse("card/status/rank/up");
  Play("tap ランク\nwait idle\ntap decision");
  Play(std::string("wait text ") + kShortage + "\nwait idle");
  EXPECT_THAT(Texts(), Not(Contains("ランクアップ！")));
  EXPECT_FALSE(BannersPaused());

  refuse("card/skill/level/up");
  Play("tap スキル\nwait idle\ntap omakase\ntap decision");
  Play(std::string("wait text ") + kShortage + "\nwait idle");
  EXPECT_THAT(Texts(), Not(Contains("スキルアップ！")));
  EXPECT_FALSE(BannersPaused());

  // The card's own series items pay for its first stage, so nothing asks first.
  refuse("card/exceed");
  Play("tap 進化\nwait idle\ntap decision");
  Play(std::string("wait text ") + kShortage + "\nwait idle");
  EXPECT_FALSE(AppliUiViewManager::instance->HasOpen());
  EXPECT_FALSE(BannersPaused());

  const UserCardModel after = *Card(kStarter);
  EXPECT_EQ(after.experience, before.experience);
  EXPECT_EQ(after.statusRankAttribute1, before.statusRankAttribute1);
  EXPECT_EQ(after.skillLevel, before.skillLevel);
  EXPECT_EQ(after.exceed, before.exceed);
  EXPECT_EQ(Held(kCoin), coins);

  // Still usable: the same growth goes through once the server agrees.
  Play("tap ランク\nwait idle\ntap decision\nwait text ランクアップ！\nwait gone ランクアップ！");
  EXPECT_EQ(Card(kStarter)->statusRankAttribute1, 1);
}

// An error whose popup only closes ends a growth without a reply, and leaves the player where she
// was. Neither the level-up popup nor a tab may stay locked for the request that never answered.
TEST_F(CardDetail, AGrowthEndedByAClosedErrorPopupLeavesTheScreenUsable) {
  Open();
  const UserCardModel before = *Card(kStarter);
  const auto failOnce = [&](const std::string& path) {
    Play("server fail " + path + " code 100001");
  };
  const auto closeTheError = [&] {
    Play("wait open simpleerrorpopup\ntap closeIcon\nwait closed simpleerrorpopup\nwait idle");
  };

  failOnce("card/level/up");
  Play("tap OnClickLevelUp\nwait open level_up\ntap omakase\ntap decision");
  closeTheError();
  EXPECT_EQ(Card(kStarter)->experience, before.experience);
  Play("tap decision\nwait text レベルアップ！\nwait gone レベルアップ！\nwait idle");
  EXPECT_GT(Card(kStarter)->experience, before.experience);
  Play("tap 閉じる\nwait closed level_up");

  failOnce("card/status/rank/up");
  Play("tap ランク\nwait idle\ntap decision");
  closeTheError();
  EXPECT_FALSE(BannersPaused());
  Play("tap decision\nwait text ランクアップ！\nwait gone ランクアップ！");
  EXPECT_EQ(Card(kStarter)->statusRankAttribute1, before.statusRankAttribute1 + 1);
}

// A tab change while a growth still celebrates destroys the tab before it hands the grown card
// back. The next tab, the page's own figures and the next price must still be the stored card's,
// and the banners held back for the celebration must run again.
TEST_F(CardDetail, ATabLeftWhileItsGrowthCelebratesLeavesNothingBehind) {
  Open();
  const auto shownCoinCost = [&] {
    const std::vector<std::string> texts = Texts();
    const auto label = std::ranges::find(texts, "消費数");
    if (label == texts.end() || label + 1 == texts.end()) return -1;
    std::string digits = *(label + 1);
    std::erase(digits, ',');
    return std::stoi(digits);
  };
  const auto statusOf = [&](int attribute) {
    const CardUtil::CardStatusData status = CardUtil::GetStatus(*Card(kStarter));
    return std::to_string(attribute == 1 ? status.attribute1 : status.attribute4);
  };

  Play("tap ランク\nwait idle\ntap decision\nwait text ランクアップ！\ntap 基本情報\nwait idle");
  EXPECT_EQ(Card(kStarter)->statusRankAttribute1, 1);
  EXPECT_THAT(Texts(), Contains(statusOf(1)));
  EXPECT_FALSE(BannersPaused());

  Play("tap ランク\nwait idle");
  const int coins = Held(kCoin);
  const int shown = shownCoinCost();
  Play("tap decision\nwait text ランクアップ！\nwait gone ランクアップ！\nwait idle");
  EXPECT_EQ(Card(kStarter)->statusRankAttribute1, 2);
  EXPECT_EQ(shown, coins - Held(kCoin));
  EXPECT_EQ(shown, CardGrowth::GetStatusRankCost(Master::card.Get(kStarter)->rarity, 1, 2).coin);

  // The same for the live skill, whose page figure is the fan cap.
  Play(
      "tap スキル\nwait idle\ntap increaseButton[1]\nwait idle\ntap decision\nwait text "
      "スキルアップ！");
  Play("tap 進化\nwait idle");
  EXPECT_FALSE(BannersPaused());
  EXPECT_THAT(Texts(), Contains("0/" + std::to_string(CardUtil::GetMaxFanNum(*Card(kStarter)))));
  Play("tap 基本情報\nwait idle");
  EXPECT_THAT(Texts(), Contains(CardUtil::GetLiveSkillLevelText(
                           Master::card.Get(kStarter)->skillLiveId, Card(kStarter)->skillLevel)));
}

TEST_F(CardDetail, ARefusedChangeOfTheShownStageKeepsTheViewOpen) {
  Open();
  Play("tap 進化\nwait idle\ntap decision");
  Play("wait open carddetailevolution\nwait control close\nwait seconds 4\ntap close");
  Play("wait idle\ntap switching\nwait open exceedselect\nwait idle");
  Play("server fail card/exceed/select code 602003 \"まだ進化していない段階です\"");
  Play("tap exceedSelectCells[1]\ntap change\nwait text まだ進化していない段階です\nwait idle");
  EXPECT_TRUE(AppliUiViewManager::instance->HasOpen());
  EXPECT_EQ(Card(kStarter)->selectedExceed, 1);
  Play("tap change\nwait closed exceedselect");
  EXPECT_EQ(Card(kStarter)->selectedExceed, 0);
}

TEST_F(CardDetail, TheSkillTabForgetsItsChoiceWithTheCardAndChoosesWithOneKindAlone) {
  Open();
  const auto counts = [] {
    std::vector<int> numbers;
    for (const auto& unit : Scene::FindAll<SelectionInputNumberUnit>()) {
      numbers.push_back(unit->GetNumberInteger());
    }
    return numbers;
  };
  Play("tap スキル\nwait idle\ntap increaseButton[1]\nwait idle");
  EXPECT_EQ(counts(), (std::vector{1, 0}));
  // Another card, of another rarity: nothing is chosen for it yet.
  Play("tap handle\nwait idle\ntap footerCard[2]\nwait idle\ntap handle\nwait idle");
  EXPECT_EQ(counts(), (std::vector{0, 0}));

  // All of the card's own scores chosen, but common ones left: the automatic choice still works,
  // and pays what the coin allows with one common score.
  for (int tap = 0; tap < 5; ++tap) Play("tap increaseButton[1]\nwait idle");
  Play("tap omakase\nwait idle");
  EXPECT_EQ(counts(), (std::vector{5, 1}));
}

// The strip's shade comes and goes with its taps: it shows while the strip is open, and goes as
// the strip starts to slide away, whether the handle or the shade itself closes it.
TEST_F(CardDetail, TheStripsShadeShowsExactlyWhileItIsOpen) {
  Open();
  const Node& footer = Scene::Find<CardSelectFooter>()->GetNode();
  const auto mask = footer.Find("mask");
  const auto slide = footer.Find("slide")->GetComponent<Animator>();
  EXPECT_FALSE(mask->ActiveSelf());
  for (const char* close : {"OnClickTouchMask", "handle"}) {
    SCOPED_TRACE(close);
    Play("tap handle");
    EXPECT_TRUE(mask->ActiveSelf());
    Play(std::string("wait idle\ntap ") + close);
    ASSERT_TRUE(slide->IsUnderWay());
    EXPECT_FALSE(mask->ActiveSelf());
    Play("wait idle");
    EXPECT_FALSE(mask->ActiveSelf());
  }
}

// An attribute without a rank has no mark, on either tab; one with a rank shows its letter, until
// the page shows another card.
TEST_F(CardDetail, OnlyAReachedRankHasAMark) {
  Open();
  const auto rankIcon = [] {
    const auto info = Scene::Find<CardDetailBaseInfo>();
    return info->GetNode().Find("passionNowRank")->GetComponent<Image>()->GetSprite();
  };
  const auto tabMarks = [] {
    std::vector<bool> shown;
    for (const auto& tab : Scene::FindAll<CardDetailRankUpTab>()) {
      const auto mark = tab->GetNode().Find("statusRankIcon");
      shown.push_back(mark->ActiveInHierarchy() && mark->GetComponent<Image>()->GetSprite());
    }
    return shown;
  };
  EXPECT_FALSE(rankIcon());
  Play("tap ランク\nwait idle");
  EXPECT_EQ(tabMarks(), (std::vector{false, false, false, false}));
  Play("tap decision\nwait text ランクアップ！\nwait gone ランクアップ！\nwait idle");
  EXPECT_EQ(tabMarks(), (std::vector{true, false, false, false}));
  Play("tap 基本情報\nwait idle");
  EXPECT_TRUE(rankIcon());
  Play("tap handle\nwait idle\ntap footerCard[2]\nwait idle");
  EXPECT_FALSE(rankIcon());
}

// At level 30 an SR's level spans 1200, which the gauge and the level-up popup write plain, as
// the evolution writes the rainbow sand held, and as every step's check of the figures in sight
// lets them.
TEST_F(CardDetail, TheExperienceStillNeededAndTheItemsHeldStandPlain) {
  const auto card = Card(kStarter);
  card->level = 30;
  card->experience = 17400;
  ServerData::userItem->Merge(JsonRows{R"([{"id":"sand","itemId":140007001,"number":1500}])"});
  Open();
  Play(R"(wait text あと 1200
          tap OnClickLevelUp
          wait open level_up
          wait text あと 1200
          tap 閉じる
          wait closed level_up
          tap 進化
          wait text-part 1500/)");
}

class CardDetailCells : public WidgetTest {};

TEST_F(CardDetailCells, AMemberCellMarksItsCardAndReportsItsRowOnceItHasOne) {
  const auto list =
      Make<ScrollRectView>("<list-view size='400 600'><card-detail-member-cell/></list-view>");
  const auto prefab = list->GetNode().GetComponentInChildren<CardDetailMemberCell>(true);
  prefab->OnClickCell();  // No record yet: nothing to report.

  int tapped = -1;
  const auto card = std::make_shared<UserCardModel>();
  card->id = "a";
  card->cardId = kStarter;
  std::vector<CardDetailMemberCell::Data> records;
  for (int index = 0; index < 2; ++index) {
    auto& record = records.emplace_back(index);
    record.userCard = card;
    record.isSelect = index == 1;
    record.callBack = [&](int row, const Row<UserCardModel>&) { tapped = row; };
  }
  list->SetItems(std::move(records));
  std::vector<Ref<CardDetailMemberCell>> cells;
  for (const auto& cell : list->GetCellPool<CardDetailMemberCell>()) {
    if (cell->Index() >= 0) cells.push_back(cell);
  }
  ASSERT_EQ(cells.size(), 2u);
  std::ranges::sort(cells, {}, [](const auto& cell) { return cell->Index(); });
  EXPECT_FALSE(cells[0]->GetNode().Find("selectedImage")->ActiveSelf());
  EXPECT_TRUE(cells[1]->GetNode().Find("selectedImage")->ActiveSelf());
  cells[1]->OnClickCell();
  EXPECT_EQ(tapped, 1);
}

TEST(IndexInView, StaysWithinTheStripWhateverItsLength) {
  struct Case {
    float position;
    int count;
    int index;
  };
  // Cells of 144 with a head of 8, in a strip that shows seven and a half of them.
  const Case cases[] = {{0, 0, 0}, {3, 1, 0}, {0, 12, 0}, {11, 12, 4}, {40, 12, 11}, {-5, 12, 0}};
  for (const Case& test : cases) {
    EXPECT_EQ(IndexInView(test.position, 8, 144, 1080, test.count), test.index)
        << test.position << " of " << test.count;
  }
  // Nine entries of 100 with five in view: the position, from 0 to 8, is twice the entry at the
  // head, and a head of 50 half an entry. Halves go to the even entry.
  const struct {
    float position;
    float head;
    int index;
  } halves[] = {{5, 0, 2}, {7, 0, 4}, {8, 0, 4}, {5.5f, 50, 2}, {6.5f, 50, 3}};
  for (const auto& [position, head, index] : halves) {
    EXPECT_EQ(IndexInView(position, head, 100, 500, 9), index) << position << " after " << head;
  }
  // Five cells of 100 in a view of 300: the position runs from 0 to 4 while the head goes to 2.
  EXPECT_EQ(IndexInView(4, 0, 100, 300, 5), 2);
  EXPECT_EQ(IndexInView(2, 0, 100, 300, 5), 1);
  EXPECT_EQ(IndexInView(3, 0, 100, 300, 5), 2) << "a half goes to the even index";
  // A list that fits its view stays at its first entry, whatever its head.
  for (const int count : {3, 2}) {
    EXPECT_EQ(IndexInView(0, 0, 100, 300, count), 0) << count;
    EXPECT_EQ(IndexInView(0, 90, 100, 300, count), 0) << count << " after a head";
  }
}

}  // namespace
}  // namespace ostrel
