#include "engine/core/screen.h"

#include <algorithm>

namespace ostrel::Screen {
namespace {

Vec2 screenSize{1, 1};
Insets safeAreaInsets;

}  // namespace

Vec2 Size() {
  return screenSize;
}

float Aspect() {
  return screenSize.x / screenSize.y;
}

Insets SafeAreaInsets() {
  return safeAreaInsets;
}

void Resize(Vec2 size) {
  screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

void SetSafeAreaInsets(Insets insets) {
  safeAreaInsets = insets;
}

}  // namespace ostrel::Screen
