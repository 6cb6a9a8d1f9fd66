// Becoming a player of the server, and opening a session as that player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/core/task.h"

namespace ostrel {

// The server masks each key with the guid of the request that asked for it. A request that does not
// succeed gives false and changes nothing.
class AppliUserManager : public Singleton<AppliUserManager> {
 public:
  static bool IsRegistered();
  static Task<bool> Register(std::string firstName, std::string lastName, std::string nickName,
                             std::string name);
  // Unmasks the common key and saves the player. A key that is empty, or is not Base64, saves
  // nothing and gives false.
  static bool SetRegisterInfo(std::string playerId, std::string_view authKey,
                              std::string_view apiGuid, std::string viewId);
  // The common key that SetRegisterInfo would save, unless that key would save nothing: to have it
  // before the old player is forgotten.
  static std::optional<std::string> UsableCommonKey(std::string_view authKey,
                                                    std::string_view apiGuid);
  // Also false while there is no common key to unmask the session key with.
  static Task<bool> CrateSession();
};

}  // namespace ostrel
