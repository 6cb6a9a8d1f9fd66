/*
 * Walks the shops and their counters, keeps those whose dates include the present, and requests
 * the info of each in turn.
 */
#include "shop/shop_scheduler.h"

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"

namespace ostrel {

void ShopScheduler::Init() {
  AddTask<ShopTask>();
}

Task<> ShopTask::Enter() {
  for (const auto& shop : MasterDataAccessor::shop.All()) {
    if (!AppliDateTimeUtil::IsBetween(shop->startAt, shop->endAt)) continue;
    // Skips a shop without counters before All is asked for them.
    if (!MasterDataAccessor::shopCommon.IsExists(shop->id)) continue;
    for (const auto& common : MasterDataAccessor::shopCommon.All(shop->id)) {
      if (!AppliDateTimeUtil::IsBetween(common->startAt, common->endAt)) continue;
      co_await ShopCommonInfoRequest(shop->id, common->id);
    }
  }
  // Reached once the last request has ended; an exception from one of them would leave the step
  // unset.
  processStep = PROCESS_STEP_DONE;
}

Task<std::shared_ptr<ShopCommonInfoResponse>> ShopTask::ShopCommonInfoRequest(int shopId,
                                                                              int shopCommonId) {
  // The method hides the request type of the same name, so the type needs its namespace.
  co_return co_await PostRequest<ostrel::ShopCommonInfoRequest>(
      {.shopId = shopId, .shopCommonId = shopCommonId});
}

}  // namespace ostrel
