/*
 * Shows one placed interior and follows its layout row. Initialize places the unit at once and
 * starts LoadTask, which fetches the pictures and reveals them when they are ready. The display
 * polls LoadTaskCompleted to learn when a page can be shown or captured.
 */
#include "room/display/room_display_interior_unit.h"

#include "data/common/appli_enum/rooms.h"
#include "engine/core/cancellation.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "room/display/room_util.h"
#include "shell/loaders/room_loader.h"

namespace ostrel {

using AppliEnum::InteriorType;

OSTREL_REGISTER(RoomDisplayInteriorUnit, _interiorSprite, _frameSprite, _selectedSprite, _collider,
                _canArrangeSprite);

void RoomDisplayInteriorUnit::Initialize(RoomInteriorRow data) {
  _loadTaskCompleted = false;
  _data = std::move(data);
  _interiorSprite->GetNode().SetActive(false);
  _frameSprite->GetNode().SetActive(false);
  UpdateByData();
  LoadTask(DestroyToken());
}

void RoomDisplayInteriorUnit::UpdateByData() {
  UpdateTransform();
  // While the interior is held its own box is off, so rays reach the cell behind it and a drag
  // reports where to move it.
  _collider->SetEnabled(!_data->isMoveTarget);
  _selectedSprite->GetNode().SetActive(_data->isMoveTarget);
  if (_data->isMoveTarget) _selectedSprite->SetSprite(_canArrangeSprite);
}

void RoomDisplayInteriorUnit::UpdateTransform() {
  const Vec3 place = RoomUtil::LocalPositionOnDisplay(_data->column, _data->row, _data->columnCount,
                                                      _data->rowCount);
  const Vec3 now = GetNode().LocalPosition();
  // Only x and y come from the grid; the node keeps its own depth.
  GetNode().SetLocalPosition({place.x, place.y, now.z});
}

Task<> RoomDisplayInteriorUnit::LoadTask(CancellationToken ct) {
  const auto data = _data;
  try {
    const Vec2 size = RoomUtil::CellInnerSize(data->columnCount, data->rowCount);
    _collider->SetBox({}, Vec3::From(size, 0));
    _selectedSprite->SetExtent(size);
    if (data->type == InteriorType::ROOMITEM) {
      _interiorSprite->SetExtent(size);
      _interiorSprite->SetSprite(co_await LoaderRoom::GetRoomItemSprite(data->masterId, true, ct));
    } else if (data->type == InteriorType::BROMIDE) {
      // For a footprint of one cell the inner width is 2.0, which gives a picture 1.575 wide and
      // about 0.975 high. The frame takes the full 2.0 by 2.0.
      const float width = size.x * BROMIDE_X_RATE;
      _interiorSprite->SetExtent(Vec2{width, width * BROMIDE_WH_RATE});
      co_await LoaderRoom::LoadRoomBromide(data->masterId, data->exceed, _interiorSprite, true, ct);
      if (data->bromideFrameId >= 1) {
        _frameSprite->SetSprite(
            co_await LoaderRoom::LoadRoomBromideFrame(data->bromideFrameId, true, ct));
        _frameSprite->SetExtent(size);
      }
    }
    _interiorSprite->GetNode().SetActive(true);
    _frameSprite->GetNode().SetActive(data->type == InteriorType::BROMIDE &&
                                      data->bromideFrameId > 0);
  } catch (const std::exception&) {
    // A good or a card without a picture stands there unseen; the page loads all the same.
  }
  // Set after a failure too, because LoadFormation waits for this flag and would otherwise never
  // finish. The sprites then stay hidden as Initialize left them.
  _loadTaskCompleted = true;
}

}  // namespace ostrel
