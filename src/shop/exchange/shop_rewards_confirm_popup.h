// A list of rewards: what was received, or what a stock holds before it is bought.
#pragma once

#include <string_view>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/rules/data_convert_util.h"
#include "shop/shop_buy_base_confirm_popup.h"
#include "widgets/scroll/item_cell.h"

namespace ostrel {

class ScrollRectView;

class ShopRewardsConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopRewardsConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  static constexpr std::string_view TitleDetailText = "詳細";
  static constexpr std::string_view TitleGetText = "獲得";

  void Initialize(const Rows<RewardModel>& rewards);
  void Initialize(const std::vector<DataConvertUtil::RewardData>& rewards);

 private:
  void Fill(CellItems items);

  Ref<ScrollRectView> _list;
};

// Shows what a stock holds, before it is bought.
Task<> ShowStockContents(std::vector<DataConvertUtil::RewardData> rewards);

}  // namespace ostrel
