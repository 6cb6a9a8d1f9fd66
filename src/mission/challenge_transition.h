// Where a mission's try button leads.
#pragma once

#include "data/rules/challenge_data_util.h"

namespace ostrel::ChallengeDataUtil {

// Opens the screen that the mission's content names, with the mission's condition as its first
// parameter; a mission that leads nowhere does nothing.
void DoTransition(const ChallengeData& mission);

}  // namespace ostrel::ChallengeDataUtil
