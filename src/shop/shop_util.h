// What other screens ask about the exchange shops.
#pragma once

#include "data/common/reward_type.h"

namespace ostrel::ShopUtil {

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

}  // namespace ostrel::ShopUtil
