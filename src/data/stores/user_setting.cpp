#include "data/stores/user_setting.h"

#include <string>

#include "data/master/music_tables.h"
#include "engine/core/log.h"
#include "engine/json/json.h"

namespace ostrel {

void UserSetting::Update(const UserSettingModel& model) {
  if (model.data.empty()) return;
  try {
    _data = FromJson<UserSettingData>(model.data);
  } catch (const JsonError& error) {
    // The answer that brought it is good otherwise, and a login must not end on it.
    ReportWarning(std::string("the settings were kept, as the server's text cannot be read: ") +
                  error.what());
  }
}

float UserSetting::GetNotesSpeed(int difficult) const {
  if (_data.liveSettingData.notesSpeedType != 0) return _data.liveSettingData.notesSpeed;
  return MasterDataAccessor::musicDifficult.Get(difficult)->notesSpeed;
}

}  // namespace ostrel
