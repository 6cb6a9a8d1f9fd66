// The part of CardUtil that deals in numbers: status, caps and experience.

#include <cmath>

#include <fmt/format.h>

#include "data/api/models/card_models.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/constant_tables.h"
#include "data/master/master_data_archive.h"
#include "data/rules/card_util.h"
#include "data/stores/card_stores.h"
#include "data/stores/server_data.h"
#include "engine/text/strings.h"

namespace ostrel::CardUtil {
namespace {

// Single precision, this order and ties to even: the server must come to the same number.
int Interpolate(int from, int to, int step, int steps) {
  // Both ends fall on the same step, so there is nothing to divide by and `to` is the answer.
  if (steps == 0) return to;
  // From 100 to 200, step 1 of 3 gives about 133.33 and so 133. From 10 to 15, step 1 of 2 gives
  // 12.5, which goes to the even 12. A step beyond `steps` carries the line on past `to`.
  const float value =
      static_cast<float>(to - from) / static_cast<float>(steps) * static_cast<float>(step) +
      static_cast<float>(from);
  return static_cast<int>(std::nearbyint(value));
}

// Each attribute is rounded by itself, so a total has to be summed from the rounded values;
// interpolating it directly could give another number.
CardStatusData Interpolate(const CardStatusData& from, const CardStatusData& to, int step,
                           int steps) {
  return {Interpolate(from.attribute1, to.attribute1, step, steps),
          Interpolate(from.attribute2, to.attribute2, step, steps),
          Interpolate(from.attribute3, to.attribute3, step, steps),
          Interpolate(from.attribute4, to.attribute4, step, steps)};
}

// Two straight lines that meet at the maximum status level. If that level were 60, level 1 would
// be step 0 of 59, the minimum, level 60 would be step 59, the maximum, and level 61 would be step
// 1 on the way to the awakened status.
CardStatusData StatusAtLevel(const DTOCard& card, int level) {
  const int maxLevel = ConstantMasterAccessor::GetIntValue(ConstantId::kCardMaxStatusLevel);
  if (level <= maxLevel)
    return Interpolate(GetMinStatus(card), GetMaxStatus(card), level - 1, maxLevel - 1);
  const int awakenedLevel =
      ConstantMasterAccessor::GetIntValue(ConstantId::kCardAwakenedStatusLevel);
  return Interpolate(GetMaxStatus(card), GetAwakeningMaxStatus(card), level - maxLevel,
                     awakenedLevel - maxLevel);
}

CardStatusData ExceedBonus(const UserCardModel& userCard) {
  CardStatusData bonus;
  for (const auto& step : MasterDataAccessor::cardExceed.All(userCard.cardId)) {
    // Bonuses add up over all the steps reached: at exceed 2 the rows for 1 and 2 both count.
    // Skipping a row instead of stopping at it lets the rows come in any order.
    if (step->exceed > userCard.exceed) continue;
    bonus = bonus + CardStatusData{step->bonusStatusAttribute1, step->bonusStatusAttribute2,
                                   step->bonusStatusAttribute3, step->bonusStatusAttribute4};
  }
  return bonus;
}

// The ranks belong to the player's card and the bonus lists to the master row, one of each for
// every attribute.
CardStatusData StatusRankBonus(const DTOCard& card, const UserCardModel& userCard) {
  return {GetCalcStatusRank(userCard.statusRankAttribute1, card.attribute1StatusRankUp),
          GetCalcStatusRank(userCard.statusRankAttribute2, card.attribute2StatusRankUp),
          GetCalcStatusRank(userCard.statusRankAttribute3, card.attribute3StatusRankUp),
          GetCalcStatusRank(userCard.statusRankAttribute4, card.attribute4StatusRankUp)};
}

}  // namespace

CardStatusData CardStatusData::operator+(const CardStatusData& other) const {
  return {attribute1 + other.attribute1, attribute2 + other.attribute2,
          attribute3 + other.attribute3, attribute4 + other.attribute4};
}

CardStatusData CardStatusData::operator-(const CardStatusData& other) const {
  return {attribute1 - other.attribute1, attribute2 - other.attribute2,
          attribute3 - other.attribute3, attribute4 - other.attribute4};
}

CardStatusData GetStatus(const UserCardModel& userCard) {
  const auto card = MasterDataAccessor::card.Get(userCard.cardId);
  CardStatusData status = StatusAtLevel(*card, userCard.level) + ExceedBonus(userCard) +
                          StatusRankBonus(*card, userCard);
  // Must come last, because the sums above leave the total at 0.
  status.total = status.attribute1 + status.attribute2 + status.attribute3 + status.attribute4;
  return status;
}

CardStatusData GetMinStatus(const DTOCard& card) {
  return {card.attribute1Min, card.attribute2Min, card.attribute3Min, card.attribute4Min};
}

CardStatusData GetMaxStatus(const DTOCard& card) {
  return {card.attribute1Max, card.attribute2Max, card.attribute3Max, card.attribute4Max};
}

CardStatusData GetAwakeningMaxStatus(const DTOCard& card) {
  return {card.attribute1AwakeningMax, card.attribute2AwakeningMax, card.attribute3AwakeningMax,
          card.attribute4AwakeningMax};
}

// With "10|20|30", rank 2 gives 30. Rank 5 gives 60, because the sum stops at the end of the list.
// A rank below 1 gives 0.
int GetCalcStatusRank(int statusRank, std::string_view masterStatusRankUp) {
  if (statusRank < 1) return 0;
  const std::vector<std::string> bonuses = Split(masterStatusRankUp, "|");
  int sum = 0;
  for (int rank = 0; rank < statusRank && rank < std::ssize(bonuses); ++rank) {
    // An entry that is not a number adds 0 but still uses up its rank: "10|x|30" at rank 3 gives
    // 40.
    sum += ParseInt(bonuses[rank]).value_or(0);
  }
  return sum;
}

// The cap is looked up by rarity and exceed alone; the card's own id plays no part in the call.
int GetMaxLevel(const UserCardModel& userCard) {
  const int rarity = MasterDataAccessor::card.Get(userCard.cardId)->rarity;
  return CardMaxlevelMasterAccessor::GetCardMaxLevel(rarity, userCard.exceed);
}

int GetMaxFanNum(const UserCardModel& userCard) {
  const auto card = MasterDataAccessor::card.Get(userCard.cardId);
  const auto caps = MasterDataAccessor::cardMaxlevel.All();
  // Settled once for the whole card. A card with rows of its own never falls back on those of its
  // rarity, so if its own rows lack the present exceed, the answer is 0.
  const bool hasOwnCaps =
      caps.First([&](const auto& row) { return row.cardId == card->id; }) != nullptr;
  const auto cap = caps.First([&](const auto& row) {
    const bool applies = hasOwnCaps ? row.cardId == card->id : row.rarity == card->rarity;
    return applies && row.exceedStep == userCard.exceed;
  });
  if (!cap) return 0;

  int fans = cap->fan;
  // Each skill level reached raises the cap further. With a base of 100 and 5 and 10 fans for
  // skill levels 2 and 3, a card at skill level 2 gets 105 and at 3 gets 115.
  for (const auto& skillLevel : CardSkillIngameLiveLevelMasterAccessor::GetDataList(*card)) {
    if (skillLevel->level <= userCard.skillLevel) fans += skillLevel->fan;
  }
  return fans;
}

ExpData GetExpData(const UserCardModel& userCard) {
  const int rarity = MasterDataAccessor::card.Get(userCard.cardId)->rarity;
  const int level = userCard.level;
  const int maxLevel = GetMaxLevel(userCard);
  // Experience totals count from the start, so this is subtracted below to get the part within the
  // level.
  const int reachedAt = MasterDataAccessor::cardLevelRarity.Find(rarity, level)->totalExperience;

  // At the cap the card's own experience is not read; both numbers are the span of the last level.
  // With totals of 900 for the level before and 1000 for this one, both are 100. Without a level
  // before, the span counts from 0.
  if (level == maxLevel) {
    const auto previous = CardLevelRarityMasterAccessor::GetByCardLevel(rarity, level - 1);
    const int span = reachedAt - (previous ? previous->totalExperience : 0);
    return {.level = level, .exp = span, .needExp = span, .nextLevel = level, .maxLevel = maxLevel};
  }
  const auto next = CardLevelRarityMasterAccessor::GetByCardLevel(rarity, level + 1);
  // Below the cap there must be a next level, so a gap is treated as broken master data.
  if (!next) throw MasterDataError(fmt::format("Rarity {} lacks the level {}", rarity, level + 1));
  // For a level that starts at 300, with the next at 500, an experience of 350 shows as 50 of 200.
  return {.level = level,
          .exp = userCard.experience - reachedAt,
          .needExp = next->totalExperience - reachedAt,
          .nextLevel = next->id,
          .maxLevel = maxLevel};
}

ExpData GetExpData(int cardId) {
  const auto userCard = ServerData::userCard->GetByMasterId(cardId);
  return userCard ? GetExpData(*userCard) : ExpData{};
}

}  // namespace ostrel::CardUtil
