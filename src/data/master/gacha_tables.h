// Gachas, their draw options and their odds.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOGacha : BaseDto {
  int sortId = 0;
  // "Tutorial", "Beginner", "Common", "Step" or "Ticket": the table of its draw options.
  std::string type;
  std::string title;
  std::string description;
  std::string startAt;
  std::string endAt;
  int isTermHidden = 0;
  int isRedraw = 0;
  std::string bgPrefab;
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(DTOGacha, BaseDto, sortId, type, title, description, startAt, endAt,
                        isTermHidden, isRedraw, bgPrefab, eventId)
};

// One draw option. The five tables of these go by gacha id.
struct BaseDtoGachaDetail : BaseDto {
  int times = 0;
  int bundleId = 0;
  int specialBundleId = 0;
  int isPaid = 0;
  int price = 0;
  int priceUnit = 0;
  int ticketId = 0;
  int limit = 0;
  int isDaily = 0;
  int isFree = 0;
  int freeLimit = 0;
  int isDailyFree = 0;
  int step = 0;
  std::string bg;
  int special = 0;
  int isLoop = 0;
  int addGachaPoint = 0;
  std::string rewards;  // Given on top of what is drawn.
  OSTREL_DERIVED_FIELDS(BaseDtoGachaDetail, BaseDto, times, bundleId, specialBundleId, isPaid,
                        price, priceUnit, ticketId, limit, isDaily, isFree, freeLimit, isDailyFree,
                        step, bg, special, isLoop, addGachaPoint, rewards)
};

struct DTOGachaTutorial : BaseDtoGachaDetail {
  OSTREL_DERIVED_FIELDS(DTOGachaTutorial, BaseDtoGachaDetail)
};

struct DTOGachaBeginner : BaseDtoGachaDetail {
  OSTREL_DERIVED_FIELDS(DTOGachaBeginner, BaseDtoGachaDetail)
};

struct DTOGachaCommon : BaseDtoGachaDetail {
  OSTREL_DERIVED_FIELDS(DTOGachaCommon, BaseDtoGachaDetail)
};

struct DTOGachaStep : BaseDtoGachaDetail {
  OSTREL_DERIVED_FIELDS(DTOGachaStep, BaseDtoGachaDetail)
};

struct DTOGachaTicket : BaseDtoGachaDetail {
  OSTREL_DERIVED_FIELDS(DTOGachaTicket, BaseDtoGachaDetail)
};

// By gacha id.
struct DTOGachaBundle : BaseDto {
  std::string name;
  int pickUp = 0;
  OSTREL_DERIVED_FIELDS(DTOGachaBundle, BaseDto, name, pickUp)
};

// By gacha id.
struct DTOGachaDescription : BaseDto {
  std::string title;
  std::string body;
  OSTREL_DERIVED_FIELDS(DTOGachaDescription, BaseDto, title, body)
};

// By bundle id.
struct DTOGachaOddsRarity : BaseDto {
  int rarity = 0;
  float rate = 0;  // In percent.
  OSTREL_DERIVED_FIELDS(DTOGachaOddsRarity, BaseDto, rarity, rate)
};

// By bundle id.
struct DTOGachaOddsReward : BaseDto {
  int groupId = 0;
  int rarity = 0;
  std::string rewards;
  float pickupMultiplier = 0;
  int isPickup = 0;
  int ascOrder = 0;
  OSTREL_DERIVED_FIELDS(DTOGachaOddsReward, BaseDto, groupId, rarity, rewards, pickupMultiplier,
                        isPickup, ascOrder)
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOGacha> gacha{"/gacha"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaTutorial> gachaTutorial{"/gacha/tutorial/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaBeginner> gachaBeginner{"/gacha/beginner/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaCommon> gachaCommon{"/gacha/common/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaStep> gachaStep{"/gacha/step/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaTicket> gachaTicket{"/gacha/ticket/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaBundle> gachaBundle{"/gacha/bundle/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaDescription> gachaDescription{
    "/gacha/description/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaOddsRarity> gachaOddsRarity{
    "/gacha/odds/rarity/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOGachaOddsReward> gachaOddsReward{
    "/gacha/odds/reward/{0}"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
