// Turns a window's events into the input layer's.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/input/input_event.h"

union SDL_Event;

namespace ostrel {

// Events count from the top left in points, of which a dense display has fewer than pixels.
struct WindowMeasures {
  Vec2 points;
  Vec2 pixels;
};

// Nothing for an event that the game has no use for.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const WindowMeasures& window);

}  // namespace ostrel
