/*
 * Plays whole controls with simulated touches: a slider and scrollbar in a list, a dropdown, and a
 * web view. The first two are compiled from inline templates onto the canvas, and their change
 * events are collected in a vector, so that both the values and the number of notifications are
 * checked. Expected positions follow from the sizes in the templates and a screen of 1280x720.
 */
#include "engine/os/desktop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/web_view.h"
#include "tests/support/inline_template.h"
#include "tests/support/touch_test.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{640, 360};

using ControlsTest = TouchTest;

TEST_F(ControlsTest, ASliderInAListLeavesScrollingAloneAndTheBarFollows) {
  const auto list = CompileInline(R"(
    <template path="test/list" controller="ScrollRect" size="600 400">
      <node height="800">
        <node controller="Slider" with="TouchArea" top="170" size="400 60" max="100" step="10"/>
      </node>
      <node name="bar" controller="Scrollbar" with="TouchArea" top="0" bottom="0" right="0" width="20">
        <node ref="_handle"/>
      </node>
    </template>)")
                        ->Instantiate<ScrollRect>(canvas);
  const auto slider = canvas->GetComponentInChildren<Slider>();
  std::vector<float> values;
  slider->onValueChanged.Subscribe(slider, [&](float value) { values.push_back(value); });
  Step();

  // The slider's centre is 200 below the top of the content, exactly at the middle of the screen,
  // so this drag starts on it. Being vertical, it scrolls the list and leaves the value alone.
  Drag(kMiddle, {0, 100});
  EXPECT_THAT(values, testing::IsEmpty());
  const Rect handle = ScreenRect(*canvas->Find("handle"));
  // The list spans y 160 to 560. Scrolling 100 of the 400 hidden units is a quarter of the way,
  // and the handle, half the bar at 200 high, moves a quarter of its 200 of travel: 50.
  EXPECT_NEAR(handle.max.y, 560 - 50, 0.1);
  EXPECT_EQ(handle.Height(), 200);

  Tap(slider->GetNode());
  Drag(CenterOf(slider->GetNode()), {75, 0});
  // The tap sets 50. Dragging 75 of 400 adds 18.75, which the step of 10 rounds to 70 by way of
  // 60; a value that stays the same is not reported.
  EXPECT_THAT(values, ElementsAre(50, 60, 70));

  // The list has not scrolled since the handle was measured, so its old centre still holds. Only
  // 150 of travel remain, and the excess is clamped to the end.
  Drag(handle.Center(), {0, -300});
  EXPECT_EQ(list->NormalizedPosition(), 1);
}

TEST_F(ControlsTest, ADropdownOpensWhereThereIsRoomAndClosesWithAChoiceOrATapBeside) {
  const auto dropdown = CompileInline(R"(
    <template path="test/dropdown" controller="Dropdown" with="TouchArea" size="200 60" bottom="20"
              options="一 二 三 四 五 六">
      <node ref="_caption" controller="Text"/>
      <node ref="_list" controller="ScrollRect" height="200">
        <node controller="ColumnLayout" align="fill">
          <node controller="DropdownItem" with="TouchArea" height="50">
            <node ref="_label" controller="Text"/>
          </node>
        </node>
      </node>
    </template>)")
                            ->Instantiate<Dropdown>(canvas);
  std::vector<int> values;
  dropdown->onValueChanged.Subscribe(dropdown, [&](int value) { values.push_back(value); });
  dropdown->SetValueWithoutNotify(5);
  Step();

  Tap(dropdown->GetNode());
  const auto items = canvas->GetComponentsInChildren<DropdownItem>();
  ASSERT_EQ(items.size(), 6);
  // The button reaches from y 20 to 80, so the list opens above it. Six rows of 50 exceed its 200,
  // and the chosen last row has been scrolled into view at the bottom.
  EXPECT_NEAR(ScreenRect(items[5]->GetNode()).min.y, 80, 8);
  Tap(items[3]->GetNode());
  EXPECT_EQ(dropdown->Caption()->GetText(), "四");

  dropdown->SetValueWithoutNotify(1);
  Tap(dropdown->GetNode());
  // Now the second row is at the top of the list, so it has scrolled to the new choice;
  // unscrolled, the first row would be there.
  EXPECT_NEAR(ScreenRect(canvas->GetComponentsInChildren<DropdownItem>()[1]->GetNode()).max.y, 284,
              1);
  Down({10, 700});
  Up({10, 700});
  EXPECT_FALSE(dropdown->IsOpen());
  // Only the tap on a row is reported, not the two silent settings or the tap beside.
  EXPECT_THAT(values, ElementsAre(3));

  // Destroying the dropdown while it is open must take its list along, or the canvas would keep a
  // child.
  Tap(dropdown->GetNode());
  dropdown->GetNode().DestroyNow();
  Step();
  EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(ControlsTest, TheWebViewHandsItsWholeAddressToTheBrowser) {
  const auto view = AddArea({800, 400})->AddComponent<WebView>();
  view->Load("https://example.com/help?player=1");
  view->Show();
  Step();
  Tap(*canvas->Find("open-browser"));
  EXPECT_EQ(Desktop::LastOpenedUrl(), "https://example.com/help?player=1");
}

}  // namespace
}  // namespace ostrel
