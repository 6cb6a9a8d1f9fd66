/*
 * Works out what it costs to grow a card and which items pay for it, for experience, status ranks,
 * skill levels and exceed steps. The functions read the master tables and the card they are given;
 * only SetStatusRank changes anything, and that is the caller's model. Costs over a range leave
 * out the starting step and include the target, so a range that does not go up costs nothing.
 * Nothing here checks what the player owns, except that DistributeExceedCost takes the held counts
 * as arguments.
 */
#include "data/rules/card_growth.h"

#include <algorithm>
#include <string_view>

#include "data/api/models/card_models.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/master/item_tables.h"
#include "data/rules/card_util.h"

namespace ostrel::CardGrowth {
namespace {

namespace Master = MasterDataAccessor;

// Scans the whole item table on each call. When several rows match, the first in the table's order
// wins.
template <class Test>
DtoPtr<DTOItem> FirstItem(std::string_view type, Test test) {
  return Master::item.All().First(
      [&](const DTOItem& item) { return item.type == type && test(item); });
}

}  // namespace

// 0 stands for a missing item, so callers can pass on a failed lookup without testing it.
int IdOf(const DtoPtr<DTOItem>& item) {
  return item ? item->id : 0;
}

int EffectOf(const DtoPtr<DTOItem>& item) {
  return item ? item->effect : 0;
}

int CoinItemId() {
  return ConstantMasterAccessor::GetIntValue(ConstantId::kCoinItemId);
}

ExperienceItems GetExperienceItems(const DTOCard& card) {
  const auto kind = [&](int rarity) {
    return FirstItem("CardLevelUp", [&](const DTOItem& item) {
      return item.attribute == card.attribute && item.rarity == rarity;
    });
  };
  // The sizes are told apart by item rarity, 1 to 3, and all three must share the card's
  // attribute.
  return {.s = kind(1), .m = kind(2), .l = kind(3)};
}

// A cap above the table's last level is held at that level; a rarity without a table has none.
int GetMaxExperience(const UserCardModel& userCard) {
  const int rarity = Master::card.Get(userCard.cardId)->rarity;
  if (!Master::cardLevelRarity.IsExists(rarity)) return 0;
  const int cap = CardUtil::GetMaxLevel(userCard);
  int experience = 0;
  for (const auto& row : Master::cardLevelRarity.All(rarity)) {
    // Keeps the last row that passes, so the rows must ascend by level. With a cap of 60 and a
    // table that ends at 50, the total of level 50 is returned.
    if (row->id <= cap) experience = row->totalExperience;
  }
  return experience;
}

// The inverse of the experience table. With totals of 0, 100 and 250 for levels 1 to 3, 249 gives
// level 2 and 250 gives 3. The card's level cap is not applied here.
int GetLevelAt(int rarity, int experience) {
  int level = 1;
  for (const auto& row : Master::cardLevelRarity.All(rarity)) {
    if (row->totalExperience <= experience) level = row->id;
  }
  return level;
}

DtoPtr<DTOItem> GetStatusRankAttributeItem(int attribute) {
  return FirstItem("CardStatusRank",
                   [&](const DTOItem& item) { return item.attribute == attribute; });
}

DtoPtr<DTOItem> GetStatusRankMemberItem(int memberId) {
  return FirstItem("CardStatusRank",
                   [&](const DTOItem& item) { return item.memberId == memberId; });
}

StatusRankCost GetStatusRankCost(int rarity, int fromRank, int toRank) {
  StatusRankCost cost;
  for (const auto& row : Master::cardStatusrank.All()) {
    // Going from rank 2 to 4 adds the rows of ranks 3 and 4. Rank 2 is already paid for.
    if (row->rarity != rarity || row->rank <= fromRank || row->rank > toRank) continue;
    cost.attribute += row->costAttribute;
    cost.member += row->costMember;
    cost.coin += row->costCoin;
  }
  return cost;
}

int GetStatusRank(const UserCardModel& userCard, int attribute) {
  switch (attribute) {
    case 1:
      return userCard.statusRankAttribute1;
    case 2:
      return userCard.statusRankAttribute2;
    case 3:
      return userCard.statusRankAttribute3;
    case 4:
      return userCard.statusRankAttribute4;
    default:
      return 0;
  }
}

// Mirrors GetStatusRank: an attribute outside 1 to 4 reads as 0 there and is ignored here. The
// rank itself is stored unchecked.
void SetStatusRank(UserCardModel& userCard, int attribute, int rank) {
  int* const ranks[] = {&userCard.statusRankAttribute1, &userCard.statusRankAttribute2,
                        &userCard.statusRankAttribute3, &userCard.statusRankAttribute4};
  if (attribute >= 1 && attribute <= 4) *ranks[attribute - 1] = rank;
}

SkillItems GetSkillItems(const DTOCard& card) {
  const auto ofRarity = [&](int rarity) {
    return FirstItem("CardSkillLevelUp",
                     [&](const DTOItem& item) { return item.rarity == rarity; });
  };
  // The common item is found by a rarity value of its own, within the same item type as the
  // others.
  return {.rarity = ofRarity(card.rarity), .common = ofRarity(kCommonSkillItemRarity)};
}

int GetSkillMaxLevel(const DTOCard& card) {
  const auto last = CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(card);
  return last ? last->level : 0;
}

int GetSkillLevelCoin(const DTOCard& card, int fromLevel, int toLevel) {
  int coin = 0;
  for (const auto& row : CardSkillIngameLiveLevelMasterAccessor::GetDataList(card)) {
    // A row's coin is the price of reaching its level, so going from 1 to 3 pays rows 2 and 3.
    if (row->level > fromLevel && row->level <= toLevel) coin += row->coin;
  }
  return coin;
}

ExceedItems GetExceedItems(const DTOCard& card) {
  return {
      .series = FirstItem("CardExceedMemberSeries",
                          [&](const DTOItem& item) {
                            // For this item type `effect` holds a series id, not an amount. The
                            // member item below is the one whose effect is 0.
                            return item.memberId == card.memberId && item.effect == card.seriesId;
                          }),
      .member = FirstItem(
          "CardExceedMember",
          [&](const DTOItem& item) { return item.memberId == card.memberId && item.effect == 0; }),
      .common = FirstItem("CardExceed", [](const DTOItem& item) { return item.memberId == 0; }),
  };
}

// Rows written for the card itself replace those of its rarity as a whole; the two sets are never
// mixed.
DtoVector<DTOCardMaxlevel> GetExceedCostRows(const DTOCard& card) {
  const auto rows = Master::cardMaxlevel.All();
  auto own = rows.Where([&](const DTOCardMaxlevel& row) { return row.cardId == card.id; });
  if (!own.empty()) return own;
  return rows.Where([&](const DTOCardMaxlevel& row) { return row.rarity == card.rarity; });
}

ExceedCost GetExceedCost(const DTOCard& card, int fromExceed, int toExceed) {
  ExceedCost cost;
  for (const auto& row : GetExceedCostRows(card)) {
    if (row->exceedStep <= fromExceed || row->exceedStep > toExceed) continue;
    cost.items += row->costExceed;
    cost.coin += row->coin;
  }
  return cost;
}

// Spends the most specific items first. A cost of 5 with 2, 1 and 9 held uses 2, 1 and 2. When too
// few are held the sum stays below the cost, so the caller has to compare them.
ExceedUse DistributeExceedCost(int cost, int heldSeries, int heldMember, int heldCommon) {
  ExceedUse use;
  // std::clamp requires an upper bound no lower than the lower one, so a negative cost is raised
  // to 0 first.
  use.series = std::clamp(heldSeries, 0, std::max(cost, 0));
  int rest = cost - use.series;
  use.member = std::clamp(heldMember, 0, std::max(rest, 0));
  rest -= use.member;
  use.common = std::clamp(heldCommon, 0, std::max(rest, 0));
  return use;
}

// Turns a number of items back into the step it pays for exactly. If steps 1 to 3 cost 1, 2 and 3,
// then from step 0 a total of 3 gives step 2, while 4 gives no value.
std::optional<int> GetExceedStageForItems(const DTOCard& card, int exceed, int itemTotal) {
  int total = 0;
  for (const auto& row : GetExceedCostRows(card)) {
    if (row->exceedStep <= exceed || row->exceedStep > kExceedStepMax) continue;
    total += row->costExceed;
    if (total == itemTotal) return row->exceedStep;
    // Stopping here relies on rows in ascending step order and on costs that are not negative, so
    // that the total cannot come back down.
    if (total > itemTotal) break;
  }
  return std::nullopt;
}

}  // namespace ostrel::CardGrowth
