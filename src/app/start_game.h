// What happens first, in a window and headless alike.
#pragma once

namespace ostrel {

// Needs a running engine, the data folder and the settings.
void StartGame();

}  // namespace ostrel
