/*
 * Draws in two weighted steps, first a rarity and then a card among the rows of that rarity. The
 * weights of the cards therefore shift chances within a rarity and leave the rates between
 * rarities unchanged.
 */
#include "server/rules/gacha_odds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/master/gacha_tables.h"
#include "data/rules/data_convert_util.h"
#include "server/api/call.h"
#include "server/api/refusal.h"
#include "server/rules/weighted_pick.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// The first entry of the reward text is the card, and an empty text gives 0.
int CardOfReward(const DTOGachaOddsReward& row) {
  const auto entries = DataConvertUtil::RewardList(row.rewards, false).rewardList;
  return entries.empty() ? 0 : entries.front().masterId;
}

}  // namespace

int DrawCard(Call& call, int bundleId) {
  std::vector<const DTOGachaOddsRarity*> rarities;
  // Kept in a local, because the candidates below are plain pointers to its rows.
  const auto rarityRows = Master::gachaOddsRarity.All(bundleId);
  for (const auto& row : rarityRows) {
    // Rows with a rate of 0 are left out, so a bundle that has nothing else is refused instead of
    // drawn from.
    if (row->rate > 0) rarities.push_back(row.get());
  }
  Require(!rarities.empty(), "a bundle without odds", ResultCode::kServerFault);
  const int rarity = Pick(call, rarities, [](const auto& row) { return row.rate; })->rarity;

  std::vector<const DTOGachaOddsReward*> cards;
  const auto rewardRows = Master::gachaOddsReward.All(bundleId);
  for (const auto& row : rewardRows) {
    if (row->rarity == rarity) cards.push_back(row.get());
  }
  Require(!cards.empty(), "a rarity without cards", ResultCode::kServerFault);
  return CardOfReward(*Pick(call, cards, [](const auto& row) { return row.pickupMultiplier; }));
}

}  // namespace ostrel::server
