// Where the player's own files lie.
#pragma once

#include <filesystem>

namespace ostrel {

// "ostrel" in the user's XDG data folder.
std::filesystem::path DefaultDataFolder();

// Chosen once by whoever starts the game. Reading it before that throws, so that no test or tool
// can reach a real player's saves by accident. The folder is made when missing, and it and all that
// the process makes from then on are the player's alone. What an older version made open there
// is closed by the game itself (`KeepToOwner`), which alone knows which files are its own.
void SetPersistentDataFolder(const std::filesystem::path& folder);
const std::filesystem::path& PersistentDataFolder();
bool IsPersistentDataFolderChosen();

}  // namespace ostrel
