// What the server grants, and the presents that wait in the box.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

struct RewardModel : BaseModel {
  int type = 0;      // A RewardType.
  int masterId = 0;  // In the master table of that type.
  int number = 0;
  int reasonId = 0;  // An AppliEnum::ReasonType.
  int relationId = 0;
  // The reward as it was drawn, when the server turned it into the one above.
  int typeConverted = 0;
  int masterIdConverted = 0;
  int numberConverted = 0;
  int eventId = 0;
  OSTREL_DERIVED_FIELDS(RewardModel, BaseModel, type, masterId, number, reasonId, relationId,
                        typeConverted, masterIdConverted, numberConverted, eventId)
};

struct UserPresentModel : BaseModel {
  int reasonId = 0;
  std::string message;
  int eventId = 0;
  int rewardTypeId = 0;
  int masterId = 0;
  int relationId = 0;
  int rewardNumber = 0;
  std::string rewardAddedAt;
  std::string receivedAt;
  std::string expiredAt;
  OSTREL_DERIVED_FIELDS(UserPresentModel, BaseModel, reasonId, message, eventId, rewardTypeId,
                        masterId, relationId, rewardNumber, rewardAddedAt, receivedAt, expiredAt)
};

}  // namespace ostrel
