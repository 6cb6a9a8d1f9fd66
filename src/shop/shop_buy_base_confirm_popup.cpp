/*
 * Sends the exchange's buy request and shows the rewards it brings. Both steps are static and take
 * all they need as arguments, so they do not depend on the popup that began the purchase still
 * being there.
 */
#include "shop/shop_buy_base_confirm_popup.h"

#include "data/api/requests/shop_requests.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shop/exchange/shop_reward_confirm_popup.h"
#include "shop/exchange/shop_rewards_confirm_popup.h"
#include "shop/shop_util.h"

namespace ostrel {

OSTREL_REGISTER(ShopBuyBaseConfirmPopup);

Task<std::optional<Rows<RewardModel>>> ShopBuyBaseConfirmPopup::ShopCommonBuyRequest(
    int shopId, int shopCommonId, int shopStockId, int number, bool isFree) {
  // The namespace is needed: inside the class the plain name means this method, not the request
  // type.
  const auto answer =
      co_await PostRequest<ostrel::ShopCommonBuyRequest>({.shopId = shopId,
                                                          .shopCommonId = shopCommonId,
                                                          .shopStockId = shopStockId,
                                                          .number = number,
                                                          .isFree = isFree});
  if (!answer) co_return std::nullopt;
  co_return answer->reward;
}

Task<> ShopBuyBaseConfirmPopup::ShowRewardPopup(Rows<RewardModel> rewards,
                                                DataConvertUtil::RewardData consumeItem,
                                                int beforeConsumeItemCount, bool isFree,
                                                bool isPaid) {
  co_await AppliUiViewManager::ShowCardRewardAnimationView(rewards);
  // Only exactly one reward takes this path; an empty list goes to the list popup below.
  if (rewards.size() == 1) {
    const auto popup = co_await AppliUiPopupManager::Show<ShopRewardConfirmPopup>(kRewardPrefab);
    if (!popup) co_return;
    // The count after the purchase is read only now, while the one before comes from the caller:
    // 500 held and 300 spent would show as 500 and 200.
    popup->Initialize(consumeItem, rewards, beforeConsumeItemCount,
                      ShopUtil::GetUserItemCount(consumeItem, isPaid), isFree, isPaid);
    co_return;
  }
  const auto popup = co_await AppliUiPopupManager::Show<ShopRewardsConfirmPopup>(kRewardsPrefab);
  if (popup) popup->Initialize(rewards);
}

}  // namespace ostrel
