// From a draw button to the draw: the confirmation, the request and the hand-over to the draw's
// page, or the way to the shop for a player who is short.
#pragma once

#include <string>

#include "data/api/endpoints/gacha_endpoints.h"
#include "engine/core/task.h"

namespace ostrel::GachaUtil {

// Ends once the popup is open and filled, not when it closes.
Task<> ShowGachaConfirmPopup(int gachaId, int gachaDetailId, bool isFree);
// Ends when the draw's page has been asked for. Goes on when its caller is gone.
Task<> DrawGacha(int gachaId, int gachaDetailId, bool isFree);
Task<std::shared_ptr<GachaDrawResponse>> PostDraw(int gachaId, int gachaDetailId, bool isFree);
Task<std::shared_ptr<GachaRetryDrawResponse>> PostRetryDraw(int gachaId, int gachaDetailId,
                                                            bool isFree);
void GoToGachaAnimation(int gachaId, int gachaDetailId, bool isFree, Rows<RewardModel> rewards,
                        std::string transactionId);
void TransitionToShop();

}  // namespace ostrel::GachaUtil
