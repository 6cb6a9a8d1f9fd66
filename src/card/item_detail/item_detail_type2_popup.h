// The details of a room's good: its picture, its price in the coin shop, and where to get it.
#pragma once

#include "card/item_detail/item_detail_base_popup.h"
#include "data/master/shop_tables.h"
#include "data/rules/shop_rules.h"
#include "shell/loaders/picture_load.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class ScrollRectView;

class ItemDetailType2Popup : public ItemDetailBasePopup {
  OSTREL_COMPONENT(ItemDetailType2Popup, ItemDetailBasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/itemdetail/type2/itemdetailtype2popup_prefab";
  static constexpr float IMAGE_MAX_WIDTH = 320;
  static constexpr float IMAGE_MAX_HEIGHT = 210;
  static constexpr int SHOP_CONSUME_COIN_ID = 140001002;

  // Before it opens.
  void SetData(Data data) override { _data = std::move(data); }

  void OnClickBuyButton();
  void OnClickBuyButtonDisable();

 private:
  Task<> OnCreate() override;
  bool IsRoomItem() const;
  void UpdateImage();
  void ShowGood(const std::string& name, const std::string& description, SpriteTask picture);
  Task<> FitPicture(SpriteTask picture);
  void FindStock();
  void UpdateShop();
  void UpdateCountText();
  void UpdateRouteScroll();

  Ref<BaseRichText> _nameText;
  Ref<BaseAsyncImage> _picture;
  Ref<Node> _sizeRow;
  Ref<BaseRichText> _sizeText;
  Ref<BaseRichText> _descriptionText;
  Ref<Node> _countRow;
  Ref<BaseRichText> _countText;
  Ref<Node> _priceRow;
  Ref<IconUnitComponent> _priceIcon;
  Ref<BaseRichText> _priceText;
  Ref<Node> _buyButton;
  Ref<Node> _buyDisableOverlay;
  Ref<ScrollRectView> _routeList;

  ShopUtil::ShopTab _coinShop;
  // Null unless the coin shop sells this good.
  DtoPtr<DTOShopStock> _dtoShopStock;
  bool _isInStock = true;
};

}  // namespace ostrel
