/*
 * Turns rewards into the records of one scrolling list. The two Initialize overloads take
 * different reward types and set different titles, but both build one record per reward and end in
 * Fill, which replaces what the list showed. ShowStockContents opens the popup and fills it
 * through the second overload.
 */
#include "shop/exchange/shop_rewards_confirm_popup.h"

#include <memory>

#include "data/common/appli_enum/rewards.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/common/shop_common_reward_item_cell.h"
#include "shop/shop_util.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

OSTREL_REGISTER(ShopRewardsConfirmPopup, _list);

void ShopRewardsConfirmPopup::Initialize(const Rows<RewardModel>& rewards) {
  SetTitle(std::string(TitleGetText));
  CellItems items;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    auto record = std::make_shared<ShopCommonRewardItemCell::Data>();
    // The index comes from the records kept so far, not from the row's position, so it has no
    // gaps: rows A, null, B give the indices 0 and 1.
    record->index = static_cast<int>(items.size());
    record->type = static_cast<RewardType>(reward->type);
    record->masterId = reward->masterId;
    record->name = ShopUtil::GetGoodsName(record->type, reward->masterId);
    record->number = reward->number;
    items.push_back(std::move(record));
  }
  Fill(std::move(items));
}

void ShopRewardsConfirmPopup::Initialize(const std::vector<DataConvertUtil::RewardData>& rewards) {
  SetTitle(std::string(TitleDetailText));
  CellItems items;
  for (const auto& reward : rewards) {
    auto record = std::make_shared<ShopCommonRewardItemCell::Data>();
    record->index = static_cast<int>(items.size());
    record->type = reward.rewardType;
    record->masterId = reward.masterId;
    record->name = ShopUtil::GetGoodsName(reward.rewardType, reward.masterId);
    record->number = reward.number;
    items.push_back(std::move(record));
  }
  Fill(std::move(items));
}

void ShopRewardsConfirmPopup::Fill(CellItems items) {
  // The new records go in first, as the refresh and the scroll work on what the list then holds.
  _list->UpdateContents(std::move(items));
  _list->RefreshView();
  _list->ScrollToTop();
}

// The rewards are taken by value because the coroutine waits for the popup before it reads them,
// and a reference to the caller's vector could be dead by then.
Task<> ShowStockContents(std::vector<DataConvertUtil::RewardData> rewards) {
  const auto popup = co_await AppliUiPopupManager::Show<ShopRewardsConfirmPopup>(
      ShopBuyBaseConfirmPopup::kRewardsPrefab);
  if (popup) popup->Initialize(rewards);
}

}  // namespace ostrel
