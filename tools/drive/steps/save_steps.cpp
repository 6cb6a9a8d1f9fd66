// Damages what the device keeps, as a broken disk or a careless hand would.
#include <fmt/format.h>

#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_notation_version.h"
#include "data/saves/local_save_user.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

std::string_view SaveCalled(const std::string& which) {
  if (which == "player") return LocalSavePlayerInfo::kFileName;
  if (which == "device") return LocalSaveDeviceInfo::kFileName;
  if (which == "user") return LocalSaveUser::kFileName;
  if (which == "live") return LocalSaveInGame::kFileName;
  if (which == "terms") return LocalSaveNotationVersion::kFileName;
  throw StepError(fmt::format("no save is called {}", which));
}

Action DamageSave(Arguments& words) {
  const std::string_view typeName = SaveCalled(words.Word());
  const bool withFolders = words.Accept("with folders");
  words.ExpectEnd();
  return [typeName, withFolders](Session&) {
    const LocalSaveFile file(typeName);
    for (const auto& copy : {file.MainPath(), file.BackUpPath()}) {
      if (withFolders) {
        RemoveFile(copy);
        CreateFolders(copy);
      } else {
        ReplaceFile(copy, AsBytes("damaged"));
      }
    }
  };
}

// Its backup stays.
Action LoseSave(Arguments& words) {
  const std::string_view typeName = SaveCalled(words.Word());
  words.ExpectEnd();
  return [typeName](Session&) { RemoveFile(LocalSaveFile(typeName).MainPath()); };
}

Action RemovePath(Arguments& words) {
  const std::string path = words.Word();
  words.ExpectEnd();
  return [path](Session&) { RemoveFolder(PersistentDataFolder() / path); };
}

// A folder in the place of a file, or a file in the place of a folder.
Action DamagePath(Arguments& words) {
  const std::string path = words.Word();
  words.ExpectEnd();
  return [path](Session&) {
    const std::filesystem::path place = PersistentDataFolder() / path;
    if (FolderExists(place)) {
      RemoveFolder(place);
      ReplaceFile(place, AsBytes("not a folder"));
    } else {
      RemoveFile(place);
      CreateFolders(place);
    }
  };
}

const StepFamily kSteps{
    {"damage save", "player|device|user|live|terms [with folders]",
     "Writes over both copies of that save, or puts a folder in the place of each, which the game "
     "reads again after the next restart.",
     DamageSave},
    {"damage path", "PATH",
     "Puts a file in the place of that folder of the data folder, or a folder in the place of "
     "that file.",
     DamagePath},
    {"lose save", "player|device|user|live|terms",
     "Removes the main copy of that save and leaves its backup, which the game reads again after "
     "the next restart.",
     LoseSave},
    {"remove path", "PATH", "Removes that file or folder of the data folder, whatever it holds.",
     RemovePath},
};

}  // namespace
}  // namespace ostrel::drive
