// Rooms, their pages and what can be placed in them.
#pragma once

#include <string>

#include "data/api/models/base_model.h"

namespace ostrel {

// Holds rooms, their pages, the likes they get and the things that can stand in them. The rows are
// tied together by text player ids and by item numbers, with no links between objects. Nothing
// here resets or adds up a counter, so whoever changes a row has to keep its figures right.
struct UserRoomItemModel : BaseModel {
  // Read it together with itemId: the type is stored beside the number, so itemId 5 of type 1 and
  // itemId 5 of type 2 are different rows.
  int typeId = 0;
  int itemId = 0;
  int number = 0;
  OSTREL_DERIVED_FIELDS(UserRoomItemModel, BaseModel, typeId, itemId, number)
};

struct UserRoomModel : BaseModel {
  std::string playerId;
  int receiveLikeCount = 0;
  int sendLikeCount = 0;
  int dailySendLikeCount = 0;
  std::string lastSendLikedAt;
  OSTREL_DERIVED_FIELDS(UserRoomModel, BaseModel, playerId, receiveLikeCount, sendLikeCount,
                        dailySendLikeCount, lastSendLikedAt)
};

struct UserRoomPageModel : BaseModel {
  int pageIndex = 0;
  std::string name;
  int status = 0;
  // JSON kept as a string inside the row, so it needs a parse of its own after the row is read,
  // and has to be turned back into text before it is stored. It starts empty, which is not valid
  // JSON.
  std::string formations;  // The JSON text of a RoomInfoUtil::FormationInfo.
  std::string lastFormedAt;
  std::string playerId;
  OSTREL_DERIVED_FIELDS(UserRoomPageModel, BaseModel, pageIndex, name, status, formations,
                        lastFormedAt, playerId)
};

struct UserRoomPageLikeModel : BaseModel {
  std::string playerId;
  std::string likedPlayerId;
  OSTREL_DERIVED_FIELDS(UserRoomPageLikeModel, BaseModel, playerId, likedPlayerId)
};

struct UserRoomBgModel : BaseModel {
  int itemId = 0;
  OSTREL_DERIVED_FIELDS(UserRoomBgModel, BaseModel, itemId)
};

struct UserRoomDisplayModel : BaseModel {
  int itemId = 0;
  OSTREL_DERIVED_FIELDS(UserRoomDisplayModel, BaseModel, itemId)
};

struct UserRoomItemTradingModel : BaseModel {
  std::string playerId;
  int typeId = 0;
  int itemId = 0;
  int number = 0;
  OSTREL_DERIVED_FIELDS(UserRoomItemTradingModel, BaseModel, playerId, typeId, itemId, number)
};

struct RankingInfoModel : BaseModel {
  std::string rankPlayerIds;
  std::string startAt;
  std::string endAt;
  OSTREL_DERIVED_FIELDS(RankingInfoModel, BaseModel, rankPlayerIds, startAt, endAt)
};

}  // namespace ostrel
