// The player's cards, members and decks.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

// Keeps the player's cards, members and decks as rows of plain values that start at zero, false or
// empty. The rows that extend BaseModel name it in their macro list, while the two pairs of item
// and quantity at the end stand alone. Each struct repeats its own fields in that list, so a field
// that is added, renamed or removed has to change in both places. Decks refer to cards by text
// ids, so a deck row neither owns a card nor proves that it exists.
struct UserCardModel : BaseModel {
  int cardId = 0;
  int level = 0;
  int experience = 0;
  int exceed = 0;
  int selectedExceed = 0;
  int fan = 0;
  int statusRankAttribute1 = 0;
  int statusRankAttribute2 = 0;
  int statusRankAttribute3 = 0;
  int statusRankAttribute4 = 0;
  int skillLevel = 0;
  int skillExperience = 0;
  int totalCount = 0;
  std::string Favorite;
  std::string createdAt;

  // A copy on which to try out growth. It is not part of the collection, so it is neither counted
  // nor a favourite.
  UserCardModel PreviewCopy() const {
    // Copies the whole row with its base part, so the copy carries the same identity as the card
    // it came from. The fields declared here are values: raising the copy's level from 10 to 20
    // leaves this row at 10.
    UserCardModel copy = *this;
    copy.totalCount = 0;
    copy.Favorite.clear();
    return copy;
  }

  OSTREL_DERIVED_FIELDS(UserCardModel, BaseModel, cardId, level, experience, exceed, selectedExceed,
                        fan, statusRankAttribute1, statusRankAttribute2, statusRankAttribute3,
                        statusRankAttribute4, skillLevel, skillExperience, totalCount, Favorite,
                        createdAt)
};

struct UserMemberModel : BaseModel {
  int memberId = 0;
  int gradeMemberRankId = 0;
  int fan = 0;
  int talkIconId = 0;
  OSTREL_DERIVED_FIELDS(UserMemberModel, BaseModel, memberId, gradeMemberRankId, fan, talkIconId)
};

struct UserMemberPersonalModel : BaseModel {
  int memberId = 0;
  int personalId = 0;
  OSTREL_DERIVED_FIELDS(UserMemberPersonalModel, BaseModel, memberId, personalId)
};

struct UserMemberRelationshipModel : BaseModel {
  int relationshipId = 0;
  OSTREL_DERIVED_FIELDS(UserMemberRelationshipModel, BaseModel, relationshipId)
};

struct UserMemberVoiceModel : BaseModel {
  int memberId = 0;
  int memberVoiceId = 0;
  bool isFavorite = false;
  OSTREL_DERIVED_FIELDS(UserMemberVoiceModel, BaseModel, memberId, memberVoiceId, isFavorite)
};

struct UserDeckModel : BaseModel {
  int deckNo = 0;
  std::string name;
  // The slots are separate fields, so a card's place in the deck is part of the field name, and
  // code that walks the deck has to name all five.
  std::string userCardId1;
  std::string userCardId2;
  std::string userCardId3;
  std::string userCardId4;
  std::string userCardId5;
  OSTREL_DERIVED_FIELDS(UserDeckModel, BaseModel, deckNo, name, userCardId1, userCardId2,
                        userCardId3, userCardId4, userCardId5)
};

struct CardConsumeItem {
  int itemId = 0;
  int quantity = 0;
  OSTREL_FIELDS(CardConsumeItem, itemId, quantity)
};

struct MemberRankUpUseItemData {
  int itemId = 0;
  int quantity = 0;
  OSTREL_FIELDS(MemberRankUpUseItemData, itemId, quantity)
};

}  // namespace ostrel
