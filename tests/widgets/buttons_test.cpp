/*
 * Drives the basic controls with scripted fingers, on an instance of the theme's sample template.
 * Tests find a control by its type, collect what it reports in a list and compare that list after
 * a few gestures. Time matters throughout: steps between the gestures decide whether a tap counts,
 * whether a press is long and whether an animation has ended.
 */
#include "engine/asset/content_folder.h"
#include "engine/template/template.h"
#include "engine/ui/text.h"
#include "tests/support/touch_test.h"
#include "widgets/button/base_button.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/button/base_toggle_group.h"
#include "widgets/button/on_off_button.h"
#include "widgets/button/tab_button_unit.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/gauge/common_gauge.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class ControlsTest : public TouchTest {
 protected:
  // `sample` is a member and so exists before this body runs: the half second passes with the
  // controls in place.
  ControlsTest() { StepSeconds(0.5); }

  // Late enough after the last tap for a button to take it.
  void Press(const Ref<Component>& control) {
    StepSeconds(0.25);
    Tap(control->GetNode());
  }

  template <class T>
  Ref<T> First() const {
    return sample->GetComponentInChildren<T>();
  }

  Ref<Node> sample =
      ContentFolder().Resolve<Template>("common/prefabs/theme_sample")->Instantiate();
};

TEST_F(ControlsTest, AButtonTellsClicksFromRepeatsLongTapsAndDisabledTaps) {
  const auto button = First<BaseButton>();
  std::vector<std::string> heard;
  const auto listen = [&](Event<>& event, std::string name) {
    // The subscriptions have no owner that ends them, and they write to the test's local list, so
    // the button must not fire after the test's end.
    event.Subscribe(Owner::Forever(), [&heard, name] { heard.push_back(name); });
  };
  listen(button->onClick, "click");
  listen(button->onLongTap, "long");
  listen(button->onLongTapRelease, "release");
  listen(button->onClickAtDisabled, "disabled");
  const Vec2 point = CenterOf(button->GetNode());

  Press(button);
  // Follows the first tap without a pause and is ignored, which leaves one click.
  Tap(button->GetNode());
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("click"));

  StepSeconds(0.25);
  // A second finger rests elsewhere during the tap, and the tap is not heard. The press after it
  // lasts a quarter of a second and gives a long tap and its release, but no click.
  Down({5, 5}, 1);
  Tap(button->GetNode());
  Up({5, 5}, 1);
  Down(point);
  StepSeconds(0.25);
  Up(point);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("long", "release"));

  button->SetEnable(false);
  Press(button);
  button->SetEnable(true);
  Press(button);
  EXPECT_THAT(heard, ElementsAre("disabled", "click"));
  // Leaves time for the effect of the press to end, after which the button must be back at its
  // full size.
  StepSeconds(0.25);
  EXPECT_EQ(button->GetNode().LocalScale(), Vec3::All(1));
}

TEST_F(ControlsTest, ARadioGroupAlwaysKeepsOneChoice) {
  const auto group = First<BaseToggleGroup>();
  for (int presses = 0; presses < 2; ++presses) {
    // The second press hits the button that is already chosen, which must not clear the choice.
    // Index 1 carries the id 2.
    Press(group->GetAllToggleButton()[1]);
    EXPECT_THAT(group->GetSelectedIdList(), ElementsAre(2));
  }
}

TEST_F(ControlsTest, TabsAndSwitchesReportOnlyChanges) {
  std::vector<int> heard;
  const auto tabs = First<TabController>();
  tabs->Initialize({{{"甲", "乙"}}, 0, [&](int index) { heard.push_back(index); }});
  const auto units = tabs->GetNode().GetComponentsInChildren<TabButtonUnit>();
  ASSERT_EQ(units.size(), 2u);
  // Tab 0 is chosen from the start and the second press on 1 changes nothing, so only the second
  // and fourth presses are reported.
  for (const int index : {0, 1, 1, 0}) Press(units[index]);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre(1, 0));

  First<OnOffButton>()->Initialize(false, [&](bool isOn) { heard.push_back(isOn); });
  // One press turns the switch on, and the list holds that `true` as 1. Initialize itself must not
  // report.
  Press(First<OnOffButton>());
  EXPECT_THAT(heard, ElementsAre(1));
}

// A rectangle of the node's space, on the screen.
Rect OnScreen(const Node& node, const Rect& rect) {
  // Two corners are enough as long as the node is not rotated. They are sorted afterwards, as a
  // mirrored node swaps them.
  const Vec3 min = node.ToWorld({rect.min.x, rect.min.y, 0});
  const Vec3 max = node.ToWorld({rect.max.x, rect.max.y, 0});
  return {{std::min(min.x, max.x), std::min(min.y, max.y)},
          {std::max(min.x, max.x), std::max(min.y, max.y)}};
}

// A badge pops in over its tab's corner, swelling past its size before it settles: all the while,
// it keeps clear of the words of a name as long as the tab holds.
TEST_F(ControlsTest, ATabsBadgeKeepsClearOfItsNameAsItPops) {
  const auto tabs = First<TabController>();
  tabs->Initialize({.tabButtonNameList = {{"ミッション", "スペシャル", "アチーブメント"}}});
  Step();
  const auto units = tabs->GetNode().GetComponentsInChildren<TabButtonUnit>();
  ASSERT_EQ(units.size(), 3u);
  const Ref<BadgeUnit> badge = tabs->GetTabBadgeUnit(2);
  badge->SetAction(true);
  // Checks every frame for overlap, since the badge may be larger midway than when it has settled.
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const Rect mark = OnScreen(badge->GetNode(), badge->GetNode().LocalRect());
    for (const auto& name : units[2]->GetNode().GetComponentsInChildren<Text>()) {
      // A hidden text has nothing on the screen to cover.
      if (!name->GetNode().ActiveInHierarchy()) continue;
      const Rect words = OnScreen(name->GetNode(), name->InkRect());
      EXPECT_TRUE(mark.Intersection(words).IsEmpty()) << "frame " << frame;
    }
  }
}

TEST_F(ControlsTest, AGaugeStaysInRangeAndEndsAtItsTargetWhenCancelled) {
  const auto gauge = First<CommonGauge>();
  // An empty range counts as full. Below, 150 out of 100 stops at 1.
  gauge->SetValue(0, 0, 0);
  EXPECT_EQ(gauge->value(), 1);
  gauge->SetValue(0, 100, 150);
  EXPECT_EQ(gauge->value(), 1);

  const CancellationSource skip;
  // The fill is cancelled after 5 steps, far from done. It must then finish at once, within the
  // 0.1 allowed, and land on the target instead of staying where it was.
  const Task<> fill = gauge->ValueTo(0.25f, 10, skip.Token());
  Step(5);
  skip.Cancel();
  Await(fill, 0.1);
  EXPECT_EQ(gauge->value(), 0.25f);
}

}  // namespace
}  // namespace ostrel
