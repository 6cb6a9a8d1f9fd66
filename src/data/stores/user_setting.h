// The store of the live's settings, which the server keeps.
#pragma once

#include "data/api/models/setting_models.h"
#include "data/stores/server_data.h"

namespace ostrel {

class UserSetting {
 public:
  UserSettingData& Data() { return _data; }
  // An empty text keeps the settings. So does a damaged one, which is reported as a warning.
  void Update(const UserSettingModel& model);
  // The player's own speed when one is chosen, otherwise that of the difficulty.
  float GetNotesSpeed(int difficult) const;

 private:
  UserSettingData _data;
};

}  // namespace ostrel
