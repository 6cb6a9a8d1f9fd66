// The keys by which a list of cards is sorted. Their numbers travel into saves, so none may change;
// a new key takes the next number, a row in the keys' table and a label of its own.
#pragma once

namespace ostrel::AppliEnum {

enum class CardSortType {
  GET = 1,
  RARITY,
  MEMBER,
  LEVEL,
  FAN,
  EXCEED,
  ATTRIBUTE_1,
  ATTRIBUTE_2,
  ATTRIBUTE_3,
  ATTRIBUTE_4,
  CENTER_SKILL,
  LIVE_SKILL,
};

}  // namespace ostrel::AppliEnum
