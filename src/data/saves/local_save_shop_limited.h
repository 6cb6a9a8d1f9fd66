// How often each limited offer has been presented.
#pragma once

#include <vector>

#include "service/user/local_save_singleton.h"

namespace ostrel {

struct LocalSaveShopLimited : LocalSaveSingleton<LocalSaveShopLimited> {
  static constexpr std::string_view kFileName = "Data.LocalSaveData.LocalSaveShopLimited";
  // Lost, it is written again empty: each limited offer is presented from its first time again.
  static constexpr LostRecord kWhenLost = LostRecord::kIsMadeAgain;

  struct ProductTriggerPlayData {
    int id = 0;  // Of the shop product.
    int count = 0;
    OSTREL_FIELDS(ProductTriggerPlayData, id, count)
  };

  std::vector<ProductTriggerPlayData> productTriggerPlayDataList;
  OSTREL_FIELDS(LocalSaveShopLimited, productTriggerPlayDataList)

  // Whether the offer has never been presented, or fewer than `count` times.
  bool IsPlay(int productId, int count) const;
  // Saves.
  void UpdatePlayCount(int productId);
};

}  // namespace ostrel
