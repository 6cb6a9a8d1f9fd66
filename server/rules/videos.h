// The rewarded videos that a player has watched.
#pragma once

#include "data/api/models/shop_models.h"
#include "server/state/table.h"

namespace ostrel::server {

class Call;

// The kinds of video in the table of videos.
inline constexpr int kStaminaVideoType = 1;
inline constexpr int kExchangeVideoType = 2;

// The counts begin again with each game day.
Table<UserAdMovieModel> TodaysVideos(Call& call);

// A free exchange spends one of today's videos of its kind that no other free exchange has spent.
// It is refused without one.
void SpendExchangeVideo(Call& call);

}  // namespace ostrel::server
