// How often the player has bought, drawn or watched, and the age band that limits spending.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

// Counts purchases, draws and views per product, and keeps the currency history and the birthday
// data. Each counter is identified by the ids at its head, often a shop and an item within it, so
// a lookup has to compare all of them. Some counters carry resetAt and others don't. These are
// plain records: nothing here resets a count or checks a limit, so the code that uses them has to
// do both.
struct UserShopProductCounterModel : BaseModel {
  int shopProductId = 0;
  int times = 0;
  OSTREL_DERIVED_FIELDS(UserShopProductCounterModel, BaseModel, shopProductId, times)
};

struct UserShopProductTriggerModel : BaseModel {
  int shopProductTriggerId = 0;
  int count = 0;
  // A time of expiry, where other counters have resetAt. Code that handles both kinds must not
  // treat the two names as one field.
  std::string expiredAt;
  OSTREL_DERIVED_FIELDS(UserShopProductTriggerModel, BaseModel, shopProductTriggerId, count,
                        expiredAt)
};

struct UserShopCommonCounterModel : BaseModel {
  int shopId = 0;
  int shopCommonId = 0;
  // The third part of the key. Rows that agree in shopId and shopCommonId can still differ here,
  // so leaving it out of a comparison may mix up their counts.
  int shopStockId = 0;
  int count = 0;
  // Counted in a field of its own, so a check on free purchases reads this one and not count.
  int freeCount = 0;
  std::string resetAt;
  OSTREL_DERIVED_FIELDS(UserShopCommonCounterModel, BaseModel, shopId, shopCommonId, shopStockId,
                        count, freeCount, resetAt)
};

struct UserShopQuestCounterModel : BaseModel {
  int shopQuestId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserShopQuestCounterModel, BaseModel, shopQuestId, count)
};

struct UserShopCoinCounterModel : BaseModel {
  int shopCoinId = 0;
  int count = 0;
  std::string resetAt;
  OSTREL_DERIVED_FIELDS(UserShopCoinCounterModel, BaseModel, shopCoinId, count, resetAt)
};

// Has no resetAt, unlike the guild coin counter below, so the row itself gives no time at which
// its count would start again.
struct UserShopGachaMedalItemCounterModel : BaseModel {
  int shopGachaMedalId = 0;
  int shopGachaMedalItemId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserShopGachaMedalItemCounterModel, BaseModel, shopGachaMedalId,
                        shopGachaMedalItemId, count)
};

struct UserShopGuildCoinItemCounterModel : BaseModel {
  int shopGuildCoinId = 0;
  int shopGuildCoinItemId = 0;
  int count = 0;
  std::string resetAt;
  OSTREL_DERIVED_FIELDS(UserShopGuildCoinItemCounterModel, BaseModel, shopGuildCoinId,
                        shopGuildCoinItemId, count, resetAt)
};

struct UserShopInteriorItemCounterModel : BaseModel {
  int shopInteriorId = 0;
  int shopInteriorItemId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserShopInteriorItemCounterModel, BaseModel, shopInteriorId,
                        shopInteriorItemId, count)
};

struct UserShopSelectTicketItemCounterModel : BaseModel {
  int shopSelectTicketId = 0;
  int shopSelectTicketItemId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserShopSelectTicketItemCounterModel, BaseModel, shopSelectTicketId,
                        shopSelectTicketItemId, count)
};

struct UserShopTalkCoinCounterModel : BaseModel {
  int shopTalkCoinId = 0;
  int shopTalkCoinItemId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserShopTalkCoinCounterModel, BaseModel, shopTalkCoinId, shopTalkCoinItemId,
                        count)
};

struct UserGachaCountModel : BaseModel {
  int gachaId = 0;
  int gachaDetailId = 0;
  int drawCount = 0;
  // Stands beside drawCount for the same gachaDetailId. Whoever records a draw has to choose the
  // right field, as nothing here derives one from the other.
  int freeDrawCount = 0;
  std::string resetAt;
  OSTREL_DERIVED_FIELDS(UserGachaCountModel, BaseModel, gachaId, gachaDetailId, drawCount,
                        freeDrawCount, resetAt)
};

struct UserAdMovieModel : BaseModel {
  int adMovieId = 0;
  int count = 0;
  OSTREL_DERIVED_FIELDS(UserAdMovieModel, BaseModel, adMovieId, count)
};

struct UserHistoryCurrencyModel : BaseModel {
  int currencyId = 0;
  // Paid and free parts have their own change and their own balance, so a single entry can touch
  // both. A sum over only one pair misses part of the entry.
  int paidTransaction = 0;
  int freeTransaction = 0;
  int paidBalance = 0;
  int freeBalance = 0;
  std::string marketOrderId;
  int reasonId = 0;
  std::string message;
  std::string createdAt;
  OSTREL_DERIVED_FIELDS(UserHistoryCurrencyModel, BaseModel, currencyId, paidTransaction,
                        freeTransaction, paidBalance, freeBalance, marketOrderId, reasonId, message,
                        createdAt)
};

// Holds only the number of an age band, whereas UserBirthdayModel holds the date itself.
struct BirthdayModel : BaseModel {
  int birthdayId = 0;
  OSTREL_DERIVED_FIELDS(BirthdayModel, BaseModel, birthdayId)
};

struct UserBirthdayModel : BaseModel {
  // With year first and zeros filled in, text order is date order: "2001-02-03" sorts before
  // "2001-11-01". An empty text sorts before every date, so test for it first.
  std::string birthday;  // "yyyy-MM-dd"
  OSTREL_DERIVED_FIELDS(UserBirthdayModel, BaseModel, birthday)
};

}  // namespace ostrel
