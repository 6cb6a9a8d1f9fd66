/*
 * Draws one grid cell from its layout row: position, extent, and whether the tile is seen. The row
 * is kept, so a later call to UpdateByData reads its current values and needs no argument.
 */
#include "room/display/room_display_cell_unit.h"

#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "room/display/room_util.h"

namespace ostrel {

OSTREL_REGISTER(RoomDisplayCellUnit, _sprite, _collider);

void RoomDisplayCellUnit::Initialize(RoomCellRow data) {
  _data = std::move(data);
  UpdateByData();
}

void RoomDisplayCellUnit::UpdateByData() {
  if (!_data) return;
  UpdateTransform();
  _sprite->GetNode().SetActive(_data->isShow);
}

void RoomDisplayCellUnit::UpdateTransform() {
  const auto& data = *_data;
  _sprite->SetExtent(RoomUtil::CellOuterSize(data.columnCount, data.rowCount));
  // The box leaves out the edge that the sprite covers: a one by one cell has a sprite of 2.4
  // units and a box of 2.0.
  _collider->SetBox({}, Vec3::From(RoomUtil::CellInnerSize(data.columnCount, data.rowCount), 0));
  GetNode().SetLocalPosition(
      RoomUtil::LocalPositionOnDisplay(data.column, data.row, data.columnCount, data.rowCount));
}

void RoomDisplayCellUnit::SetSprite(AssetPtr<Sprite> sprite) {
  _sprite->SetSprite(std::move(sprite));
}

}  // namespace ostrel
