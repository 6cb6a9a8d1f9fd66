// The surface that the game is shown on, in pixels, with y up.
#pragma once

#include "engine/core/math.h"

namespace ostrel::Screen {

Vec2 Size();
// Width over height.
float Aspect();
// What notches and rounded corners take from each edge.
Insets SafeAreaInsets();

// For whoever owns the window.
void Resize(Vec2 size);
void SetSafeAreaInsets(Insets insets);

}  // namespace ostrel::Screen
