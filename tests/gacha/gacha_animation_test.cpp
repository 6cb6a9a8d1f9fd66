// The draw's page: the skip, tapped in every state, never hangs, keeps every card and leaves the
// way back working; a draw resumed after a kill marks the same cards new, and a redraw comes back
// only while it is open.
#include "gacha/animation/gacha_animation.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

#include "data/api/models/shop_models.h"
#include "data/master/card_tables.h"
#include "data/saves/local_save_gacha_draw.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/cue_sheet.h"
#include "engine/os/file_fault.h"
#include "engine/os/files.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gacha/animation/gacha_animation_back.h"
#include "gacha/animation/gacha_animation_folder.h"
#include "gacha/animation/gacha_animation_star.h"
#include "server/api/call.h"
#include "server/state/row_owner.h"
#include "service/user/local_save_player_info.h"
#include "shell/doors/gacha_doors.h"
#include "shell/sound/appli_sound_manager.h"
#include "tests/fixtures/game_test.h"
#include "widgets/card/gacha_animation_card.h"

namespace ostrel {
namespace {

using State = GachaAnimation::GachaAnimState::State;

struct SkipCase {
  const char* name;
  const char* reach;  // Steps that bring the page to the state.
  State state;
};

const SkipCase kCases[] = {
    {"Intro", "wait seconds 1.2", State::Intro},
    // Before the page is ready a skip is ignored, and the intro plays as usual.
    {"Loading", "wait frames 1", State::Intro},
    {"ClosedFolders", "wait control OnClickOpenAllButton", State::Result},
    {"Reveal", "wait control OnClickOpenAllButton\ntap OnClickFolder\nwait seconds 1", State::Card},
    {"OpeningAll", "wait control OnClickOpenAllButton\ntap OnClickOpenAllButton\nwait seconds 1",
     State::Card},
    {"AfterAReveal", "wait control OnClickOpenAllButton\ntap OnClickFolder\nwait seconds 5",
     State::Result},
};

class GachaAnimationSkip : public GameTest, public testing::WithParamInterface<SkipCase> {
 protected:
  static Ref<GachaAnimation> Page() { return Scene::Find<GachaAnimation>(); }
};

TEST_P(GachaAnimationSkip, EndsWithEveryCardOpenAndTheWayBack) {
  const SkipCase& c = GetParam();
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 1\nwait idle");
  Play("tap OnClickButton[2]\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play(c.reach);
  ASSERT_TRUE(Page());
  EXPECT_EQ(Page()->State(), c.state);
  // The button cannot be tapped before the page shows: the call stands for a tap that came sooner.
  const bool loading = std::string_view(c.name) == "Loading";
  if (loading) {
    Page()->OnClickSkipButton();
  } else {
    // Over a reveal, the tap must reach the page's button and not only the reveal's own, which
    // would end that card alone.
    Play("tap OnClickSkipButton");
    if (c.state == State::Card) EXPECT_EQ(Page()->State(), State::Skip);
  }
  // A skip of the intro only uncovers the folders; the next one opens them.
  if (loading) Play("wait control OnClickOpenAllButton");
  if (c.state == State::Intro) {
    Play("wait frames 2");
    EXPECT_EQ(Page()->State(), State::Result);
    Play("tap OnClickSkipButton");
  }
  Play("wait open rewardlistpopup\ntap OK\nwait text もう1回引く");
  EXPECT_EQ(Page()->State(), State::Result);
  EXPECT_FALSE(Page()->IsSequenceRunning());
  // Whatever was skipped, the screen is clear again and the sky out of focus behind the cards.
  EXPECT_FALSE(Page()->IsWhiteOutNow());
  EXPECT_EQ(Page()->Back()->EndDistance(), GachaAnimationBack::DOF_END_TO);
  ASSERT_EQ(Page()->Folders().size(), 10u);
  for (const auto& folder : Page()->Folders()) EXPECT_TRUE(folder->isOpened);
  Play("tap ガチャトップへ\nwait page gacha_top\nwait idle\nback\nwait page mypage");
}

INSTANTIATE_TEST_SUITE_P(EveryState, GachaAnimationSkip, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class GachaAnimationRareCard : public GameTest {
 protected:
  // Climbs the step gacha to its third step, whose tenth card is always an SSR, and gives that one.
  GachaAnimationFolder::Data DrawTenWithARareCard() {
    // The first step's answer tells the client.
    Play("player currency 0 7000");
    Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 2\nwait idle");
    Play("tap OnClickButton\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
    for (int step = 2; step <= 3; ++step) {
      Play("wait control OnClickOpenAllButton\ntap OnClickSkipButton\ntap もう1回引く");
      Play("wait open gachadrawconfirmpopup\ntap OK\nwait closed gachadrawconfirmpopup");
      Play("wait page gacha_animation\nwait frames 2");
    }
    Play("wait control OnClickOpenAllButton");
    for (const auto& folder : Scene::Find<GachaAnimation>()->Folders()) {
      if (folder->data().cardRarity > 3) return folder->data();
    }
    ADD_FAILURE() << "the draw holds no SSR";
    return {};
  }
  static State PageState() { return Scene::Find<GachaAnimation>()->State(); }
  static Ref<GachaAnimationCard> Reveal() { return Scene::Find<GachaAnimationCard>(); }
  // Taps that card's folder, the folders lying in the order of the draw, and waits for her words.
  void OpenUpToHerWords(const GachaAnimationFolder::Data& rare) {
    const std::string words = MasterDataAccessor::card.Get(rare.cardId)->acquisitionMessage;
    Play("tap OnClickFolder[" + std::to_string(rare.index + 1) + "]\nwait text " + words);
    ASSERT_EQ(Reveal()->data().cardId, rare.cardId);
  }
};

// While the rarest card's words are heard, only the reveal's own skip shows, and it cuts the words
// short; with the card the page's is back, and skips the rest of the draw.
TEST_F(GachaAnimationRareCard, HerWordsAreSkippedAloneAndThePageSkipComesBackWithTheCard) {
  const auto rare = DrawTenWithARareCard();
  const std::string words = MasterDataAccessor::card.Get(rare.cardId)->acquisitionMessage;
  OpenUpToHerWords(rare);
  Play("tap OnClickSkipButton\nwait gone " + words);
  EXPECT_EQ(PageState(), State::Card);
  EXPECT_TRUE(Reveal()->IsPlaying());
  EXPECT_EQ(Reveal()->data().cardId, rare.cardId);
  Play("tap OnClickSkipButton");
  EXPECT_EQ(PageState(), State::Skip);
  Play("wait text ガチャトップへ");
}

// A voice that cannot be played ends her words at once: her reveal goes through to the card and
// back to the folders without a tap, in far less time than the words of a card without a voice
// would take.
TEST_F(GachaAnimationRareCard, AVoiceThatCannotBePlayedEndsHerWordsAtOnce) {
  const auto rare = DrawTenWithARareCard();
  const auto card = MasterDataAccessor::card.Get(rare.cardId);
  // Her sheet is there, and holds no cue of that name.
  const std::string sheet =
      AppliSoundManager::GetLoadPath(AppliSoundManager::AudioType::VOICE, card->acquisitionVoice);
  GetSystem<AudioSystem>().AddCueSheet(sheet, CueSheet(sheet, CueSheet::Pack({})));
  OpenUpToHerWords(rare);
  Play("timeout 1\nwait gone " + card->acquisitionMessage);
  EXPECT_EQ(Reveal()->data().cardId, rare.cardId);
  Play("timeout 60\nwait seconds 6");
  EXPECT_EQ(PageState(), State::Result);
  EXPECT_TRUE(Scene::Find<GachaAnimation>()->Folders()[rare.index]->isOpened);
}

// Each shooting star of a ten draw trails the look of the rarity that its folder first shows.
TEST_F(GameTest, EachStarTrailsTheMaterialOfItsFoldersRarity) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 1\nwait idle");
  Play("tap OnClickButton[2]\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait control OnClickOpenAllButton");
  const auto page = Scene::Find<GachaAnimation>();
  ASSERT_EQ(page->Stars().size(), 10u);
  std::set<std::string> looks;
  for (std::size_t i = 0; i < page->Stars().size(); ++i) {
    const auto& trail = page->Stars()[i]->LineRenderer()->TrailMaterial();
    ASSERT_TRUE(trail) << i;
    const std::string wanted =
        GachaAnimationStar::TrailMaterialName(page->Folders()[i]->data().displayRarity);
    EXPECT_TRUE(wanted.ends_with("/" + trail->Name())) << i << ": " << trail->Name();
    looks.insert(trail->Name());
  }
  // A ten draw holds at least an SR, so not every star looks the same.
  EXPECT_GE(looks.size(), 2u);
}

struct CopiesCase {
  const char* name;
  const char* reach;   // Steps from the gacha page to the draw.
  const char* result;  // A text of its result.
};

const CopiesCase kCopiesCases[] = {
    {"Common", "wheel focusOnScroll 1\nwait idle\ntap OnClickButton[2]", "もう1回引く"},
    {"Redraw", "wheel focusOnScroll 6\nwait idle\ntap OnClickButton", "この結果で確定"},
};

class GachaAnimationCopies : public GameTest, public testing::WithParamInterface<CopiesCase> {};

// A card drawn for the first time in several copies is new only in its first: the ones after it
// show the skill they raised instead.
TEST_P(GachaAnimationCopies, OnlyTheFirstCopyOfANewCardIsNew) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle");
  Play(GetParam().reach);
  Play("wait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait control OnClickOpenAllButton\ntap OnClickSkipButton");
  Play(std::string("wait text ") + GetParam().result);
  std::map<int, std::vector<bool>> marks;
  for (const auto& folder : Scene::Find<GachaAnimation>()->Folders()) {
    marks[folder->data().cardId].push_back(folder->data().isNew);
  }
  bool hasCopies = false;
  bool hasOneNewCopy = false;
  for (const auto& folder : Scene::Find<GachaAnimation>()->Folders()) {
    // A card owned for the first time has no skill that went up, unless a copy after it raised it.
    if (marks[folder->data().cardId].size() != 1 || !folder->data().isNew) continue;
    hasOneNewCopy = true;
    EXPECT_FALSE(folder->GetNode().Find("skillLvUpIcon")->ActiveInHierarchy())
        << folder->data().cardId;
  }
  EXPECT_TRUE(hasOneNewCopy || GetParam().result == std::string("この結果で確定"))
      << "the draw holds no card that is new once";
  for (const auto& [cardId, copies] : marks) {
    SCOPED_TRACE(cardId);
    hasCopies |= copies.size() > 1 && copies.front();
    EXPECT_LE(std::ranges::count(copies, true), 1);
    EXPECT_TRUE(std::ranges::all_of(copies | std::views::drop(1), std::logical_not{}));
  }
  EXPECT_TRUE(hasCopies) << "the draw holds no new card twice";
}

INSTANTIATE_TEST_SUITE_P(Draws, GachaAnimationCopies, testing::ValuesIn(kCopiesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A single card's button opens that card, and says so.
TEST_F(GameTest, ASingleCardIsOpenedByItsOwnButton) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwait text 1日1回無料");
  Play("tap OnClickButton\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait text 開ける\nwait gone まとめて開ける\ntap 開ける\nwait text ガチャトップへ");
  ASSERT_EQ(Scene::Find<GachaAnimation>()->Folders().size(), 1u);
  EXPECT_TRUE(Scene::Find<GachaAnimation>()->Folders().front()->isOpened);
}

// A single card's intro has the one star that flies to its folder, without the ten of a ten draw.
TEST_F(GameTest, ASingleCardsIntroShootsOneStar) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwait text 1日1回無料");
  Play("tap OnClickButton\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait seconds 1.2");
  ASSERT_EQ(Scene::Find<GachaAnimation>()->State(), State::Intro);
  const auto stars = Scene::FindAll<GachaAnimationStar>();
  EXPECT_EQ(std::ranges::count_if(
                stars, [](const auto& star) { return star->GetNode().ActiveInHierarchy(); }),
            1);
}

// A game killed during the reveal shows the same cards again at the next start, and only those
// that were new at the draw as new, though the login in between loads every card afresh.
TEST_F(GameTest, AResumedDrawMarksOnlyTheCardsThatWereNew) {
  const auto marks = [] {
    std::vector<std::pair<int, bool>> list;
    for (const auto& folder : Scene::Find<GachaAnimation>()->Folders()) {
      list.emplace_back(folder->data().cardId, folder->data().isNew);
    }
    return list;
  };
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 1\nwait idle");
  Play("tap OnClickButton[2]\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait control OnClickOpenAllButton");
  const auto drawn = marks();
  ASSERT_EQ(drawn.size(), 10u);
  ASSERT_TRUE(std::ranges::any_of(drawn, [](const auto& m) { return m.second; }));
  ASSERT_TRUE(std::ranges::any_of(drawn, [](const auto& m) { return !m.second; }));

  // What the next start does: the login loads the collection whole, then the draw resumes.
  ServerData::userCard->Replace(ServerData::userCard->All().ToVector());
  ASSERT_TRUE(GachaDoor::ResumeUnfinishedGachaDraw().Result());
  Play("wait frames 2\nwait idle\nwait control OnClickOpenAllButton");
  EXPECT_EQ(marks(), drawn);
}

// A redraw comes back after a kill until its commit, but not once the server has taken the commit
// while the device still kept the draw: that draw is no longer open.
TEST_F(GameTest, ARedrawComesBackAfterAKillOnlyUntilTheServerHasTakenItsCommit) {
  const auto resumed = [this] {
    const Task<bool> resuming = GachaDoor::ResumeUnfinishedGachaDraw();
    Play("wait idle");
    EXPECT_TRUE(resuming.IsDone());
    return resuming.IsDone() && resuming.Result();
  };
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 6\nwait idle");
  Play("tap OnClickButton\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait control OnClickOpenAllButton\ntap OnClickSkipButton\nwait text この結果で確定");
  const LocalSaveGachaDraw kept = LocalSaveGachaDraw::Instance();
  ASSERT_FALSE(kept.transactionId.empty());

  ASSERT_TRUE(resumed());
  Play("wait control OnClickOpenAllButton\ntap OnClickSkipButton\ntap この結果で確定");
  Play("wait open gacharedrawconfirmpopup\ntap OnClickPositive\nwait page gacha_top");
  EXPECT_FALSE(LocalSaveGachaDraw::Instance().IsPending(kept.playerId));

  // As a kill between the commit's answer and the save would leave the device.
  LocalSaveGachaDraw::Keep(kept.playerId, kept.gachaId, kept.detailId, kept.isFree, kept.rewards,
                           kept.transactionId, kept.skillUps, kept.drawCountBefore);
  EXPECT_FALSE(resumed());
  EXPECT_FALSE(LocalSaveGachaDraw::Instance().IsPending(kept.playerId));
}

// The next start draws again a redraw whose answer never came. Refused then, it leaves nothing to
// show, and is not asked for again.
TEST_F(GameTest, ARedrawLostOnItsWayThatTheNextStartCannotDrawAgainIsForgotten) {
  Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 6\nwait idle");
  Play("tap OnClickButton\nwait open gachadrawconfirmpopup\ntap OK\nwait page gacha_animation");
  Play("wait control OnClickOpenAllButton\ntap OnClickSkipButton\nwait text この結果で確定");
  const LocalSaveGachaDraw kept = LocalSaveGachaDraw::Instance();
  // As a kill while the redraw's answer was on its way leaves the device.
  LocalSaveGachaDraw::MarkRedrawSent(
      kept.playerId, {.gachaId = kept.gachaId, .detailId = kept.detailId, .isFree = kept.isFree});

  Play("server fail gacha/retry/draw code 100001");
  const Task<bool> resuming = GachaDoor::ResumeUnfinishedGachaDraw();
  Play("wait open simpleerrorpopup\ntap 閉じる\nwait idle");
  ASSERT_TRUE(resuming.IsDone());
  EXPECT_FALSE(resuming.Result());
  EXPECT_FALSE(LocalSaveGachaDraw::Instance().IsPending(kept.playerId));
  EXPECT_FALSE(GachaDoor::ResumeUnfinishedGachaDraw().Result());
  Play("expect requests 2 gacha/retry/draw");
}

// A redraw killed at each file operation from its confirmation until both copies of its save are
// written. Once either copy holds it, the next start shows it, and its commit takes the draw that
// the server holds open; before that it shows nothing, and the player draws again. Nor does a start
// with the copies as that kill left them show the draw again once the server has taken its commit.
// The kill between the two copies of the first save, which leaves the backup alone, is among them.
TEST_F(GameTest, ARedrawKilledWhileItIsSavedComesBackOnceEitherCopyHoldsIt) {
  const std::filesystem::path main = LocalSaveGachaDraw::GetFilePath();
  const std::filesystem::path backUp = LocalSaveGachaDraw::GetBackUpFilePath();
  // The redraw gacha's ten draw (its count is named by the gacha and the option) is committed once
  // at most: the server forgets each commit, so that it can be drawn again.
  const auto takeCommitted = [this] {
    int count = 0;
    Server().Transact([&](server::Call& call) {
      server::Player* player = call.FindPlayer(LocalSavePlayerInfo::Instance().playerId);
      ASSERT_TRUE(player);
      if (auto row = player->TableOf<UserGachaCountModel>().Find("1007-100701")) {
        count = std::exchange(row->drawCount, 0);
      }
    });
    return count;
  };
  Play("player currency 0 1000000\nrestart\ntap OnClickTouchMask\nsettle home");
  int backUpAlone = 0;
  for (int operation = 1;; ++operation) {
    SCOPED_TRACE(operation);
    Play("tap OnClickGacha\nwait page gacha_top\nwait idle\nwheel focusOnScroll 6\nwait idle");
    Play("tap OnClickButton\nwait open gachadrawconfirmpopup");
    bool isKilled = false;
    {
      const FileFault kill(operation, FileFault::kFromThenOn);
      Play("allow error simulated fault\nallow error file not exists\ntap OK\nwait seconds 1");
      isKilled = kill.HasFired();
    }
    std::map<std::filesystem::path, Bytes> left;
    for (const auto& copy : {main, backUp}) {
      if (FileExists(copy)) left.emplace(copy, ReadFile(copy));
    }
    if (left.size() == 1 && left.contains(backUp)) ++backUpAlone;
    Play("restart\ntap OnClickTouchMask");
    if (!left.empty()) {
      Play("wait page gacha_animation\nwait control OnClickOpenAllButton\ntap OnClickSkipButton");
      Play("tap この結果で確定\nwait open gacharedrawconfirmpopup\ntap OnClickPositive");
      Play("wait page gacha_top");
      // As a kill after the commit's answer, before the draw was forgotten, leaves them.
      LocalSaveGachaDraw::Reset();
      for (const auto& [copy, content] : left) ReplaceFile(copy, content, FileAccess::kOwnerOnly);
      Play("restart\ntap OnClickTouchMask");
    }
    Play("settle home");
    EXPECT_EQ(takeCommitted(), left.empty() ? 0 : 1);
    LocalSaveGachaDraw::Reset();
    if (!isKilled || left.contains(main)) break;
  }
  EXPECT_GT(backUpAlone, 0);
}

}  // namespace
}  // namespace ostrel
