// The gacha's page that its draw opens.
#pragma once

#include <string>

#include "data/api/models/reward_models.h"

namespace ostrel {

// The page that reveals what a draw has brought. Outside the page history.
void ShowGachaAnimation(int gachaId, int gachaDetailId, bool isFree, Rows<RewardModel> rewards,
                        std::string transactionId);

}  // namespace ostrel
