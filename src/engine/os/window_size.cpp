/*
 * Decides the size a window opens at, and keeps the player's choice in a JSON file. OpeningSize
 * prefers the chosen size and leaves the scaling to FitShape. What is read back passes IsSensible
 * first, so sizes from the file are bounded on both sides.
 */
#include "engine/os/window_size.h"

#include <algorithm>
#include <cmath>

#include "engine/json/json.h"
#include "engine/os/files.h"

namespace ostrel {
namespace {

struct ChosenWindowFile {
  int width = 0;
  int height = 0;
  bool isMaximized = false;
  OSTREL_FIELDS(ChosenWindowFile, width, height, isMaximized)
};

// Larger than any display, so that a damaged number cannot ask for a huge surface.
constexpr int kLargestSide = 16384;

bool IsSensible(WindowSize size) {
  return size.width >= kSmallestWindow.width && size.height >= kSmallestWindow.height &&
         size.width <= kLargestSide && size.height <= kLargestSide;
}

}  // namespace

WindowSize FitShape(WindowSize shape, WindowSize room) {
  // An empty shape has no proportions, and would divide by zero below.
  if (shape.width <= 0 || shape.height <= 0) return kSmallestWindow;
  // The tighter side decides: 1600 by 900 in a room of 800 by 600 has scales 0.5 and 0.67, and
  // becomes 800 by 450.
  const double scale = std::min(static_cast<double>(room.width) / shape.width,
                                static_cast<double>(room.height) / shape.height);
  const WindowSize fitted{static_cast<int>(std::floor(shape.width * scale)),
                          static_cast<int>(std::floor(shape.height * scale))};
  // The minimum wins over the room: a fit of 400 by 225 is raised to 480 by 270.
  return {std::max(fitted.width, kSmallestWindow.width),
          std::max(fitted.height, kSmallestWindow.height)};
}

WindowSize OpeningSize(WindowSize shape, WindowSize room,
                       const std::optional<ChosenWindow>& chosen) {
  if (!chosen) return FitShape(shape, room);
  const WindowSize size = chosen->size;
  // Both sides must fit. A choice of 1000 by 800 in a room of 1200 by 700 is scaled by 0.875, to
  // 875 by 700.
  if (size.width <= room.width && size.height <= room.height) return size;
  return FitShape(size, room);
}

std::optional<ChosenWindow> ReadChosenWindow(const std::filesystem::path& file) {
  if (!FileExists(file)) return std::nullopt;
  try {
    const auto read = FromJson<ChosenWindowFile>(ReadTextFile(file));
    const ChosenWindow chosen{.size = {read.width, read.height}, .isMaximized = read.isMaximized};
    if (!IsSensible(chosen.size)) return std::nullopt;
    return chosen;
  } catch (const std::exception&) {
    // A size is no reason to refuse to start.
    return std::nullopt;
  }
}

void WriteChosenWindow(const std::filesystem::path& file, const ChosenWindow& chosen) {
  const std::string text = ToJson(ChosenWindowFile{
      .width = chosen.size.width, .height = chosen.size.height, .isMaximized = chosen.isMaximized});
  ReplaceFile(file, AsBytes(text));
}

}  // namespace ostrel
