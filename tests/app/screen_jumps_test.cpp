/*
 * Feeds DoTransition the texts that name a destination and checks what follows: the scene
 * requested from the scene manager, or the address handed to the desktop.
 */
#include "data/master/quest_tables.h"
#include "engine/os/desktop.h"
#include "music/quest_music_list_scheduler.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/transition_util.h"
#include "tests/fixtures/game_test.h"

namespace ostrel {
namespace {

using ScreenJumps = GameTest;
using TransitionUtil::DoTransition;

SchedulerPtr Requested() {
  return AppliUiChangeSceneManager::instance->currentSceneScheduler();
}

TEST_F(ScreenJumps, ALiveOpensOnTheChapterOfItsSongAndThePageShownIsReloaded) {
  const SchedulerPtr home = Requested();
  DoTransition("MYPAGE");
  // Asking for the page already shown must still produce a new scheduler, or nothing would be
  // reloaded.
  EXPECT_NE(Requested(), home);
  Play("settle home");

  const auto chapter = MasterDataAccessor::questMainChapter.All().back();
  // Only a song found in a chapter gives a chapter id. An unknown song or "abc" falls back to 0,
  // while the quest type still follows the first word.
  const std::tuple<std::string, int, int> cases[] = {
      {"LIVE_MAIN|" + std::to_string(chapter->musicId), 1, chapter->id},
      {"LIVE_TRY|987654", 3, 0},
      {"LIVE_DAILY|1", 2, 0},
      {"LIVE_MAIN|abc", 1, 0}};
  for (const auto& [text, questTypeId, chapterId] : cases) {
    DoTransition(text);
    // Cast to a reference, so a context of another type throws and fails the test.
    const auto& context = dynamic_cast<QuestMusicListSceneContext&>(*Requested()->sceneContext);
    EXPECT_EQ(context.questTypeId, questTypeId) << text;
    EXPECT_EQ(context.chapterId, chapterId) << text;
  }
  Play("wait page quest_music_list");
}

TEST_F(ScreenJumps, AnAddressOpensOnlyAfterTheServerHasHeardOfTheFollow) {
  Play("server fail sns/follow code 100001");
  DoTransition("LINE");
  Play("tap 閉じる\nwait idle");
  // The refused follow must leave the address unopened.
  EXPECT_EQ(Desktop::LastOpenedUrl(), "");

  DoTransition("TWITTER");
  // Two requests in total: the refused one and this one.
  Play("wait seconds 1\nexpect requests 2 sns/follow");
  // Braces are excluded, so an address with an unfilled {} placeholder would fail.
  EXPECT_THAT(Desktop::LastOpenedUrl(), testing::MatchesRegex("https://[^{}]+"));
}

}  // namespace
}  // namespace ostrel
