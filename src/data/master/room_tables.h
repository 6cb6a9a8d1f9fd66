// What a room can be decorated with.
#pragma once

#include <string>

#include "data/master/master_accessor.h"

namespace ostrel {

struct DTORoomItem : BaseDto {
  // The number of an item type; the name and the trade flag shared by the whole type are in
  // `DTORoomItemType`.
  int type = 0;
  std::string name;
  int memberId = 0;
  int width = 0;
  int height = 0;
  int upperLimit = 0;
  std::string description;
  std::string routes;
  OSTREL_DERIVED_FIELDS(DTORoomItem, BaseDto, type, name, memberId, width, height, upperLimit,
                        description, routes)
};

struct DTORoomItemType : BaseDto {
  std::string name;
  int isTrade = 0;
  OSTREL_DERIVED_FIELDS(DTORoomItemType, BaseDto, name, isTrade)
};

// This has the same fields as `DTORoomDisplay`, but the separate types keep a background's row
// from being passed where a display's is expected.
struct DTORoomBg : BaseDto {
  std::string name;
  int memberId = 0;
  std::string description;
  std::string routes;
  OSTREL_DERIVED_FIELDS(DTORoomBg, BaseDto, name, memberId, description, routes)
};

struct DTORoomDisplay : BaseDto {
  std::string name;
  int memberId = 0;
  std::string description;
  std::string routes;
  OSTREL_DERIVED_FIELDS(DTORoomDisplay, BaseDto, name, memberId, description, routes)
};

struct DTORoomBromideFrame : BaseDto {
  int cardId = 0;  // 0 for any card.
  // The range includes both ends. If both stay at 0, the row covers only an `exceed` of 0. Where
  // ranges for the same card overlap, the later row is taken, so the order of the rows matters.
  int minExceed = 0;
  int maxExceed = 0;
  OSTREL_DERIVED_FIELDS(DTORoomBromideFrame, BaseDto, cardId, minExceed, maxExceed)
};

// The lookup is static and reads the shared `roomBromideFrame`, which is declared only after this
// class; its body is therefore in the source file.
class RoomBromideFrameMasterAccessor : public BaseMasterDataAccessor<DTORoomBromideFrame> {
 public:
  using BaseMasterDataAccessor::BaseMasterDataAccessor;

  // The card's own frame before one for any card; null when neither covers `exceed`.
  static DtoPtr<DTORoomBromideFrame> GetBromideFrameDto(int cardId, int exceed);
};

namespace MasterDataAccessor {
inline constexpr BaseMasterDataAccessor<DTORoomItem> roomItem{"/room/item"};
inline constexpr BaseMasterDataAccessor<DTORoomItemType> roomItemType{"/room/item/type"};
inline constexpr BaseMasterDataAccessor<DTORoomBg> roomBg{"/room/bg"};
inline constexpr BaseMasterDataAccessor<DTORoomDisplay> roomDisplay{"/room/display"};
// Declared with the derived type, so that `GetBromideFrameDto` can be called through it along with
// the base's lookups.
inline constexpr RoomBromideFrameMasterAccessor roomBromideFrame{"/room/bromide/frame"};
}  // namespace MasterDataAccessor

}  // namespace ostrel
