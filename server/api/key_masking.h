// Hands a player's keys to the one client that asked for them, in the reply's common block. Both
// refuse a request that came without a GUID.
#pragma once

namespace ostrel::server {

class Call;
class Player;

void HandOutCommonKey(Call& call, Player& player);
// The previous session ends.
void HandOutNewSessionKey(Call& call, Player& player);
// For a device that takes the player over: a common key of its own, which becomes the player's at
// its first use (`UseKeyOfNewDevice`).
void HandOutKeyOfNewDevice(Call& call, Player& player);
// From then on the device before, whose key is kept as a former one, plays no further as that
// player, and its session has ended.
void UseKeyOfNewDevice(Player& player);

}  // namespace ostrel::server
