// Damages what the device keeps, as a broken disk or a careless hand would.
#include <fmt/format.h>

#include "engine/os/files.h"
#include "service/user/local_save_device_info.h"
#include "service/user/local_save_file.h"
#include "service/user/local_save_player_info.h"
#include "tools/drive/step.h"

namespace ostrel::drive {
namespace {

Action DamageSave(Arguments& words) {
  const std::string which = words.Word();
  words.ExpectEnd();
  std::string_view typeName;
  if (which == "player") typeName = LocalSavePlayerInfo::kFileName;
  if (which == "device") typeName = LocalSaveDeviceInfo::kFileName;
  if (typeName.empty()) throw StepError(fmt::format("no save is called {}", which));
  return [typeName](Session&) {
    const LocalSaveFile file(typeName);
    for (const auto& copy : {file.MainPath(), file.BackUpPath()}) {
      ReplaceFile(copy, AsBytes("damaged"));
    }
  };
}

const StepFamily kSteps{
    {"damage save", "player|device",
     "Writes over both copies of that save, which the game reads again after the next restart.",
     DamageSave},
};

}  // namespace
}  // namespace ostrel::drive
