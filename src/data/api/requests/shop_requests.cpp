/*
 * Passes the answers of the shop, birthday and rewarded movie requests to the stores they change.
 * Three of them, the product list and both birthday requests, also set the birthday id that
 * userCurrency holds. The product list goes further: its ids are looked up in the master data and
 * narrowed to store products before AnswerEffects receives them.
 */
#include "data/api/requests/shop_requests.h"

#include "data/api/answer_effects.h"
#include "data/master/shop_tables.h"
#include "data/stores/item_stores.h"
#include "data/stores/quest_stores.h"
#include "data/stores/shop_stores.h"
#include "data/stores/user_birthday.h"
#include "data/stores/user_currency.h"
#include "engine/text/strings.h"

namespace ostrel {

namespace {

// An answer without rows leaves the earlier id in place rather than clearing it. When there are
// several rows, the first one counts.
void StoreAgeBand(const Rows<BirthdayModel>& birthday) {
  if (birthday.empty()) return;
  ServerData::userCurrency->purchaseBirthdayMasterId = birthday.front()->birthdayId;
}

// Those of the products that are sold through the platform's store.
DtoVector<DTOShopProduct> StoreProducts(const std::vector<int>& shopProductIds) {
  DtoVector<DTOShopProduct> products;
  for (const int id : shopProductIds) {
    const auto product = MasterDataAccessor::shopProduct.Find(id);
    if (product && !IsBlank(product->productId)) products.push_back(product);
  }
  return products;
}

}  // namespace

void ShopProductInfoRequest::OnAppliReceiveData(const Answer& answer) {
  StoreAgeBand(answer.birthday);
  // Runs even when no product is left, so an empty list is passed on too.
  AnswerEffects::SetServerProduct(StoreProducts(answer.shopProductIds));
  ServerData::userCurrency->UpdateCounter(answer.user_shop_product_counter, /*clean=*/true);
  ServerData::userShop->UpdateProductTrigger(answer.user_shop_product_trigger);
}

void ShopProductFreeRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userCurrency->UpdateCounter(answer.user_shop_product_counter, /*clean=*/true);
}

void ShopQuestBuyRequest::OnAppliReceiveData(const Answer& answer) {
  // Uses Replace, where the song purchase below uses Merge: the daily chapter counters are handed
  // over as a full set.
  ServerData::userQuestDailyChapterCounter->Replace(answer.user_quest_daily_chapter_counter);
}

void ShopMusicBuyRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userMusicReleased->Merge(answer.user_music_released);
}

void ShopCommonInfoRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userShop->UpdateCommonCounter(answer.user_shop_common_counter);
}

void ShopCommonBuyRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userShop->UpdateCommonCounter(answer.user_shop_common_counter);
  // Tickets are removed by id, since the counters above say nothing of which ones are gone.
  ServerData::userSelectticket->DeleteTickets(answer.deleted_user_selectticket_ids);
}

// Registering and getting fill the same two stores, so a change to one handler belongs in the
// other as well.
void BirthdayRegisterRequest::OnAppliReceiveData(const Answer& answer) {
  StoreAgeBand(answer.birthday);
  ServerData::userBirthday->Update(answer.user_birthday);
}

void BirthdayGetRequest::OnAppliReceiveData(const Answer& answer) {
  StoreAgeBand(answer.birthday);
  ServerData::userBirthday->Update(answer.user_birthday);
}

void AdMovieCompleteRequest::OnAppliReceiveData(const Answer& answer) {
  ServerData::userAdMovie->Merge(answer.user_ad_movie);
}

}  // namespace ostrel
