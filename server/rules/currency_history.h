// The record of every change of a player's currency, which the player can read page by page.
#pragma once

namespace ostrel::server {

class Call;

// Currency that is spent has no reason of its own in the reason table but this one.
inline constexpr int kCurrencySpentReason = 41;

// Changes of 0 are not recorded. A change below 0 is spending.
void RecordCurrency(Call& call, int paidChange, int freeChange, int reasonId);

}  // namespace ostrel::server
