// The surface that the game is shown on, in pixels, with y up.
//
// A desktop window may take any shape, but the game's layouts hold from 4:3 to 20:9. In a window
// narrower or wider than that, the screen is the largest rectangle of the nearest of those shapes
// in the middle of the window, and bands fill the rest: above and below it, or beside it.
#pragma once

#include "engine/core/math.h"

namespace ostrel::Screen {

Vec2 Size();
// Width over height.
float Aspect();
// What notches and rounded corners take from each edge.
Insets SafeAreaInsets();

// The whole window, bands and all, in pixels.
Vec2 WindowSize();
// Where the screen lies in the window, in the window's pixels with y up.
Rect Area();
// A point of the window on the screen. In a band, it lies outside the screen.
Vec2 FromWindow(Vec2 windowPoint);
// On the screen or on its edge.
bool Contains(Vec2 point);

// For whoever owns the window.
void Resize(Vec2 windowSize);
void SetSafeAreaInsets(Insets insets);

}  // namespace ostrel::Screen
