#include "data/api/requests/gacha_requests.h"

#include "data/rules/gacha_draw.h"
#include "data/stores/shop_stores.h"

namespace ostrel {

void GachaInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userGachaCount->Merge(answer.user_gacha_count);
}

void GachaDrawRequest::OnAppliReceiveData(const Answer& answer) {
  GachaUtil::OnDrawResponseCommonProcess(answer);
}

void GachaRetryCommitRequest::OnAppliReceiveData(const Answer& answer) {
  GachaUtil::OnDrawResponseCommonProcess(answer);
}

}  // namespace ostrel
