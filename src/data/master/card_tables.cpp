#include "data/master/card_tables.h"

#include <fmt/format.h>

#include "data/master/master_data_archive.h"

namespace ostrel {

using MasterDataAccessor::cardLevelRarity;
using MasterDataAccessor::cardMaxlevel;

bool CardLevelRarityMasterAccessor::IsMaxLevel(int rarity, int level) {
  return level >= std::ssize(cardLevelRarity.All(rarity));
}

DtoPtr<DTOCardLevelRarity> CardLevelRarityMasterAccessor::GetByCardLevel(int rarity, int level) {
  const auto levels = cardLevelRarity.All(rarity);
  if (IsMaxLevel(rarity, level)) return levels.back();
  return levels.First([&](const auto& row) { return row.id == level; });
}

DtoPtr<DTOCardLevelRarity> CardLevelRarityMasterAccessor::GetMaxLevel(int rarity) {
  return cardLevelRarity.Find(rarity, static_cast<int>(cardLevelRarity.All(rarity).size()));
}

DtoPtr<DTOCardMaxlevel> CardMaxlevelMasterAccessor::GetCardMaxLevelDto(int rarity, int exceedStep) {
  return cardMaxlevel.All().First(
      [&](const auto& row) { return row.rarity == rarity && row.exceedStep == exceedStep; });
}

int CardMaxlevelMasterAccessor::GetCardMaxLevel(int rarity, int exceedStep) {
  if (const auto row = GetCardMaxLevelDto(rarity, exceedStep)) return row->value;
  throw MasterDataError(fmt::format("No level cap for rarity {} at step {}", rarity, exceedStep));
}

DtoPtr<DTOCardMaxlevel> CardMaxlevelMasterAccessor::GetCardMaxLevelDto(int rarity) {
  const auto steps =
      cardMaxlevel.All().Where([&](const auto& row) { return row.rarity == rarity; });
  if (steps.empty()) throw MasterDataError(fmt::format("No level cap for rarity {}", rarity));
  return steps.back();
}

int CardMaxlevelMasterAccessor::GetCardMaxLevel(int rarity) {
  return GetCardMaxLevelDto(rarity)->value;
}

}  // namespace ostrel
