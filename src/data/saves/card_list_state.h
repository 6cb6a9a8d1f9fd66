// How a list of cards is sorted and filtered.
#pragma once

#include <vector>

#include "engine/json/record.h"

namespace ostrel::AppliEnum {
enum class CardSortType;
}  // namespace ostrel::AppliEnum

namespace ostrel {

// The key that a list is sorted by until the player chooses: by rarity. The keys' table checks it,
// and the number stands here so that a new key recompiles only what uses the keys.
inline constexpr int kDefaultCardSortType = 2;

struct CardSortInfo {
  int sortType = kDefaultCardSortType;
  bool isOrganizing = false;                      // Cards that are in a deck come first.
  std::vector<AppliEnum::CardSortType> typeList;  // The keys on offer; all when empty.
  bool isShowOrganizing = true;

  bool operator==(const CardSortInfo&) const = default;
  OSTREL_FIELDS(CardSortInfo, sortType, isOrganizing, typeList, isShowOrganizing)
};

// A card passes a group whose list is empty or holds the card's value. The defaults filter nothing.
struct CardFilterInfo {
  enum class Upbringing { LevelNotMax = 1, FanNotMax };

  static std::vector<int> GetDefaultSelectRarities() { return {1, 2, 3, 4}; }
  static std::vector<int> GetDefaultSelectAttributes() { return {1, 2, 3, 4}; }
  static std::vector<int> GetDefaultSelectUpbringing() { return {}; }
  // Reads the master data.
  static std::vector<int> GetDefaultSelectMember();

  bool isShowRarity = true;
  bool isShowAttribute = true;
  bool isShowUpbringing = true;
  bool isShowCharacter = true;
  std::vector<int> selectRarities = GetDefaultSelectRarities();
  std::vector<int> selectAttributes = GetDefaultSelectAttributes();
  std::vector<int> selectUpbringings = GetDefaultSelectUpbringing();
  std::vector<int> selectCharacters = GetDefaultSelectMember();

  bool operator==(const CardFilterInfo&) const = default;
  OSTREL_FIELDS(CardFilterInfo, isShowRarity, isShowAttribute, isShowUpbringing, isShowCharacter,
                selectRarities, selectAttributes, selectUpbringings, selectCharacters)
};

}  // namespace ostrel
