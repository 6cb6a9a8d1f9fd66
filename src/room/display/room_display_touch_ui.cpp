/*
 * Follows a gesture from press to release and emits what it asks for, without changing the room
 * itself. A press picks the input mode, drags act by that mode, and the release settles whether a
 * press on an interior was a tap. An interior is taken up in two steps: SELECT_INTERIOR from the
 * press, then MOVE_INTERIOR once it is released on the same spot or dragged to another one.
 */
#include "room/display/room_display_touch_ui.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/scene/register.h"
#include "room/display/base_room_ui_controller.h"
#include "room/display/room_display_cell_unit.h"
#include "room/display/room_display_interior_unit.h"

namespace ostrel {
namespace {

using UiType = BaseRoomUIController::RoomTopUiType;

constexpr float kRayLength = 100;
// Pixels of change in the fingers' distance per unit of zoom.
constexpr float kPinchPixels = 50;
// A notch of the wheel zooms as far as a pinch of this many units.
constexpr float kWheelUnits = 2;

}  // namespace

OSTREL_REGISTER(RoomDisplayTouchUI);

void RoomDisplayTouchUI::Initialize(Ref<BaseRoomUIController> uiController) {
  _uiController = std::move(uiController);
}

RoomDisplayTouchUI::ObjectType RoomDisplayTouchUI::GetTouchCellIndex(Vec2 screenPosition,
                                                                     int& column, int& row) const {
  // Callers read the position even when nothing is hit, so it is reset first; -1 stands for no
  // cell.
  column = -1;
  row = -1;
  if (!_camera) return ObjectType::NONE;
  const auto hit = Raycast(_camera->ScreenPointToRay(screenPosition),
                           {.layerMask = 1u << kColliderLayer, .maxDistance = kRayLength});
  if (!hit || !hit->collider) return ObjectType::NONE;
  // The collider's node is a child of the node that carries the unit, so the component is looked
  // up on the parent.
  const Ref<Node> parent = hit->collider->GetNode().Parent();
  if (!parent) return ObjectType::NONE;
  if (const auto cell = parent->GetComponent<RoomDisplayCellUnit>()) {
    column = cell->Column();
    row = cell->Row();
    return ObjectType::CELL;
  }
  if (const auto interior = parent->GetComponent<RoomDisplayInteriorUnit>()) {
    column = interior->Column();
    row = interior->Row();
    return ObjectType::INTERIOR;
  }
  return ObjectType::NONE;
}

void RoomDisplayTouchUI::OnPointerDown(const PointerEvent& event) {
  int column = -1;
  int row = -1;
  const ObjectType type = GetTouchCellIndex(event.position, column, row);
  _pointerDownColumn = column;
  _pointerDownRow = row;
  const UiType uiType = _uiController ? _uiController->CurrentUiType() : UiType::VIEW;
  // Comes before the other cases: while an interior is held, a press is a request to move it
  // there, whatever lies under the finger. A press that hits nothing sends -1, -1.
  if (uiType == UiType::MOVE && _inputMode == InputMode::MOVE_INTERIOR) {
    _moveInteriorSubject.Emit(column, row);
    return;
  }
  if (uiType == UiType::EDIT && type == ObjectType::INTERIOR) {
    // The press only prepares the selection. The signal waits for the release or for a drag to
    // another cell.
    _inputMode = InputMode::SELECT_INTERIOR;
    _uiController->ChangeUiType(UiType::MOVE, false);
    return;
  }
  const int touches = Input::TouchCount();
  // A second finger turns panning into a pinch. With any other count the mode stays as it was.
  if (touches == 1) _inputMode = InputMode::MOVE_CAMERA;
  if (touches == 2) _inputMode = InputMode::PINCHINOUT_CAMERA;
}

void RoomDisplayTouchUI::OnPointerUp(const PointerEvent& event) {
  int column = -1;
  int row = -1;
  GetTouchCellIndex(event.position, column, row);
  if (_inputMode != InputMode::SELECT_INTERIOR) return;
  // Released where it went down, so it was a tap: the interior is selected, and later presses and
  // drags move it.
  if (column == _pointerDownColumn && row == _pointerDownRow) {
    _selectInteriorSubject.Emit(column, row);
    _inputMode = InputMode::MOVE_INTERIOR;
  } else {
    _inputMode = InputMode::NONE;
  }
}

void RoomDisplayTouchUI::OnPointerClick(const PointerEvent&) {
  if (_uiController && _uiController->IsHide()) _uiController->ShowUi(false);
}

void RoomDisplayTouchUI::OnDrag(const PointerEvent& event) {
  const auto touches = Input::Touches();
  // Each finger reports its own drag; the first one speaks for all of them.
  if (!touches.empty() && event.fingerId != touches.front().fingerId) return;
  int column = -1;
  int row = -1;
  GetTouchCellIndex(event.position, column, row);
  switch (_inputMode) {
    case InputMode::MOVE_CAMERA:
      // Panning needs exactly one finger. With another count a zero move is sent, so the camera
      // does not jump.
      _moveCameraSubject.Emit(touches.size() == 1 ? touches.front().delta : Vec2{});
      break;
    case InputMode::MOVE_INTERIOR:
      _moveInteriorSubject.Emit(column, row);
      break;
    case InputMode::SELECT_INTERIOR:
      // A finger that leaves the interior it went down on takes it along, as a tap and then a
      // drag would: else the screen waits to move an interior that none holds.
      if (column < 0 || (column == _pointerDownColumn && row == _pointerDownRow)) break;
      // The selection goes out before the move, because the layout moves whichever interior is its
      // target at that moment. The position is that of the press, not the one now under the
      // finger.
      _selectInteriorSubject.Emit(_pointerDownColumn, _pointerDownRow);
      _inputMode = InputMode::MOVE_INTERIOR;
      _moveInteriorSubject.Emit(column, row);
      break;
    case InputMode::PINCHINOUT_CAMERA:
      if (touches.size() == 2) {
        const Vec2 a = touches[0].position;
        const Vec2 b = touches[1].position;
        const float now = (a - b).Length();
        // Taking each finger's delta away gives the earlier distance. Fingers that spread from 200
        // to 300 pixels send (200 - 300) / 50 = -2; closing fingers send a positive value.
        const float before = ((a - touches[0].delta) - (b - touches[1].delta)).Length();
        _pinchInOutCameraSubject.Emit((before - now) / kPinchPixels);
      }
      break;
    default:
      break;
  }
}

bool RoomDisplayTouchUI::OnWheel(float notches) {
  // While an interior is being moved the wheel is consumed without zooming. Otherwise one notch
  // sends 2, as much as fingers closing by 100 pixels.
  if (_uiController && _uiController->CurrentUiType() == UiType::MOVE &&
      _inputMode == InputMode::MOVE_INTERIOR) {
    return true;
  }
  _pinchInOutCameraSubject.Emit(notches * kWheelUnits);
  return true;
}

}  // namespace ostrel
