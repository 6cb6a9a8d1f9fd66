/*
 * Shows a room's good with its picture, size, held count, price and routes, and offers it for
 * sale. OnCreate finds the coin shop's tab, waits for its info, and looks up the stock that yields
 * the good. The price, the buy button and the matching route row all depend on that stock. Later
 * changes to the held or bought counts arrive through two store subscriptions, which redraw the
 * parts concerned.
 */
#include "card/item_detail/item_detail_type2_popup.h"

#include <algorithm>

#include "card/item_detail/item_detail_route_unit.h"
#include "data/api/requests/shop_requests.h"
#include "data/master/message_tables.h"
#include "data/master/room_tables.h"
#include "data/rules/data_convert_util.h"
#include "data/stores/room_stores.h"
#include "data/stores/shop_stores.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/doors/room_doors.h"
#include "shell/loaders/room_loader.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

namespace Master = MasterDataAccessor;

// The route type is tested first, so the shop parameters are read from shop routes alone. A route
// to shop 3, tab 2 matches just that pair.
bool LeadsTo(const AcquisitionRouteUtil::AcquisitionRoute& route, ShopUtil::ShopTab tab) {
  return route.routeType == AcquisitionRouteUtil::RouteType::SHOP_COMMON &&
         tab == ShopUtil::ShopTab{route.GetIntParam("shopId"), route.GetIntParam("shopCommonId")};
}

}  // namespace

OSTREL_REGISTER(ItemDetailType2Popup, _nameText, _picture, _sizeRow, _sizeText, _descriptionText,
                _countRow, _countText, _priceRow, _priceIcon, _priceText, _buyButton,
                _buyDisableOverlay, _routeList, OnClickBuyButton, OnClickBuyButtonDisable);

Task<> ItemDetailType2Popup::OnCreate() {
  _coinShop = ShopUtil::SearchShopCommon(RewardType::ITEM, SHOP_CONSUME_COIN_ID);
  // The first use of _data comes after this wait, and nothing is drawn before it ends.
  co_await PostRequest<ShopCommonInfoRequest>(
      {.shopId = _coinShop.shopId, .shopCommonId = _coinShop.shopCommonId});

  // Order matters: UpdateShop needs the stock found here, and UpdateRouteScroll needs the
  // _isInStock that UpdateShop sets.
  FindStock();
  UpdateImage();
  UpdateShop();
  UpdateCountText();
  UpdateRouteScroll();

  ServerObverver::UserRoomItem::UpdateSubject.Subscribe(this,
                                                        [this](const auto&) { UpdateCountText(); });
  // A purchase can use up the stock, so the shop part is refreshed first and the rows are then
  // rebuilt from the new _isInStock.
  ServerObverver::UserShopCommonCounter::UpdateSubject.Subscribe(this, [this](const auto&) {
    UpdateShop();
    UpdateRouteScroll();
  });
}

bool ItemDetailType2Popup::IsRoomItem() const {
  return _data.rewardType == RewardType::ROOMITEM ||
         _data.rewardType == RewardType::ROOMITEMTRADING;
}

void ItemDetailType2Popup::UpdateImage() {
  const int id = _data.masterId;
  // Backgrounds and displays have no size row. If the good's master row is missing, the texts and
  // picture are left untouched.
  _sizeRow->SetActive(IsRoomItem());
  if (IsRoomItem()) {
    if (const auto good = Master::roomItem.Find(id)) {
      _sizeText->SetFormatText("{0}×{1}", good->width, good->height);
      ShowGood(good->name, good->description, LoaderRoom::GetRoomItemSprite(id));
    }
  } else if (_data.rewardType == RewardType::ROOMBG) {
    if (const auto good = Master::roomBg.Find(id)) {
      ShowGood(good->name, good->description, LoaderRoom::GetRoomBgSprite(id));
    }
  } else if (_data.rewardType == RewardType::ROOMDISPLAY) {
    if (const auto good = Master::roomDisplay.Find(id)) {
      ShowGood(good->name, good->description, LoaderRoom::GetRoomDisplaySprite(id));
    }
  }
}

void ItemDetailType2Popup::ShowGood(const std::string& name, const std::string& description,
                                    SpriteTask picture) {
  _nameText->SetText(name);
  _descriptionText->SetText(description);
  _picture->Load(FitPicture(std::move(picture)));
}

Task<> ItemDetailType2Popup::FitPicture(SpriteTask picture) {
  const AssetPtr<Sprite> sprite = co_await picture;
  // Tested after the wait, since the load may give no sprite and the picture may be gone by then.
  if (!sprite || !_picture) co_return;
  const Vec2 size = sprite->Size();
  // The smaller ratio keeps the proportions and fits both limits. With limits of 400 by 300, an
  // 800 by 300 sprite is scaled by 0.5 to 400 by 150, and a 100 by 100 one is enlarged by 3 to 300
  // by 300.
  _picture->GetNode().SetSize(size * std::min(IMAGE_MAX_WIDTH / size.x, IMAGE_MAX_HEIGHT / size.y));
  _picture->image()->SetSprite(sprite);
}

// Leaves _dtoShopStock null when the tab has no stock for this good, which UpdateShop and
// OnClickBuyButton take as not for sale.
void ItemDetailType2Popup::FindStock() {
  const auto [shopId, shopCommonId] = _coinShop;
  if (!Master::shopStock.IsExists(shopId, shopCommonId)) return;
  for (const auto& stock : Master::shopStock.All(shopId, shopCommonId)) {
    const auto good = DataConvertUtil::FirstRewardData(stock->rewards);
    if (good && good->masterId == _data.masterId) {
      _dtoShopStock = stock;
      return;
    }
  }
}

void ItemDetailType2Popup::UpdateShop() {
  _buyButton->SetActive(_dtoShopStock != nullptr);
  const auto price =
      DataConvertUtil::FirstRewardData(_dtoShopStock ? _dtoShopStock->consumeItem : "");
  _priceRow->SetActive(price.has_value());
  if (price) {
    _priceIcon->SetData(
        {.rewardType = price->rewardType, .masterId = price->masterId, .isShowCount = false});
    _priceText->SetText(price->number);
  }
  if (!_dtoShopStock) return;

  const auto bought = ServerData::userShop->GetCommonCounter(
      _coinShop.shopId, _coinShop.shopCommonId, _dtoShopStock->id);
  // No counter yet means nothing bought, so it counts as 0.
  _isInStock =
      ShopUtil::CalculateLimitCount(_dtoShopStock->upperLimit, bought ? bought->count : 0) > 0;
  _buyDisableOverlay->SetActive(!_isInStock);
}

void ItemDetailType2Popup::UpdateCountText() {
  _countRow->SetActive(IsRoomItem());
  if (IsRoomItem())
    _countText->SetText(ServerData::userRoomItem->GetNumberByMasterId(_data.masterId));
}

void ItemDetailType2Popup::UpdateRouteScroll() {
  std::vector<ItemDetailRoute> rows;
  for (const auto& route : RoutesOf(_data.rewardType, _data.masterId)) {
    // The reference lasts until the next emplace_back may move the rows, so it is used within this
    // pass alone.
    ItemDetailRoute& row = rows.emplace_back(route);
    // Just the row into the coin shop's tab follows its stock; other routes stay open when the
    // good is sold out there.
    if (LeadsTo(route, _coinShop)) {
      row.disable = !_isInStock;
      row.onClickDisable = Bind(this, &ItemDetailType2Popup::OnClickBuyButtonDisable);
    }
  }
  _routeList->SetItems(std::move(rows));
  // This also runs after a counter update, so a list the player had scrolled returns to the top.
  _routeList->ScrollToTop();
}

void ItemDetailType2Popup::OnClickBuyButton() {
  if (!_dtoShopStock) return;
  const ShopPurchase purchase{_coinShop.shopId, _coinShop.shopCommonId, _dtoShopStock->id};
  // Without a room callback the usual shop confirmation suffices. With one, the room's own popup
  // is used, and its callback closes these details before calling roomCallback.
  if (!_data.roomCallback) {
    ShopDoor::ShowShopBuyItemConfirmPopup(purchase);
    return;
  }
  RoomDoor::ShowRoomTopItemBuyPopup(purchase, Bind(this, [this] {
                                      Close(true);
                                      _data.roomCallback();
                                    }));
}

// Also serves as the tap handler of the sold-out route row, so both places give the same message.
void ItemDetailType2Popup::OnClickBuyButtonDisable() {
  ShowToast(MessageClientMasterAccessor::GetMessage(MessageId::ROOM_ITEM_DETAIL_BUY_DISABLE));
}

}  // namespace ostrel
