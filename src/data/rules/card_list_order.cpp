#include "data/rules/card_list_order.h"

#include <algorithm>

#include "data/master/card_skill_tables.h"
#include "data/master/card_tables.h"
#include "data/master/message_tables.h"
#include "data/rules/card_util.h"

namespace ostrel::CardListOrder {
namespace {

bool Holds(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

bool LetsThrough(const std::vector<int>& ids, int id) {
  return ids.empty() || Holds(ids, id);
}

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

int LiveSkillPriority(const DTOCard& card) {
  const auto skill = MasterDataAccessor::cardSkillIngameLiveMaster.Find(card.skillLiveId);
  return skill ? MasterDataAccessor::cardSkillIngameType.Get(skill->type)->sortPriority : 0;
}

struct SortKey {
  std::array<int, 5> numbers{};
  std::string date;

  auto operator<=>(const SortKey&) const = default;
};

SortKey KeyOf(const UserCardModel& own, AppliEnum::CardSortType key) {
  const auto row = MasterDataAccessor::card.Get(own.cardId);
  const DTOCard& card = *row;
  switch (key) {
    using enum AppliEnum::CardSortType;
    case GET:
      return {{}, own.createdAt};
    case RARITY:
      return {{card.rarity, own.level, card.memberId}, card.releaseAt};
    case MEMBER:
      return {{card.memberId}};
    case LEVEL:
      return {{own.level, card.rarity, CardUtil::GetStatus(own).total}};
    case FAN:
      return {{own.fan, card.rarity, own.level, card.memberId}};
    case EXCEED:
      return {{own.exceed, card.rarity, own.level, card.memberId}};
    case ATTRIBUTE_1:
      return {{CardUtil::GetStatus(own).attribute1, card.rarity}};
    case ATTRIBUTE_2:
      return {{CardUtil::GetStatus(own).attribute2, card.rarity}};
    case ATTRIBUTE_3:
      return {{CardUtil::GetStatus(own).attribute3, card.rarity}};
    case ATTRIBUTE_4:
      return {{CardUtil::GetStatus(own).attribute4, card.rarity}};
    case CENTER_SKILL:
      return {{CenterSkillType(card), card.rarity, own.level, card.memberId}};
    case LIVE_SKILL:
      return {{LiveSkillPriority(card), own.skillLevel, card.rarity, own.level, card.memberId}};
  }
  return {};
}

}  // namespace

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

std::string ShortSortName(int sortType) {
  constexpr std::string_view kSuffix = "順";
  std::string name =
      MessageClientMasterAccessor::GetCardSortName(static_cast<AppliEnum::CardSortType>(sortType));
  if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
  return name;
}

bool IsFiltering(const CardFilterInfo& filter) {
  const auto narrows = [](const std::vector<int>& ids, const std::vector<int>& defaults) {
    return !std::ranges::all_of(defaults, [&](int id) { return LetsThrough(ids, id); });
  };
  return narrows(filter.selectRarities, CardFilterInfo::GetDefaultSelectRarities()) ||
         narrows(filter.selectAttributes, CardFilterInfo::GetDefaultSelectAttributes()) ||
         !filter.selectUpbringings.empty() ||
         narrows(filter.selectCharacters, CardFilterInfo::GetDefaultSelectMember());
}

Rows<UserCardModel> SortByKey(const Rows<UserCardModel>& list, AppliEnum::CardSortType key,
                              AppliEnum::OrderBy orderBy) {
  // The position breaks ties, and each key is worked out only once.
  std::vector<std::pair<SortKey, std::size_t>> keyed;
  for (const Row<UserCardModel>& card : list) keyed.emplace_back(KeyOf(*card, key), keyed.size());
  std::ranges::sort(keyed);

  Rows<UserCardModel> sorted;
  for (const auto& entry : keyed) sorted.push_back(list[entry.second]);
  if (orderBy == AppliEnum::OrderBy::DESC) std::ranges::reverse(sorted);
  return sorted;
}

}  // namespace ostrel::CardListOrder
