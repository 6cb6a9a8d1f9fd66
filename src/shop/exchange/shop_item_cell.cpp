/*
 * Fills the grid of the exchange shop, draws its cells and opens a confirm popup when one is
 * tapped. SetData builds a record for each stock from its master row and the player's counter;
 * later counter changes come through the subscription made in Initialize, and UpdateData rewrites
 * the same records in place. The controller, the grid's list and the cells share these records by
 * pointer. On both paths the counts are taken first, then the limits and display values are worked
 * out from them, and the records are sorted before the grid gets them.
 */
#include "shop/exchange/shop_item_cell.h"

#include <algorithm>

#include "data/rules/card_util.h"
#include "data/stores/server_obverver.h"
#include "data/stores/shop_stores.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shop/exchange/shop_buy_card_confirm_popup.h"
#include "shop/shop_buy_item_confirm_popup.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {
namespace {

// An empty list gives a default reward, so callers can read its fields without a check of their
// own.
DataConvertUtil::RewardData FirstOrEmpty(const std::vector<DataConvertUtil::RewardData>& list) {
  return list.empty() ? DataConvertUtil::RewardData{} : list.front();
}

// The counts replace the old ones and are not added to them, so taking the same counter twice
// changes nothing.
void TakeCounter(ShopItemCell::Data& record, const UserShopCommonCounterModel* counter) {
  record.count = counter ? counter->count : 0;
  record.freeCount = counter ? counter->freeCount : 0;
}

}  // namespace

OSTREL_REGISTER(ShopItemCell, _paidObj, _badgeObj, OnClickBuy);
OSTREL_REGISTER(ShopItemController, _gridView);

// --- The cell ---

void ShopItemCell::UpdateContent(const std::shared_ptr<CellItemData>& itemData) {
  // A null record or one of another type leaves _data empty: the cell is not redrawn, and
  // OnClickBuy then does nothing.
  _data = std::dynamic_pointer_cast<Data>(itemData);
  if (_data) SetDisp(*_data);
}

void ShopItemCell::SetDisp(const ShopItemBaseCellData& record) {
  ShopItemBaseCell::SetDisp(record);
  SetFreeIcon(record.isDispFree);
  // Only the derived record knows its stock. For any other kind of record the paid mark is hidden.
  const auto* data = dynamic_cast<const Data*>(&record);
  _paidObj->SetActive(data && data->stock && data->stock->isPaid != 0);
  // Narrower than the free icon above: a sold-out stock with isDispFree set still passes true to
  // SetFreeIcon but gets no badge.
  _badgeObj->SetActive(record.isDispFree && !record.isDispSoldOut);
}

Task<> ShopItemCell::OnClickBuy() {
  if (!_data) co_return;
  // UpdateContent can give this cell another record while the popup is loading. The local pointer
  // keeps the stock that was tapped.
  const std::shared_ptr<Data> data = _data;
  const bool isCard =
      !data->rewards.empty() && data->rewards.front().rewardType == RewardType::CARD;
  // A thumbnail wins over the reward type: a stock that has one goes to the item popup even if its
  // first reward is a card.
  if (data->stock->thumbnail.empty() && isCard) {
    const auto popup = co_await AppliUiPopupManager::Show<ShopBuyCardConfirmPopup>(
        ShopBuyCardConfirmPopup::kPrefab);
    if (!popup) co_return;
    popup->Initialize(data->shopId, data->shopCommonId, data->shopStockId, data->stock->name,
                      data->consumes, data->rewards, data->isFree);
    co_return;
  }
  const auto popup =
      co_await AppliUiPopupManager::Show<ShopBuyItemConfirmPopup>(ShopBuyItemConfirmPopup::kPrefab);
  if (!popup) co_return;
  // This popup gets only the ids, while the card popup above is handed the name, the lists and the
  // free flag.
  popup->Initialize({data->shopId, data->shopCommonId, data->shopStockId});
}

// --- The grid ---

void ShopItemController::Initialize(OnUpdateData onUpdateData) {
  _onUpdateData = std::move(onUpdateData);
  // Counter changes reach the records only from here on. SetData does not need the subscription
  // and may run earlier, as it does when the tab list selects its first tab.
  ServerObverver::UserShopCommonCounter::UpdateSubject.Subscribe(this, &Self::UpdateData);
}

void ShopItemController::SetData(int shopIdValue, int commonIdValue,
                                 const DataConvertUtil::RewardData&,
                                 const DtoVector<DTOShopStock>& stocks) {
  shopId = shopIdValue;
  commonId = commonIdValue;
  // Records of the previous tab must go, or UpdateData would go on matching counters to stocks no
  // longer shown.
  shopItemDatas.clear();
  for (int index = 0; const auto& stock : stocks) {
    auto record = std::make_shared<ShopItemCell::Data>();
    record->index = index++;
    record->shopId = shopId;
    record->shopCommonId = commonId;
    record->shopStockId = stock->id;
    record->stock = stock;
    record->sortId = stock->sort;
    record->consumes = DataConvertUtil::RewardList(stock->consumeItem, true).rewardList;
    record->rewards = DataConvertUtil::RewardList(stock->rewards, true).rewardList;
    record->firstReward = FirstOrEmpty(record->rewards);
    record->consumeItem = FirstOrEmpty(record->consumes);
    TakeCounter(*record, ServerData::userShop->GetCommonCounter(shopId, commonId, stock->id).get());
    record->isDia = false;
    record->thumbnail = stock->thumbnail;
    // Both steps read the counts, and the second also the first reward and the price, so they must
    // follow the assignments above.
    SetFreeAndMaxLimit(*record);
    SetDispSetting(*record);
    shopItemDatas.push_back(std::move(record));
  }
  Sort();
  _gridView->itemList.clear();
  _gridView->SetPrefabCellSize();
  _gridView->itemList.assign(shopItemDatas.begin(), shopItemDatas.end());
  _gridView->ReloadData(true);
  _gridView->RefreshView();
  // A new tab starts at the top. UpdateData makes no such call, so a purchase does not send the
  // player back there.
  _gridView->ScrollToTop();
}

void ShopItemController::UpdateData(const Rows<UserShopCommonCounterModel>& counters) {
  if (counters.empty()) return;
  for (const auto& counter : counters) {
    if (!counter) continue;
    const auto record = std::ranges::find_if(shopItemDatas, [&](const auto& data) {
      return data->shopId == counter->shopId && data->shopCommonId == counter->shopCommonId &&
             data->shopStockId == counter->shopStockId;
    });
    // The counter may belong to another tab. It changes nothing in this grid but still reaches the
    // callback below.
    if (record == shopItemDatas.end()) continue;
    TakeCounter(**record, counter.get());
    SetFreeAndMaxLimit(**record);
    SetDispSetting(**record);
  }
  Sort();
  _gridView->itemList.assign(shopItemDatas.begin(), shopItemDatas.end());
  _gridView->UpdateData();
  // Called even if no record matched, since the tabs keep badges for counters that are not on
  // display. The local copy stays valid if _onUpdateData is replaced during the call.
  if (const auto callback = _onUpdateData) callback(counters);
}

void ShopItemController::Sort() {
  // Stocks with the same sort value are ordered by id: (2, 10), (1, 30), (2, 5) become (1, 30),
  // (2, 5), (2, 10).
  std::ranges::stable_sort(shopItemDatas, [](const auto& a, const auto& b) {
    return std::pair(a->sortId, a->shopStockId) < std::pair(b->sortId, b->shopStockId);
  });
}

void ShopItemController::SetFreeAndMaxLimit(ShopItemCell::Data& record) {
  ShopItemBaseController::SetFreeAndMaxLimit(record, record.stock->freeLimit, record.freeCount,
                                             record.stock->upperLimit, record.count);
}

void ShopItemController::SetDispSetting(ShopItemCell::Data& record) {
  const DTOShopStock& stock = *record.stock;
  const bool isCard = record.firstReward.rewardType == RewardType::CARD;
  // A card is sold under its own name, looked up by its id; anything else goes by the name of the
  // stock.
  const std::string saleName =
      isCard ? CardUtil::GetCardName(record.firstReward.masterId) : stock.name;
  // A stock that asks for nothing is given a price of 0.
  ShopItemBaseController::SetDispSetting(
      record, saleName, record.firstReward.name,
      record.consumes.empty() ? 0 : record.consumeItem.number, stock.isDaily, stock.upperLimit,
      record.count, stock.isDailyFree, stock.freeLimit, record.freeCount, stock.endAt);
}

}  // namespace ostrel
