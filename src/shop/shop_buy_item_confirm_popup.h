// The exchange's confirmation of one stock, which the rooms' own purchase extends. Its work lies
// with the exchange's other popups, in shop/exchange/shop_confirm_popups.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/master/shop_tables.h"
#include "shop/shop_buy_base_confirm_popup.h"

namespace ostrel {

class BaseRichText;
class PossessionInfoUnit;
class SelectionInputNumberUnit;
class ShopCommonItemIcon;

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
  // Short of what a stock costs, the exchange says what is missing; currency leads to its shop.
  Task<> OnClickExchangeDisabled();
  void OnClickShop();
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
  std::string ShortageWording() const;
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

}  // namespace ostrel
