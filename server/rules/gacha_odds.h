// Draws a card by the odds that the gacha's page shows.
#pragma once

namespace ostrel::server {

class Call;

// A rarity by the bundle's rates, then a card of that rarity by its pick-up weight; the card's
// master id. Refuses a bundle without odds.
int DrawCard(Call& call, int bundleId);

}  // namespace ostrel::server
