/*
 * Drives the in-game display with hits, timers and callbacks, and checks its widgets together with
 * the running combo and voltage values. The fixture fills a scene context and Start builds the
 * display from it, so a test that changes the context or the auto flag does so first. A hit goes
 * through the combo and then through the judgement. Changes that take time are checked by stepping
 * the clock, and calls to the live end up in a recording subclass.
 */
#include "live/hud/music_ui_controller.h"

#include "data/api/models/card_models.h"
#include "data/api/models/home_models.h"
#include "data/api/models/room_models.h"
#include "data/api/models/user_models.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/template/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "live/hud/combo.h"
#include "live/hud/live_skill_card_cell.h"
#include "live/hud/music_info.h"
#include "live/hud/score.h"
#include "live/hud/texture_counter.h"
#include "live/hud/voltage.h"
#include "live/music_game_asset_loader.h"
#include "live/music_ingame_base.h"
#include "tests/fixtures/widget_test.h"

namespace ostrel {
namespace {

using namespace MusicGameUtil;
using testing::ElementsAre;

// Keeps the steps in call order as plain numbers. The fixture never hands this component to the
// display: creating it in the scene is enough for the calls to arrive.
class RecordingLive : public MusicIngameBase {
 public:
  void PenlightAnimation(MusicLightEffectController::penlightCombo step) override {
    penlights.push_back(static_cast<int>(step));
  }
  void PlayComboVoice(eComboVoiceType step) override { voices.push_back(static_cast<int>(step)); }

  std::vector<int> penlights;
  std::vector<int> voices;
};

// An empty completion time stands for an unfinished tutorial. The user is shared through
// ServerData, so the fixture's constructor sets it afresh for each test.
void SetTutorialDone(bool isDone) {
  UserModel user;
  user.playerId = "player";
  user.tutorialCompletedAt = isDone ? "2027-01-01 00:00:00" : "";
  ServerData::userInfo->Update(user);
}

// The real template, for a chart of 100 notes: the voltage runs to 5000 and clears at 2500.
class HeadUpDisplay : public WidgetTest {
 public:
  HeadUpDisplay() {
    SetTutorialDone(true);
    context->musicId = 1001;
    context->difficulty = 2;
    context->versionId = 100120100;
    context->songScoreData = ChartOf(100);
  }

  static std::shared_ptr<SongScoreData> ChartOf(int notes) {
    const auto chart = std::make_shared<SongScoreData>();
    chart->ScoreDataList.resize(notes);
    return chart;
  }

  // hud is null until this has run, so Hit and the widget lookups need it first.
  void Start() {
    hud = Await(MusicGameAssetLoader::LoadUIObject())->Instantiate<MusicUIController>();
    Await(hud->Initialize(context));
    hud->ComboInit();
  }

  // The score is for each hit, not for the whole run.
  void Hit(JudgeType judge, int count = 1, int score = 0) {
    for (int i = 0; i < count; ++i) {
      hud->ComboUp(judge, [this] { ++comboBreaks; });
      hud->JudgeCalculation(score, judge, {});
    }
  }

  template <class T>
  Ref<T> Part() const {
    return hud->GetNode().GetComponentInChildren<T>(true);
  }
  bool Shows(std::string_view name) const { return hud->GetNode().Find(name)->ActiveInHierarchy(); }

  // As it reads on the screen.
  std::vector<AssetPtr<Sprite>> ComboDigits() const {
    auto places = Part<Combo>()->GetNode().Find("number")->GetComponentsInChildren<Image>();
    std::ranges::sort(places, {},
                      [](const auto& place) { return place->GetNode().WorldPosition().x; });
    std::vector<AssetPtr<Sprite>> digits;
    for (const auto& place : places) digits.push_back(place->GetSprite());
    return digits;
  }
  AssetPtr<Sprite> Digit(int digit) { return Await(MusicGameAssetLoader::LoadComboSprite(digit)); }

  const std::shared_ptr<InGameSceneContext> context = std::make_shared<InGameSceneContext>();
  const Ref<RecordingLive> live = Node::Create("live")->AddComponent<RecordingLive>();
  Ref<MusicUIController> hud;
  int comboBreaks = 0;
};

// A voice falls at 100 and then every 200 up to 1500, so reaching 1700 adds none. The penlights
// get 1, 2 and 3 on the way up, 0 for each of the two breaks and 1 again in the new run.
TEST_F(HeadUpDisplay, ComboStepsCallForVoicesAndPenlightsAgainAfterABreak) {
  Start();
  Hit(JudgeType::Good, 1700);
  EXPECT_THAT(live->voices, ElementsAre(100, 300, 500, 700, 900, 1100, 1300, 1500));

  Hit(JudgeType::Bad);
  // The combo is already 0 here, yet the miss still reports a break, which makes comboBreaks 2.
  Hit(JudgeType::Miss);
  EXPECT_EQ(_combo, 0);
  EXPECT_EQ(comboBreaks, 2);
  Hit(JudgeType::Perfect, 100);
  EXPECT_THAT(live->penlights, ElementsAre(1, 2, 3, 0, 0, 1));
  EXPECT_EQ(live->voices.back(), 100);
  EXPECT_EQ(_maxCombo, 1700);
}

TEST_F(HeadUpDisplay, TheComboShowsItsDigitsFromTheFirstHitToABreak) {
  Start();
  EXPECT_FALSE(Shows("combo"));
  Hit(JudgeType::Great, 9);
  Step();
  EXPECT_THAT(ComboDigits(), ElementsAre(Digit(9)));
  // 9 + 111 = 120, so the display grows from one digit to three.
  Hit(JudgeType::Great, 111);
  Step();
  EXPECT_THAT(ComboDigits(), ElementsAre(Digit(1), Digit(2), Digit(0)));
  Hit(JudgeType::Miss);
  EXPECT_FALSE(Shows("combo"));
  // No Step follows this hit: the digit must be right in the same frame in which the combo comes
  // back.
  Hit(JudgeType::Great);
  EXPECT_THAT(ComboDigits(), ElementsAre(Digit(1)));
}

TEST_F(HeadUpDisplay, AHiddenComboStillCountsAndAutoPlayHasNoPauseButton) {
  context->isShowCombo = false;
  _isAuto = true;
  Start();
  Hit(JudgeType::Good, 3);
  EXPECT_EQ(_combo, 3);
  EXPECT_FALSE(Shows("combo"));
  EXPECT_FALSE(Shows("pauseButton"));
}

// A score halfway between two ranks fills halfway between their marks: 300 lies between 200 and
// 400, so the fill is 0.5. The last stretch runs towards 0.9, which gives 0.85 at 900, but
// reaching 1000 fills the gauge to 1 at once, and more points keep it there.
TEST(ScoreGauge, FillsLinearlyBetweenTheMarksOfTheRanks) {
  const PerScoreRank points{100, 200, 400, 800, 1000};
  const PerScoreRank marks{0.2f, 0.4f, 0.6f, 0.8f, 0.9f};
  const std::pair<int, float> cases[]{{0, 0},       {50, 0.1f}, {100, 0.2f}, {300, 0.5f},
                                      {900, 0.85f}, {1000, 1},  {5000, 1}};
  for (const auto& [score, fill] : cases) {
    EXPECT_FLOAT_EQ(ScoreGaugeFill(score, points, marks), fill) << score;
  }
}

TEST_F(HeadUpDisplay, TheScoreCatchesUpEvenWithoutRanksToReach) {
  context->difficulty = 0;
  Start();
  // Three hits of 1234 make 3702, and the shown number has to get there within a quarter of a
  // second.
  Hit(JudgeType::Perfect, 3, 1234);
  StepSeconds(0.25);
  EXPECT_THAT(TextsOf(Part<Score>()), testing::Contains("3702"));
}

TEST_F(HeadUpDisplay, TheVoltageStaysInRangeAndItsLogFollowsTheGauge) {
  Start();
  EXPECT_EQ(_voltage, 2500);
  EXPECT_EQ(_logVoltage, 0.5f);
  EXPECT_FALSE(_isVoltagePlus);

  // The 0 is a change, not a level: the voltage stays at 2500. That is already enough to clear,
  // but the flag turns true only once a frame has run.
  hud->Voltage()->SetVoltage(0);
  Step();
  EXPECT_TRUE(_isVoltagePlus);

  // Ten percent of 5000 adds 500 at once, while the logged value waits for the gauge to move
  // before it reads 3000 / 5000 = 0.6.
  hud->RecoveryVoltage(10);
  EXPECT_EQ(_voltage, 3000);
  EXPECT_EQ(_logVoltage, 0.5f);
  StepSeconds(0.35);
  EXPECT_EQ(_logVoltage, 0.6f);

  // Both runs of hits are long enough to overshoot, so they show the clamp at 5000 and at 0.
  Hit(JudgeType::Perfect, 30);
  EXPECT_EQ(_voltage, 5000);
  Hit(JudgeType::Miss, 500);
  StepSeconds(0.35);
  EXPECT_EQ(_voltage, 0);
  EXPECT_FALSE(_isVoltagePlus);

  // While the tutorial is unfinished, a hit that would otherwise raise the voltage leaves it
  // alone.
  SetTutorialDone(false);
  Hit(JudgeType::Perfect);
  EXPECT_EQ(_voltage, 0);
}

// The first callback would add 100 and the second adds 1, so the sum tells which ran. Were the 2
// seconds already spent carried over, the second would fire before its 2.9 seconds are up.
TEST_F(HeadUpDisplay, AStoppedCountDownRunsNothingAndTheNextTakesItsFullTime) {
  Start();
  int resumed = 0;
  hud->ContinueTimer([&] { resumed += 100; });
  StepSeconds(2);
  hud->StopCount();
  hud->ContinueTimer([&] { ++resumed; });
  StepSeconds(2.9);
  EXPECT_EQ(resumed, 0);
  StepSeconds(5);
  EXPECT_EQ(resumed, 1);
}

TEST_F(HeadUpDisplay, TheBannerLiftsTheCoverEvenWhenItsJacketWasAlreadyLoaded) {
  Start();
  const Ref<MusicInfo> banner = hud->MusicInfo();
  bool isStarted = false;
  bool isUncovered = false;
  Await(banner->Initialize(context, 3, [&] { isStarted = true; }));
  // Initialize has been awaited by now, so a callback that only waited for a later load would
  // never run. It has to be called straight away.
  banner->showCallBack([&] { isUncovered = true; });
  EXPECT_TRUE(isUncovered);
  StepSeconds(2.9);
  EXPECT_FALSE(isStarted);
  StepSeconds(0.2);
  EXPECT_TRUE(isStarted);
}

// All 25 calls come without a frame between them. Each passes the running count rather than an
// increment, so the silver label ends at 25.
TEST_F(HeadUpDisplay, MoreBonusNotesThanSparksAreAllCounted) {
  Start();
  for (int count = 1; count <= 25; ++count)
    hud->SetBonusNotes(count, BonusNotesType::Silver, count % 7);
  StepSeconds(1.1);
  EXPECT_THAT(TextsOf(hud->GetNode().Find("bonusNotesIcons")->GetComponent<Component>()),
              ElementsAre("0", "25", "0"));
}

TEST_F(HeadUpDisplay, ASkillTileShowsOnceForACardAndWaitsOutAPause) {
  Start();
  const auto card = std::make_shared<UserCardModel>(UserCardModel{.cardId = 101101, .level = 1});
  const auto tiles = [&] {
    return hud->GetNode().GetComponentsInChildren<LiveSkillCardCell>().size();
  };
  // The second call for the same card must not add another tile. The 10 paused seconds outlast the
  // 3 given here, so a tile whose time ran on would be gone.
  hud->ShowSkillCard(card, 3);
  hud->ShowSkillCard(card, 3);
  hud->PauseSkill(true);
  StepSeconds(10);
  EXPECT_EQ(tiles(), 1u);
  hud->PauseSkill(false);
  StepSeconds(3.7);
  EXPECT_EQ(tiles(), 0u);
}

TEST_F(HeadUpDisplay, AFrameWithoutAJudgementLeavesTheLayoutAlone) {
  Start();
  Hit(JudgeType::Perfect, 50, 100);
  // Gives the animated score and gauges time to settle, so that the check sees only what
  // SetDebugTime does.
  StepSeconds(1);
  hud->SetDebugTime(12.5f);
  EXPECT_FALSE(hud->GetNode().GetLayoutState().isDirty);
  // Nor does a hit that adds no digit and no score.
  Hit(JudgeType::Perfect);
  EXPECT_FALSE(hud->GetNode().GetLayoutState().isDirty);
}

}  // namespace
}  // namespace ostrel
