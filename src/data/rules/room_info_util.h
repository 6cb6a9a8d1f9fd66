// What stands on a room page, and the JSON text in which the server keeps it for every visitor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/api/models/room_models.h"

namespace ostrel::AppliEnum {
enum class RoomPageStatus;
}  // namespace ostrel::AppliEnum

namespace ostrel::RoomInfoUtil {

// The grid cell of an interior's top left corner, counted from 0 at the top left.
struct BaseInteriorPosInfo {
  int posX = 0;
  int posY = 0;
  OSTREL_FIELDS(BaseInteriorPosInfo, posX, posY)
};

struct RoomItemInteriorPosInfo : BaseInteriorPosInfo {
  int roomItemId = 0;
  OSTREL_DERIVED_FIELDS(RoomItemInteriorPosInfo, BaseInteriorPosInfo, roomItemId)
};

// A framed card picture.
struct BromideInteriorPosInfo : BaseInteriorPosInfo {
  int cardId = 0;
  int exceed = 0;
  OSTREL_DERIVED_FIELDS(BromideInteriorPosInfo, BaseInteriorPosInfo, cardId, exceed)
};

struct FormationInfo {
  // An empty page, with the background and the display that the master data names.
  FormationInfo();

  int bgItemId = 0;
  int displayItemId = 0;  // The tile drawn in every cell.
  std::vector<RoomItemInteriorPosInfo> roomItems;
  std::vector<BromideInteriorPosInfo> bromides;
  OSTREL_FIELDS(FormationInfo, bgItemId, displayItemId, roomItems, bromides)
};

struct RoomPageInfo {
  explicit RoomPageInfo(const UserRoomPageModel& model);

  std::string GetFormationJson() const;

  std::string serverId;
  std::string playerId;
  int pageIndex = 0;
  std::string name;
  AppliEnum::RoomPageStatus status{};
  FormationInfo formationInfo;
};

std::string FormationInfoToJson(const FormationInfo& info);
// The text may come from another player, so one that cannot be read gives the empty page. Ids and
// positions are not checked.
FormationInfo JsonToFormationInfo(std::string_view json);

}  // namespace ostrel::RoomInfoUtil
