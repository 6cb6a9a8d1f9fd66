// The popups of a paused live, and the run of automatic lives that opens them too.
#include "data/saves/local_save_in_game.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/os/desktop.h"
#include "live/auto_play_manager.h"
#include "live/music_ingame_base.h"
#include "live/pause/pause_popup.h"
#include "shell/popup/appli_popup_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/popup/root_popup.h"
#include "tests/fixtures/popup_test.h"
#include "widgets/button/base_button.h"

namespace ostrel {
namespace {

using MusicGameUtil::IngameStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands in for the live. The overrides note each call as a word and pass nothing on to the base
// class, so nothing is really paused, and a test can compare the whole sequence of calls at once.
class RecordingLive : public MusicIngameBase {
 public:
  void ClickPause() override { calls.push_back("pause"); }
  void PauseRelease(bool isContinue, bool /*isCountDown*/) override {
    calls.push_back(isContinue ? "resume" : "retire");
  }

  std::vector<std::string> calls;
};

class PausedLive : public PopupTest {
 public:
  // The user counts as still in the tutorial while the completion time is empty, so the flag sets
  // just that field. The stamina matters to the automatic run alone and stays 0 for the other
  // tests.
  static void SetUser(bool isTutorialDone, int stamina = 0) {
    UserModel user;
    user.playerId = "player";
    user.tutorialCompletedAt = isTutorialDone ? "2027-01-01 00:00:00" : "";
    user.stamina = stamina;
    ServerData::userInfo->Update(user);
  }

  // Takes the last popup found under the controller without asking whether there is one, so a
  // popup must be open before this is called.
  static Ref<RootPopup> TopWindow() {
    return AppliUiPopupManager::controller()->GetNode().GetComponentsInChildren<RootPopup>().back();
  }

  // Settles first so that the window found on top is the one that has finished opening, and again
  // afterwards so that the next press meets the window that this one led to. The odd spelling of
  // the second name has to match the control's own name.
  void Press(bool isPositive) {
    Settle();
    Tap(TopWindow(), isPositive ? "positiveButton" : "nagativeButton");
    Settle();
  }
};

TEST_F(PausedLive, TheTutorialOffersNoRetire) {
  SetUser(/*isTutorialDone=*/false);
  Await(ShowPopup<PausePopup>([](bool) {}));
  EXPECT_THAT(TextsOf(TopWindow()), testing::Not(Contains("リタイア")));
  EXPECT_THAT(TextsOf(TopWindow()), Contains("再開する"));
}

// A run of three lives, of which the second is playing. Each takes 10 stamina.
class AutoPlay : public PausedLive {
 public:
  // The save, the stamina and the live's status are put in place before the manager is created and
  // the run started. The stamina of 10 equals the cost of one live, so it is just enough.
  AutoPlay() {
    SetUser(true, 10);
    LocalSaveInGame& save = LocalSaveInGame::Instance();
    save.autoPlayStartSetCount = 3;
    save.autoPlayCount = 2;
    save.context = std::make_shared<InGameParameters>();
    save.context->questStageMaster.emplace().stamina = 10;
    MusicGameUtil::_ingameStatus = IngameStatus::Play;

    AddManager("autoplaymanager");
    manager = AutoPlayManager::instance;
    Await(manager->CreateUI());
    manager->AutoPlayStart(2, 3);
    Settle();
  }

  // The name tells apart buttons that are otherwise alike. It is captured by value because the
  // press comes long after this call has returned.
  void ShowButton(std::string name) {
    Make<BaseButton>("<button with='AutoPlayTargetButton'/>")
        ->onClick.Subscribe(live, [this, name] { pressed.push_back(name); });
  }

  // Waits only until a popup has opened, not until it has settled. Press does the settling, and a
  // test that taps without Press must settle by itself.
  void Pause() {
    Tap(manager, "autoPause");
    StepUntil(AppliUiPopupManager::HasOpen);
  }

  const Ref<RecordingLive> live = Node::Create("live")->AddComponent<RecordingLive>();
  Ref<AutoPlayManager> manager;
  std::vector<std::string> pressed;
};

TEST_F(AutoPlay, PressesOnlyTheLatestButtonOfARunAfterADelay) {
  // Ends the run that the constructor began, so that the first button appears while no run is on.
  // It must not be pressed later either, although a new run starts right after it.
  manager->EndAutoPlay();
  ShowButton("early");
  manager->AutoPlayStart(1, 3);
  StepSeconds(3);
  ShowButton("replaced");
  ShowButton("latest");
  // One second is still within the delay. After four more, the latest button has been pressed
  // once, and the one it replaced not at all.
  StepSeconds(1);
  EXPECT_THAT(pressed, IsEmpty());
  StepSeconds(4);
  EXPECT_THAT(pressed, ElementsAre("latest"));
}

TEST_F(AutoPlay, GoesOnPressingAfterABreakWasThoughtBetterOf) {
  Pause();
  // The second of three lives is playing and still counts as left, so the text says 2 and not 1.
  EXPECT_THAT(TextsOf(TopWindow()), Contains("残り2"));
  // The button appears while a popup is open. The three seconds below would be enough to press it
  // in a running run, so the empty list shows that the run is held.
  ShowButton("next");
  Press(false);
  StepSeconds(3);
  EXPECT_THAT(pressed, IsEmpty());

  // The first negative press asked for a break and led to a second window. This one declines
  // there, which resumes the live and lets the waiting button be pressed.
  Press(false);
  StepSeconds(2);
  EXPECT_THAT(live->calls, ElementsAre("pause", "resume"));
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
  EXPECT_THAT(pressed, ElementsAre("next"));
}

TEST_F(AutoPlay, LetsALiveThatOpenedBehindItsPopupsStartByItself) {
  MusicGameUtil::_ingameStatus = IngameStatus::End;
  Pause();
  // The status changes while the popup is open: there was no live to pause when it opened, and a
  // new one is waiting by the time it is answered.
  MusicGameUtil::_ingameStatus = IngameStatus::Wait;
  Press(false);
  Press(false);
  EXPECT_THAT(live->calls, IsEmpty()) << "resumed now, it would never start its song";
  EXPECT_TRUE(manager->IsAutoPlay());
}

// The live ends the run once its retire is taken; until then the run stays paused.
TEST_F(AutoPlay, ABreakRetiresTheLiveAndHoldsTheRunMeanwhile) {
  EXPECT_FALSE(Desktop::IsScreenSleepAllowed());
  Pause();
  Settle();
  // This tap at the left edge of the screen must not answer the popup, as both presses below still
  // need their windows.
  Tap({20, 700});
  Press(false);
  Press(true);
  EXPECT_THAT(live->calls, ElementsAre("pause", "retire"));
  ShowButton("next");
  StepSeconds(5);
  EXPECT_THAT(pressed, IsEmpty());
  EXPECT_TRUE(manager->IsAutoPlay());
}

TEST_F(AutoPlay, LeavesAnEndedLiveAlone) {
  MusicGameUtil::_ingameStatus = IngameStatus::End;
  Pause();
  Press(true);
  Pause();
  // With the live over there is nothing to retire, so one negative press ends the run without a
  // second window. The positive press before it had let the run go on.
  Press(false);
  EXPECT_THAT(live->calls, IsEmpty());
  EXPECT_FALSE(manager->IsAutoPlay());
  EXPECT_FALSE(AppliUiPopupManager::HasOpen());
}

TEST_F(AutoPlay, EndsWithAMessageWhenTheStaminaFallsShort) {
  // The 10 stamina covers the 10 that the next live takes, so the run goes on. With 9 it is one
  // short and ends.
  Await(manager->OnEndInGameResult());
  EXPECT_TRUE(manager->IsAutoPlay());

  SetUser(true, 9);
  manager->OnEndInGameResult();
  StepUntil(AppliUiPopupManager::HasOpen);
  EXPECT_FALSE(manager->IsAutoPlay());
  EXPECT_THAT(TextsOf(TopWindow()), Contains("オートプレイは終了しました"));
}

}  // namespace
}  // namespace ostrel
