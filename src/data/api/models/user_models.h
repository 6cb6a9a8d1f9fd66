// The player's own record, account and server-kept marks.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

struct UserModel : BaseModel {
  std::string playerId;
  std::string viewId;
  std::string nickName;
  std::string firstName;
  std::string lastName;
  std::string introduction;
  std::string birthday;
  int level = 0;
  int experience = 0;
  int rank = 0;
  int totalFan = 0;
  std::string profileCards;  // Five entries "cardId_exceed", joined by "|".
  std::string emblem1;
  std::string emblem2;
  int stamina = 0;  // As it was at staminaRecoveredAt.
  std::string staminaRecoveredAt;
  int tutorial = 0;  // One bit per cleared tutorial.
  std::string tutorialCompletedAt;
  std::string createdAt;
  std::string loginAt;
  std::string twitterId;
  int bgId = 0;
  std::string favoriteMemberGroup;
  std::string favoriteMusic;
  OSTREL_DERIVED_FIELDS(UserModel, BaseModel, playerId, viewId, nickName, firstName, lastName,
                        introduction, birthday, level, experience, rank, totalFan, profileCards,
                        emblem1, emblem2, stamina, staminaRecoveredAt, tutorial,
                        tutorialCompletedAt, createdAt, loginAt, twitterId, bgId,
                        favoriteMemberGroup, favoriteMusic)
};

struct UserLinkModel : BaseModel {
  int transferType = 0;
  std::string socialId;
  OSTREL_DERIVED_FIELDS(UserLinkModel, BaseModel, transferType, socialId)
};

struct UserConfirmModel : BaseModel {
  std::string type;  // The kind of mark, such as "first_transition_tips".
  std::string data;  // Ids joined by "|".
  OSTREL_DERIVED_FIELDS(UserConfirmModel, BaseModel, type, data)
};

struct ResourceVersionModel {
  std::string clientVersion;
  std::string resourceVersion;
  std::string masterVersion;
  OSTREL_FIELDS(ResourceVersionModel, clientVersion, resourceVersion, masterVersion)
};

}  // namespace ostrel
