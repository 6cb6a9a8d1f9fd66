// The whole result screen, after a live that is cut short on the clear line.
#include "card/rank_up/artist_rank_up_view_controller.h"
#include "data/stores/card_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live/result/ingame_result_scene_controller.h"
#include "live/result/music_result.h"
#include "live/result/result_user_card.h"
#include "tests/fixtures/live_test.h"

namespace ostrel {
namespace {

TEST_F(LiveTest, TheResultCelebratesAMembersRankAndThenAReleasedStory) {
  // The fans are set before the live, so that what the live adds takes this member over a rank. A
  // story is released by it as well, and the script expects its view after the rank's.
  Run("player fans 303101 290\n player read-stories");
  Add(2, 3);
  Start();
  // The only note comes at 2 seconds, so the live is ended at 0.5 before anything has been judged.
  PlayTo(0.5f);
  MusicIngameBase::instance->DebugResult(MusicIngameBase::eTransitionType::Result);
  // The order of the waits is the point of the test: the reward list, the member's rank with its
  // own rewards, and only then the story. The back key must leave the story's view open, or the
  // tap on its close button would find nothing.
  Run(R"(tap NextButton
         wait open rewardlistpopup
         wait idle
         back
         wait closed rewardlistpopup
         tap 閉じる
         tap NextButton

         wait open memberrankupview
         tap OnClickTouchMask
         wait open rewardlistpopup
         wait idle
         back

         wait open storyreleaseview
         wait text 【1部1章2話】十二人の新人
         back
         tap OnClickClose
         tap NextButton
         wait page mypage)");
  // The list of rank-ups has to be used up by the celebration, or the next screen that asks would
  // find the same ones again.
  EXPECT_FALSE(ServerData::userMember->IsAnyMemberRankUp());
}

TEST_F(LiveTest, AResultWithoutItsDeckShowsTheCardsOfTheAnswer) {
  Add(2, 3);
  Start();
  PlayTo(0.5f);
  // As when another device has changed the decks meanwhile.
  ServerData::userDeck->Update({}, /*clear=*/true);
  MusicIngameBase::instance->DebugResult(MusicIngameBase::eTransitionType::Result);
  Run("wait control NextButton");
  // Inactive slots are fetched too and then counted by their own state, so the five found are
  // slots that the page has switched on.
  const auto slots =
      Scene::Find<IngameResultSceneController>()->GetNode().GetComponentsInChildren<ResultUserCard>(
          /*includeInactive=*/true);
  EXPECT_EQ(
      std::ranges::count_if(slots, [](const auto& slot) { return slot->GetNode().ActiveSelf(); }),
      5);
}

TEST_F(LiveTest, AKeyOrAFingerHeldAtTheEndLeavesTheResultsButtonsFree) {
  Add(2, 3);
  Start();
  PlayTo(0.5f);
  // Neither the key nor the finger is ever released. The tap on the button comes while both are
  // still held and must get through.
  Run("key k down");
  Down(1, 1);
  MusicIngameBase::instance->DebugResult(MusicIngameBase::eTransitionType::Result);
  Run("tap NextButton\n wait open rewardlistpopup");
}

TEST_F(LiveTest, TheArtistBadgeRisesFromItsRankBeforeTheLive) {
  Add(2, 3);
  Start();
  PlayTo(0.5f);
  // The fans rise after the live has started, so the artist's rank is already higher when the
  // result comes, and the earlier rank must be known from before.
  Run("player fans 101101 5000\n player fans 101102 5000\n player fans 101103 5000");
  MusicIngameBase::instance->DebugResult(MusicIngameBase::eTransitionType::Result);
  Run("wait control NextButton\n wait seconds 2");
  // As when the second report of an event's song is answered late.
  ServerData::userInfo->Update(*ServerData::userInfo->user);
  // With the members' rank-ups cleared, the script can go from the reward list straight to the
  // artist's rank-up.
  ServerData::userMember->ClearRankUpDataList();
  Run(R"(tap NextButton
         wait open rewardlistpopup
         wait idle
         back
         wait closed rewardlistpopup
         tap 閉じる
         tap NextButton
         wait open artistrankup
         wait control OnClickTouchMask)");

  const auto picture = [](const char* name) {
    const auto view = Scene::Find<ArtistRankUpViewController>();
    return view->GetNode().Find(name)->GetComponent<Image>()->GetSprite();
  };
  EXPECT_NE(picture("beforeImage"), picture("afterImage"));
}

// An automatic live reports no combo, whatever its display counted: not on the result, nor in the
// song's record, whose combo goals follow it.
TEST_F(LiveTest, AnAutomaticLiveReportsNoCombo) {
  context->isAutoPlay = true;
  constexpr int kNotes = 25;
  // The 25 notes come a quarter of a second apart, from 3 to 9 seconds, going round lanes 1 to 5.
  // Playing to 10 leaves none of them open.
  for (int note = 0; note < kNotes; ++note) Add(3 + 0.25f * static_cast<float>(note), note % 5 + 1);
  Start();
  PlayTo(10);
  ASSERT_EQ(Judged(), (Counts{0, 0, kNotes, 0, 0}));
  // The score is kept from before the result, so that the comparison below shows that ending the
  // live adds nothing to it.
  const int score = MusicGameUtil::_score;
  MusicIngameBase::instance->DebugResult(MusicIngameBase::eTransitionType::Result);
  EXPECT_EQ(MusicGameUtil::_combo, 0);
  EXPECT_EQ(MusicGameUtil::_maxCombo, 0);
  EXPECT_EQ(MusicGameUtil::_score, score) << "no full-combo bonus";
  Run("wait text 最大コンボ");
  const auto page = Scene::Find<MusicResult>();
  EXPECT_EQ(page->GetNode().Find("musicCombo")->GetComponent<Text>()->GetText(), "0");
  // The record is read only once the screen is idle, so that the answer to the live's report has
  // had time to reach the store.
  Run("wait idle");
  const auto record = ServerData::userMusic->GetByMusicIdAndDifficult(1002, 1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->maxCombo, 0);
}

}  // namespace
}  // namespace ostrel
