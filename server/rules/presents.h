// The presents that the server has granted and the player has still to take.
#pragma once

#include "data/api/models/reward_models.h"
#include "engine/text/date_format.h"

namespace ostrel::server {

bool IsExpired(const UserPresentModel& present, DateTime now);

// In the box: not received yet, and not expired. The home page's count is of these.
bool IsWaitingPresent(const UserPresentModel& present, DateTime now);

}  // namespace ostrel::server
