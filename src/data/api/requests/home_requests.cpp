#include "data/api/requests/home_requests.h"

#include "data/stores/home_stores.h"
#include "data/stores/item_stores.h"
#include "data/stores/shop_stores.h"

namespace ostrel {

void MypageSettingRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userMypage->Update(answer.mypage_setting);
}

void UserPresentReceiveRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userItem->Merge(answer.user_item);
}

void HomeCheckRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userLoginBonus->Replace(answer.user_login_bonus);
  if (!answer.user_ad_movie.empty()) ServerData::userAdMovie->Replace(answer.user_ad_movie);
}

void HomeGetRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userShop->UpdateProductTrigger(answer.user_shop_product_trigger);
}

}  // namespace ostrel
