// Invented fellow players, so that a server with one real player is not an empty place.
#pragma once

#include <vector>

namespace ostrel::server {

class Call;
class Player;

// From the most advanced to the newest. They are players like any other, made when first asked
// for, and the first deck of each is the one that she plays with.
std::vector<Player*> SamplePlayers(Call& call);

}  // namespace ostrel::server
