// How big the window opens: the sizing rules, apart from the window, and the size that the player
// chose, kept from one run to the next.
#pragma once

#include <filesystem>
#include <optional>

namespace ostrel {

struct WindowSize {
  int width = 0;
  int height = 0;

  bool operator==(const WindowSize&) const = default;
};

// What the player left the window at: its size when it is neither maximised nor full screen, and
// whether it was maximised.
struct ChosenWindow {
  WindowSize size;
  bool isMaximized = false;

  bool operator==(const ChosenWindow&) const = default;
};

// The smallest window in which a page can still be read.
inline constexpr WindowSize kSmallestWindow{480, 270};

// The largest size in the proportions of `shape` that `room` holds, but never below the smallest
// window.
WindowSize FitShape(WindowSize shape, WindowSize room);

// The size that the player chose, made smaller in its own proportions when the room has shrunk
// since; without one, the largest size of `shape`.
WindowSize OpeningSize(WindowSize shape, WindowSize room,
                       const std::optional<ChosenWindow>& chosen);

// Empty when the file is missing or damaged, or holds no sensible size.
std::optional<ChosenWindow> ReadChosenWindow(const std::filesystem::path& file);
void WriteChosenWindow(const std::filesystem::path& file, const ChosenWindow& chosen);

}  // namespace ostrel
