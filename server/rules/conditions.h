// The server's reading of release conditions; data/rules/release_conditions_util.h has the syntax.
#pragma once

#include <string_view>

namespace ostrel::server {

class Call;
class Player;

// True for an empty text. A condition that asks for items is never met by itself.
bool AreConditionsMet(Player& player, std::string_view conditions);
// Takes the items of each group that is not met otherwise, and refuses when one has no price.
void PayForConditions(Call& call, std::string_view conditions);

}  // namespace ostrel::server
