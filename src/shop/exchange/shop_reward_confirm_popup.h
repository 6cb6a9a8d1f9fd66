// What one exchange brought, when it was one thing, and what is held of what it cost.
#pragma once

#include <string_view>

#include "data/api/models/reward_models.h"
#include "data/rules/data_convert_util.h"
#include "shop/shop_buy_base_confirm_popup.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;
class ShopCommonRewardItemCell;

class ShopRewardConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopRewardConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  // Has no placeholder, so it is set as plain text, while the line below goes through formatting.
  static constexpr std::string_view CautionSkillUp =
      "既に獲得されているカードのため、スキルが強化されました";
  // {0} takes the name of the reward given in place of the card.
  static constexpr std::string_view CautionSkillMax = "スキルLv.MAXのため{0}に変換されました";

  // isFree wins over consumeItem: the held amounts are hidden even if an item is passed. The
  // counts are those before and after the exchange.
  void Initialize(const DataConvertUtil::RewardData& consumeItem, const Rows<RewardModel>& rewards,
                  int beforeItemCount, int afterItemCount, bool isFree, bool isPaid);

 private:
  Ref<ShopCommonRewardItemCell> _rewardItem;
  Ref<Node> _cautuonObj;
  Ref<BaseRichText> _cautuonText;
  Ref<Node> _possessionObj;
  Ref<PossessionInfoUnit> _possessionInfoUnit;
  Ref<Node> _paidObj;
};

}  // namespace ostrel
