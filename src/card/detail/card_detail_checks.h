// Whether a card can take its next growth with what the player holds: the badges of the detail
// page's tabs.
#pragma once

namespace ostrel {

struct DTOCard;
struct UserCardModel;

class CardDetailCheckLevelUp {
 public:
  // The held books must cover the whole span of the level, not only what is left of it.
  static bool IsLevelUp(const UserCardModel* userCard);
};

class CardDetailCheckRankUp {
 public:
  // For any of the four attributes.
  static bool IsRankUp(const UserCardModel* userCard);
  static bool IsRankUp(int attribute, const UserCardModel* userCard);
  // With the items found; an absent item has the id 0.
  static bool IsRankUpArribute(int attributeId, int attributeItemId, int memberItemId,
                               int coinItemId, const DTOCard& card, const UserCardModel& userCard);
};

class CardDetailCheckSkillkUp {
 public:
  static bool IsSkillUp(const UserCardModel* userCard);
};

class CardDetailCheckEvolution {
 public:
  static bool IsEvolution(const UserCardModel* userCard);
};

}  // namespace ostrel
