// The exchange shops, the paid shop and the limits on spending.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTOShop : BaseDto {
  std::string type;
  std::string name;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOShop, BaseDto, type, name, startAt, endAt)
};

// By shop id: its tabs.
struct DTOShopCommon : BaseDto {
  std::string consumeItem;  // A reward string whose first entry is what is paid.
  std::string name;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOShopCommon, BaseDto, consumeItem, name, startAt, endAt)
};

// By shop id and tab id.
struct DTOShopStock : BaseDto {
  int sort = 0;
  std::string name;
  std::string consumeItem;
  std::string rewards;
  int isPaid = 0;
  int isDaily = 0;
  int upperLimit = 0;
  int isDailyFree = 0;
  int freeLimit = 0;
  int lotteryId = 0;  // 0 for none.
  std::string thumbnail;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOShopStock, BaseDto, sort, name, consumeItem, rewards, isPaid, isDaily,
                        upperLimit, isDailyFree, freeLimit, lotteryId, thumbnail, startAt, endAt)
};

struct DTOShopLottery : BaseDto {
  int minTimes = 0;
  int maxTimes = 0;
  OSTREL_DERIVED_FIELDS(DTOShopLottery, BaseDto, minTimes, maxTimes)
};

// By lottery id.
struct DTOShopLotteryRarity : BaseDto {
  int rarity = 0;
  float rate = 0;
  OSTREL_DERIVED_FIELDS(DTOShopLotteryRarity, BaseDto, rarity, rate)
};

// By lottery id.
struct DTOShopLotteryReward : BaseDto {
  int rarity = 0;
  std::string rewards;
  float pickupMultiplier = 0;
  int isPickup = 0;
  int ascOrder = 0;
  OSTREL_DERIVED_FIELDS(DTOShopLotteryReward, BaseDto, rarity, rewards, pickupMultiplier, isPickup,
                        ascOrder)
};

struct DTOShopProduct : BaseDto {
  int type = 0;
  int sort = 0;
  std::string name;
  std::string productId;  // The id in the store's catalogue.
  int isDaily = 0;
  int upperLimit = 0;
  int price = 0;
  int masterId = 0;
  int quantity = 0;
  int isLimitedSale = 0;
  std::string rewards;
  std::string subRewards;
  std::string thumbnail;
  int normalItemValue = 0;
  int normalGachaValue = 0;
  int eventItemValue = 0;
  int eventGachaValue = 0;
  int campaignItemValue = 0;
  int campaignGachaValue = 0;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOShopProduct, BaseDto, type, sort, name, productId, isDaily, upperLimit,
                        price, masterId, quantity, isLimitedSale, rewards, subRewards, thumbnail,
                        normalItemValue, normalGachaValue, eventItemValue, eventGachaValue,
                        campaignItemValue, campaignGachaValue, startAt, endAt)
};

// The id is an `AppliEnum::ShopPayType`.
struct DTOShopProductType : BaseDto {
  std::string name;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOShopProductType, BaseDto, name, startAt, endAt)
};

struct DTOShopProductTrigger : BaseDto {
  std::string type;
  std::string condition;
  std::string description;
  int count = 0;  // How many times the offer is presented.
  std::string productIds;
  int timeLimit = 0;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(DTOShopProductTrigger, BaseDto, type, condition, description, count,
                        productIds, timeLimit, startAt, endAt)
};

// Restores daily plays.
struct DTOShopQuest : BaseDto {
  std::string name;
  int price = 0;
  int effect = 0;
  int upperLimit = 0;
  int isDaily = 0;
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOShopQuest, BaseDto, name, price, effect, upperLimit, isDaily,
                        description)
};

struct DTOAdMovie : BaseDto {
  int type = 0;  // 1 restores stamina, 2 is watched for a free exchange.
  int upperLimit = 0;
  int effect = 0;  // The stamina that watching gives.
  std::string description;
  OSTREL_DERIVED_FIELDS(DTOAdMovie, BaseDto, type, upperLimit, effect, description)
};

// Rows 1 to 3 are the age bands.
struct DTOBirthday : BaseDto {
  std::string name;
  int limit = 0;  // What the band may spend; below 1 there is no limit.
  OSTREL_DERIVED_FIELDS(DTOBirthday, BaseDto, name, limit)
};

class BirthdayMasterAccessor : public BaseMasterDataAccessor<DTOBirthday> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  static constexpr int CONSTANT_ID_AGE_GROUP_1 = 1;
  static constexpr int CONSTANT_ID_AGE_GROUP_2 = 2;
  static constexpr int CONSTANT_ID_AGE_GROUP_3 = 3;

  // The age band of an age in whole years.
  static int GetBandId(int age);
  // The spending limit at an age in whole years.
  static int GetLimitMound(int age);
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTOShop> shop{"/shop"};
inline constexpr BaseSeqMasterDataAccessor<DTOShopCommon> shopCommon{"/shop/common/{0}"};
inline constexpr BaseMultiSeqMasterDataAccessor<DTOShopStock> shopStock{"/shop/stock/{0}/{1}"};
inline constexpr BaseMasterDataAccessor<DTOShopLottery> shopLottery{"/shop/lottery"};
inline constexpr BaseSeqMasterDataAccessor<DTOShopLotteryRarity> shopLotteryRarity{
    "/shop/lottery/rarity/{0}"};
inline constexpr BaseSeqMasterDataAccessor<DTOShopLotteryReward> shopLotteryReward{
    "/shop/lottery/reward/{0}"};
inline constexpr BaseMasterDataAccessor<DTOShopProduct> shopProduct{"/shop/product"};
inline constexpr BaseMasterDataAccessor<DTOShopProductType> shopProductType{"/shop/product/type"};
inline constexpr BaseMasterDataAccessor<DTOShopProductTrigger> shopProductTrigger{
    "/shop/product/trigger"};
inline constexpr BaseMasterDataAccessor<DTOShopQuest> shopQuest{"/shop/quest"};
inline constexpr BaseMasterDataAccessor<DTOAdMovie> adMovie{"/ad/movie"};
inline constexpr BirthdayMasterAccessor birthday{"/birthday"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
