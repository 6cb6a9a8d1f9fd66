// The chain of limited sales: one view after another, in the order of the player's offers and of
// the products in each, and each product no more often than its offer says.
#include <deque>

#include "data/master/shop_tables.h"
#include "data/saves/local_save_shop_limited.h"
#include "data/stores/shop_stores.h"
#include "engine/text/strings.h"
#include "shell/doors/shop_doors.h"
#include "shell/view/appli_ui_view_manager.h"
#include "shop/pay/shop_limited_sale_view.h"

namespace ostrel::ShopUtil {
namespace {

std::deque<UserShopProductTriggerModel> _productTriggers;
std::deque<std::string> _products;

void PlayNextProductTrigger();

Task<> PlayNextProduct(DtoPtr<DTOShopProductTrigger> row, UserShopProductTriggerModel trigger) {
  while (!_products.empty()) {
    const std::string piece = _products.front();
    _products.pop_front();
    // The master data is trusted: a piece that is no number ends the chain with an error.
    const int productId = std::stoi(piece);
    if (!LocalSaveShopLimited::Instance().IsPlay(productId, row->count)) continue;
    const auto view =
        co_await AppliUiViewManager::instance->Open<ShopLimitedSalePrefabViewController>(
            ShopLimitedSalePrefabViewController::kPrefab);
    if (view) {
      view->Initialize(productId, trigger, [row, trigger] { PlayNextProduct(row, trigger); });
    }
    LocalSaveShopLimited::Instance().UpdatePlayCount(productId);
    co_return;
  }
  PlayNextProductTrigger();
}

void PlayNextProductTrigger() {
  while (!_productTriggers.empty()) {
    const UserShopProductTriggerModel trigger = _productTriggers.front();
    _productTriggers.pop_front();
    const auto row = MasterDataAccessor::shopProductTrigger.Find(trigger.shopProductTriggerId);
    if (!row) continue;
    _products.clear();
    for (const auto& piece : Split(row->productIds, "|")) _products.emplace_back(piece);
    PlayNextProduct(row, trigger);
    return;
  }
}

}  // namespace

void ShowLimitedSaleView() {
  _productTriggers.clear();
  for (const auto& trigger : ServerData::userShop->ProductTriggers()) {
    _productTriggers.push_back(*trigger);
  }
  PlayNextProductTrigger();
}

}  // namespace ostrel::ShopUtil
