#include "shop/shop_util.h"

#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"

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
        break;
      }
    }
  }
  return found;
}

}  // namespace ostrel::ShopUtil
