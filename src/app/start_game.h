// What happens first, in a window and headless alike.
#pragma once

#include <optional>

#include "engine/os/folder_lock.h"

namespace ostrel {

// In the data folder: the size that the player last gave the window.
inline constexpr const char* kWindowFileName = "window.json";

// Needs a running engine, the data folder and the settings.
void StartGame();

// Before anything is read from the data folder, which a second game would write under this one:
// holds it in `lock`, or finds that another game does, says so on stderr and returns the error.
std::optional<FolderInUse> HoldDataFolder(std::optional<FolderLock>& lock);

// Needs a running engine: the game, or where another game holds the folder, in its place, the
// window that says who has it, where a game started from the desktop has no other place to say it.
void StartGameOn(const std::optional<FolderInUse>& heldByAnother);

}  // namespace ostrel
