// What the shops decide without a screen, and what other screens ask of them: buy limits, holdings
// and their limits, the names of goods, and where a reward can be spent.
#pragma once

#include <span>
#include <string>

#include "data/common/reward_type.h"

namespace ostrel {

struct DTOShopProduct;

namespace DataConvertUtil {
struct RewardData;
}

namespace ShopUtil {

struct ShopTab {
  int shopId = 0;
  int shopCommonId = 0;

  bool operator==(const ShopTab&) const = default;
};

// Where this can be spent: the first such tab of the last shop that is open. Zeros for nowhere.
ShopTab SearchShopCommon(RewardType rewardType, int masterId);

// How many more may be bought.
constexpr int CalculateLimitCount(int limit, int count) {
  return limit < count ? 0 : limit - count;
}

constexpr bool CheckIsFree(int freeLimit, int freeCount) {
  return freeLimit - freeCount > 0;
}

// Free buys come first; -1 is no limit.
constexpr int GetMaxBuyCount(int freeLimit, int freeCount, int upperLimit, int count) {
  const int free = CalculateLimitCount(freeLimit, freeCount);
  if (free > 0) return free;
  if (upperLimit < 1) return -1;
  return CalculateLimitCount(upperLimit, count);
}

// What the player holds of a reward. Currency counts its paid part alone when `isPaid`.
int GetUserItemCount(const DataConvertUtil::RewardData* data, bool isPaid);
int GetUserItemCount(const DataConvertUtil::RewardData& data, bool isPaid);

// Whether one more would pass what may be held. A kind whose limit reads 0 has none.
bool IsMaxPossessionNumber(const DataConvertUtil::RewardData& reward);
// True as soon as one of them is at its limit.
bool IsMaxPossessionNumber(std::span<const DataConvertUtil::RewardData> rewards);

// What a shop calls a good that it hands over: the good's own name, or its kind's where it has
// none. All currency shares the one name.
std::string GetGoodsName(RewardType rewardType, int masterId);

// A product of the paid shop that only opens the offer wall.
bool IsOfferwall(const DTOShopProduct& master);

}  // namespace ShopUtil
}  // namespace ostrel
