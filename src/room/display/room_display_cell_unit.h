// One cell of a room page: the shelf's tile, stretched over the footprint of the interior whose
// top-left cell it is, and a collider that tells touches which cell they are on.
#pragma once

#include "data/rules/room_display_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ostrel {

class BoxCollider;
class SpriteRenderer;

class RoomDisplayCellUnit : public Component {
  OSTREL_COMPONENT(RoomDisplayCellUnit, Component)

 public:
  using RoomDisplayCellData = ostrel::RoomDisplayCellData;

  void Initialize(RoomCellRow data);
  void UpdateByData();
  void UpdateTransform();
  void SetSprite(AssetPtr<Sprite> sprite);

  int Column() const { return _data ? _data->column : -1; }
  int Row() const { return _data ? _data->row : -1; }

 private:
  Ref<SpriteRenderer> _sprite;
  Ref<BoxCollider> _collider;
  RoomCellRow _data;
};

}  // namespace ostrel
