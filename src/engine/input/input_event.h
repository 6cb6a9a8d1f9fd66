// What the window, or a script in its place, tells the game. Positions are screen pixels, y up.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace ostrel {

// Letters, digits, the comma and the full stop are their upper-case character: `Key{'A'}`.
enum class Key {
  Unknown,
  Space = ' ',
  Escape = 256,
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
};

enum class TouchAction { Down, Move, Up, Cancel };

struct TouchEvent {
  // The same for all events of one touch, and different for touches that overlap in time.
  std::int64_t source = 0;
  TouchAction action = TouchAction::Down;
  Vec2 position{};
};

struct KeyEvent {
  Key key = Key::Unknown;
  bool isDown = true;
  bool isRepeat = false;
  bool shift = false;
  bool control = false;
};

struct WheelEvent {
  Vec2 position{};
  // Positive toward the end of a list.
  float notches = 0;
};

// Text that the player typed, or confirmed in the input method.
struct TextEvent {
  std::string text;
};

// What the input method shows and the player has not confirmed yet; empty when it ends.
struct CompositionEvent {
  std::string text;
  // In characters of `text`.
  int cursor = 0;
};

// Ends every touch and releases every key.
struct FocusLostEvent {};

// The window was minimised or restored.
struct PauseEvent {
  bool isPaused = true;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, TextEvent, CompositionEvent,
                                FocusLostEvent, PauseEvent>;

}  // namespace ostrel
