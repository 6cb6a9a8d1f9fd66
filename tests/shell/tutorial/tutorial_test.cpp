#include "data/api/models/user_models.h"
#include "engine/ui/image.h"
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
#include "tools/drive/sight.h"
#include "widgets/member/member_unit.h"
#include "widgets/text/message_component.h"

namespace ostrel {
namespace {

using TutorialNo = TutorialDefine::TutorialNo;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The figures of members in sight, under the dark mask or not.
std::vector<Ref<Node>> FiguresInSight() {
  std::vector<Ref<Node>> figures;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    if (node->GetComponent<MemberUnit>()) figures.push_back(node);
  }
  return figures;
}

// The texts in sight that read one of `readings` and that `node` lies on.
std::vector<std::string> TextsUnder(const Node& node, const std::vector<std::string>& readings) {
  std::vector<std::string> covered;
  for (const Ref<Node>& text : drive::VisibleNodes()) {
    const std::string reading = drive::ReadingOf(*text);
    if (std::ranges::find(readings, reading) == readings.end()) continue;
    if (!drive::VisibleRect(node).Intersection(drive::VisibleRect(*text)).IsEmpty()) {
      covered.push_back(reading);
    }
  }
  return covered;
}

bool IsInside(const Node& node, const Node& root) {
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (at == &root) return true;
  }
  return false;
}

// The texts in sight, outside the overlay and what it lifts, that the arrow pointing at the lifted
// object lies on.
std::vector<std::string> TextsUnderTheArrow() {
  const TutorialUIController& controller = *TutorialManager::instance->UiController();
  const Ref<Node> lifted = controller.FocusTargetObject();
  const Ref<Node> catcher = controller.DummyButtonClone();
  std::vector<Ref<Node>> arrows, texts;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    if (IsInside(*node, controller.GetNode()) || (lifted && IsInside(*node, *lifted))) {
      // The catcher's pictures: its ring is a panel.
      if (catcher && IsInside(*node, *catcher) && node->GetComponent<Image>()) {
        arrows.push_back(node);
      }
    } else if (!drive::ReadingOf(*node).empty()) {
      texts.push_back(node);
    }
  }
  if (arrows.empty()) ADD_FAILURE() << "no arrow is in sight";
  std::vector<std::string> covered;
  for (const Ref<Node>& arrow : arrows) {
    for (const Ref<Node>& text : texts) {
      if (!drive::VisibleRect(*arrow).Intersection(drive::VisibleRect(*text)).IsEmpty()) {
        covered.push_back(drive::ReadingOf(*text));
      }
    }
  }
  return covered;
}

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

// The member who asks for the names is the navigator who thanks the player for them: she stands
// once on the screen, not on the page and over it, and beside the fields rather than on their
// labels.
TEST_F(TutorialTest, TheNavigatorThanksForTheNamesInPlaceOfThePagesFigure) {
  StartWith(2 | 4 | 8);
  StepUntil([] { return IsReachable("OnClickOk"); });
  EXPECT_THAT(FiguresInSight(), SizeIs(1));
  Tap("OnClickOk");
  Tap("登録する");
  StepUntil([] { return drive::IsTextPartVisible("すてきな名前！"); });
  StepSeconds(6);
  const auto figures = FiguresInSight();
  ASSERT_THAT(figures, SizeIs(1));
  EXPECT_THAT(TextsUnder(*figures.front(), {"ニックネーム", "姓", "名"}), IsEmpty());
}

// The replay of the navigator's voice stands on her window, not loose over the page, where it lay
// on whatever the page showed there, such as an event banner's 「開催中」.
TEST_F(TutorialTest, TheVoiceReplayStandsOnTheNavigatorsWindow) {
  StartWith(0);
  StepSeconds(6);
  Ref<Node> button, window;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    const auto handlers = drive::HandlersOf(*node);
    if (std::ranges::find(handlers, "OnClickVoice") != handlers.end()) button = node;
    if (node->GetComponent<MessageComponent>()) window = node->Parent();
  }
  ASSERT_TRUE(button && window);
  // On its edge, as the name plate is.
  EXPECT_TRUE(drive::VisibleRect(*window).Grown(1).Contains(drive::VisibleRect(*button).Center()))
      << "the button's middle: " << drive::VisibleRect(*button).Center().x << ","
      << drive::VisibleRect(*button).Center().y;
}

// The arrows that point at the gacha's door and at its draw button lie on none of the words around
// them, such as the draws that are left, which stand on the button's top edge.
TEST_F(TutorialTest, TheArrowsToTheGachaLeaveTheWordsAroundThemUncovered) {
  StartWith(2 | 4 | 8 | 16 | 32 | 64 | 128 | 256);
  ASSERT_EQ(Manager().CurrentTutorialNo(), TutorialNo::GACHA);
  GoOnFromMessage();
  ASSERT_TRUE(IsReachable("OnClickFocusObject"));
  EXPECT_THAT(TextsUnderTheArrow(), IsEmpty());
  Tap("OnClickFocusObject");
  StepUntil([] { return drive::IsTextPartVisible("何度でも引き直せます"); });
  GoOnFromMessage();
  ASSERT_TRUE(drive::IsTextVisible("あと1回"));
  EXPECT_THAT(TextsUnderTheArrow(), IsEmpty());
}

// The navigator who sends the player from the home to the gacha is the one figure there: the
// home's favourite steps aside while she speaks, and stands again once she has gone.
TEST_F(TutorialTest, TheNavigatorStandsAloneOnTheHome) {
  StartWith(2 | 4 | 8 | 16 | 32 | 64 | 128 | 256);
  ASSERT_EQ(Manager().CurrentTutorialNo(), TutorialNo::GACHA);
  StepUntil([] { return drive::IsTextPartVisible("ガチャで仲間のカードを迎えましょう"); });
  const Node& navigator = TutorialManager::instance->UiController()->GetNode();
  auto figures = FiguresInSight();
  ASSERT_THAT(figures, SizeIs(1));
  EXPECT_TRUE(IsInside(*figures.front(), navigator));
  GoOnFromMessage();
  ASSERT_TRUE(IsReachable("OnClickFocusObject"));
  figures = FiguresInSight();
  EXPECT_THAT(figures, Not(IsEmpty()));
  for (const Ref<Node>& figure : figures) EXPECT_FALSE(IsInside(*figure, navigator));
}

// The draws left on the draw button's top edge are lifted with it, above the dark mask, and its
// ring runs around them rather than across them.
TEST_F(TutorialTest, TheDrawsLeftAreLiftedWithTheDrawButton) {
  StartWith(2 | 4 | 8 | 16 | 32 | 64 | 128 | 256);
  GoOnFromMessage();
  Tap("OnClickFocusObject");
  StepUntil([] { return drive::IsTextPartVisible("何度でも引き直せます"); });
  GoOnFromMessage();
  const TutorialUIController& controller = *TutorialManager::instance->UiController();
  const Ref<Node> lifted = controller.FocusTargetObject();
  const Ref<Node> catcher = controller.DummyButtonClone();
  ASSERT_TRUE(lifted && catcher);
  Ref<Node> balloon;
  for (const Ref<Node>& node : drive::VisibleNodes()) {
    if (drive::ReadingOf(*node) == "あと1回") balloon = node;
  }
  ASSERT_TRUE(balloon);
  EXPECT_TRUE(IsInside(*balloon, *lifted)) << "the draws left stay under the mask";
  // The ring lies on the catcher's edge, a pixel inside it.
  const Rect inside = drive::VisibleRect(*catcher).Grown(-1);
  const Rect chip = drive::VisibleRect(*balloon->Parent());
  EXPECT_TRUE(inside.Contains(chip.min) && inside.Contains(chip.max))
      << "the ring runs across the draws left";
}

}  // namespace
}  // namespace ostrel
