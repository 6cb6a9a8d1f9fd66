/*
 * Turns SDL's events into the engine's own input events. Poll is the entry: it first brings SDL's
 * text entry in line with the area that Input asks for, then empties SDL's queue through Handle,
 * and last passes a changed drawable size to Screen. The left mouse button and the fingers end up
 * as the same TouchEvent, told apart by their source. SendComposition and SendCommit build SDL
 * events themselves and hand them to PushTextEntry, the function that also serves the real ones.
 */
#include "engine/input/window_input.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace ostrel {
namespace {

// Fingers are never negative.
constexpr std::int64_t kMouseSource = -1;

// SDL names letter keys by their lower-case character and Key by the upper-case one: SDLK_d is
// 100, so 65 + 100 - 97 gives 68, which is 'D'. Digits, comma and period keep their code.
Key ToKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return Key{'A' + code - SDLK_a};
  if (code >= SDLK_0 && code <= SDLK_9) return Key{code};
  if (code == SDLK_COMMA || code == SDLK_PERIOD) return Key{code};
  switch (code) {
      // clang-format off
    case SDLK_SPACE:     return Key::Space;
    // Android's back button acts as Escape.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:   return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:  return Key::Enter;
    case SDLK_TAB:       return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE:    return Key::Delete;
    case SDLK_LEFT:      return Key::Left;
    case SDLK_RIGHT:     return Key::Right;
    case SDLK_UP:        return Key::Up;
    case SDLK_DOWN:      return Key::Down;
    case SDLK_HOME:      return Key::Home;
    case SDLK_END:       return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:    return Key::Shift;
    default:             return Key::Unknown;
      // clang-format on
  }
}

// A key that ToKey does not know is dropped here. Shift and control come from the event's own
// modifiers, so they hold for the moment of the key press.
void PushKey(const SDL_KeyboardEvent& event) {
  const Key key = ToKey(event.keysym.sym);
  if (key == Key::Unknown) return;
  Input::Push(KeyEvent{.key = key,
                       .isDown = event.state == SDL_PRESSED,
                       .isRepeat = event.repeat != 0,
                       .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                       .control = (event.keysym.mod & KMOD_CTRL) != 0});
}

// What the input method sends: a composition, its end, or a text confirmed.
void PushTextEntry(const SDL_Event& event) {
  switch (event.type) {
    case SDL_TEXTINPUT:
      return Input::Push(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Input::Push(CompositionEvent{event.edit.text, event.edit.start});
    // SDL allocates this text and leaves it to whoever takes the event, so it must be freed here,
    // and only after the push. Without that, every long composition would leak.
    case SDL_TEXTEDITING_EXT:
      Input::Push(CompositionEvent{event.editExt.text, event.editExt.start});
      return SDL_free(event.editExt.text);
  }
}

// The longest prefix of `text` of at most `bytes` bytes that ends between two characters.
std::size_t WholeCharacters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text.size();
  // text[end] is the first byte left out. While it continues a character, the cut lies inside that
  // character and moves back. For the bytes 61 C3 A9 and a limit of 2, A9 moves the cut to 1,
  // where C3 starts a character, so one byte is kept.
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return end;
}

void PushFinger(const SDL_TouchFingerEvent& event, TouchAction action) {
  // A touch pad reports fingers too, but it moves the mouse and is no part of the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives a finger as fractions of the window with y down. In a window of 800 by 600 pixels,
  // (0.25, 0.25) becomes (200, 450) with y up.
  const Vec2 windowPoint = Vec2{event.x, 1 - event.y} * Screen::WindowSize();
  Input::Push(TouchEvent{event.fingerId, action, Screen::FromWindow(windowPoint)});
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window) : _window(window) {
  // A finger must not also arrive as the mouse, nor the mouse as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in it; by default SDL
  // would drop it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this SDL cuts a long composition to the size of the short event and never sends
  // SDL_TEXTEDITING_EXT.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // An input method that is on would swallow the keys that play the game.
  SDL_StopTextInput();
}

void WindowInput::Poll() {
  FollowTextEntry();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

  int width = 0;
  int height = 0;
  // Asked on each call, so no resize event is needed. A size of zero is passed over and Screen
  // keeps its last one, by whose height FollowTextEntry divides. The events handled above were
  // still placed with the former size.
  SDL_GL_GetDrawableSize(_window, &width, &height);
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  if (width > 0 && height > 0 && size != Screen::WindowSize()) Screen::Resize(size);
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Current().RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event);
    case SDL_FINGERDOWN:
      return PushFinger(event.tfinger, TouchAction::Down);
    case SDL_FINGERMOTION:
      return PushFinger(event.tfinger, TouchAction::Move);
    case SDL_FINGERUP:
      return PushFinger(event.tfinger, TouchAction::Up);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Only the left button acts as a finger.
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const auto action = event.button.state == SDL_PRESSED ? TouchAction::Down : TouchAction::Up;
      return Input::Push(
          TouchEvent{kMouseSource, action, ToScreen(event.button.x, event.button.y)});
    }
    // Motion is sent whether or not the button is down; TouchTracker ignores a Move whose source
    // has no touch.
    case SDL_MOUSEMOTION:
      return Input::Push(
          TouchEvent{kMouseSource, TouchAction::Move, ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      // Both axes become one number: a notch to the right gives 1 - 0 = 1, a notch away from the
      // user 0 - 1 = -1.
      return Input::Push(WheelEvent{ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                    event.wheel.preciseX - event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(event.key);
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT:
      return PushTextEntry(event);
  }
}

// A composition that does not fit the short event comes in the long one, whose text SDL lends.
void WindowInput::SendComposition(std::string_view text, int cursor) {
  SDL_Event event{};
  // The comparison is strict because the short event's array must also hold the terminator.
  if (text.size() < SDL_TEXTEDITINGEVENT_TEXT_SIZE) {
    event.type = SDL_TEXTEDITING;
    std::memcpy(event.edit.text, text.data(), text.size());
    event.edit.start = cursor;
  } else {
    event.type = SDL_TEXTEDITING_EXT;
    // Must come from SDL_malloc, since PushTextEntry releases it with SDL_free.
    event.editExt.text = static_cast<char*>(SDL_malloc(text.size() + 1));
    std::memcpy(event.editExt.text, text.data(), text.size());
    event.editExt.text[text.size()] = '\0';
    event.editExt.start = cursor;
  }
  PushTextEntry(event);
}

// SDL hands a long text over in pieces, each of whole characters, and then the composition ends.
void WindowInput::SendCommit(std::string_view text) {
  while (!text.empty()) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // One byte less than the array holds, which leaves room for the terminator.
    const std::size_t piece = WholeCharacters(text, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    std::memcpy(event.text.text, text.data(), piece);
    PushTextEntry(event);
    text.remove_prefix(piece);
  }
  SendComposition("", 0);
}

// Losing the focus is reported but does not pause; only minimising does. Several events can end a
// pause, so PauseEvent{false} may come without a pause before it.
void WindowInput::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Input::Push(FocusLostEvent{});
    case SDL_WINDOWEVENT_MINIMIZED:
      return Input::Push(PauseEvent{true});
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Input::Push(PauseEvent{false});
  }
}

void WindowInput::FollowTextEntry() {
  const std::optional<Rect> area = Input::TextEntryArea();
  // _textEntryArea is the area SDL was last told about, so SDL is called only on a change.
  if (area == _textEntryArea) return;
  if (area) {
    // From the screen's pixels, y up, to the window's own units, y down.
    const float scale = WindowSize().y / Screen::WindowSize().y;
    const auto scaled = [scale](float pixels) { return static_cast<int>(pixels * scale); };
    const Vec2 corner = Screen::Area().min;
    // SDL's corner is the top left, hence max.y. With a drawable 1200 pixels high, a window of 600
    // units and corner.y at 0, an area whose top is at 200 starts at (1200 - 200) * 0.5 = 500.
    const SDL_Rect rect{scaled(corner.x + area->min.x),
                        scaled(Screen::WindowSize().y - corner.y - area->max.y),
                        scaled(area->Width()), scaled(area->Height())};
    // An area that only moves needs a new rectangle, not a new start.
    if (!_textEntryArea) SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
  } else {
    SDL_StopTextInput();
  }
  _textEntryArea = area;
}

Vec2 WindowInput::WindowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  // At least 1, because ToScreen divides by both.
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// The mouse comes in window units, which on a dense display are not pixels, so it goes through
// fractions. In a window of 400 by 300 units with 800 by 600 pixels, (100, 75) becomes (200, 450)
// before Screen::FromWindow.
Vec2 WindowInput::ToScreen(int x, int y) const {
  const Vec2 size = WindowSize();
  return Screen::FromWindow(Vec2{x / size.x, 1 - y / size.y} * Screen::WindowSize());
}

}  // namespace ostrel
