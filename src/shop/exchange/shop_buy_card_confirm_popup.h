// The exchange of a card: what it costs against what is held, and what a copy already owned
// becomes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rules/data_convert_util.h"
#include "shop/shop_buy_base_confirm_popup.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;
class ShopCommonRewardItemCell;

// It prices and checks only the first consume, buys a single copy per press, and shows the first
// reward as the card.
class ShopBuyCardConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopBuyCardConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/popup/shopbuycardconfirmpopup_prefab";
  static constexpr std::string_view TitleFormat = "{0}を消費して「{1}」を取得しますか？";
  static constexpr std::string_view CautionSkillUp =
      "既に獲得されているカードのため、スキルが強化されます";
  // {0} is the name of the item that a further copy is converted into once the skill is at its
  // highest level.
  static constexpr std::string_view CautionSkillMax = "スキルLv.MAXのため{0}に変換されます";

  void Initialize(int shopId, int shopCommonId, int shopStockId, std::string itemName,
                  std::vector<DataConvertUtil::RewardData> consumes,
                  std::vector<DataConvertUtil::RewardData> rewards, bool isFree);
  Task<> OnClickContentsConfirmation();

  bool IsShortageItem() const { return isShortageItem; }

 private:
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _questionText;
  Ref<ShopCommonRewardItemCell> _rewardItem;
  Ref<Node> _cautuonObj;
  Ref<BaseRichText> _cautuonText;
  Ref<Node> _possessionObj;
  Ref<PossessionInfoUnit> _possessionInfoUnit;

  int shopId = 0;
  int shopCommonId = 0;
  int shopStockId = 0;
  std::string itemName;
  std::vector<DataConvertUtil::RewardData> consumes;
  std::vector<DataConvertUtil::RewardData> rewards;
  bool isFree = false;
  // The first entry of consumes, whose number is compared with what is held.
  DataConvertUtil::RewardData consumeItem;
  DataConvertUtil::RewardData rewardItem;
  std::string cardName;
  // Counted in Initialize, before the exchange, so that the result popup can still show the old
  // count afterwards.
  int beforeConsumeItemCount = 0;
  // Set once by Initialize and not counted again at the press.
  bool isShortageItem = false;
  // Raised while a purchase is running, so that a second press buys nothing.
  bool _isBuying = false;
};

}  // namespace ostrel
