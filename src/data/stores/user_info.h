// The store of the player's own record, with the record as it was before the last burst of answers.
#pragma once

#include <string_view>

#include "data/api/models/user_models.h"
#include "data/stores/burst_window.h"
#include "data/stores/server_data.h"
#include "engine/core/signal.h"

namespace ostrel {

class UserInfo {
 public:
  // Ignores a record without a player id, which is what an answer without `user` holds.
  void Update(const UserModel& data);
  bool IsCompleteTutorial() const;
  bool IsSelf(std::string_view playerId) const { return user && user->playerId == playerId; }

  Row<UserModel> user;      // Null until the first answer that carries it.
  Row<UserModel> prevUser;  // As it was before the last burst of answers; may be null.
  Signal<UserInfo> userInfoObservable;

 private:
  BurstWindow _prevUserUpdateTime;
};

}  // namespace ostrel
