// The bots of the event ranking, who stand in for a crowd of players, and their profiles.
#pragma once

#include <optional>
#include <string_view>

#include "data/api/endpoints/profile_endpoints.h"

namespace ostrel::server {

inline constexpr int kBotCount = 1000;

// The bot at `place`, from 1.
UserModel BotUser(int place);
// None for an id that is no bot's.
std::optional<int> BotPlace(std::string_view playerId);
// What the profile of a bot shows: a few cards, titles and favourites, the same each time.
ProfileInfoResponse BotProfile(int place);

}  // namespace ostrel::server
