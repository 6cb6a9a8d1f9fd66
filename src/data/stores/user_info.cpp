/*
 * Replaces the player's record with each usable answer, and sets the earlier one aside when a new
 * burst begins.
 */
#include "data/stores/user_info.h"

namespace ostrel {

void UserInfo::Update(const UserModel& data) {
  if (data.playerId.empty()) return;
  if (_prevUserUpdateTime.HasPassed()) {
    _prevUserUpdateTime.Restart();
    prevUser = user;
  }
  user = MakeRow(data);
  userInfoObservable.Emit(*this);
}

bool UserInfo::IsCompleteTutorial() const {
  return user && !user->tutorialCompletedAt.empty();
}

}  // namespace ostrel
