/*
 * Counts presentations by product id and compares them with the caller's limit.
 */
#include "data/saves/local_save_shop_limited.h"

#include "data/saves/entry_list.h"

namespace ostrel {

bool LocalSaveShopLimited::IsPlay(int productId, int count) const {
  const auto* entry = FindEntry(productTriggerPlayDataList, &ProductTriggerPlayData::id, productId);
  // For a limit of 3, a stored 2 still plays and a stored 3 does not.
  return !entry || entry->count < count;
}

void LocalSaveShopLimited::UpdatePlayCount(int productId) {
  ++FindOrAppendEntry(productTriggerPlayDataList, &ProductTriggerPlayData::id, productId).count;
  Save();
}

}  // namespace ostrel
