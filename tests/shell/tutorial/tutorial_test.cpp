#include "data/api/models/user_models.h"
#include "mypage/notes_timing_popup.h"
#include "server/api/call.h"
#include "server/http/fault.h"
#include "server/rules/new_player.h"
#include "shell/appli_manager.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/page/scene_context.h"
#include "shell/tutorial/tutorial_manager.h"
#include "shell/tutorial/tutorial_ui_controller.h"
#include "tests/fixtures/launch_test.h"

namespace ostrel {
namespace {

using TutorialNo = TutorialDefine::TutorialNo;
using testing::IsEmpty;
using testing::SizeIs;

TEST(TutorialNumbers, AreTheHighestBitCountingTheBitOfTwoAsOne) {
  const std::pair<std::int64_t, int> cases[] = {
      {2, 1}, {8, 3}, {1024, 10}, {6, 2}, {2046, 10}, {0, 64}, {1, 64}, {-1, 64}, {-1024, 64}};
  for (const auto& [flags, index] : cases) {
    EXPECT_EQ(TutorialManager::GetTutorialNoIntValue(flags), index) << flags;
  }
}

TEST(TutorialNumbers, TheNextIsTheBitAboveTheHighestCleared) {
  const std::pair<std::int32_t, TutorialNo> cases[] = {
      {0, TutorialNo::STORY_1_1},
      {2, TutorialNo::OP_MOVIE},
      {2 | 4, TutorialNo::STORY_1_2},
      {2 | 4 | 8, TutorialNo::PROFILE},
      // Beyond the last tutorial lie numbers without rows.
      {1024, static_cast<TutorialNo>(2048)},
  };
  for (const auto& [flags, next] : cases) {
    EXPECT_EQ(TutorialManager::GetNextTutorialNo(flags), next) << flags;
  }
}

TEST(TutorialNumbers, AClearPostsTheHighestReached) {
  EXPECT_EQ(TutorialManager::GetClearTutorialNo(TutorialNo::PROFILE, 2 | 4 | 8), 4);
  // A tutorial played again adds nothing.
  EXPECT_EQ(TutorialManager::GetClearTutorialNo(TutorialNo::STORY_1_1, 126), 6);
}

class TutorialTest : public LaunchTest {
 protected:
  // Registers a player who has cleared `flags`, and logs in, which starts the next tutorial.
  void StartWith(int flags) {
    OnServer([](server::Call& call) { server::SetNewPlayersCompleteTutorial(call, false); });
    StartToTitle();
    for (const char* control : {"OnClickTouchMask", "同意する", "ダウンロード"}) Tap(control);
    StepUntil([] { return ShownPage() != PageName::kTitle; });
    StepUntil([] { return ShownPage() == PageName::kTitle; });
    OnServer([flags](server::Call& call) { call.Me().User().tutorial = flags; });
    Tap("OnClickTouchMask");
    StepUntil([] { return static_cast<bool>(TutorialManager::instance->UiController()); });
    Settle();
  }

  // Waits for the message to be typed out, and taps it.
  void GoOnFromMessage() {
    StepSeconds(6);
    Tap("OnClickNextMessageMask");
    Settle();
  }

  static TutorialManager& Manager() { return *TutorialManager::instance; }
};

TEST_F(TutorialTest, ANewPlayerMeetsTheNavigatorWithTheBackKeyBlocked) {
  StartWith(0);
  EXPECT_EQ(Manager().CurrentTutorialNo(), TutorialNo::STORY_1_1);
  EXPECT_EQ(Manager().CurrentIndex(), 0);
  EXPECT_TRUE(AppliManager::instance->blockBack);
  PressBack();
  Settle();
  EXPECT_EQ(ShownPage(), PageName::kTitle);
  EXPECT_EQ(Manager().CurrentIndex(), 0);
}

TEST_F(TutorialTest, AReturnToTheTitleForgetsTheRowThatWaited) {
  StartWith(0);
  AppliIndicatorManager::Show(false);
  Await(Manager().PlayNext());
  EXPECT_TRUE(Manager().IsPlayNextWaiting());

  Manager().DestroyTutorial();
  AppliIndicatorManager::Hide(false);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsPlayNextWaiting());
  EXPECT_FALSE(Manager().UiController());
  EXPECT_EQ(Manager().CurrentIndex(), 0);
  // Nor does anything else start a row on the overlay that is gone.
  Await(Manager().PlayNext());
  EXPECT_EQ(Manager().CurrentIndex(), 0);
}

TEST_F(TutorialTest, ABusyGameStartsOneRowWhenItIsFree) {
  StartWith(0);
  StepSeconds(6);
  AppliIndicatorManager::Show(false);
  Await(Manager().PlayNext());
  Await(Manager().PlayNext());
  EXPECT_EQ(Manager().CurrentIndex(), 0);
  AppliIndicatorManager::Hide(false);
  Settle();
  EXPECT_EQ(Manager().CurrentIndex(), 1);
}

TEST_F(TutorialTest, ClosingTheTapTimingUnsavedGoesOnOnceWithTheOldTiming) {
  StartWith(126);
  ASSERT_EQ(Manager().CurrentTutorialNo(), TutorialNo::INGAME);
  GoOnFromMessage();
  AwaitComponent<NotesTimingPopup>();
  Settle();
  Tap("OnClickCloseIcon");
  Settle();
  EXPECT_EQ(Manager().CurrentIndex(), 2);
  EXPECT_THAT(Server().Requests("user/setting/save"), IsEmpty());
}

// A refusal closed during the tutorial leads to the title, from which the same step comes again.
TEST_F(TutorialTest, ARefusedTimingIsOfferedAgainFromTheTitle) {
  StartWith(126);
  GoOnFromMessage();
  AwaitComponent<NotesTimingPopup>();
  Settle();
  Server().Inject("user/setting/save", server::Fault::ResultCode(100001, ""));
  for (const char* control : {"スタート", "保存", "閉じる"}) Tap(control);
  StepUntil([] { return ShownPage() == PageName::kTitle; });

  Tap("OnClickTouchMask");
  StepUntil([] { return static_cast<bool>(TutorialManager::instance->UiController()); });
  Settle();
  ASSERT_EQ(Manager().CurrentTutorialNo(), TutorialNo::INGAME);
  GoOnFromMessage();
  AwaitComponent<NotesTimingPopup>();
  Settle();
  for (const char* control : {"スタート", "保存"}) Tap(control);
  Settle();
  EXPECT_EQ(Manager().CurrentIndex(), 2);
  EXPECT_THAT(Server().Requests("user/setting/save"), SizeIs(2));
}

}  // namespace
}  // namespace ostrel
