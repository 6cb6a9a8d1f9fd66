/*
 * Exercises the tutorial overlay on a row of three buttons. Focusing a key lifts the matching
 * button off the page, and a tap on it puts it back, runs its own click where the marker allows
 * it, and then the step's callback. Tests follow the button's parent, the recorded clicks and the
 * callback count. The last two cover messages, which hold back their callback until the text is
 * complete.
 */
#include <map>

#include "data/common/appli_string_util.h"
#include "engine/ui/line_layout.h"
#include "shell/tutorial/tutorial_ui_controller.h"
#include "tests/fixtures/widget_test.h"
#include "tests/support/inline_widgets.h"
#include "widgets/button/base_button.h"

namespace ostrel {
namespace {

using FocusType = TutorialDefine::FocusType;

class TutorialOverlayTest : public WidgetTest {
 protected:
  TutorialOverlayTest() {
    _overlay->Initialize();
    for (const char* name : {"a", "b", "c"}) {
      _buttons[name] = Find(name);
      // Capturing name as a pointer is fine because it points to a string literal, which lives as
      // long as the program.
      _buttons[name]->GetComponent<BaseButton>()->onClick.Subscribe(
          Owner::Forever(), [this, name] { clicked.push_back(name); });
    }
    // Taken while the buttons are still in place, since a lifted button has another parent.
    _row = _buttons["a"]->Parent();
  }

  // Searches only below the page, so it cannot find a lifted button. That is why the constructor
  // stores all three beforehand.
  Ref<Node> Find(const char* name) const {
    for (const auto& button : _page->GetComponentsInChildren<BaseButton>()) {
      if (button->GetNode().Name() == name) return Ref<Node>(button->GetNode());
    }
    return nullptr;
  }

  static DTOTutorial Row(std::string actionValue) {
    DTOTutorial row;
    row.actionValue = std::move(actionValue);
    return row;
  }

  void Focus(const std::string& key, FocusType type) {
    _overlay->Focus(Row(key), type, [this] { ++callbacks; });
  }

  // Pass only "a", "b" or "c": the map would quietly add an empty entry for another name.
  Ref<Node> Button(const char* name) { return _buttons[name]; }
  bool IsOnPage(const char* name) { return Button(name)->Parent() == _row; }

  Ref<TutorialUIController> _overlay = Make<TutorialUIController>("<tutorial-ui-controller/>");
  Ref<Node> _page = BuildWidgets(R"(<row gap="16">
      <button name="a" label="甲" size="200 80" with="TutorialFocusTarget" key="a"/>
      <button name="b" label="乙" size="200 80" with="TutorialFocusTarget" key="b"/>
      <button name="c" label="丙" size="200 80" with="TutorialFocusTarget" key="c" isOriginalEvent="false"/>
    </row>)",
                                 canvas);
  std::map<std::string, Ref<Node>> _buttons;
  Ref<Node> _row;
  std::vector<std::string> clicked;
  int callbacks = 0;
};

TEST_F(TutorialOverlayTest, ATapOnTheLiftedObjectPutsItBackAndRunsItsButton) {
  Focus("a", FocusType::FocusAndTap);
  EXPECT_FALSE(IsOnPage("a"));
  _overlay->OnClickFocusObject();
  EXPECT_TRUE(IsOnPage("a"));
  EXPECT_EQ(clicked, std::vector<std::string>{"a"});
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(_overlay->FocusTargetObject());
}

TEST_F(TutorialOverlayTest, AnObjectPutBackSurvivesTheNextFocus) {
  const Ref<Node> a = Button("a");
  Focus("a", FocusType::FocusAndTap);
  _overlay->OnClickFocusObject();
  Focus("b", FocusType::FocusAndTap);
  // The reference turns false once its node is destroyed, so this shows that clearing up for the
  // next focus spared the button already put back.
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Parent(), _row);
  EXPECT_FALSE(IsOnPage("b"));
}

TEST_F(TutorialOverlayTest, AHighlightedObjectTappedNextStaysAlive) {
  const Ref<Node> a = Button("a");
  Focus("a", FocusType::FocusOnly);
  Focus("a", FocusType::FocusAndTap);
  ASSERT_TRUE(a);
  // Lifting the same object twice must hand on the very same node, not a copy, and must not
  // destroy it in between.
  EXPECT_EQ(_overlay->FocusTargetObject(), a);
  _overlay->OnClickFocusObject();
  StepSeconds(0.1);
  EXPECT_EQ(a->Parent(), _row);
  EXPECT_EQ(a->SiblingIndex(), 0);
  // A tap catcher left behind would give this button one child more than the untouched one.
  EXPECT_EQ(a->ChildCount(), Button("b")->ChildCount());
}

TEST_F(TutorialOverlayTest, AHighlightLeftStandingGoesWithTheNextFocus) {
  const Ref<Node> a = Button("a");
  Focus("a", FocusType::FocusOnly);
  Focus("b", FocusType::FocusAndTap);
  StepSeconds(0.1);
  // Unlike an object that was tapped and put back, one that was only highlighted is destroyed when
  // another key is focused.
  EXPECT_FALSE(a);
}

TEST_F(TutorialOverlayTest, TheTapCatcherCoversTheObjectExactly) {
  Focus("b", FocusType::FocusAndTap);
  StepSeconds(0.1);
  const Ref<Node> catcher = _overlay->DummyButtonClone();
  ASSERT_TRUE(catcher);
  // As a child of the lifted button, the catcher moves along with it.
  EXPECT_EQ(catcher->Parent(), Button("b"));
  EXPECT_EQ(catcher->Size(), Button("b")->Size());
  EXPECT_EQ(catcher->WorldPosition(), Button("b")->WorldPosition());
}

// A lifted object stayed where it had been lifted, whatever became of its place: a window that
// changed its shape left a gap in the home page's menu bar, and the gacha's door beside it.
TEST_F(TutorialOverlayTest, ALiftedObjectKeepsToItsPlaceWhenThePageIsLaidOutAnew) {
  Focus("b", FocusType::FocusAndTap);
  StepSeconds(0.1);
  const auto fromA = [&] {
    return Button("b")->WorldPosition().x - Button("a")->WorldPosition().x;
  };
  // Buttons are 200 wide, so neighbours lie 200 + 16 = 216 apart, and 200 + 48 = 248 once the gap
  // changes.
  EXPECT_FLOAT_EQ(fromA(), 216);
  _row->GetComponent<RowLayout>()->SetGap(48);
  StepSeconds(0.1);
  EXPECT_FLOAT_EQ(fromA(), 248);
  // The row still keeps room for the lifted button; otherwise "c" would have moved up into its
  // place.
  EXPECT_FLOAT_EQ(Button("c")->WorldPosition().x - Button("b")->WorldPosition().x, 248);
  EXPECT_EQ(_overlay->DummyButtonClone()->WorldPosition(), Button("b")->WorldPosition());

  // Put back, it takes its place in the row again.
  _overlay->OnClickFocusObject();
  StepSeconds(0.1);
  EXPECT_TRUE(IsOnPage("b"));
  EXPECT_EQ(Button("b")->SiblingIndex(), 1);
  // Whatever held the place is gone again, or the row would count four children.
  EXPECT_EQ(_row->ChildCount(), 3);
  EXPECT_FLOAT_EQ(fromA(), 248);
}

TEST_F(TutorialOverlayTest, AMarkerWithoutItsOwnEventOnlyGoesOn) {
  // This button is marked isOriginalEvent="false", so the tap skips its click but still runs the
  // callback.
  Focus("c", FocusType::FocusAndTap);
  _overlay->OnClickFocusObject();
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialOverlayTest, AKeyWithoutAnObjectLiftsNothingAndWaits) {
  Focus("nowhere", FocusType::FocusAndTap);
  EXPECT_FALSE(_overlay->FocusTargetObject());
  // The callback is kept rather than run, so the tutorial does not move on past a missing object.
  EXPECT_TRUE(_overlay->HasPendingCallback());
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TutorialOverlayTest, AMessageGoesOnOnlyOnceItIsTypedOut) {
  auto row = std::make_shared<DTOTutorial>(Row(""));
  row->chara = "101/1_1_a";
  row->text = "こんにちは、プロデューサーさん";
  _overlay->PlayNaviMessage(row, [this] { ++callbacks; });
  StepSeconds(0.1);
  // This tap comes while the text is still being typed and must not move on.
  _overlay->OnClickNextMessageMask();
  EXPECT_EQ(callbacks, 0);
  StepSeconds(5);
  _overlay->OnClickNextMessageMask();
  // A second tap after the callback has run must not run it again.
  _overlay->OnClickNextMessageMask();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TutorialOverlayTest, AFigureThatIsNoNumberShowsNothing) {
  auto row = std::make_shared<DTOTutorial>(Row(""));
  row->chara = "hikari/1_1_a";
  // The part before the slash has to be a number. The task is awaited so that the exception
  // reaches the test, and no callback may stay pending after the failure.
  EXPECT_THROW(Await(_overlay->PlayNaviMessage(row, [this] { ++callbacks; })),
               ParseFailedException);
  EXPECT_FALSE(_overlay->HasPendingCallback());
}

}  // namespace
}  // namespace ostrel
