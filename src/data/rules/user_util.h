// Facts about a player: level progress, favourite cards and the beginner period.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/task.h"

namespace ostrel {

struct UserModel;

namespace UserUtil {

// At the highest level `exp` equals `needExp`, so that the gauge is full.
struct ExpData {
  int level = 0;
  int exp = 0;  // Gained within this level.
  int needExp = 0;
  int nextLevel = 0;
  int maxLevel = 0;

  bool operator==(const ExpData&) const = default;
};

// An empty slot has the card id 0.
struct ProfileCard {
  int cardId = 0;
  int exceed = 0;

  bool operator==(const ProfileCard&) const = default;
};
using ProfileCards = std::array<ProfileCard, 5>;

// Of the player.
ExpData GetExpData();
// All zeros for null, and for a level that the table lacks.
ExpData GetExpData(const UserModel* userModel);

// A player who never chose any is shown by the first card of the table.
ProfileCards GetUserProfileCards(std::string_view profileCards);
std::string ToProfileCardsText(const ProfileCards& cards);
// Null when the server took the cards; else its reason for refusing them, which may be empty.
Task<std::optional<std::string>> PostProfileEditCardRequest(ProfileCards cards);

// For some days from the end of the tutorial.
bool IsBeginner();

}  // namespace UserUtil
}  // namespace ostrel
