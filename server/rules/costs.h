// Takes things from the player who asks, and refuses the request when there is not enough. Amounts
// are wide, so that a price times a count from the client cannot wrap around.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/common/reward_type.h"

namespace ostrel::server {

class Call;

// Free currency goes before paid, and the oldest ticket first.
void Take(Call& call, RewardType type, int masterId, std::int64_t number, int eventId = 0);
// A price in the form of a reward string, `times` over.
void TakeAll(Call& call, std::string_view price, std::int64_t times = 1);
void TakeCoins(Call& call, std::int64_t number);
void TakePaidCurrency(Call& call, std::int64_t number);

// Both first add the points that have returned by themselves, exactly as the client counts them.
void TakeStamina(Call& call, std::int64_t points);
void AddStamina(Call& call, int points);

}  // namespace ostrel::server
