/*
 * Fills a popup with the one reward an exchange brought, a caution line about cards, and the
 * amounts held of the item that was spent. A single Initialize call does it all: it reads the
 * first reward row, chooses the name and caution by reward type, fills the reward cell, then shows
 * or hides the possession block.
 */
#include "shop/exchange/shop_reward_confirm_popup.h"

#include "data/common/appli_enum/rewards.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "engine/scene/register.h"
#include "shop/common/shop_common_reward_item_cell.h"
#include "shop/shop_util.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ShopRewardConfirmPopup, _rewardItem, _cautuonObj, _cautuonText, _possessionObj,
                _possessionInfoUnit, _paidObj);

void ShopRewardConfirmPopup::Initialize(const DataConvertUtil::RewardData& consumeItem,
                                        const Rows<RewardModel>& rewards, int beforeItemCount,
                                        int afterItemCount, bool isFree, bool isPaid) {
  // Rows after the first are ignored. With an empty list or a null first row nothing in the popup
  // is touched.
  if (rewards.empty() || !rewards.front()) return;
  const RewardModel& reward = *rewards.front();
  const auto type = static_cast<RewardType>(reward.type);
  std::string name;
  if (type == RewardType::CARD) {
    name = CardUtil::GetCardName(reward.masterId);
    const auto owned = ServerData::userCard->GetByMasterId(reward.masterId);
    // A card that is not found in the store, or is held at skill level 1, hides the caution.
    _cautuonObj->SetActive(owned && owned->skillLevel > 1);
    _cautuonText->SetText(std::string(CautionSkillUp));
  } else {
    name = ShopUtil::GetGoodsName(type, reward.masterId);
    // For other rewards the caution depends on what was converted: it shows only if the reward
    // stands in for a card, and then names what came instead.
    _cautuonObj->SetActive(reward.typeConverted == static_cast<int>(RewardType::CARD));
    _cautuonText->SetFormatText(CautionSkillMax, name);
  }
  _rewardItem->SetView(type, reward.masterId, name, reward.number, false);
  if (isFree) {
    _possessionObj->SetActive(false);
    return;
  }
  // A masterId of 0 means that no item was spent, so there are no amounts to show.
  _possessionObj->SetActive(consumeItem.masterId != 0);
  if (consumeItem.masterId != 0) {
    ShopUtil::SetPossessionInfoUnit(*_possessionInfoUnit, consumeItem.rewardType,
                                    consumeItem.masterId, beforeItemCount, -1, afterItemCount,
                                    isPaid);
  }
  _paidObj->SetActive(isPaid);
}

}  // namespace ostrel
