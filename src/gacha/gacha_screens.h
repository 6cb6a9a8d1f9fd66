// The gacha's screens that other features, and the draw itself, open.
#pragma once

#include <string>

#include "data/api/models/reward_models.h"
#include "engine/core/task.h"

namespace ostrel {

// The odds and the description.
Task<> ShowGachaInfoPopup(int gachaId);

// The page that reveals what a draw has brought. Outside the page history.
void ShowGachaAnimation(int gachaId, int gachaDetailId, bool isFree, Rows<RewardModel> rewards,
                        std::string transactionId);

// Shows again a draw whose page did not reach its end, when the game was killed; false when there
// is none, or when the server has already taken the commit of a redraw.
Task<bool> ResumeUnfinishedGachaDraw();

}  // namespace ostrel
