// The deck pages in the whole game: what they send, save and hand to the live.
#include "data/master/music_tables.h"
#include "data/master/quest_tables.h"
#include "data/rules/deck_util.h"
#include "data/saves/local_save_deck.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "data/stores/user_setting.h"
#include "music/card_deck_scheduler.h"
#include "music/deck/deck_update.h"
#include "music/quest_deck_scheduler.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// Hands out a copy, so a test can change the cards, name or number without touching the store. The
// deck must exist, because the lookup is dereferenced unchecked.
UserDeckModel Deck(int deckNo) {
  return *ServerData::userDeck->GetByDeckNo(deckNo);
}

// Each test opens a page of the running game, drives it with a script of taps and waits, then
// compares the stores and saves with what the script chose. Anything the page reads while opening,
// such as saved boosts, settings and posted decks, therefore has to be in place before Confirm or
// OpenPage.
class DeckPagesTest : public GameTest {
 protected:
  // The easiest stage of a song, which costs 10.
  void Confirm(int musicId, std::optional<EventLiveData> event = {}) {
    // The event argument decides the quest type as well as the event data, so the two can't
    // disagree. Chapters follow from the song: 1001 gives chapter 11001.
    OpenPage<QuestDeckScheduler>([&](QuestDeckSceneContext& context) {
      context.questType = event ? AppliEnum::QuestType::EVENT : AppliEnum::QuestType::MAIN;
      context.musicId = musicId;
      context.chapterId = 10000 + musicId;
      context.version = MusicDetailVersionMasterAccessor::GetOriginal(musicId)->id;
      // Takes a copy of the chapter's first stage, so the chapter must have at least one.
      context.questStageMaster =
          QuestStageMasterData(*MasterDataAccessor::questMainStage.All(context.chapterId).front());
      context.eventLiveData = event;
    });
    Play("wait page quest_deck\nwait idle");
  }
};

// The boost saved for the main quests also applies to an event live: 3 times the cost of 10 is
// shown as -30, and taking it brings stamina from 100 down to 70.
TEST_F(DeckPagesTest, AnEventLiveShowsTheBoostedCostThatItTakes) {
  LocalSaveInGame::Instance().lastSelectedBoostIdMain = 3;
  Confirm(1005,
          EventLiveData{
              .eventId = 1, .musicId = 1005, .eventLiveType = AppliEnum::EventLiveType::NORMAL});
  Play(R"(wait text -30
          wait gone ブースト
          tap OnClickStart
          tap OnClickOk
          wait page ingame_main)");
  EXPECT_EQ(ServerData::userInfo->user->stamina, 70);
}

// Follows each choice from its tap to the place where it must arrive: the live's parameters, the
// player's settings, or the saves for next time.
TEST_F(DeckPagesTest, TheChoicesReachTheLiveAndTheSaves) {
  ServerData::userSetting->Data().liveSettingData.isMirrorMode = true;
  // Deck 10 is a copy of deck 1 under another number. It is posted before the page opens, because
  // a single OnClickPrevious has to end on it.
  UserDeckModel last = Deck(1);
  last.deckNo = 10;
  PostDeck(last);
  Confirm(1001);
  Play(R"(tap OnClickPrevious
          tap OnClickBoost
          tap boost[2]
          tap OK
          tap OnClickStart
          tap moreIncreaseButton
          tap increaseButton
          tap checkBox
          tap OnClickOk
          wait page ingame_main
          expect requests 1 user/setting/save)");

  const InGameParameters& live = *LocalSaveInGame::Instance().context;
  EXPECT_EQ(live.deckNo, 10);
  EXPECT_EQ(live.boostId, 2);
  EXPECT_EQ(live.mirrorModeIndex, 1);
  // The two increase taps add 1.1 together. The stored speed is read after the live has opened, so
  // the check also requires that the stored value was left without the increase.
  EXPECT_FLOAT_EQ(live.speed, ServerData::userSetting->GetNotesSpeed(1) + 1.1f);
  EXPECT_FALSE(ServerData::userSetting->Data().liveSettingData.isShowSettingBeforeLiveStart);
  EXPECT_EQ(LocalSaveInGame::Instance().lastSelectedBoostIdMain, 2);
  EXPECT_EQ(LocalSaveDeck::Instance().GetLastUsedDeckNo(1001), 10);
}

TEST_F(DeckPagesTest, ARefusedStartOpensNoLive) {
  // Without the settings dialog one tap on start sends the request, which is why this script has
  // no OnClickOk.
  ServerData::userSetting->Data().liveSettingData.isShowSettingBeforeLiveStart = false;
  Confirm(1001);
  // The failure has to be set up before the tap. The two seconds after the request give a wrong
  // change of page time to happen before the page is checked.
  Play(R"(server fail quest/main/start code 600001
          tap OnClickStart
          wait request quest/main/start
          wait seconds 2
          wait page quest_deck)");
}

TEST_F(DeckPagesTest, AChartThatCannotBeReadIsToldAndChargesNothing) {
  // Fills the context by hand instead of calling Confirm, since the stage needs a difficulty
  // without a chart and the error appears while the page is still opening.
  OpenPage<QuestDeckScheduler>([&](QuestDeckSceneContext& context) {
    context.questType = AppliEnum::QuestType::MAIN;
    context.musicId = 1001;
    context.chapterId = 11001;
    context.version = MusicDetailVersionMasterAccessor::GetOriginal(1001)->id;
    context.questStageMaster =
        QuestStageMasterData(*MasterDataAccessor::questMainStage.All(11001).front());
    // Must follow the assignment of the stage, which would otherwise overwrite the 9 with the
    // difficulty from the table.
    context.questStageMaster.difficult = 9;
  });
  // The message comes once on opening and again on pressing start. Neither may send a start
  // request, so stamina stays at 100.
  Play(R"(expect error no chart
          wait page quest_deck
          wait text 譜面を読み込めなかったため、このライブは始められません。
          tap 閉じる
          wait idle
          tap OnClickStart
          wait text 譜面を読み込めなかったため、このライブは始められません。
          tap 閉じる
          wait idle
          wait page quest_deck
          expect requests 0 quest/main/start)");
  EXPECT_EQ(ServerData::userInfo->user->stamina, 100);
}

TEST_F(DeckPagesTest, EachTabOfTheHintsAsksOnce) {
  Confirm(1001);
  // The tabs are shown four times in turn, two times each, yet two requests are allowed: coming
  // back to a tab must reuse its first answer.
  Play(R"(tap OnClickHint
          wait text すばる
          tap 同じアーティストランク
          wait gone すばる
          tap すべてのプレイヤー
          wait text すばる
          tap 同じアーティストランク
          wait gone すばる
          expect requests 2 quest/hint)");
}

// With deck 1 as a, b, c, d, e, deck 4 begins as a, b, c, d and an empty fifth slot. Choosing c
// for that slot must give a, b, empty, d, c: the card leaves its old slot instead of standing in
// both.
TEST_F(DeckPagesTest, TheEditPageMovesACardIntoAnEmptySlotAndComesBackToItsDeck) {
  const auto ids = DeckUtil::GetCardIds(Deck(1));
  UserDeckModel fourth = WithCardAt(Deck(1), 5, nullptr);
  fourth.deckNo = 4;
  fourth.name = "よんばん";
  PostDeck(fourth);
  OpenPage<CardDeckScheduler>();
  // The grid begins with the rarest card, which is the centre.
  Play(R"(wait page card_deck_content
          wait gone 予想スコア
          tap OnClickUnitChange
          tap unit[4]
          tap 決定
          wait idle
          tap OnClickBlank
          wait page deck_card_change
          wait gone はずす
          tap gridView/cardUnit[1]
          tap OnClickDeside
          wait page card_deck_content
          wait text よんばん)");
  EXPECT_THAT(DeckUtil::GetCardIds(Deck(4)), ElementsAre(ids[0], ids[1], "", ids[3], ids[2]));
}

}  // namespace
}  // namespace ostrel
