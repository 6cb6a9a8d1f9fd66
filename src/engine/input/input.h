// The player's fingers and keys. The window and scripts both feed them through `Input::Push`.
#pragma once

#include <optional>
#include <span>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/input/touch.h"

namespace ostrel::Input {

// Takes effect at the start of the next frame; a pause at once, since frames may stop with it.
void Push(InputEvent event);

// The same all frame, in the order in which the fingers went down. The mouse is one finger.
std::span<const Touch> Touches();
int TouchCount();
// How far the wheel turned in this frame, positive toward the end of a list.
float WheelNotches();

// Lifts every finger in the next frame, as if it had left the screen: what it pressed is told, and
// it does nothing more until it goes down again.
void CancelTouches();

bool IsKeyHeld(Key key);
// False from the moment another window takes the keyboard until this one is given it back.
bool HasFocus();
// True for the one frame in which the back key (Escape) came up.
bool WasBackReleased();

// These are emitted in the order of the events and before the touches are listed, so a touch that
// a subscriber pushes is part of the same frame.
Signal<KeyEvent>& OnKey();
Signal<TextEvent>& OnText();
Signal<CompositionEvent>& OnComposition();
// After the touches and keys that another window took have been let go.
Signal<>& OnFocusLost();

// While a field takes text the input method is on, with its candidates beside `area` (in screen
// pixels), and Escape belongs to the field.
void BeginTextEntry(Rect area);
void EndTextEntry();
std::optional<Rect> TextEntryArea();

}  // namespace ostrel::Input
