// The base of the shops' purchase popups: the exchange's buy request and what is shown of its
// result.
#pragma once

#include <optional>

#include "data/api/models/reward_models.h"
#include "data/rules/data_convert_util.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class ShopBuyBaseConfirmPopup : public BasePopup {
  OSTREL_COMPONENT(ShopBuyBaseConfirmPopup, BasePopup)

 public:
  static constexpr char kRewardPrefab[] =
      "misc/prefabs/page/shop/popup/shoprewardconfirmpopup_prefab";
  static constexpr char kRewardsPrefab[] =
      "misc/prefabs/page/shop/popup/shoprewardsconfirmpopup_prefab";

  // What was received; nothing when the server refused and the player stays.
  static Task<std::optional<Rows<RewardModel>>> ShopCommonBuyRequest(int shopId, int shopCommonId,
                                                                     int shopStockId, int number,
                                                                     bool isFree);
  // Plays the cards first, then shows one reward or the list of them. Ends once that is shown.
  static Task<> ShowRewardPopup(Rows<RewardModel> rewards, DataConvertUtil::RewardData consumeItem,
                                int beforeConsumeItemCount, bool isFree, bool isPaid);
};

}  // namespace ostrel
