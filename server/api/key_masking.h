// Hands a player's keys to the one client that asked for them, in the reply's common block. Both
// refuse a request that came without a GUID.
#pragma once

namespace ostrel::server {

class Call;
class Player;

void HandOutCommonKey(Call& call, Player& player);
// The previous session ends.
void HandOutNewSessionKey(Call& call, Player& player);

}  // namespace ostrel::server
