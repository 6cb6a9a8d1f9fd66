// The enumerations of rooms. Their numbers travel to the server, into saves and into bundle names,
// so none may change.
#pragma once

namespace ostrel::AppliEnum {

enum class InteriorType { ROOMITEM, BROMIDE };
enum class RoomPageStatus { PRIVATE = 1, PUBLIC };

}  // namespace ostrel::AppliEnum
