/*
 * Turns a cost into changes of the player's rows. Take picks the holding by reward type, and the
 * counted ones end in Subtract, which refuses before it changes the number. Tickets are rows that
 * are used up one by one, currency is split over free and paid and leaves a history entry, and
 * stamina is brought up to the present before it is touched.
 */
#include "server/rules/costs.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "data/common/appli_date_time_util.h"
#include "data/master/constant_tables.h"
#include "data/rules/data_convert_util.h"
#include "server/api/call.h"
#include "server/rules/currency_history.h"
#include "server/rules/holdings.h"

namespace ostrel::server {
namespace {

// The checks run on the wide number. After them it lies between 0 and the holding, so the cast to
// int loses nothing.
void Subtract(int& holding, std::int64_t number) {
  Require(number >= 0, "a negative cost");
  Require(number <= holding, "not enough", ResultCode::kNotEnough);
  holding -= static_cast<int>(number);
}

void TakeCurrency(Call& call, std::int64_t number) {
  UserCurrencyModel& currency = CurrencyOf(call.Me());
  // With 30 free and 100 paid, a cost of 50 takes 30 free and 20 paid. A negative cost becomes the
  // free share, which Subtract then refuses.
  const std::int64_t free = std::min<std::int64_t>(number, currency.free);
  Subtract(currency.free, free);
  Subtract(currency.paid, number - free);
  // Comes after both subtractions, because the history entry copies the balances from the row as
  // it stands.
  RecordCurrency(call, -static_cast<int>(number - free), -static_cast<int>(free),
                 kCurrencySpentReason);
}

// A merge on the client drops no row, so a spent ticket stays as a ticket for nothing.
template <class Ticket>
void TakeTickets(Call& call, int Ticket::* idField, int masterId, std::int64_t number) {
  // Spent tickets carry the id 0, so a cost of id 0 would match them.
  Require(masterId != 0 && number >= 0, "no such cost");
  for (const auto& ticket : call.Me().TableOf<Ticket>().All()) {
    if (number > 0 && (*ticket).*idField == masterId &&
        !AppliDateTimeUtil::IsOver(ticket->expiredAt, call.Now())) {
      (*ticket).*idField = 0;
      ticket->expiredAt = call.NowText();
      --number;
    }
  }
  // The number has been counted down once per ticket used, so what is left of it is the shortage.
  Require(number == 0, "not enough tickets", ResultCode::kNotEnough);
}

UserModel& WithRecoveredStamina(Call& call) {
  UserModel& user = call.Me().User();
  const int cap = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaAutoRecoveryMax);
  const int perHour = ConstantMasterAccessor::GetIntValue(ConstantId::kStaminaPerHour);
  // The time that one point takes: 12 points an hour give 300 seconds. A rate of 0 gives a period
  // of 0, which means no recovery and keeps the division below from running.
  const auto period =
      perHour > 0 ? std::chrono::seconds(std::chrono::hours(1)) / perHour : std::chrono::seconds(0);
  const DateTime since = AppliDateTimeUtil::StringToDateTime(user.staminaRecoveredAt);
  const std::int64_t earned =
      period.count() > 0 ? std::max<std::int64_t>(0, (call.Now() - since) / period) : 0;

  // At the cap the clock restarts, so no time is saved up while full. With a cap of 100, 98 and 5
  // earned become 100, but 150 stays 150.
  if (user.stamina + earned >= cap) {
    user.stamina = std::max(user.stamina, cap);
    user.staminaRecoveredAt = call.NowText();
  } else {
    // The part of a point that is already under way carries over.
    user.stamina += static_cast<int>(earned);
    // Moves the clock by whole points: after 700 seconds at 300 a point, 2 are added and 100
    // seconds remain.
    user.staminaRecoveredAt = AppliDateTimeUtil::DateTimeTostring(since + earned * period);
  }
  return user;
}

}  // namespace

void Take(Call& call, RewardType type, int masterId, std::int64_t number, int eventId) {
  Player& player = call.Me();
  switch (type) {
    case RewardType::CURRENCY:
      return TakeCurrency(call, number);
    case RewardType::ITEM:
      return Subtract(ItemOf(player, masterId).number, number);
    case RewardType::RECOVERY:
      return Subtract(RecoveryOf(player, masterId).number, number);
    case RewardType::EVENTITEM:
      return Subtract(EventItemOf(player, eventId, masterId).number, number);
    case RewardType::TICKET:
      return TakeTickets(call, &UserTicketModel::ticketId, masterId, number);
    case RewardType::SELECTTICKET:
      return TakeTickets(call, &UserSelectticketModel::selectTicketId, masterId, number);
    default:
      throw std::logic_error(fmt::format("no rule takes costs of type {}", static_cast<int>(type)));
  }
}

void TakeAll(Call& call, std::string_view price, std::int64_t times) {
  // Keeps the count within an int, so that the product below fits in 64 bits.
  Require(times >= 0 && times <= std::numeric_limits<int>::max(), "no such count");
  for (const auto& entry : DataConvertUtil::RewardList(price, false).rewardList) {
    Take(call, entry.rewardType, entry.masterId, entry.number * times, entry.eventId);
  }
}

void TakeCoins(Call& call, std::int64_t number) {
  Take(call, RewardType::ITEM, ConstantMasterAccessor::GetIntValue(ConstantId::kCoinItemId),
       number);
}

void TakePaidCurrency(Call& call, std::int64_t number) {
  // Leaves free currency alone, even when there is some.
  Subtract(CurrencyOf(call.Me()).paid, number);
  RecordCurrency(call, -static_cast<int>(number), 0, kCurrencySpentReason);
}

void TakeStamina(Call& call, std::int64_t points) {
  Subtract(WithRecoveredStamina(call).stamina, points);
}

void AddStamina(Call& call, int points) {
  // The sum may pass the cap. Recovery then keeps it as it is and adds nothing until it has
  // dropped below.
  WithRecoveredStamina(call).stamina += points;
}

}  // namespace ostrel::server
