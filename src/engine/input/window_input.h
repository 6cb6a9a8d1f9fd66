// Feeds what happens to the window into the engine: input, its size, minimising and closing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace ostrel {

class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window);

  // Call once before each frame.
  void Poll();

  // What an input method hands the window, as the window's own events: the text that it shows
  // and the player has not confirmed, with the cursor in it, in characters; and then the text
  // confirmed. For scripts that type as a player with an input method does.
  static void SendComposition(std::string_view text, int cursor);
  static void SendCommit(std::string_view text);

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void FollowTextEntry();
  Vec2 WindowSize() const;
  // From the window's own units, y down.
  Vec2 ToScreen(int x, int y) const;

  SDL_Window* _window;
  std::optional<Rect> _textEntryArea;
};

}  // namespace ostrel
