// The points that a player earns in a "basic" event, and the rewards that they bring by themselves.
#pragma once

namespace ostrel::server {

class Call;

// Adds to the player's points in the event, and grants each point reward that the new total
// reaches: a repeating one as often as its step fits beyond the reward before it.
void AddEventPoint(Call& call, int eventId, int point);

// How often a point reward is reached, from 0 points up to `total`, with `previous` the threshold
// of the reward before it.
int TimesReached(int eventPoint, bool isLoop, int previous, int total);

}  // namespace ostrel::server
