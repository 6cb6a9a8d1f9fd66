// What happens first, in a window and headless alike.
#pragma once

namespace ostrel {

// In the data folder: the size that the player last gave the window.
inline constexpr const char* kWindowFileName = "window.json";

// Needs a running engine, the data folder and the settings.
void StartGame();

}  // namespace ostrel
