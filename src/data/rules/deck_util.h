// The rules of decks: their cards, their power for a song, and the recommended deck.
#pragma once

#include <array>
#include <span>
#include <string>

#include "data/api/models/card_models.h"

namespace ostrel::AppliEnum {
enum class DeckValidate;
}  // namespace ostrel::AppliEnum

namespace ostrel {

struct DTOMusic;

// What a recommended deck favours.
enum class FILTER_IMPORTANT { TOTAL_PARAM = 1, CARD_LEVEL_UP, FAN_GET, EVENT };

namespace DeckUtil {

inline constexpr int kSlotCount = 5;

struct ScoreData {
  int attribute1 = 0;
  int attribute2 = 0;
  int attribute3 = 0;
  int attribute4 = 0;
  int total = 0;

  bool operator==(const ScoreData&) const = default;
  ScoreData operator+(const ScoreData& other) const;
  ScoreData operator-(const ScoreData& other) const;
  // Truncates each attribute; the total is their new sum.
  ScoreData operator*(float factor) const;
};

// The first four add up to `total`, and `total.total` is the deck's power.
struct DeckScoreData {
  ScoreData status;
  ScoreData skill;
  ScoreData artistRankBonus;
  ScoreData achievementBonus;
  ScoreData total;
};

// A deck has no name until the player gives it one; its label says so.
std::string GetShownName(const UserDeckModel& deck);

// The ids in the five slots. An empty text is an empty slot.
std::array<std::string, kSlotCount> GetCardIds(const UserDeckModel& deck);
void SetCardIds(UserDeckModel& deck, const std::array<std::string, kSlotCount>& ids);

// Always five; null for a slot that is empty or names a card that the player lacks.
Rows<UserCardModel> GetCardList(const UserDeckModel& deck);
// Positions count from 1. Null for an empty slot or any other position.
Row<UserCardModel> GetUserCardModel(const UserDeckModel& deck, int position);
// 0 when the card is not in the deck.
int GetPosition(const UserDeckModel& deck, const UserCardModel& card);
Row<UserCardModel> GetCenterCard(const UserDeckModel& deck);
AppliEnum::DeckValidate IsValidDeck(const UserDeckModel& deck);

// The attributes are the song's, in percent.
DeckScoreData GetScoreData(const UserDeckModel& deck, int attribute1, int attribute2,
                           int attribute3, int attribute4);

// `music` may be null. The deck has neither number nor name, and is not saved.
UserDeckModel RecommendDeck(const DTOMusic* music, FILTER_IMPORTANT important,
                            std::span<const int> attributeIds, std::span<const int> liveSkillTypes,
                            std::span<const int> memberIds);
Rows<UserCardModel> RecommendDeckCardFilter(std::span<const int> attributeIds,
                                            std::span<const int> liveSkillTypes,
                                            std::span<const int> memberIds);
Rows<UserCardModel> RecommendDeckCardSort(const DTOMusic* music, Rows<UserCardModel> cards,
                                          FILTER_IMPORTANT important);

}  // namespace DeckUtil
}  // namespace ostrel
