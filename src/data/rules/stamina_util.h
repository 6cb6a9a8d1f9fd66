// Projects the stamina that returns by itself between two answers of the server, writing it into
// the player's record. Before a player is known, nothing returns.
#pragma once

#include <chrono>

#include "engine/text/date_format.h"

namespace ostrel::StaminaUtil {

// Stamina returns up to this. More, from items, is not taken away.
int GetMaxAutoRecoveryStaminaValue();
// Seconds per point; 0 when stamina does not return by itself.
int GetAutoRecoveryStaminaPerTime();
DateTime GetLastStaminaRecoveryTime();

// The whole points earned since then.
int CheckStaminaRecovery();
// Adds them. The part of a point that is under way carries over.
void ExecStaminaRecovery();

// Until the next point, and until the cap. Both first add what was earned, and are zero when no
// point is on its way.
std::chrono::milliseconds GetStaminaRecoveryRemainingTime();
std::chrono::milliseconds GetStaminaAllRecoveryRemainingTime();

}  // namespace ostrel::StaminaUtil
