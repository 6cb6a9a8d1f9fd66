/*
 * Queues input events as they arrive and hands them out once a frame. Push changes only focus and
 * pause at once. In the Input phase OnFrame clears the last back and wheel results, takes the
 * queued events in order, which updates touches and held keys and emits signals, and then
 * dispatches the touches and the summed wheel turn. The free functions work on this one system.
 */
#include "engine/input/input.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/input/touch_tracker.h"

namespace ostrel {
namespace {

constexpr std::size_t kPendingRoom = 64;

class InputSystem : public System {
 public:
  // Room for the events of a busy frame, so that the first of them takes nothing from the heap.
  InputSystem() { _pending.reserve(kPendingRoom); }

  void Push(InputEvent event) {
    // At once, in the order of the window's events, as a pause is.
    if (std::holds_alternative<FocusLostEvent>(event)) hasFocus = false;
    if (const auto* pause = std::get_if<PauseEvent>(&event)) {
      hasFocus = !pause->isPaused;
      // The pause itself is not queued; this stands in for it, so that touches and keys are let go
      // in the next Input phase.
      if (pause->isPaused) _pending.emplace_back(FocusLostEvent{});
      Engine::Current().SetPaused(pause->isPaused);
    } else {
      _pending.push_back(std::move(event));
    }
  }

  void OnFrame(FramePhase phase) override {
    if (phase != FramePhase::Input) return;
    wasBackReleased = false;
    wheel.notches = 0;
    // By index: a subscriber may push more.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
      // Moved out to a temporary first, because a push from a subscriber may reallocate the queue
      // during the visit.
      std::visit([this](const auto& event) { Take(event); }, InputEvent(std::move(_pending[i])));
    }
    _pending.clear();

    tracker.BeginFrame();
    _dispatcher.Dispatch(tracker.Touches());
    if (wheel.notches != 0) _dispatcher.Dispatch(wheel);
  }

  TouchTracker tracker;
  WheelEvent wheel;
  std::set<Key> heldKeys;
  bool wasBackReleased = false;
  bool hasFocus = true;
  std::optional<Rect> textEntryArea;
  Signal<KeyEvent> onKey;
  Signal<TextEvent> onText;
  Signal<CompositionEvent> onComposition;
  Signal<> onFocusLost;

 private:
  void Take(const TouchEvent& event) { tracker.Push(event); }
  void Take(const TextEvent& event) { onText.Emit(event); }
  void Take(const CompositionEvent& event) { onComposition.Emit(event); }
  // Turns within a frame add up and the last position wins: notches of 1 and then 2 give 3.
  void Take(const WheelEvent& event) { wheel = {event.position, wheel.notches + event.notches}; }
  // Push never queues a pause, but the visit needs an overload for every alternative.
  void Take(const PauseEvent&) {}

  void Take(const KeyEvent& event) {
    if (event.isDown) {
      heldKeys.insert(event.key);
    } else {
      heldKeys.erase(event.key);
    }
    if (event.key == Key::Escape && !event.isRepeat) {
      // Reads the earlier press before the next line overwrites it. An Escape that went down while
      // a text field was open leaves the flag false, so its release is no back, even if the field
      // has closed since.
      wasBackReleased |= _isBackPressed && !event.isDown;
      _isBackPressed = event.isDown && !textEntryArea;
    }
    onKey.Emit(event);
  }

  void Take(const FocusLostEvent&) {
    tracker.CancelAll();
    _isBackPressed = false;
    // The set is emptied before the first signal, so subscribers already see every key as up.
    for (const Key key : std::exchange(heldKeys, {})) onKey.Emit({.key = key, .isDown = false});
    onFocusLost.Emit();
  }

  std::vector<InputEvent> _pending;
  PointerDispatcher _dispatcher;
  bool _isBackPressed = false;
};

InputSystem& State() {
  return GetSystem<InputSystem>();
}

}  // namespace

void Input::Push(InputEvent event) {
  State().Push(std::move(event));
}

std::span<const Touch> Input::Touches() {
  return State().tracker.Touches();
}

int Input::TouchCount() {
  return static_cast<int>(Touches().size());
}

float Input::WheelNotches() {
  return State().wheel.notches;
}

void Input::CancelTouches() {
  State().tracker.CancelAll();
}

bool Input::IsKeyHeld(Key key) {
  return State().heldKeys.contains(key);
}

bool Input::WasBackReleased() {
  return State().wasBackReleased;
}

Signal<KeyEvent>& Input::OnKey() {
  return State().onKey;
}

Signal<TextEvent>& Input::OnText() {
  return State().onText;
}

Signal<CompositionEvent>& Input::OnComposition() {
  return State().onComposition;
}

Signal<>& Input::OnFocusLost() {
  return State().onFocusLost;
}

bool Input::HasFocus() {
  return State().hasFocus;
}

void Input::BeginTextEntry(Rect area) {
  State().textEntryArea = area;
}

void Input::EndTextEntry() {
  // Does nothing when there is no input system to be found.
  if (auto* state = FindSystem<InputSystem>()) state->textEntryArea.reset();
}

std::optional<Rect> Input::TextEntryArea() {
  return State().textEntryArea;
}

}  // namespace ostrel
