/*
 * Picks a card's live skill levels from the shared table, with the maximum taken from the same
 * selection.
 */
#include "data/master/card_skill_tables.h"

#include "data/master/card_tables.h"

namespace ostrel {

DtoVector<DTOCardSkillIngameLiveLevel> CardSkillIngameLiveLevelMasterAccessor::GetDataList(
    const DTOCard& card) {
  const auto levels = MasterDataAccessor::cardSkillIngameLiveLevel.All();
  auto own = levels.Where([&](const auto& row) { return row.cardId == card.id; });
  if (!own.empty()) return own;
  return levels.Where([&](const auto& row) { return row.rarity == card.rarity; });
}

DtoPtr<DTOCardSkillIngameLiveLevel> CardSkillIngameLiveLevelMasterAccessor::GetMaxSkillLevelData(
    const DTOCard& card) {
  const auto levels = GetDataList(card);
  // Takes the last row without comparing levels, so the highest level has to come last in the
  // table.
  return levels.empty() ? nullptr : levels.back();
}

}  // namespace ostrel
