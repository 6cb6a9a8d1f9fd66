/*
 * Converts a stored room page between the server's model and typed values, parsing the formation
 * text once at construction and writing it back as JSON on request.
 */
#include "data/rules/room_info_util.h"

#include "data/master/constant_tables.h"
#include "engine/json/json.h"

namespace ostrel::RoomInfoUtil {

FormationInfo::FormationInfo()
    : bgItemId(ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultRoomBgId)),
      displayItemId(ConstantMasterAccessor::GetIntValue(ConstantId::kDefaultRoomDisplayId)) {}

RoomPageInfo::RoomPageInfo(const UserRoomPageModel& model)
    : serverId(model.id),
      playerId(model.playerId),
      pageIndex(model.pageIndex),
      name(model.name),
      status(static_cast<AppliEnum::RoomPageStatus>(model.status)),
      formationInfo(JsonToFormationInfo(model.formations)) {}

std::string RoomPageInfo::GetFormationJson() const {
  return FormationInfoToJson(formationInfo);
}

std::string FormationInfoToJson(const FormationInfo& info) {
  return ToJson(info);
}

FormationInfo JsonToFormationInfo(std::string_view json) {
  // Empty text skips the parser. Both fallbacks run the default constructor, so the page still
  // gets its background and display from the master constants and not zeros.
  if (json.empty()) return {};
  try {
    return FromJson<FormationInfo>(json);
  } catch (const JsonError&) {
    return {};
  }
}

}  // namespace ostrel::RoomInfoUtil
