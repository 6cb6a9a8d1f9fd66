// The ids of the registered player, for the title page to show before the login.
#pragma once

#include <string>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveUser : LocalSaveSingleton<LocalSaveUser> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveUser";
  // The login writes it again from the player's record.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  std::string playerId;
  std::string viewId;
  OSTREL_FIELDS(LocalSaveUser, playerId, viewId)
};

}  // namespace ostrel
