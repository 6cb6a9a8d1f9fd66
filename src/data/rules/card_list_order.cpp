/*
 * Narrows a list of owned cards by a filter and puts it in order by a chosen key. One table ties
 * each sort key to its label message and to a function that builds a comparable value from the
 * owned card and its master row, so sorting, labels and the list of keys on offer stay in step.
 * Filter and SortByKey each return a new list and leave the given one as it was. Neither calls the
 * other, so a caller that wants both applies them in turn.
 */
#include "data/rules/card_list_order.h"

#include <algorithm>

#include "data/common/appli_enum/card_sort_type.h"
#include "data/common/appli_enum/controls.h"
#include "data/master/card_skill_tables.h"
#include "data/master/card_sort_message_id.h"
#include "data/master/card_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/rules/card_util.h"

namespace ostrel::CardListOrder {
namespace {

bool Holds(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

// An empty selection sets no limit. With {} every id passes, while {3, 4} lets 4 through and stops
// 5.
bool LetsThrough(const std::vector<int>& ids, int id) {
  return ids.empty() || Holds(ids, id);
}

// The choices widen one another: with both wanted, a card passes when either its level or its fan
// number differs from the cap. The caps are those of the card's present exceed, so a card at its
// current cap counts as full even if a further exceed would raise it.
bool HasWantedGrowth(const UserCardModel& card, const std::vector<int>& wanted) {
  using enum CardFilterInfo::Upbringing;
  return wanted.empty() ||
         (Holds(wanted, static_cast<int>(LevelNotMax)) &&
          card.level != CardUtil::GetMaxLevel(card)) ||
         (Holds(wanted, static_cast<int>(FanNotMax)) && card.fan != CardUtil::GetMaxFanNum(card));
}

// A card without the skill comes first.
int CenterSkillType(const DTOCard& card) {
  const auto skill = MasterDataAccessor::cardSkillCenterMaster.Find(card.skillCenterId);
  return skill ? skill->type : 0;
}

// A card whose live skill has no row counts as 0. A skill that does exist is taken to have a row
// for its type.
int LiveSkillPriority(const DTOCard& card) {
  const auto skill = MasterDataAccessor::cardSkillIngameLiveMaster.Find(card.skillLiveId);
  return skill ? MasterDataAccessor::cardSkillIngameType.Get(skill->type)->sortPriority : 0;
}

// Compared member by member: the numbers decide from left to right, and the date only when all
// five are equal. Places that a key leaves out are 0 for every card and so never decide. Dates are
// compared as text.
struct SortKey {
  std::array<int, 5> numbers{};
  std::string date;

  auto operator<=>(const SortKey&) const = default;
};

// A sort key with its label and what it orders by, first to last; ties keep the list's order.
struct SortKeyRow {
  AppliEnum::CardSortType type;
  int labelMessageId;
  SortKey (*keyOf)(const UserCardModel& own, const DTOCard& card);
};

// SortTypes gives out the types in the order of these rows. Apart from GET, which goes by date
// alone, the first number is the key itself and the later ones settle ties: under RARITY, two
// cards of rarity 5 are ordered by level, and memberId counts only when the levels agree too.
constexpr SortKeyRow kSortKeys[] = {
    {AppliEnum::CardSortType::GET, MessageId::kCardSortGet,
     [](const UserCardModel& own, const DTOCard&) -> SortKey { return {{}, own.createdAt}; }},
    {AppliEnum::CardSortType::RARITY, MessageId::kCardSortRarity,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{card.rarity, own.level, card.memberId}, card.releaseAt};
     }},
    {AppliEnum::CardSortType::MEMBER, MessageId::kCardSortMember,
     [](const UserCardModel&, const DTOCard& card) -> SortKey { return {{card.memberId}}; }},
    {AppliEnum::CardSortType::LEVEL, MessageId::kCardSortLevel,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       // The total includes exceed and status rank bonuses, so cards of equal level and rarity can
       // still differ here.
       return {{own.level, card.rarity, CardUtil::GetStatus(own).total}};
     }},
    {AppliEnum::CardSortType::FAN, MessageId::kCardSortFan,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{own.fan, card.rarity, own.level, card.memberId}};
     }},
    {AppliEnum::CardSortType::EXCEED, MessageId::kCardSortExceed,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{own.exceed, card.rarity, own.level, card.memberId}};
     }},
    {AppliEnum::CardSortType::ATTRIBUTE_1, MessageId::kCardSortAttribute1,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{CardUtil::GetStatus(own).attribute1, card.rarity}};
     }},
    {AppliEnum::CardSortType::ATTRIBUTE_2, MessageId::kCardSortAttribute2,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{CardUtil::GetStatus(own).attribute2, card.rarity}};
     }},
    {AppliEnum::CardSortType::ATTRIBUTE_3, MessageId::kCardSortAttribute3,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{CardUtil::GetStatus(own).attribute3, card.rarity}};
     }},
    {AppliEnum::CardSortType::ATTRIBUTE_4, MessageId::kCardSortAttribute4,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{CardUtil::GetStatus(own).attribute4, card.rarity}};
     }},
    {AppliEnum::CardSortType::CENTER_SKILL, MessageId::kCardSortCenterSkill,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       return {{CenterSkillType(card), card.rarity, own.level, card.memberId}};
     }},
    {AppliEnum::CardSortType::LIVE_SKILL, MessageId::kCardSortLiveSkill,
     [](const UserCardModel& own, const DTOCard& card) -> SortKey {
       // This key fills all five places; a sixth number would need a longer array in SortKey.
       return {{LiveSkillPriority(card), own.skillLevel, card.rarity, own.level, card.memberId}};
     }},
};

// Stops the build if the default sort type no longer has the number of RARITY.
static_assert(kDefaultCardSortType == static_cast<int>(AppliEnum::CardSortType::RARITY));

// Null for a type without a row, such as a number cast to the enum that names no key. KeyOf and
// LabelMessageId turn that into a neutral answer.
const SortKeyRow* RowOf(AppliEnum::CardSortType key) {
  const auto row = std::ranges::find(kSortKeys, key, &SortKeyRow::type);
  return row == std::end(kSortKeys) ? nullptr : row;
}

// A type without a row gives every card the same blank key, so SortByKey then keeps the list's own
// order, or its reverse for DESC.
SortKey KeyOf(const UserCardModel& own, AppliEnum::CardSortType key) {
  const SortKeyRow* row = RowOf(key);
  return row ? row->keyOf(own, *MasterDataAccessor::card.Get(own.cardId)) : SortKey{};
}

}  // namespace

// All four tests must pass, while the ids within one test are alternatives: rarities {4, 5} with
// attributes {1} keep the cards of attribute 1 that have rarity 4 or 5. The order of the list is
// kept.
Rows<UserCardModel> Filter(const Rows<UserCardModel>& list, const CardFilterInfo& filter) {
  Rows<UserCardModel> passed;
  for (const Row<UserCardModel>& own : list) {
    const auto card = MasterDataAccessor::card.Get(own->cardId);
    if (LetsThrough(filter.selectRarities, card->rarity) &&
        LetsThrough(filter.selectAttributes, card->attribute) &&
        LetsThrough(filter.selectCharacters, card->memberId) &&
        HasWantedGrowth(*own, filter.selectUpbringings)) {
      passed.push_back(own);
    }
  }
  return passed;
}

std::vector<AppliEnum::CardSortType> SortTypes() {
  std::vector<AppliEnum::CardSortType> types;
  for (const SortKeyRow& row : kSortKeys) types.push_back(row.type);
  return types;
}

int LabelMessageId(AppliEnum::CardSortType key) {
  const SortKeyRow* row = RowOf(key);
  return row ? row->labelMessageId : 0;
}

std::string ShortSortName(int sortType) {
  constexpr std::string_view kSuffix = "順";
  std::string name =
      MessageClientMasterAccessor::GetCardSortName(static_cast<AppliEnum::CardSortType>(sortType));
  // The size counts bytes, not characters. Cutting that many is right because ends_with has just
  // matched the same bytes; a name without the suffix stays whole.
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  return name;
}

bool IsFiltering(const CardFilterInfo& filter) {
  // A selection narrows when it stops at least one default id. With defaults {1, 2, 3}, {1, 2}
  // narrows because 3 is stopped; an empty selection does not, nor does one that holds all three
  // and more.
  const auto narrows = [](const std::vector<int>& ids, const std::vector<int>& defaults) {
    return !std::ranges::all_of(defaults, [&](int id) { return LetsThrough(ids, id); });
  };
  // The growth choices are not compared with defaults: choosing any of them counts as filtering.
  return narrows(filter.selectRarities, CardFilterInfo::GetDefaultSelectRarities()) ||
         narrows(filter.selectAttributes, CardFilterInfo::GetDefaultSelectAttributes()) ||
         !filter.selectUpbringings.empty() ||
         narrows(filter.selectCharacters, CardFilterInfo::GetDefaultSelectMember());
}

Rows<UserCardModel> SortByKey(const Rows<UserCardModel>& list, AppliEnum::CardSortType key,
                              AppliEnum::OrderBy orderBy) {
  // The position breaks ties, and each key is worked out only once.
  std::vector<std::pair<SortKey, std::size_t>> keyed;
  // The arguments are worked out before the pair is added, so size() is this card's index in
  // `list`, 0 for the first.
  for (const Row<UserCardModel>& card : list) keyed.emplace_back(KeyOf(*card, key), keyed.size());
  // Pairs compare by key and then by index. No two are equal, so a plain sort gives the stable
  // order.
  std::ranges::sort(keyed);

  Rows<UserCardModel> sorted;
  for (const auto& entry : keyed) sorted.push_back(list[entry.second]);
  // Reversing afterwards, instead of comparing the other way round, turns ties about as well:
  // equal cards at positions 0 and 1 come out as 1, 0.
  if (orderBy == AppliEnum::OrderBy::DESC) std::ranges::reverse(sorted);
  return sorted;
}

}  // namespace ostrel::CardListOrder
