// The player's missions: progress that the other endpoints advance, and the daily and weekly
// resets.
#pragma once

#include <string_view>

namespace ostrel::server {

class Call;

// Starts the day's daily missions and the week's weekly ones afresh once a new one has come.
// The reset rows reach the answer as changed rows.
void RenewMissions(Call& call);

// Whether the missions page holds something to receive: a reached step of an open mission, or a
// reward of the running season's pass whose points are reached.
bool HasReceivableMission(Call& call);

// How many beginner missions have a reached step to receive, on the panels that are open: the
// first, and each whose panel before it is complete. A panel that waits only for its own reward
// counts as one more.
int ReceivableBeginnerCount(Call& call);

// Adds `amount` to every open mission whose content counts `contentType`. A mission that names a
// music, member, attribute, story or shop counts only what `condition` names.
void AdvanceMissions(Call& call, std::string_view contentType, int amount,
                     std::string_view condition = {});

}  // namespace ostrel::server
