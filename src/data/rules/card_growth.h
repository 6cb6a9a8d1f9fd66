// What growing a card costs and which items pay for it. The card screens show these sums and the
// server charges them, so a client cannot buy a level for less than it shows.
#pragma once

#include <optional>

#include "data/master/dto.h"

namespace ostrel {

struct DTOCard;
struct DTOCardMaxlevel;
struct DTOItem;
struct UserCardModel;

namespace CardGrowth {

// 0 for an item that the tables lack.
int IdOf(const DtoPtr<DTOItem>& item);
int EffectOf(const DtoPtr<DTOItem>& item);
int CoinItemId();

// --- Level ---

// The small, medium and large books of the card's attribute.
struct ExperienceItems {
  DtoPtr<DTOItem> s;
  DtoPtr<DTOItem> m;
  DtoPtr<DTOItem> l;
};
ExperienceItems GetExperienceItems(const DTOCard& card);
// The total experience at the card's level cap.
int GetMaxExperience(const UserCardModel& userCard);
// The highest level that the total experience reaches.
int GetLevelAt(int rarity, int experience);

// --- Status rank ---

inline constexpr int kStatusRankMax = 5;

struct StatusRankCost {
  int attribute = 0;
  int member = 0;
  int coin = 0;

  bool operator==(const StatusRankCost&) const = default;
};
DtoPtr<DTOItem> GetStatusRankAttributeItem(int attribute);
DtoPtr<DTOItem> GetStatusRankMemberItem(int memberId);
// Of the ranks above `fromRank` up to `toRank`; nothing when `toRank` is not above.
StatusRankCost GetStatusRankCost(int rarity, int fromRank, int toRank);
// Attributes 1 to 4; 0 for any other.
int GetStatusRank(const UserCardModel& userCard, int attribute);
void SetStatusRank(UserCardModel& userCard, int attribute, int rank);

// --- Live skill ---

inline constexpr int kCommonSkillItemRarity = 5;

struct SkillItems {
  DtoPtr<DTOItem> rarity;
  DtoPtr<DTOItem> common;
};
SkillItems GetSkillItems(const DTOCard& card);
// The last level of the card's level rows; 0 without rows.
int GetSkillMaxLevel(const DTOCard& card);
// The coin of the levels above `fromLevel` up to `toLevel`.
int GetSkillLevelCoin(const DTOCard& card, int fromLevel, int toLevel);

// --- Evolution ---

inline constexpr int kExceedStepMax = 4;

// Spent in this order, one for one.
struct ExceedItems {
  DtoPtr<DTOItem> series;
  DtoPtr<DTOItem> member;
  DtoPtr<DTOItem> common;
};
ExceedItems GetExceedItems(const DTOCard& card);
// The card's own rows, or else those of its rarity; each leads to its `exceedStep`.
DtoVector<DTOCardMaxlevel> GetExceedCostRows(const DTOCard& card);

struct ExceedCost {
  int items = 0;
  int coin = 0;

  bool operator==(const ExceedCost&) const = default;
};
// Of the steps above `fromExceed` up to `toExceed`.
ExceedCost GetExceedCost(const DTOCard& card, int fromExceed, int toExceed);

struct ExceedUse {
  int series = 0;
  int member = 0;
  int common = 0;

  bool operator==(const ExceedUse&) const = default;
};
// Series items first, then member items, then common ones.
ExceedUse DistributeExceedCost(int cost, int heldSeries, int heldMember, int heldCommon);
// The stage that exactly `itemTotal` exceed items lead to from `exceed`; none when no stage costs
// that much.
std::optional<int> GetExceedStageForItems(const DTOCard& card, int exceed, int itemTotal);

}  // namespace CardGrowth
}  // namespace ostrel
