// Keeps the player's terminal quiet.
#pragma once

namespace ostrel::Debug {

// Stops the printing of the engine's reports for the rest of the run. Listeners still hear them.
void OnRuntimeMethodLoad();

}  // namespace ostrel::Debug
