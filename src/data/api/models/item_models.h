// What the player owns in countable form.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

// Lists holdings, one row per kind or per piece. Currencies, items and recoveries carry an amount,
// while tickets carry none, so several equal tickets can only appear as several rows, each with
// its own expiry.
struct UserCurrencyModel : BaseModel {
  int currencyId = 0;
  // Paid and free amounts stay apart and no total is stored: with paid 300 and free 200, a reader
  // has to add them to get 500.
  int paid = 0;
  int free = 0;
  OSTREL_DERIVED_FIELDS(UserCurrencyModel, BaseModel, currencyId, paid, free)
};

struct UserItemModel : BaseModel {
  int itemId = 0;
  int number = 0;
  OSTREL_DERIVED_FIELDS(UserItemModel, BaseModel, itemId, number)
};

struct UserRecoveryModel : BaseModel {
  int recoveryId = 0;
  int number = 0;
  OSTREL_DERIVED_FIELDS(UserRecoveryModel, BaseModel, recoveryId, number)
};

struct UserTicketModel : BaseModel {
  int ticketId = 0;
  std::string expiredAt;
  OSTREL_DERIVED_FIELDS(UserTicketModel, BaseModel, ticketId, expiredAt)
};

struct UserSelectticketModel : BaseModel {
  int selectTicketId = 0;
  std::string expiredAt;
  OSTREL_DERIVED_FIELDS(UserSelectticketModel, BaseModel, selectTicketId, expiredAt)
};

struct ConsumeItemData {
  int itemId = 0;
  int quantity = 0;
  OSTREL_FIELDS(ConsumeItemData, itemId, quantity)
};

}  // namespace ostrel
