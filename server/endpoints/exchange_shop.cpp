// What a player has bought in the exchange shops.
#include "data/api/endpoints/shop_endpoints.h"
#include "server/api/route.h"

namespace ostrel::server {
namespace {

ShopCommonInfoResponse GetPurchases(Call& call, const ShopCommonInfoPost& body) {
  auto counters = call.Me().TableOf<UserShopCommonCounterModel>().All();
  std::erase_if(counters, [&](const auto& counter) {
    return counter->shopId != body.shopId || counter->shopCommonId != body.shopCommonId;
  });
  return {.user_shop_common_counter = counters};
}

const Route kRoutes[] = {{kShopCommonInfoEndpoint, GetPurchases}};

}  // namespace
}  // namespace ostrel::server
