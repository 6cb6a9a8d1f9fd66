// Who the player is to the server, and the key that proves it.
#pragma once

#include <string>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSavePlayerInfo : LocalSaveSingleton<LocalSavePlayerInfo> {
  static constexpr std::string_view kFileName = "Vyn.Game.Service.User.LocalSavePlayerInfo";

  std::string playerId;
  std::string commonKey;
  OSTREL_FIELDS(LocalSavePlayerInfo, playerId, commonKey)
};

}  // namespace ostrel
