// Damages what the device keeps, as a broken disk or a careless hand would.
#include <fmt/format.h>

#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_user.h"
#include "engine/os/files.h"
#include "engine/os/folders.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

Action DamageSave(Arguments& words) {
  const std::string which = words.Word();
  const bool withFolders = words.Accept("with folders");
  words.ExpectEnd();
  std::string_view typeName;
  if (which == "player") typeName = LocalSavePlayerInfo::kFileName;
  if (which == "device") typeName = LocalSaveDeviceInfo::kFileName;
  if (which == "user") typeName = LocalSaveUser::kFileName;
  if (which == "live") typeName = LocalSaveInGame::kFileName;
  if (typeName.empty()) throw StepError(fmt::format("no save is called {}", which));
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
    {"damage save", "player|device|user|live [with folders]",
     "Writes over both copies of that save, or puts a folder in the place of each, which the game "
     "reads again after the next restart.",
     DamageSave},
    {"damage path", "PATH",
     "Puts a file in the place of that folder of the data folder, or a folder in the place of "
     "that file.",
     DamagePath},
};

}  // namespace
}  // namespace ostrel::drive
