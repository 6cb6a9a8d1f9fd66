// How often a player has drawn each way of each gacha. A daily count, and a daily free allowance,
// begin again with each game day.
#pragma once

#include <string>

#include "data/api/models/shop_models.h"

namespace ostrel {
struct BaseDtoGachaDetail;
}  // namespace ostrel

namespace ostrel::server {

class Call;

std::string GachaCountId(int gachaId, int detailId);
// Added at 0 when the player has never drawn that way, and brought up to today first.
UserGachaCountModel& GachaCountOf(Call& call, int gachaId, const BaseDtoGachaDetail& option);
int GachaTicketsHeld(Call& call, int ticketId);

}  // namespace ostrel::server
