// Fills the keys that every answer may carry.
#pragma once

namespace ostrel {
struct BaseAppliResponse;
}

namespace ostrel::server {

class Call;
class Player;

// Adds the rows that the request has changed and the rewards that it has granted, unless the answer
// already lists them.
void AddChangedRows(Call& call, BaseAppliResponse& answer);

// For a full refresh.
void AddAllRows(Player& player, BaseAppliResponse& answer);

}  // namespace ostrel::server
