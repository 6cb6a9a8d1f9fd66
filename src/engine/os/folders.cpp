#include "engine/os/folders.h"

#include <cstdlib>
#include <stdexcept>

#include <sys/stat.h>

#include "engine/os/files.h"

namespace ostrel {
namespace {

std::filesystem::path persistentDataFolder;

}  // namespace

std::filesystem::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return std::filesystem::path(data) / "ostrel";
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
  return std::filesystem::path(home) / ".local/share/ostrel";
}

void SetPersistentDataFolder(const std::filesystem::path& folder) {
  persistentDataFolder = std::filesystem::absolute(folder).lexically_normal();
  // What the game keeps there, keys and logins among it, is nobody else's to read. A folder that
  // was there before is the user's, who may share it.
  ::umask(S_IRWXG | S_IRWXO);
  CreateFolders(persistentDataFolder, FileAccess::kOwnerOnly);
}

const std::filesystem::path& PersistentDataFolder() {
  if (persistentDataFolder.empty()) throw std::logic_error("no data folder has been chosen");
  return persistentDataFolder;
}

bool IsPersistentDataFolderChosen() {
  return !persistentDataFolder.empty();
}

}  // namespace ostrel
