/*
 * Asks for confirmation before a card is exchanged and carries the exchange out. Initialize stores
 * the ids and goods, draws the question and the owned amount, and works out whether the player is
 * short of the price. OnClickPositive relies on that stored result and on the stored amount, so
 * Initialize has to run before any tap.
 */
#include "shop/exchange/shop_buy_card_confirm_popup.h"

#include "data/master/card_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shop/common/shop_common_reward_item_cell.h"
#include "shop/exchange/shop_rewards_confirm_popup.h"
#include "shop/shop_util.h"
#include "widgets/icon/count_units.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// From this level on, the caution names an item instead of announcing a skill increase.
constexpr int kSkillLevelMax = 10;

}  // namespace

OSTREL_REGISTER(ShopBuyCardConfirmPopup, _questionText, _rewardItem, _cautuonObj, _cautuonText,
                _possessionObj, _possessionInfoUnit, OnClickContentsConfirmation);

void ShopBuyCardConfirmPopup::Initialize(int shopIdValue, int shopCommonIdValue,
                                         int shopStockIdValue, std::string itemNameValue,
                                         std::vector<DataConvertUtil::RewardData> consumesValue,
                                         std::vector<DataConvertUtil::RewardData> rewardsValue,
                                         bool isFreeValue) {
  shopId = shopIdValue;
  shopCommonId = shopCommonIdValue;
  shopStockId = shopStockIdValue;
  itemName = std::move(itemNameValue);
  consumes = std::move(consumesValue);
  rewards = std::move(rewardsValue);
  isFree = isFreeValue;
  // Only the first price and first reward drive the texts and checks; the full reward list is kept
  // for the contents popup.
  if (!consumes.empty()) consumeItem = consumes.front();
  if (!rewards.empty()) rewardItem = rewards.front();
  cardName = CardUtil::GetCardName(rewardItem.masterId);

  _questionText->SetFormatText(TitleFormat, consumeItem.name, cardName);

  _possessionObj->SetActive(!consumes.empty());
  if (!consumes.empty()) {
    // Read before the buy and kept, because the reward popup later needs the amount from before
    // the exchange.
    beforeConsumeItemCount = ShopUtil::GetUserItemCount(consumeItem, false);
    ShopUtil::SetPossessionInfoUnit(*_possessionInfoUnit, consumeItem.rewardType,
                                    consumeItem.masterId, beforeConsumeItemCount,
                                    consumeItem.number, -1);
  }
  // Count 0 makes the cell show the card's name without a number.
  _rewardItem->SetView(rewardItem.rewardType, rewardItem.masterId, cardName, 0, false);
  // Owning 30 at a price of 50 is a shortage; owning exactly 50 is not.
  isShortageItem = beforeConsumeItemCount < consumeItem.number;

  const auto owned = ServerData::userCard->GetByMasterId(rewardItem.masterId);
  // A card not yet owned counts as level 0 and brings no skill caution.
  const int skill = owned ? owned->skillLevel : 0;
  _cautuonObj->SetActive(skill >= 1 || isShortageItem);
  if (skill < 1 && !isShortageItem) return;
  // The shortage line comes first and the skill line follows it: a player who is short and owns
  // the card at level 10 sees both.
  std::string caution = isShortageItem ? std::string(ShopUtil::ShortageText) + "\n" : "";
  if (skill >= kSkillLevelMax) {
    const auto card = Master::card.Find(rewardItem.masterId);
    std::string scoreName;
    // Takes the first skill-up item of the card's rarity; if there is none, the name stays empty
    // in the text.
    for (const auto& item : Master::item.All()) {
      if (card && item->type == "CardSkillLevelUp" && item->rarity == card->rarity) {
        scoreName = item->name;
        break;
      }
    }
    caution += Format(CautionSkillMax, scoreName);
  } else if (skill > 0) {
    caution += std::string(CautionSkillUp);
  }
  _cautuonText->SetText(caution);
}

Task<> ShopBuyCardConfirmPopup::OnClickPositive() {
  // The popup stays open after the tooltip, and no request is sent.
  if (isShortageItem) {
    co_await AppliTooltipManager::instance->ShowPopTooltip(std::string(ShopUtil::ShortageText));
    co_return;
  }
  // Tested before the flag is raised, so a second tap during the request ends here. ScopedFlag
  // lowers it again on every way out.
  if (_isBuying) co_return;
  const ScopedFlag buying(_isBuying);
  // No video before a card, whether or not the exchange is free.
  const auto received = co_await ShopCommonBuyRequest(shopId, shopCommonId, shopStockId, 1, isFree);
  // No result leaves the popup open, and with the flag lowered the player can try again.
  if (!received) co_return;
  Close(true);
  co_await ShowRewardPopup(*received, consumeItem, beforeConsumeItemCount, isFree, false);
}

Task<> ShopBuyCardConfirmPopup::OnClickContentsConfirmation() {
  return ShowStockContents(rewards);
}

}  // namespace ostrel
