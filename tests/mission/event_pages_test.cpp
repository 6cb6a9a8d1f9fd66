#include "data/rules/event_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/event_stores.h"
#include "data/stores/user_info.h"
#include "engine/ui/text.h"
#include "mission/event/event_basic_bonus_popup.h"
#include "mission/event/event_basic_ranking_loaders.h"
#include "mission/event/event_basic_reward_page.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "tests/fixtures/rows.h"
#include "tests/support/engine_test.h"
#include "tools/drive/sight.h"

namespace ostrel {
namespace {

class EventPagesTest : public EngineTest {
 protected:
  EventPagesTest() {
    LoadMasterTables({
        {"/events", R"([{"id":1,"type":"basic","questEndAt":"2999-01-01 00:00:00"}])"},
        {"/event/basic/1/reward/point",
         R"([{"id":1,"eventPoint":100},{"id":2,"eventPoint":300,"pickUp":1},
             {"id":3,"eventPoint":200,"loop":1}])"},
        {"/card", R"([{"id":7,"seriesId":1,"memberId":101},{"id":8,"seriesId":1,"memberId":102}])"},
        {"/reward/type", "[]"},
        {"/card/series", R"([{"id":1,"name":"はじめの一歩"}])"},
        {"/member", R"([{"id":101,"name":"甲"},{"id":102,"name":"乙"}])"},
        {"/event/basic/1/reward/special", R"([{"id":1,"cardId":7,"point":100},
                                              {"id":2,"cardId":8,"point":100},
                                              {"id":3,"cardId":7,"point":500}])"},
        // Card 7 rises and falls again; card 8 is given twice for level 2, and the later row holds.
        {"/event/basic/1/bonus/card",
         R"([{"id":1,"cardId":7,"levelFrom":1,"levelTo":1,"effect":10},
             {"id":2,"cardId":8,"levelFrom":1,"levelTo":3,"effect":5},
             {"id":3,"cardId":7,"levelFrom":2,"levelTo":2,"effect":30},
             {"id":4,"cardId":7,"levelFrom":3,"levelTo":5,"effect":20},
             {"id":5,"cardId":8,"levelFrom":2,"levelTo":2,"effect":15}])"},
        {"/event/basic/2/bonus/card",
         R"([{"id":1,"cardId":7,"levelFrom":4,"levelTo":2147483647,"effect":40}])"},
        {"/card/skill/ingame/live/level", R"([{"id":1,"rarity":1,"level":1},
                                              {"id":6,"rarity":1,"level":6}])"},
    });
  }

  static void SetPoints(int points) {
    ServerData::rankingMyself->Update({MakeRow(RankingMyselfModel{{.eventId = 1}, 0, points})},
                                      false);
  }
};

TEST_F(EventPagesTest, APointRewardIsReachedAtItsPointsButARepeatingOneNever) {
  const auto rows = EventUtil::GetAllDtoEventRewardPoint(1);
  const std::pair<int, std::vector<bool>> cases[] = {
      {0, {false, false, false}},
      {100, {true, false, false}},
      {299, {true, false, false}},
      {5000, {true, true, false}},
  };
  for (const auto& [points, disabled] : cases) {
    std::vector<bool> actual;
    for (const auto& record : EventBasicRewardPointContent::MakeRecords(rows, points)) {
      actual.push_back(record.disable);
    }
    EXPECT_EQ(actual, disabled) << points;
  }
  const auto records = EventBasicRewardPointContent::MakeRecords(rows, 0);
  EXPECT_TRUE(records[1].isPickup);
  EXPECT_TRUE(records[2].isLoop);
}

TEST_F(EventPagesTest, ASpecialRewardWantsItsCardAndPointsAndShowsWhenItWasReceived) {
  SetPoints(100);
  ServerData::userCard->Merge(JsonRows{R"([{"id":"a","cardId":7}])"});
  ServerData::eventBasicUserStatus->Replace(
      JsonRows{R"([{"id":"s","eventId":1,"receiveSpecialRewardIds":[3]}])"});
  const auto records = EventBasicRewardSpecialContent::MakeRecords(1);
  ASSERT_EQ(records.size(), 3u);
  // Held card, enough points.
  EXPECT_FALSE(records[0].isCardLocked);
  EXPECT_TRUE(records[0].canReceive);
  EXPECT_FALSE(records[0].isGet);
  // Enough points, no card.
  EXPECT_TRUE(records[1].isCardLocked);
  EXPECT_FALSE(records[1].canReceive);
  // Received, though the points no longer reach it.
  EXPECT_FALSE(records[2].canReceive);
  EXPECT_TRUE(records[2].isGet);
}

TEST_F(EventPagesTest, TheBonusListsEachCardsLevelsAndTotalsTheBestReachedOfTheCardsHeld) {
  ServerData::userCard->Merge(JsonRows{R"([{"id":"a","cardId":7,"skillLevel":3}])"});
  const auto records = EventBasicBonusPopup::MakeRecords(1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].userCardModel->cardId, 7);
  EXPECT_TRUE(records[0].isPlayerOwn);
  EXPECT_EQ(records[0].percentByLevel, (std::vector<int>{10, 30, 20, 20, 20}));
  EXPECT_EQ(records[1].userCardModel->cardId, 8);
  EXPECT_FALSE(records[1].isPlayerOwn);
  EXPECT_EQ(records[1].percentByLevel, (std::vector<int>{5, 15, 5}));

  // The best of levels 1 to 3, not the last of them; nothing for a card not held.
  EXPECT_EQ(EventBasicBonusPopup::CardBonus(records[0]), 30);
  EXPECT_EQ(EventBasicBonusPopup::CardBonus(records[1]), 0);
  // A level beyond the card's rows reaches them all.
  ServerData::userCard->Merge(JsonRows{R"([{"id":"a","cardId":7,"skillLevel":9}])"});
  EXPECT_EQ(EventBasicBonusPopup::CardBonus(EventBasicBonusPopup::MakeRecords(1)[0]), 30);
  EXPECT_TRUE(EventBasicBonusPopup::MakeRecords(3).empty());

  // A row that reaches past every skill level of the tables stops at the last of them.
  EXPECT_EQ(EventBasicBonusPopup::MakeRecords(2)[0].percentByLevel,
            (std::vector<int>{0, 0, 0, 40, 40, 40}));
}

TEST_F(EventPagesTest, EachRankingTabOpensOnItsOwnRow) {
  ServerData::userInfo->Update(UserModel{.playerId = "me"});
  const auto rows = [](std::vector<int> ranks, int mine = 0) {
    std::vector<EventBasicRankingRankUnitData> list;
    for (const int rank : ranks) {
      list.push_back({.rank = rank, .userModel = {.playerId = rank == mine ? "me" : "bot"}});
    }
    return list;
  };
  const auto self = std::make_shared<EventBasicSelfRankingLoader>(1);
  self->itemDataList = rows({40, 41, 42, 43}, 42);
  EXPECT_EQ(self->GetInitIndex(), 2);
  self->itemDataList = rows({40, 41, 42, 43});
  EXPECT_EQ(self->GetInitIndex(), 0);

  const auto border = std::make_shared<EventBasicBorderRankingLoader>(1, 11);
  border->itemDataList = rows({10, 11, 12});
  EXPECT_EQ(border->GetInitIndex(), 1);
  border->itemDataList = rows({12, 13, 14, 15, 16});
  EXPECT_EQ(border->GetInitIndex(), 2);
  EXPECT_EQ(border->GetName(), "11位〜");

  const auto sample = std::make_shared<TestRankingLoader>(1);
  Await(sample->LoadInitialItemDataList({}));
  ASSERT_EQ(sample->itemDataList.size(), 21u);
  EXPECT_EQ(sample->GetInitIndex(), 10);
  EXPECT_EQ(sample->itemDataList.back().userModel.playerId, "me");
}

// The test tab, which ranks the player everywhere with no points, is a developer's only.
TEST_F(EventPagesTest, TheTabsAreTheSelfTheCircleAndEachMarkedBorder) {
  LoadMasterTables({{"/event/basic/1/reward/ranking",
                     R"([{"id":1,"rankFrom":1,"showBorder":1},{"id":2,"rankFrom":2},
                         {"id":3,"rankFrom":11,"showBorder":2},
                         {"id":4,"rankFrom":1001,"showBorder":1}])"}});
  const auto names = [](bool withTestTab) {
    std::vector<std::string> list;
    for (const auto& loader : MakeRankingLoaders(1, withTestTab)) list.push_back(loader->GetName());
    return list;
  };
  // A border far down is written plain, as the places of the rows are.
  EXPECT_EQ(names(false),
            (std::vector<std::string>{"自分", "サークル", "1位〜", "11位〜", "1001位〜"}));
  EXPECT_EQ(names(true), (std::vector<std::string>{"テスト", "自分", "サークル", "1位〜", "11位〜",
                                                   "1001位〜"}));
}

using EventRanking = GameTest;

// A player's ranking opens on her own place, and offers no tab that ranks her everywhere.
TEST_F(EventRanking, OpensOnThePlayersOwnTab) {
  Play(
      "tap OnClick\nwait page event_basic_top\nwait idle\n"
      "tap OnClickRankingButton\nwait page event_basic_ranking\n"
      "wait text ランキングはまだありません\nwait idle\nwait gone テスト\nwait gone 11位\n"
      "back\nwait page event_basic_top\n");
}

// A ranking that the server refuses in silence is no empty one: its tab says that it could not be
// read, in the server's words when it gave some, and the page goes on.
TEST_F(EventRanking, ASilentlyRefusedRankingSaysItCouldNotBeRead) {
  const struct {
    std::string fault;
    std::string said;
  } faults[] = {
      {"code 600001", "ランキングを読み込めませんでした"},
      {R"(code 600001 "集計中のため表示できません")", "集計中のため表示できません"},
  };
  Play("tap OnClick\nwait page event_basic_top\nwait idle");
  for (const auto& [fault, said] : faults) {
    SCOPED_TRACE(fault);
    Play("server fail event/basic/ranking/get " + fault + " always");
    Play("tap OnClickRankingButton\nwait page event_basic_ranking\ntap 自分\nwait text " + said);
    Play("tap サークル\ntap 1位〜\nwait text " + said + "\nwait gone ランキングはまだありません");
    Play("wait idle\nserver mend\nback\nwait page event_basic_top\nwait idle");
  }
}

using EventRewards = GameTest;

// The chosen tab is named once: its heading is the window at the middle of the strip, where the
// chosen tab comes to rest under it with its own name faded out, while the other tabs beside it
// read in full.
TEST_F(EventRewards, NamesTheChosenTabOnce) {
  Play(
      "tap OnClick\nwait page event_basic_top\nwait idle\n"
      "tap OnClickRewardButton\nwait page event_basic_reward\nwait idle");
  const std::vector<std::string> tabs = {"ポイント", "スペシャル", "ランキング"};
  for (const std::string chosen : {"スペシャル", "ランキング", "ポイント"}) {
    SCOPED_TRACE(chosen);
    Play("tap " + chosen + "\nwait idle");
    for (const std::string& tab : tabs) {
      std::vector<std::string> texts;
      for (const Ref<Node>& node : drive::VisibleNodes()) {
        if (node->GetComponent<Text>() && drive::ReadingOf(*node) == tab) {
          texts.push_back(node->Path());
        }
      }
      ASSERT_EQ(texts.size(), 1U) << tab;
      EXPECT_EQ(texts[0].find("selectedTabUnit") != std::string::npos, tab == chosen) << texts[0];
    }
  }
}

}  // namespace
}  // namespace ostrel
