// Gives things to the player who asks. Each grant also joins the answer's `reward` key.
#pragma once

#include <string_view>

#include "data/api/models/reward_models.h"
#include "data/common/reward_type.h"

namespace ostrel::AppliEnum {
enum class ReasonType;
}  // namespace ostrel::AppliEnum

namespace ostrel::server {

class Call;

// A holding stops at its table's `upperLimit`. A card that the player has is counted again.
void Grant(Call& call, RewardType type, int masterId, int number, AppliEnum::ReasonType reason);
// For a reward that names an event or a relation.
void Grant(Call& call, RewardModel reward);
// All of a reward string, such as "4-1001-3|1-1-500".
void GrantAll(Call& call, std::string_view rewards, AppliEnum::ReasonType reason);

}  // namespace ostrel::server
