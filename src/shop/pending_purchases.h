// Purchases that the store has taken and not yet confirmed.
#pragma once

namespace ostrel {

void ForceConfirmPendingPurchase();

}  // namespace ostrel
