// The popups of an exchange: what is paid and received, how many, and what came of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/master/shop_tables.h"
#include "shop/common/shop_buy_base_confirm_popup.h"
#include "widgets/scroll/item_cell.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;
class ScrollRectView;
class SelectionInputNumberUnit;
class ShopCommonItemIcon;
class ShopCommonRewardItemCell;

// Also opened by the item details of room goods and by the room's own purchase.
class ShopBuyItemConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopBuyItemConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/popup/shopbuyitemconfirmpopup_prefab";
  static constexpr int LimitBuyCount = 99;
  static constexpr std::string_view DiscriptionBuyText = "{0}を<br>購入しますか？";
  static constexpr std::string_view DiscriptionFreeText =
      "動画を視聴して無料で<br>{0}を購入しますか？";

  struct Data {
    int shopId = 0;
    int shopCommonId = 0;
    int shopStockId = 0;
  };

  void Initialize(Data data);
  Task<> OnClickPositiveButton();
  void OnClickNegativeButton();
  Task<> OnClickContentsConfirmation();
  Task<> OnClickLaw();
  // True once bought. A free buy ends as soon as its video starts, with false; the purchase
  // follows a completed video.
  Task<bool> BuyTask();
  Task<bool> BuyRequest();

  bool IsFree() const { return isFree; }
  bool IsShortageItem() const { return isShortageItem; }
  int MaxBuyCount() const { return maxBuyCount; }

 protected:
  Data data;
  DtoPtr<DTOShopStock> stock;
  std::vector<DataConvertUtil::RewardData> consumes;
  std::vector<DataConvertUtil::RewardData> rewards;
  bool isFree = false;
  int maxBuyCount = 0;
  bool isLottery = false;
  DataConvertUtil::RewardData consumeItem;
  int beforeConsumeItemCount = 0;
  bool isShortageItem = false;

 private:
  // All that a purchase needs, so that it can go on after the popup has gone.
  struct Order {
    Ref<ShopBuyItemConfirmPopup> popup;
    Data data;
    int number = 0;
    bool isFree = false;
    bool isLottery = false;
    DataConvertUtil::RewardData consumeItem;
    int beforeConsumeItemCount = 0;
    bool isPaid = false;
    // The video that a free buy is watched for.
    int adMovieId = 0;
  };

  void InitializeNumberUnit();
  void OnCallbackNumberUnit(int number);
  Order MakeOrder(int number);
  static Task<bool> Purchase(Order order);
  // The server grants a free buy only for a video that it has heard of.
  static Task<> PurchaseAfterVideo(Order order);

  Ref<BaseRichText> _questionText;
  Ref<ShopCommonItemIcon> _itemIcon;
  Ref<BaseRichText> _itemNameText;
  Ref<BaseRichText> _possessionCountText;
  Ref<Node> _possessionCountObj;
  Ref<Node> _contentsButtonObj;
  Ref<Node> _paidObj;
  Ref<Node> _cautuonObj;
  Ref<BaseRichText> _cautuonText;
  Ref<SelectionInputNumberUnit> _numberUnit;
  Ref<Node> _numberUnitObj;
  Ref<Node> _possessionObj;
  Ref<PossessionInfoUnit> _possessionInfoUnit;
  Ref<Node> _freeMovieObj;
  Ref<BaseRichText> _freeCountText;
  Ref<Node> _lawButtonObj;
  Ref<Node> _normalButtonObj;
  Ref<Node> _freeButtonObj;
  bool _isBuying = false;
  // The row of the video table that free buys are watched on, unless the template names another.
  int _adMovieId = 2;
};

class ShopBuyCardConfirmPopup : public ShopBuyBaseConfirmPopup {
  OSTREL_COMPONENT(ShopBuyCardConfirmPopup, ShopBuyBaseConfirmPopup)

 public:
  static constexpr char kPrefab[] = "misc/prefabs/page/shop/popup/shopbuycardconfirmpopup_prefab";
  static constexpr std::string_view TitleFormat = "{0}を消費して「{1}」を取得しますか？";
  static constexpr std::string_view CautionSkillUp =
      "既に獲得されているカードのため、スキルが強化されます";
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
  static constexpr std::string_view CautionSkillUp =
      "既に獲得されているカードのため、スキルが強化されました";
  static constexpr std::string_view CautionSkillMax = "スキルLv.MAXのため{0}に変換されました";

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
