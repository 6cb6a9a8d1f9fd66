// One placed interior: the good's picture, or a card's picture on its frame, with a highlight while
// the editor holds it.
#pragma once

#include "data/rules/room_display_data.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ostrel {

class BoxCollider;
class SpriteRenderer;

class RoomDisplayInteriorUnit : public Component {
  OSTREL_COMPONENT(RoomDisplayInteriorUnit, Component)

 public:
  using RoomDisplayInteriorData = ostrel::RoomDisplayInteriorData;

  // The card's picture against the inner width of the footprint, and its height against its width.
  static constexpr float BROMIDE_X_RATE = 0.7875f;
  static constexpr float BROMIDE_WH_RATE = 0.6190476f;

  void Initialize(RoomInteriorRow data);
  void UpdateByData();
  void UpdateTransform();
  Task<> LoadTask(CancellationToken ct);

  const RoomInteriorRow& Data() const { return _data; }
  int Column() const { return _data ? _data->column : -1; }
  int Row() const { return _data ? _data->row : -1; }
  bool LoadTaskCompleted() const { return _loadTaskCompleted; }

 private:
  Ref<SpriteRenderer> _interiorSprite;
  Ref<SpriteRenderer> _frameSprite;
  Ref<SpriteRenderer> _selectedSprite;
  Ref<BoxCollider> _collider;
  AssetPtr<Sprite> _canArrangeSprite;
  RoomInteriorRow _data;
  bool _loadTaskCompleted = false;
};

}  // namespace ostrel
