/*
 * Feeds touches, keys and pauses into the input queue and checks what the frame's touch list shows
 * and which handlers are called. A recording component turns each pointer callback into a word, so
 * one string comparison covers both the calls and their order. The cases cover finger ids, clicks
 * and drags, lists that take over a drag, targets in the world behind the interface, and the bands
 * beside the screen.
 */
#include "engine/input/input.h"

#include "engine/core/screen.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/touch_test.h"

namespace ostrel {
namespace {

constexpr Vec2 kMiddle{640, 360};

class Recorder : public Component, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { _log += "down "; }
  void OnPointerUp(const PointerEvent& event) override {
    _log += event.isDragging ? "abandoned " : "up ";
  }
  void OnPointerClick(const PointerEvent&) override { _log += "click "; }
  void OnPointerExit(const PointerEvent&) override { _log += "exit "; }

  // Also empties the log, so each check sees just what came since the last one.
  std::string Take() { return std::exchange(_log, {}); }

 private:
  std::string _log;
};

// As "0b 1h 2e": each finger's id and phase.
std::string Listed() {
  std::string list;
  for (const Touch& touch : Input::Touches()) {
    // The phase indexes the string, so its enumerators must keep the values 0, 1 and 2 in this
    // order.
    list += fmt::format("{}{} ", touch.fingerId, "bhe"[static_cast<int>(touch.phase)]);
  }
  return list;
}

using InputTest = TouchTest;

TEST_F(InputTest, FingersGetTheLowestFreeIdAndAThirteenthIsIgnored) {
  Down({}, 70);
  Down({}, 80);
  Up({}, 70);
  EXPECT_EQ(Listed(), "0e 1h ");
  // Id 0 is free again once its end has been listed. The new finger takes it but stands behind the
  // older one.
  Down({}, 90);
  EXPECT_EQ(Listed(), "1h 0b ");

  // With sources 80 and 90 still down, sources 0 to 9 fill the twelve places. Source 10 is the
  // thirteenth, so its release must end nobody's touch.
  for (int source = 0; source < 11; ++source) Down({}, source);
  Up({}, 10);
  EXPECT_EQ(Input::TouchCount(), kMaxFingers);
  EXPECT_THAT(Listed(), testing::Not(testing::HasSubstr("e")));
}

TEST_F(InputTest, TwoFlicksInsideOneFrameKeepTheirBeginningsAndEnds) {
  for (const float x : {10, 50}) {
    Input::Push(TouchEvent{0, TouchAction::Down, {x, 0}});
    Input::Push(TouchEvent{0, TouchAction::Move, {x + 20, 0}});
    Input::Push(TouchEvent{0, TouchAction::Up, {x + 20, 0}});
  }
  // Six events pushed at once are spread over four frames, so that neither a beginning nor an end
  // is lost. The move from 10 to 30 shows in the frame of the release.
  for (const auto& [listed, x] : {std::pair{"0b ", 10}, {"0e ", 30}, {"0b ", 50}, {"0e ", 70}}) {
    Step();
    ASSERT_EQ(Listed(), listed);
    EXPECT_EQ(Input::Touches()[0].position.x, x);
  }
}

TEST_F(InputTest, UpGoesToWhoeverTookTheDownAndExitFollowsIt) {
  const auto button = AddArea({100, 100});
  // A child without a handler: a press on it goes to the button around it. The release 30 to the
  // side is off the child but still on the button, so it counts as a click.
  AddArea({20, 20}, {}, button);
  const auto recorder = button->AddComponent<Recorder>();
  const auto neighbour = AddArea({100, 100}, {200, 0})->AddComponent<Recorder>();

  Down(kMiddle);
  EXPECT_EQ(recorder->Take(), "down ");
  Up(kMiddle + Vec2{30, 0});
  EXPECT_EQ(recorder->Take(), "up click exit ");

  // The finger ends on the neighbour, but the release still goes to the button, without a click.
  Fling(kMiddle, {200, 0});
  EXPECT_EQ(recorder->Take(), "down exit up exit ");
  EXPECT_EQ(neighbour->Take(), "");

  Down(kMiddle);
  button->SetActive(false);
  Up(kMiddle);
  EXPECT_EQ(recorder->Take(), "down abandoned exit ");
}

TEST_F(InputTest, LosingTheWindowEndsTouchesAndKeysWithoutAClickOrABack) {
  const auto recorder = AddArea({100, 100})->AddComponent<Recorder>();
  Input::Push(KeyEvent{Key::Escape});
  Down(kMiddle);
  Input::Push(PauseEvent{true});
  EXPECT_TRUE(Engine::Current().IsPaused());
  Step();
  EXPECT_EQ(Listed(), "0e ");
  EXPECT_EQ(recorder->Take(), "down abandoned exit ");
  EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));
  EXPECT_FALSE(Input::WasBackReleased());
}

TEST_F(InputTest, BackIsTheReleaseOfEscapeUnlessATextFieldTookThePress) {
  for (const bool isTyping : {false, true}) {
    if (isTyping) Input::BeginTextEntry({});
    Input::Push(KeyEvent{Key::Escape});
    Step();
    EXPECT_FALSE(Input::WasBackReleased());
    // Typing ends before the key is released, so it must be the press that decides whether this is
    // a back.
    Input::EndTextEntry();
    Input::Push(KeyEvent{.key = Key::Escape, .isDown = false});
    Step();
    EXPECT_EQ(Input::WasBackReleased(), !isTyping);
  }
}

TEST_F(InputTest, AListTakesADragAlongItselfFromTheButtonUnderTheFinger) {
  const auto scroll = AddArea({400, 400})->AddComponent<ScrollRect>();
  // The content is 2000 high in a view of 400, so there is room to scroll up and down but not
  // sideways.
  const auto recorder = AddArea({0, 2000}, {}, scroll->GetNode())->AddComponent<Recorder>();
  Step();

  // A sideways drag is not the list's, so the button keeps the press and even gets its click. The
  // upright one below takes the press away.
  Drag(kMiddle, {60, 0});
  EXPECT_EQ(recorder->Take(), "down up click exit ");
  Fling(kMiddle, {0, 150});
  EXPECT_EQ(recorder->Take(), "down abandoned exit ");

  // The tap that stops the list presses nothing.
  Tap(scroll->GetNode());
  EXPECT_EQ(recorder->Take(), "");
  EXPECT_FALSE(scroll->IsMoving());
}

TEST_F(InputTest, AWorldTargetIsPressedUnlessTheInterfaceLiesOverIt) {
  const auto camera = Node::Create("camera");
  camera->SetLocalPosition({0, 0, -10});
  camera->AddComponent<Camera>()->SetMain(true);
  const auto world = Node::Create("world");
  world->AddComponent<World>();
  const auto quad = Node::Create("quad", world);
  quad->SetLocalScale({2, 2, 0});
  quad->AddComponent<BoxCollider>();
  const auto lane = quad->AddComponent<Recorder>();

  const auto cover = AddArea({100, 100});
  const auto button = cover->AddComponent<Recorder>();
  const auto group = cover->AddComponent<CanvasGroup>();
  // A group that is not interactable still blocks: the tap reaches neither its own button nor the
  // target behind it.
  group->SetInteractable(false);
  Tap(*cover);
  EXPECT_EQ(button->Take() + lane->Take(), "");

  group->SetBlocksTouches(false);
  Tap(*cover);
  EXPECT_EQ(lane->Take(), "down up click exit ");
}

TEST_F(InputTest, AFingerThatGoesDownInABandBesideTheScreenTouchesNothing) {
  // A screen of 1080x810, with bands of 555 above and below it.
  Screen::Resize({1080, 1920});
  Step();
  const auto recorder = AddArea({4000, 4000})->AddComponent<Recorder>();
  const Vec2 middle = Screen::Size() / 2;

  // The recorder's area is larger than the screen, so it would notice any touch let through.
  // Moving into the screen later does not start one either.
  for (const Vec2 band : {Vec2{540, -1}, Vec2{540, 811}, Vec2{-1, 400}}) {
    Down(band);
    EXPECT_EQ(Listed(), "");
    Move(middle);
    Up(middle);
    EXPECT_EQ(recorder->Take(), "");
  }
  // The edge itself, 810, still belongs to the screen, while 811 above did not.
  Down({540, 810});
  EXPECT_EQ(Listed(), "0b ");
  Up({540, 810});
  EXPECT_EQ(recorder->Take(), "down up click exit ");
}

}  // namespace
}  // namespace ostrel
