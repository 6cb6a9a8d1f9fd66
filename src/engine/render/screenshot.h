// Pictures of the game as it stands. They need no window and no display.
#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

namespace ostrel {

// As large as `Screen::WindowSize()`: the screen, with the bands around it where the window has
// another shape. For another size, resize the screen and run a frame first.
Bitmap TakeScreenshot();
void SaveScreenshot(const std::filesystem::path& pngFile);

}  // namespace ostrel
