// The music select page in the whole game: what it selects, plays and hands to the deck page.
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_quest.h"
#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_currency.h"
#include "engine/scene/scene.h"
#include "music/daily/daily_play_count_recover_popup.h"
#include "music/music_open_view_controller.h"
#include "music/quest_deck_scheduler.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/quest_music_list_button_start.h"
#include "music/select/quest_music_list_prefab_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "tests/fixtures/game_test.h"
#include "tests/fixtures/master_data.h"
#include "widgets/button/base_button.h"

namespace ostrel {
namespace {

using AppliEnum::QuestType;

// A version of song 1001 other than its original, 100120100, so a page that fell back to the
// original would be noticed.
constexpr int kSoloVersion = 100120101;

// What the page is asked to open on. A field left at 0 is not specified, and the page falls back
// on its own choice, such as the last live.
struct Selection {
  int questTypeId = 0;
  int chapterId = 0;
  int difficult = 0;
  int versionId = 0;
};

// Tests prepare the saves or tables, call Arrive to build the list anew, change the selection by
// taps, and call Start to read what the deck page received. The returned context is thus the
// result of the whole path through the select page.
class MusicSelectPageTest : public GameTest {
 protected:
  // The first visit of a month presents the chart, which is not what these tests are about.
  MusicSelectPageTest() { Play("include tests/journeys/common/music_list.steps"); }

  void Arrive(Selection given) {
    // The constructor has already left the list open, so Rebuild is requested to have the new
    // selection and the changed saves read.
    OpenPage<QuestMusicListScheduler>(
        [&](auto& context) {
          context.questTypeId = given.questTypeId;
          context.chapterId = given.chapterId;
          context.difficult = given.difficult;
          context.versionId = given.versionId;
        },
        PageOpening::Rebuild);
    Play("wait frames 5\nwait idle\nwait seconds 1");
  }

  // Looked up on each call, because Arrive rebuilds the page and a button kept from before would
  // belong to the old one.
  static Ref<BaseButton> StartButton() {
    return Scene::Find<QuestMusicListButtonStart>()->GetNode().GetComponentInChildren<BaseButton>();
  }

  // Presses start, after the download if the song needs one.
  QuestDeckSceneContext Start() {
    if (StartButton()->GetNode().Find("downloadObj")->ActiveSelf()) Play("tap ダウンロード");
    Play("wait control 決定\nwait idle");
    // Calls the component directly, after the wait for the button and for idle. The scheduler read
    // next must already be the deck page's: the cast to a reference throws if the start was not
    // accepted.
    Scene::Find<QuestMusicListButtonStart>()->OnClick();
    const auto& scheduler = AppliUiChangeSceneManager::instance->currentSceneScheduler();
    // Returned as a copy, so the test can examine it independently of the scheduler that owns the
    // original.
    return dynamic_cast<QuestDeckSceneContext&>(*scheduler->sceneContext);
  }

  static std::string Playing() { return AppliSoundManager::instance->CurrentBgmName(); }
};

TEST_F(MusicSelectPageTest, TheVersionOfTheLastLiveSurvivesChangesOfTheList) {
  Arrive({.questTypeId = 1, .chapterId = 11001, .difficult = 2, .versionId = kSoloVersion});
  // HARD raises the difficulty from 2 to 3 and the second tap changes the order of the list. Both
  // refresh the selection, which must keep the solo version.
  Play("wait text 朝比奈 ひかり\ntap HARD\ntap 昇順");

  const QuestDeckSceneContext deck = Start();
  EXPECT_EQ(deck.questType, QuestType::MAIN);
  EXPECT_EQ(deck.chapterId, 11001);
  EXPECT_EQ(deck.musicId, 1001);
  EXPECT_EQ(deck.version, kSoloVersion);
  EXPECT_EQ(deck.questStageMaster.difficult, 3);
  EXPECT_FALSE(deck.eventLiveData);
}

TEST_F(MusicSelectPageTest, AMissionForTheSelectedSongChangesItsDifficulty) {
  // Song 1001 is already selected when the page opens, so the difficulty has to change although
  // the song does not.
  Scene::Find<QuestMusicListPrefabSceneController>()->ShowMainMusic(1001, 4);
  EXPECT_EQ(Start().questStageMaster.difficult, 4);
}

TEST_F(MusicSelectPageTest, AMissionLeavesAnotherTabAndLiftsTheFilterThatHidesItsSong) {
  // Set before the page is built, so that the filter is in force when the mission asks for its
  // song.
  LocalSaveQuest::Instance().filterFavorite = {1};
  Arrive({.questTypeId = 4});
  Scene::Find<QuestMusicListPrefabSceneController>()->ShowMainMusic(1005, 2);
  Play("wait text OFF");

  const QuestDeckSceneContext deck = Start();
  EXPECT_EQ(deck.questType, QuestType::MAIN);
  EXPECT_EQ(deck.musicId, 1005);
  EXPECT_EQ(deck.questStageMaster.difficult, 2);
  // The live counts as a main quest, yet song 1005 belongs to the running event and brings the
  // event's data along.
  EXPECT_TRUE(deck.eventLiveData);
}

TEST_F(MusicSelectPageTest, NoPanelStartsADifficultyThatTheSongLacks) {
  // The daily tab comes last on purpose: the Start after the loop uses the panel that the final
  // pass leaves open, and expects a daily live.
  for (const int questTypeId : {1, 4, 2}) {
    SCOPED_TRACE(questTypeId);
    Arrive({.questTypeId = questTypeId});
    // The daily tab opens with something in front of the list, which two taps have to close before
    // a difficulty can be chosen.
    if (questTypeId == 2) Play("tap 閉じる\ntap OnClickTouchMask");
    Play("tap SPECIAL");
    EXPECT_FALSE(StartButton()->isEnable);
    // Going back to a difficulty that the song has must enable the button again.
    Play("tap HARD");
    EXPECT_TRUE(StartButton()->isEnable);
  }
  const QuestDeckSceneContext deck = Start();
  EXPECT_EQ(deck.questType, QuestType::DAILY);
  EXPECT_EQ(deck.questStageMaster.stamina, 0);
}

TEST_F(MusicSelectPageTest, AnEventThatHasEndedAndAnEmptyDayAreShownAsSuch) {
  // Replaces the event and daily tables with empty ones before the page is built. The asked
  // chapter, 11007, belongs to an event song, so the page has to fall back to another one.
  LoadSampleMasterData({{"/events", "[]"}, {"/quest/daily/chapter", "[]"}});
  Arrive({.questTypeId = 4, .chapterId = 11007});
  Play("wait text はじまりのベル\nwait gone イベント");

  Play("tap tab[3]\ntap 閉じる\ntap OnClickTouchMask\nwait text 本日のボーナスライブはありません");
  EXPECT_FALSE(StartButton()->isEnable);
}

TEST_F(MusicSelectPageTest, OpensOnTheLastLiveButNotOnItsFifthDifficulty) {
  LocalSaveInGame::Instance().recentlyPlayMusicId = 1003;
  LocalSaveInGame::Instance().recentlyPlayDifficult = 5;
  // With nothing specified, the last live decides the song. Its difficulty of 5 is not carried
  // over and becomes 1, not the nearest lower one.
  Arrive({});
  const QuestDeckSceneContext deck = Start();
  EXPECT_EQ(deck.musicId, 1003);
  EXPECT_EQ(deck.questStageMaster.difficult, 1);
}

TEST_F(MusicSelectPageTest, PreviewsOnlyASongThatIsSelectedAndOnTheDevice) {
  Play("wait seconds 1");
  EXPECT_EQ(Playing(), "music_100120100");
  // This song has not been downloaded yet, so selecting it must stop the preview of the one
  // before. Once downloaded, it plays without another tap.
  Play("tap 宵闇カーテンコール\nwait seconds 1");
  EXPECT_EQ(Playing(), "");
  Play("tap ダウンロード\nwait control 決定\nwait seconds 1");
  EXPECT_EQ(Playing(), "music_100220100");

  // Filters by a favourite mark that no song has here, which leaves nothing selected and must
  // silence the preview.
  Play("tap OFF\ntap お気に入り1\ntap positiveButton\nwait seconds 1");
  EXPECT_EQ(Playing(), "");
  Arrive({.questTypeId = 3});
  EXPECT_EQ(Playing(), "");
}

TEST_F(MusicSelectPageTest, ASongIsNewForOneVisit) {
  ServerData::userConfirm->AddIds(ConfirmType::kMusicReleased, {1002});
  Play("wait frames 5\nwait idle");
  Arrive({});
  Play("wait text 新曲");
  Arrive({});
  // Waits for the song itself first, since the missing mark would prove nothing before the list is
  // shown.
  Play("wait text 宵闇カーテンコール\nwait gone 新曲");
}

using MusicOpenViewTest = GameTest;
using DailyRecoveryTest = GameTest;

TEST_F(MusicOpenViewTest, UnlockedSongsLeadToTheFirstOfThemAndIgnoreTheBackKey) {
  const auto context = std::make_shared<MusicOpenViewController::Context>();
  // 1003 is put before the lower 1002, so the test tells the first in the given order from the
  // smallest id.
  context->musicIds = {1003, 1002};
  // Neither the back key nor the button that leads to the live may end up here.
  context->onClose = [] { ADD_FAILURE() << "only the close button calls back"; };
  OpenView(MusicOpenViewController::kPrefab, context);
  Play(R"(wait control OnClickLive
          back
          wait seconds 1
          tap OnClickLive
          wait page quest_music_list
          wait text コモレビ・ノーツ)");
}

TEST_F(DailyRecoveryTest, ADailyRecoveryThatIsTooDearOffersTheShopAndBuysNothing) {
  // Works on a copy of the shop's row, so the master table keeps its price. The copy costs one
  // diamond more than the player owns.
  const auto offer = std::make_shared<DTOShopQuest>(*MasterDataAccessor::shopQuest.Get(2));
  offer->price = ServerData::userCurrency->GetTotalCurrency() + 1;
  ShowPopup<DailyPlayCountRecoverPopup>(offer, [](int, int, int, int) { ADD_FAILURE(); });
  Play(R"(wait text ダイヤが不足しています
          tap ダイヤ購入
          wait closed recoverpopup
          expect requests 0 shop/quest/buy)");
}

}  // namespace
}  // namespace ostrel
