// The endpoints for shops, stamina, paid currency and rewarded movies: paths, bodies and answers.
#pragma once

#include <string>
#include <vector>

#include "data/api/endpoint.h"
#include "data/api/models/item_models.h"
#include "data/api/models/quest_models.h"
#include "data/api/models/reward_models.h"
#include "data/api/models/shop_models.h"

namespace ostrel {

// Covers buying with real money, buying and selling inside the game, stamina, birthdays and
// rewarded movies. A paid product goes through several posts: the product info, a check before the
// store is asked for money, and then either the purchase with the store's receipt or an error
// report. The other purchases take a single post. Answers mostly carry counters or released rows,
// which the caller merges to bring its own state up to date.
struct ShopProductInfoResponse : BaseAppliResponse {
  Rows<BirthdayModel> birthday;
  Rows<UserShopProductCounterModel> user_shop_product_counter;
  Rows<UserShopProductTriggerModel> user_shop_product_trigger;
  std::vector<int> shopProductIds;
  OSTREL_DERIVED_FIELDS(ShopProductInfoResponse, BaseAppliResponse, birthday,
                        user_shop_product_counter, user_shop_product_trigger, shopProductIds)
};
inline constexpr Endpoint<BaseAppliPostBody, ShopProductInfoResponse> kShopProductInfoEndpoint{
    "shop/product/info"};

// A free product never meets the store, so its id is enough and there is no check or receipt. The
// answer still updates the same product counters as a paid purchase.
struct ShopProductFreePost : BaseAppliPostBody {
  int id = 0;
  OSTREL_DERIVED_FIELDS(ShopProductFreePost, BaseAppliPostBody, id)
};
struct ShopProductFreeResponse : BaseAppliResponse {
  Rows<UserShopProductCounterModel> user_shop_product_counter;
  OSTREL_DERIVED_FIELDS(ShopProductFreeResponse, BaseAppliResponse, user_shop_product_counter)
};
inline constexpr Endpoint<ShopProductFreePost, ShopProductFreeResponse> kShopProductFreeEndpoint{
    "shop/product/free"};

// What the store says of a product, and of its purchase once it has one.
struct BaseAppliPurchaseCheckPost : BasePostBody {
  std::string store;
  // Exists once the store has made a purchase, so it is empty while just the product is known.
  std::string transactionId;
  std::string payload;
  std::string productId;
  std::string itemName;
  // For example \"1200.50\", not \"1,200.50\": a comma would break the rule.
  std::string price;  // A decimal with a point, without grouping.
  // Held apart from price, and not bound by its format, so don't parse it for an amount.
  std::string priceString;
  std::string currencyCode;
  std::string description;
  OSTREL_DERIVED_FIELDS(BaseAppliPurchaseCheckPost, BasePostBody, store, transactionId, payload,
                        productId, itemName, price, priceString, currencyCode, description)
};
// Derives from BaseResponseBody, not BaseAppliResponse, so code that takes a BaseAppliResponse
// can't be handed this answer.
struct BasePurchaseCheckResponse : BaseResponseBody {
  int before = 0;
  int after = 0;
  OSTREL_DERIVED_FIELDS(BasePurchaseCheckResponse, BaseResponseBody, before, after)
};
// Refused with a feature code when the player's age band may not spend so much this month.
inline constexpr Endpoint<BaseAppliPurchaseCheckPost, BasePurchaseCheckResponse>
    kShopProductCheckEndpoint{"shop/product/check"};

// The same fields, with the store's receipt. A transaction is granted once, however often it comes.
struct BaseAppliPurchaseFinishPost : BaseAppliPostBody {
  // These nine fields repeat BaseAppliPurchaseCheckPost because the two bodies have different
  // bases. A field added to one has to be added to the other by hand, in the member list and in
  // the macro.
  std::string store;
  // Lets the server recognise a repeat. If the answer to a purchase is lost, post again with the
  // same id; a new one would look like another transaction.
  std::string transactionId;
  std::string payload;
  std::string productId;
  std::string itemName;
  std::string price;
  std::string priceString;
  std::string currencyCode;
  std::string description;
  OSTREL_DERIVED_FIELDS(BaseAppliPurchaseFinishPost, BaseAppliPostBody, store, transactionId,
                        payload, productId, itemName, price, priceString, currencyCode, description)
};
struct BasePurchaseFinishResponse : BaseAppliResponse {
  Rows<UserShopProductCounterModel> user_shop_product_counter;
  OSTREL_DERIVED_FIELDS(BasePurchaseFinishResponse, BaseAppliResponse, user_shop_product_counter)
};
inline constexpr Endpoint<BaseAppliPurchaseFinishPost, BasePurchaseFinishResponse>
    kShopProductPurchaseEndpoint{"shop/product/purchase"};
// The same, for debugging.
inline constexpr Endpoint<BaseAppliPurchaseFinishPost, BasePurchaseFinishResponse>
    kShopProductStubEndpoint{"shop/product/stub"};

// Reports a product, not a transaction: there is no transactionId, so the report can't be matched
// to a purchase by these fields.
struct BaseAppliPurchaseErrorPost : BasePostBody {
  std::string productId;
  // Kept apart from storeErrorCode, so the overall result and the store's own code can both be
  // reported.
  int resultCode = 0;
  int storeErrorCode = 0;
  std::string storeErrorDescription;
  OSTREL_DERIVED_FIELDS(BaseAppliPurchaseErrorPost, BasePostBody, productId, resultCode,
                        storeErrorCode, storeErrorDescription)
};
// Has the same fields as BasePurchaseCheckResponse but is a separate type, so a handler for one
// doesn't accept the other.
struct BasePurchaseErrorResponse : BaseResponseBody {
  int before = 0;
  int after = 0;
  OSTREL_DERIVED_FIELDS(BasePurchaseErrorResponse, BaseResponseBody, before, after)
};
inline constexpr Endpoint<BaseAppliPurchaseErrorPost, BasePurchaseErrorResponse>
    kShopProductErrorEndpoint{"shop/product/error"};

struct ShopQuestInfoResponse : BaseAppliResponse {
  Rows<UserShopQuestCounterModel> user_shop_quest_counter;
  OSTREL_DERIVED_FIELDS(ShopQuestInfoResponse, BaseAppliResponse, user_shop_quest_counter)
};
inline constexpr Endpoint<BaseAppliPostBody, ShopQuestInfoResponse> kShopQuestInfoEndpoint{
    "shop/quest/info"};

struct ShopQuestBuyPost : BaseAppliPostBody {
  int shopQuestId = 0;
  int number = 0;
  OSTREL_DERIVED_FIELDS(ShopQuestBuyPost, BaseAppliPostBody, shopQuestId, number)
};
// Brings back the daily chapter counters, the same rows quest/check sends, and not the shop's own
// counter. That one is declared in ShopQuestInfoResponse.
struct ShopQuestBuyResponse : BaseAppliResponse {
  Rows<UserQuestDailyChapterCounterModel> user_quest_daily_chapter_counter;
  OSTREL_DERIVED_FIELDS(ShopQuestBuyResponse, BaseAppliResponse, user_quest_daily_chapter_counter)
};
inline constexpr Endpoint<ShopQuestBuyPost, ShopQuestBuyResponse> kShopQuestBuyEndpoint{
    "shop/quest/buy"};

struct ShopMusicBuyPost : BaseAppliPostBody {
  int musicId = 0;
  int version = 0;
  OSTREL_DERIVED_FIELDS(ShopMusicBuyPost, BaseAppliPostBody, musicId, version)
};
// The released rows have the type that quest/check and music/favorite use, so a bought song can go
// through the same merge.
struct ShopMusicBuyResponse : BaseAppliResponse {
  Rows<UserMusicReleasedModel> user_music_released;
  OSTREL_DERIVED_FIELDS(ShopMusicBuyResponse, BaseAppliResponse, user_music_released)
};
inline constexpr Endpoint<ShopMusicBuyPost, ShopMusicBuyResponse> kShopMusicBuyEndpoint{
    "shop/music/buy"};

struct ShopCommonInfoPost : BaseAppliPostBody {
  int shopId = 0;
  int shopCommonId = 0;
  OSTREL_DERIVED_FIELDS(ShopCommonInfoPost, BaseAppliPostBody, shopId, shopCommonId)
};
struct ShopCommonInfoResponse : BaseAppliResponse {
  Rows<UserShopCommonCounterModel> user_shop_common_counter;
  OSTREL_DERIVED_FIELDS(ShopCommonInfoResponse, BaseAppliResponse, user_shop_common_counter)
};
inline constexpr Endpoint<ShopCommonInfoPost, ShopCommonInfoResponse> kShopCommonInfoEndpoint{
    "shop/common/info"};

// Names the goods by three ids, one more than ShopCommonInfoPost. All are ints, so a mixed-up
// order compiles; assign them by name.
struct ShopCommonBuyPost : BaseAppliPostBody {
  int shopId = 0;
  int shopCommonId = 0;
  int shopStockId = 0;
  int number = 0;
  // Starts as false, so a free purchase has to be asked for explicitly.
  bool isFree = false;
  OSTREL_DERIVED_FIELDS(ShopCommonBuyPost, BaseAppliPostBody, shopId, shopCommonId, shopStockId,
                        number, isFree)
};
struct ShopCommonBuyResponse : BaseAppliResponse {
  Rows<UserShopCommonCounterModel> user_shop_common_counter;
  // Merging rows by id can replace a row but can't show that one is gone, so spent tickets are
  // listed here for the caller to remove. They are texts, like BaseModel::id.
  std::vector<std::string> deleted_user_selectticket_ids;
  OSTREL_DERIVED_FIELDS(ShopCommonBuyResponse, BaseAppliResponse, user_shop_common_counter,
                        deleted_user_selectticket_ids)
};
inline constexpr Endpoint<ShopCommonBuyPost, ShopCommonBuyResponse> kShopCommonBuyEndpoint{
    "shop/common/buy"};

// Sells by a numeric masterId and a quantity, not by the text id of a row the player holds.
struct ShopSellPost : BaseAppliPostBody {
  int masterId = 0;
  int quantity = 0;
  OSTREL_DERIVED_FIELDS(ShopSellPost, BaseAppliPostBody, masterId, quantity)
};
struct ShopSellResponse : BaseAppliResponse {
  Rows<UserPresentModel> user_present;
  OSTREL_DERIVED_FIELDS(ShopSellResponse, BaseAppliResponse, user_present)
};
inline constexpr Endpoint<ShopSellPost, ShopSellResponse> kShopSellEndpoint{"shop/sell"};

// Both ways of paying share one body. They start at 0 and an empty list, so a caller that fills in
// neither offers nothing.
struct StaminaRecoveryPost : BaseAppliPostBody {
  int currencyNum = 0;
  std::vector<ConsumeItemData> consumeItems;
  OSTREL_DERIVED_FIELDS(StaminaRecoveryPost, BaseAppliPostBody, currencyNum, consumeItems)
};
using StaminaRecoveryResponse = BaseAppliResponse;
inline constexpr Endpoint<StaminaRecoveryPost, StaminaRecoveryResponse> kStaminaRecoveryEndpoint{
    "stamina/recovery"};

struct HistoryCurrencyGetPostData : BaseAppliPostBody {
  int page = 0;
  OSTREL_DERIVED_FIELDS(HistoryCurrencyGetPostData, BaseAppliPostBody, page)
};
struct HistoryCurrencyGetResponseData : BaseAppliResponse {
  Rows<UserHistoryCurrencyModel> user_history_currency;
  // Tells the caller where to stop: with last_page 3, page 3 is the last one to ask for.
  int last_page = 0;
  OSTREL_DERIVED_FIELDS(HistoryCurrencyGetResponseData, BaseAppliResponse, user_history_currency,
                        last_page)
};
inline constexpr Endpoint<HistoryCurrencyGetPostData, HistoryCurrencyGetResponseData>
    kHistoryCurrencyGetEndpoint{"history/currency/get"};

struct BirthdayRegisterPostData : BaseAppliPostBody {
  std::string birthday;
  OSTREL_DERIVED_FIELDS(BirthdayRegisterPostData, BaseAppliPostBody, birthday)
};
struct BirthdayRegisterResponse : BaseAppliResponse {
  // Same key as in the post but another type: the request sends a text, the answer holds
  // BirthdayModel rows, which shop/product/info also sends.
  Rows<BirthdayModel> birthday;
  Rows<UserBirthdayModel> user_birthday;
  OSTREL_DERIVED_FIELDS(BirthdayRegisterResponse, BaseAppliResponse, birthday, user_birthday)
};
inline constexpr Endpoint<BirthdayRegisterPostData, BirthdayRegisterResponse>
    kBirthdayRegisterEndpoint{"birthday/register"};

using BirthdayGetPostData = BaseAppliPostBody;
// Has the fields of BirthdayRegisterResponse, so reading and registering leave the caller with the
// same two kinds of rows.
struct BirthdayGetResponse : BaseAppliResponse {
  Rows<BirthdayModel> birthday;
  Rows<UserBirthdayModel> user_birthday;
  OSTREL_DERIVED_FIELDS(BirthdayGetResponse, BaseAppliResponse, birthday, user_birthday)
};
inline constexpr Endpoint<BirthdayGetPostData, BirthdayGetResponse> kBirthdayGetEndpoint{
    "birthday/get"};

struct AdMovieCompletePostData : BaseAppliPostBody {
  int adMovieId = 0;
  OSTREL_DERIVED_FIELDS(AdMovieCompletePostData, BaseAppliPostBody, adMovieId)
};
// Sends back the movie's rows, so the caller can refresh what it holds for that movie after
// reporting it.
struct AdMovieCompleteResponse : BaseAppliResponse {
  Rows<UserAdMovieModel> user_ad_movie;
  OSTREL_DERIVED_FIELDS(AdMovieCompleteResponse, BaseAppliResponse, user_ad_movie)
};
inline constexpr Endpoint<AdMovieCompletePostData, AdMovieCompleteResponse>
    kAdMovieCompleteEndpoint{"ad/movie/complete"};

}  // namespace ostrel
