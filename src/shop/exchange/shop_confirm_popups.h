// The popups of an exchange: what is paid and received, how many, and what came of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/master/shop_tables.h"
#include "shop/shop_buy_base_confirm_popup.h"
#include "shop/shop_buy_item_confirm_popup.h"
#include "widgets/scroll/item_cell.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;
class ScrollRectView;
class ShopCommonRewardItemCell;

// ShopItemCell::OnClickBuy opens this one when the stock has no thumbnail and its first reward is
// a card, and calls Initialize as soon as the popup exists.
class ShopBuyCardConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopBuyCardConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/popup/shopbuycardconfirmpopup_prefab";
  // {0} stands where the text names what is paid and {1} where it names what is received, so a
  // reworded text must keep both numbers in those roles.
  static constexpr std::string_view TitleFormat = "{0}を消費して「{1}」を取得しますか？";
  static constexpr std::string_view CautionSkillUp =
      "既に獲得されているカードのため、スキルが強化されます";
  static constexpr std::string_view CautionSkillMax = "スキルLv.MAXのため{0}に変換されます";

  // The lists and the name come by value: the popup can hold its own copies while the grid clears
  // and rebuilds its records.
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

  // The three ids together name one stock, just as the grid matches a counter to its record by all
  // three.
  int shopId = 0;
  int shopCommonId = 0;
  int shopStockId = 0;
  std::string itemName;
  std::vector<DataConvertUtil::RewardData> consumes;
  std::vector<DataConvertUtil::RewardData> rewards;
  bool isFree = false;
  DataConvertUtil::RewardData consumeItem;
  DataConvertUtil::RewardData rewardItem;
  std::string cardName;
  int beforeConsumeItemCount = 0;
  bool isShortageItem = false;
  bool _isBuying = false;
};

// What one exchange brought, when it was one thing.
class ShopRewardConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopRewardConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  // The same two notes as in ShopBuyCardConfirmPopup, but in the past tense, because the exchange
  // is done by now. A change to one pair usually needs the same change in the other.
  static constexpr std::string_view CautionSkillUp =
      "既に獲得されているカードのため、スキルが強化されました";
  static constexpr std::string_view CautionSkillMax = "スキルLv.MAXのため{0}に変換されました";

  // Both counts come from the caller, so the earlier one has to be read before the exchange
  // changes what the player holds.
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

// A list of rewards: what was received, or what a stock holds before it is bought.
class ShopRewardsConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopRewardsConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  // One title for each use of the list: the first for looking into a stock before buying, the
  // second for what was received.
  static constexpr std::string_view TitleDetailText = "詳細";
  static constexpr std::string_view TitleGetText = "獲得";

  void Initialize(const Rows<RewardModel>& rewards);
  void Initialize(const std::vector<DataConvertUtil::RewardData>& rewards);

 private:
  // Takes finished cell items, so it does not depend on which of the two reward types they were
  // made from.
  void Fill(CellItems items);

  Ref<ScrollRectView> _list;
};

// Shows what a stock holds, before it is bought.
Task<> ShowStockContents(std::vector<DataConvertUtil::RewardData> rewards);

}  // namespace ostrel
