// The rewarded videos that a player has watched.
#pragma once

#include "data/api/models/shop_models.h"
#include "server/state/table.h"

namespace ostrel::server {

class Call;

// The counts begin again with each game day.
Table<UserAdMovieModel> TodaysVideos(Call& call);

}  // namespace ostrel::server
