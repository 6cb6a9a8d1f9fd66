#include "data/rules/gacha_draw.h"

#include "data/api/endpoints/gacha_endpoints.h"
#include "data/stores/item_stores.h"
#include "data/stores/shop_stores.h"

namespace ostrel::GachaUtil {

void OnDrawResponseCommonProcess(const GachaDrawResponse& answer) {
  ServerData::userGachaCount->Merge(answer.user_gacha_count);
  if (!answer.deleted_user_ticket_ids.empty()) {
    ServerData::userTicket->RemoveByIdsAndOnNext(answer.deleted_user_ticket_ids);
  }
}

}  // namespace ostrel::GachaUtil
