// The paid shop: its products, the age bands that limit spending, and the receipts of the store.
#include <charconv>
#include <optional>
#include <string>

#include "data/api/endpoints/shop_endpoints.h"
#include "data/api/models/challenge_models.h"
#include "data/common/appli_date_time_util.h"
#include "data/common/appli_enum/rewards.h"
#include "data/master/item_tables.h"
#include "data/master/shop_tables.h"
#include "data/rules/data_convert_util.h"
#include "server/api/route.h"
#include "server/rules/currency_history.h"
#include "server/rules/holdings.h"
#include "server/rules/paid_products.h"
#include "server/rules/rewards.h"
#include "service/billing/store_receipt.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// Feature codes: the client's screens answer them, and the request is not treated as an error.
constexpr int kAgeLimitCode = 600101;
constexpr int kNoBirthdayCode = 600102;
constexpr int kBadReceiptCode = 600201;
constexpr int kUnpaidCode = 600202;

// One store transaction, granted once.
struct PaidTransaction : BaseModel {
  int shopProductId = 0;
  int price = 0;
  std::string grantedAt;
  OSTREL_DERIVED_FIELDS(PaidTransaction, BaseModel, shopProductId, price, grantedAt)
};

// A receipt is worth one grant, to whoever presents it first; it names no player of its own.
struct RedeemedReceipt : BaseModel {
  std::string playerId;
  OSTREL_DERIVED_FIELDS(RedeemedReceipt, BaseModel, playerId)
};

// What the store reported of a purchase that it refused.
struct StoreFailure : BaseModel {
  std::string productId;
  int resultCode = 0;
  int storeErrorCode = 0;
  std::string storeErrorDescription;
  std::string reportedAt;
  OSTREL_DERIVED_FIELDS(StoreFailure, BaseModel, productId, resultCode, storeErrorCode,
                        storeErrorDescription, reportedAt)
};

DtoPtr<DTOShopProduct> ProductOfStore(std::string_view productId) {
  return Master::shopProduct.All().First(
      [&](const DTOShopProduct& product) { return product.productId == productId; });
}

bool IsOpen(Call& call, const DTOShopProduct& product) {
  return AppliDateTimeUtil::IsBetween(product.startAt, product.endAt, call.Now());
}

void RequireRoomFor(Call& call, const DTOShopProduct& product) {
  Require(product.upperLimit < 1 || TimesBought(call, product) < product.upperLimit,
          "no more of this may be bought");
}

// The pass of a season is a flag of the player's progress in it, not a holding.
void GrantProduct(Call& call, const DTOShopProduct& product) {
  if (product.masterId > 0 && product.quantity > 0) {
    const auto currency = Master::currency.Get(product.masterId);
    int& paid = CurrencyOf(call.Me()).paid;
    const int before = paid;
    paid = std::min(paid + product.quantity, currency->upperLimit);
    // The history lists what was bought beside the free currency that came with it.
    RecordCurrency(call, paid - before, 0, static_cast<int>(AppliEnum::ReasonType::SHOP_PRODUCT));
  }
  for (const std::string_view rewards :
       {std::string_view(product.rewards), std::string_view(product.subRewards)}) {
    for (const auto& reward : DataConvertUtil::RewardList(rewards).rewardList) {
      if (reward.rewardType == RewardType::PREMIUMPASS) {
        call.Me()
            .TableOf<UserChallengeAchieveSpecialModel>()
            .Obtain(&UserChallengeAchieveSpecialModel::seasonId, reward.masterId)
            .isPremiumUser = true;
        continue;
      }
      Grant(call, {.type = static_cast<int>(reward.rewardType),
                   .masterId = reward.masterId,
                   .number = reward.number,
                   .reasonId = static_cast<int>(AppliEnum::ReasonType::SHOP_PRODUCT)});
    }
  }
  CountPurchase(call, product);
}

int PriceOf(std::string_view text) {
  double price = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
  Require(error == std::errc{} && end == text.data() + text.size(), "the price is not a number");
  return static_cast<int>(price);
}

ShopProductInfoResponse Info(Call& call, const BaseAppliPostBody&) {
  ShopProductInfoResponse answer{.birthday = AgeBands(call),
                                 .user_shop_product_counter = ProductCounters(call),
                                 .user_shop_product_trigger = OpenProductTriggers(call)};
  for (const auto& product : Master::shopProduct.All()) {
    if (IsOpen(call, *product)) answer.shopProductIds.push_back(product->id);
  }
  return answer;
}

BasePurchaseCheckResponse Check(Call& call, const BaseAppliPurchaseCheckPost& body) {
  const auto product = ProductOfStore(body.productId);
  Require(product && !product->productId.empty() && IsOpen(call, *product), "this is not on sale");
  RequireRoomFor(call, *product);
  const int band = AgeBandOf(call);
  Require(band != 0, "the player's age is not known", kNoBirthdayCode);
  const int spent = MonthlySpend(call);
  const int limit = Master::birthday.Get(band)->limit;
  Require(limit < 1 || spent + product->price <= limit, "the age band's monthly limit",
          kAgeLimitCode);
  return {.before = spent, .after = spent + product->price};
}

// Who has been granted the transaction, if anybody. A server of before kept the grants with each
// player alone, so a receipt that is not in the world's list is looked for among them, and listed.
std::optional<std::string> RedeemerOf(Call& call, const std::string& transactionId) {
  const auto redeemed = call.World().TableOf<RedeemedReceipt>();
  if (const auto redeemer = redeemed.Find(transactionId)) return redeemer->playerId;
  for (Player* player : call.AllPlayers()) {
    if (player->TableOf<PaidTransaction>().Find(transactionId)) {
      redeemed.Add(transactionId).playerId = player->Id();
      return player->Id();
    }
  }
  return std::nullopt;
}

// Idempotent by transaction: a purchase that the store delivers again is answered, not granted.
// Another player who presents the same receipt is refused.
BasePurchaseFinishResponse Purchase(Call& call, const BaseAppliPurchaseFinishPost& body) {
  Require(body.store == StoreReceipt::kStoreName, "not a receipt of the store", kBadReceiptCode);
  const auto record = StoreReceipt::Verify(call.storeReceiptKey, body.payload);
  Require(record && record->orderId == body.transactionId && record->productId == body.productId,
          "the receipt is not the store's", kBadReceiptCode);
  Require(record->purchaseState == StoreReceipt::kStatePurchased, "not paid yet", kUnpaidCode);
  Require(RedeemerOf(call, body.transactionId).value_or(call.Me().Id()) == call.Me().Id(),
          "another player has redeemed this", kBadReceiptCode);
  const auto transactions = call.Me().TableOf<PaidTransaction>();
  if (!transactions.Find(body.transactionId)) {
    call.World().TableOf<RedeemedReceipt>().Add(body.transactionId).playerId = call.Me().Id();
    const auto product = ProductOfStore(body.productId);
    Require(product != nullptr, "no such product", kBadReceiptCode);
    GrantProduct(call, *product);
    AddMonthlySpend(call, product->price);
    PaidTransaction& granted = transactions.Add(body.transactionId);
    granted.shopProductId = product->id;
    granted.price = PriceOf(body.price);
    granted.grantedAt = call.NowText();
  }
  return {.user_shop_product_counter = ProductCounters(call)};
}

BasePurchaseErrorResponse Error(Call& call, const BaseAppliPurchaseErrorPost& body) {
  StoreFailure& failure = call.Me().TableOf<StoreFailure>().Add();
  failure.productId = body.productId;
  failure.resultCode = body.resultCode;
  failure.storeErrorCode = body.storeErrorCode;
  failure.storeErrorDescription = body.storeErrorDescription;
  failure.reportedAt = call.NowText();
  const int spent = MonthlySpend(call);
  return {.before = spent, .after = spent};
}

// A product without a price: a set that the shop gives away.
ShopProductFreeResponse Free(Call& call, const ShopProductFreePost& body) {
  const auto product = Master::shopProduct.Find(body.id);
  Require(product && product->productId.empty() && product->price == 0 && IsOpen(call, *product),
          "this is not free");
  RequireRoomFor(call, *product);
  GrantProduct(call, *product);
  return {.user_shop_product_counter = ProductCounters(call)};
}

BirthdayRegisterResponse Register(Call& call, const BirthdayRegisterPostData& body) {
  const auto table = call.Me().TableOf<UserBirthdayModel>();
  Require(table.All().empty(), "the birthday is already known");
  Require(AppliDateTimeUtil::IsValidStringForDateTime(body.birthday + " 00:00:00"), "not a date");
  // The shop asks for a year and a month and sends the month's last day, which may lie ahead in
  // the month of now.
  Require(
      AppliDateTimeUtil::StringToDateTime(body.birthday.substr(0, 8) + "01 00:00:00") <= call.Now(),
      "a birthday to come");
  table.Add("1").birthday = body.birthday;
  return {.birthday = AgeBands(call), .user_birthday = table.All()};
}

BirthdayGetResponse GetBirthday(Call& call, const BirthdayGetPostData&) {
  return {.birthday = AgeBands(call),
          .user_birthday = call.Me().TableOf<UserBirthdayModel>().All()};
}

const Route kRoutes[] = {
    {kShopProductInfoEndpoint, Info},         {kShopProductCheckEndpoint, Check},
    {kShopProductPurchaseEndpoint, Purchase}, {kShopProductErrorEndpoint, Error},
    {kShopProductFreeEndpoint, Free},         {kBirthdayRegisterEndpoint, Register},
    {kBirthdayGetEndpoint, GetBirthday},
};

}  // namespace
}  // namespace ostrel::server
