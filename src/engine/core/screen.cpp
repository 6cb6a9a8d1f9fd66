#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

namespace ostrel::Screen {
namespace {

Vec2 windowSize{1, 1};
Rect area{{}, {1, 1}};
Insets safeAreaInsets;

// Whole pixels, so that the screen's edges lie on the window's.
Rect AreaWithin(Vec2 window) {
  Vec2 size = window;
  // Compared in whole numbers, so that a window of exactly 4:3 or 20:9 has no bands.
  if (window.x * 3 < window.y * 4) {
    size.y = std::max(std::round(window.x * 3 / 4), 1.0f);
  } else if (window.x * 9 > window.y * 20) {
    size.x = std::max(std::round(window.y * 20 / 9), 1.0f);
  }
  const Vec2 corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)};
  return {corner, corner + size};
}

}  // namespace

Vec2 Size() {
  return area.Size();
}

float Aspect() {
  return area.Width() / area.Height();
}

Insets SafeAreaInsets() {
  return safeAreaInsets;
}

Vec2 WindowSize() {
  return windowSize;
}

Rect Area() {
  return area;
}

Vec2 FromWindow(Vec2 windowPoint) {
  return windowPoint - area.min;
}

bool Contains(Vec2 point) {
  const Vec2 size = Size();
  return point.x >= 0 && point.y >= 0 && point.x <= size.x && point.y <= size.y;
}

void Resize(Vec2 size) {
  windowSize = {std::max(std::round(size.x), 1.0f), std::max(std::round(size.y), 1.0f)};
  area = AreaWithin(windowSize);
}

void SetSafeAreaInsets(Insets insets) {
  safeAreaInsets = insets;
}

}  // namespace ostrel::Screen
