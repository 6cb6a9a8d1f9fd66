/*
 * Keeps each player's purchase counts and monthly yen in that player's own tables and answers the
 * shop from them. A count is stored with the game day of the last purchase. When that day is past,
 * a daily product's count is read as 0 but not rewritten, and CountPurchase then builds on what
 * was read. Spending has a row for each month, so a new month starts from nothing.
 * OpenProductTriggers differs from the other queries: it adds rows for newly opened offers before
 * it lists them.
 */
#include "server/rules/paid_products.h"

#include <charconv>

#include "data/common/appli_date_time_util.h"
#include "data/master/shop_tables.h"
#include "server/api/call.h"
#include "server/rules/game_day.h"

namespace ostrel::server {
namespace {

namespace Master = MasterDataAccessor;

// By product id.
struct ProductPurchases : BaseModel {
  int shopProductId = 0;
  int times = 0;
  int gameDay = 0;  // Of the last purchase.
  OSTREL_DERIVED_FIELDS(ProductPurchases, BaseModel, shopProductId, times, gameDay)
};

// By month, "yyyy-MM".
struct MonthlySpending : BaseModel {
  int yen = 0;
  OSTREL_DERIVED_FIELDS(MonthlySpending, BaseModel, yen)
};

// An offer opens when the player reaches the level that its condition names.
constexpr std::string_view kLevelTrigger = "USER_LEVEL";

// The key of a MonthlySpending row. It follows the calendar and not the game day: 31 January at
// 23:50 belongs to "2027-01", and twenty minutes later it is "2027-02".
std::string ThisMonth(Call& call) {
  return FormatDate(call.Now(), "yyyy-MM");
}

// A daily product bought 3 times yesterday still has 3 in its row and gives 0 here. A product that
// the master data no longer holds gives its stored count, since nothing says that it is daily.
int TimesToday(Call& call, const ProductPurchases& purchases) {
  const auto product = Master::shopProduct.Find(purchases.shopProductId);
  if (product && product->isDaily != 0 && purchases.gameDay != GameDay(call.Now())) return 0;
  return purchases.times;
}

bool IsMet(Call& call, const DTOShopProductTrigger& trigger) {
  if (trigger.type != kLevelTrigger) return false;
  int level = 0;
  const auto [end, error] = std::from_chars(
      trigger.condition.data(), trigger.condition.data() + trigger.condition.size(), level);
  // Without the check of `error`, a condition that is no number would leave `level` at 0, and any
  // player of level 1 would meet it.
  return error == std::errc{} && call.Me().User().level >= level;
}

}  // namespace

Rows<UserShopProductCounterModel> ProductCounters(Call& call) {
  Rows<UserShopProductCounterModel> counters;
  for (const auto& purchases : call.Me().TableOf<ProductPurchases>().All()) {
    auto counter = std::make_shared<UserShopProductCounterModel>();
    counter->id = std::to_string(purchases->shopProductId);
    counter->shopProductId = purchases->shopProductId;
    counter->times = TimesToday(call, *purchases);
    counters.push_back(std::move(counter));
  }
  return counters;
}

int TimesBought(Call& call, const DTOShopProduct& product) {
  const auto purchases =
      call.Me().TableOf<ProductPurchases>().FindBy(&ProductPurchases::shopProductId, product.id);
  return purchases ? TimesToday(call, *purchases) : 0;
}

void CountPurchase(Call& call, const DTOShopProduct& product) {
  // Read before the row takes today's game day; afterwards yesterday's count would pass for
  // today's. A daily product bought twice yesterday gives 0 here and is stored as 1.
  const int times = TimesBought(call, product);
  auto& purchases =
      call.Me().TableOf<ProductPurchases>().Obtain(&ProductPurchases::shopProductId, product.id);
  purchases.times = times + 1;
  purchases.gameDay = GameDay(call.Now());
}

int MonthlySpend(Call& call) {
  const auto spent = call.Me().TableOf<MonthlySpending>().Find(ThisMonth(call));
  return spent ? spent->yen : 0;
}

void AddMonthlySpend(Call& call, int yen) {
  const auto table = call.Me().TableOf<MonthlySpending>();
  const std::string month = ThisMonth(call);
  MonthlySpending& spent = table.Find(month) ? *table.Find(month) : table.Add(month);
  spent.yen += yen;
}

// The age is worked out at the time of the call, so the band can change on a birthday without any
// write.
int AgeBandOf(Call& call) {
  const auto birthday = call.Me().TableOf<UserBirthdayModel>().All();
  if (birthday.empty()) return 0;
  return BirthdayMasterAccessor::GetBandId(
      AppliDateTimeUtil::GetAge(birthday.front()->birthday, call.Now()));
}

Rows<BirthdayModel> AgeBands(Call& call) {
  const int band = AgeBandOf(call);
  if (band == 0) return {};
  auto row = std::make_shared<BirthdayModel>();
  row->id = "1";
  row->birthdayId = band;
  return {row};
}

Rows<UserShopProductTriggerModel> OpenProductTriggers(Call& call) {
  const auto table = call.Me().TableOf<UserShopProductTriggerModel>();
  for (const auto& trigger : Master::shopProductTrigger.All()) {
    if (!AppliDateTimeUtil::IsBetween(trigger->startAt, trigger->endAt, call.Now())) continue;
    // A row stays after its offer has expired, so each offer opens once for a player and its time
    // limit never starts again.
    if (table.FindBy(&UserShopProductTriggerModel::shopProductTriggerId, trigger->id)) continue;
    if (!IsMet(call, *trigger)) continue;
    auto& opened = table.Obtain(&UserShopProductTriggerModel::shopProductTriggerId, trigger->id);
    opened.count = trigger->count;
    // In hours: 72 from 10 January 09:00 ends on 13 January 09:00. With 0 the text stays empty,
    // which the loop below takes as no expiry.
    if (trigger->timeLimit > 0) {
      opened.expiredAt =
          AppliDateTimeUtil::DateTimeTostring(call.Now() + std::chrono::hours(trigger->timeLimit));
    }
  }
  Rows<UserShopProductTriggerModel> open;
  for (const auto& trigger : table.All()) {
    if (trigger->expiredAt.empty() || !AppliDateTimeUtil::IsOver(trigger->expiredAt, call.Now())) {
      open.push_back(trigger);
    }
  }
  return open;
}

}  // namespace ostrel::server
