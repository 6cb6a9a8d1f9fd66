/*
 * Answers shop questions from the master tables and the player's holdings: where a reward can be
 * spent, how much of it is held, whether a limit is reached and what a good is called. Currency is
 * singled out when counting and naming; other kinds go through RewardUtil by type and id.
 */
#include "data/rules/shop_rules.h"

#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/rules/reward_util.h"
#include "data/stores/user_currency.h"

namespace ostrel::ShopUtil {

ShopTab SearchShopCommon(RewardType rewardType, int masterId) {
  ShopTab found;
  for (const auto& shop : MasterDataAccessor::shop.All()) {
    if (!AppliDateTimeUtil::IsBetween(shop->startAt, shop->endAt)) continue;
    if (!MasterDataAccessor::shopCommon.IsExists(shop->id)) continue;
    for (const auto& tab : MasterDataAccessor::shopCommon.All(shop->id)) {
      const auto price = DataConvertUtil::FirstRewardData(tab->consumeItem);
      if (price && price->rewardType == rewardType && price->masterId == masterId) {
        found = {shop->id, tab->id};
        // Ends only the tab loop. If shops 1 and 4 are both open and match, in that order, shop 4
        // overwrites the result of shop 1.
        break;
      }
    }
  }
  return found;
}

int GetUserItemCount(const DataConvertUtil::RewardData* data, bool isPaid) {
  // A null reward counts as holding none.
  return data ? GetUserItemCount(*data, isPaid) : 0;
}

int GetUserItemCount(const DataConvertUtil::RewardData& data, bool isPaid) {
  if (data.rewardType == RewardType::CURRENCY) {
    const auto& currency = ServerData::userCurrency;
    // The master id plays no part for currency, and `isPaid` plays none for other kinds.
    return isPaid ? currency->GetPaidCurrency() : currency->GetTotalCurrency();
  }
  return RewardUtil::GetPossessionNumber(data.rewardType, data.masterId);
}

bool IsMaxPossessionNumber(const DataConvertUtil::RewardData& reward) {
  const int limit = RewardUtil::GetPossessionMaxNumber(reward.rewardType, reward.masterId);
  // Recovery items, fans, stamps, backgrounds and event items read 0: they may be held without end.
  if (limit <= 0) return false;
  return RewardUtil::GetPossessionNumber(reward.rewardType, reward.masterId) >= limit;
}

bool IsMaxPossessionNumber(std::span<const DataConvertUtil::RewardData> rewards) {
  for (const auto& reward : rewards) {
    if (IsMaxPossessionNumber(reward)) return true;
  }
  // An empty list ends here too, so it is never at its limit.
  return false;
}

bool IsOfferwall(const DTOShopProduct& master) {
  // All four must hold: a product that costs nothing but carries rewards is an ordinary free one.
  return master.type == 1 && master.price == 0 && master.productId.empty() &&
         master.rewards.empty();
}

std::string GetGoodsName(RewardType rewardType, int masterId) {
  if (rewardType == RewardType::CURRENCY) return RewardUtil::GetRewardName(rewardType, masterId);
  std::string name = RewardUtil::GetItemNameAndDescription(rewardType, masterId).first;
  return name.empty() ? RewardUtil::GetRewardName(rewardType, masterId) : name;
}

}  // namespace ostrel::ShopUtil
