/*
 * Translates one SDL event at a time into the game's own input events, keeping no state between
 * calls. TranslateEvent picks a helper by the event's type, and an empty result means the event is
 * dropped. The left mouse button and fingers both come out as touches, told apart by their source
 * number. Positions leave here in pixels counted from the bottom left, whatever unit SDL gave them
 * in.
 */
#include "engine/os/window_input.h"

#include <SDL.h>

namespace ostrel {
namespace {

// No touch screen numbers a finger like this.
constexpr std::int64_t kMouseSource = -1;

// `fraction` counts from the top left.
Vec2 ToScreen(Vec2 fraction, const WindowMeasures& window) {
  // The height is turned over: in 800 by 600 pixels, the fraction (0.25, 0.25) becomes (200, 450).
  return Vec2{fraction.x, 1 - fraction.y} * window.pixels;
}

// The mouse is given in whole points, so the half aims at the middle of one. With 100 points
// across 200 pixels, x = 0 lands on pixel position 1, not on the edge at 0.
Vec2 MouseToScreen(int x, int y, const WindowMeasures& window) {
  return ToScreen({(x + 0.5f) / window.points.x, (y + 0.5f) / window.points.y}, window);
}

// Letters go by their place on the keyboard, so that lanes keep their row in every layout.
Key KeyOf(SDL_Keysym key, bool isShortcut) {
  // A shortcut goes by the letter that the layout gives instead. On a French keyboard the key
  // marked A sits where a US one has Q: with Ctrl it is 'A' here, without it 'Q'.
  if (isShortcut && key.sym >= SDLK_a && key.sym <= SDLK_z) return Key{'A' + key.sym - SDLK_a};
  const SDL_Scancode code = key.scancode;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key{'A' + code - SDL_SCANCODE_A};
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key{'1' + code - SDL_SCANCODE_1};
  switch (key.sym) {
    case SDLK_0:
      return Key{'0'};
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::Shift;
    default:
      return Key::Unknown;
  }
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event) {
  const bool control = event.keysym.mod & KMOD_CTRL;
  const Key key = KeyOf(event.keysym, control);
  if (key == Key::Unknown) return std::nullopt;
  return KeyEvent{key, event.state == SDL_PRESSED, event.repeat != 0,
                  (event.keysym.mod & KMOD_SHIFT) != 0, control};
}

std::optional<InputEvent> FromFinger(const SDL_TouchFingerEvent& event, TouchAction action,
                                     const WindowMeasures& window) {
  // A touchpad moves the mouse, and its fingers are no places on the screen.
  if (event.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  // A device whose type SDL cannot tell is let through; only those known to be indirect are
  // dropped.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device != SDL_TOUCH_DEVICE_DIRECT && device != SDL_TOUCH_DEVICE_INVALID) return std::nullopt;
  // SDL gives fingers as fractions of the window already, so they need no division by its points.
  return TouchEvent{event.fingerId, action, ToScreen({event.x, event.y}, window)};
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event,
                                     const WindowMeasures& window) {
  // SDL also reports a finger as a mouse. Without the second test one tap would arrive twice, as a
  // finger and as the mouse.
  if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  return TouchEvent{kMouseSource, event.state == SDL_PRESSED ? TouchAction::Down : TouchAction::Up,
                    MouseToScreen(event.x, event.y, window)};
}

std::optional<InputEvent> FromMotion(const SDL_MouseMotionEvent& event,
                                     const WindowMeasures& window) {
  // Moving without the left button held is no touch, so hovering yields nothing.
  if (!(event.state & SDL_BUTTON_LMASK) || event.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  return TouchEvent{kMouseSource, TouchAction::Move, MouseToScreen(event.x, event.y, window)};
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return FocusLostEvent{};
    case SDL_WINDOWEVENT_MINIMIZED:
      return PauseEvent{true};
    // A minimised window may come back maximised, so either event ends the pause.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return PauseEvent{false};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const WindowMeasures& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromButton(event.button, window);
    case SDL_MOUSEMOTION:
      return FromMotion(event.motion, window);
    case SDL_MOUSEWHEEL:
      // SDL counts right and away from the user as positive. Taking y from x makes one number that
      // grows to the right and downwards: a notch towards the user, y = -1, gives +1.
      return WheelEvent{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY, window),
                        event.wheel.preciseX - event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return FromFinger(event.tfinger, TouchAction::Down, window);
    case SDL_FINGERMOTION:
      return FromFinger(event.tfinger, TouchAction::Move, window);
    case SDL_FINGERUP:
      return FromFinger(event.tfinger, TouchAction::Up, window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
      return CompositionEvent{event.edit.text, event.edit.start};
    case SDL_TEXTEDITING_EXT:
      return CompositionEvent{event.editExt.text, event.editExt.start};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    default:
      return std::nullopt;
  }
}

}  // namespace ostrel
