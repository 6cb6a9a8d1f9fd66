// Turns the touches, the mouse and the wheel over a room into requests: take an interior up, move
// the one that is held, pan the camera, zoom it. What a touch does depends on its own input mode
// and on the screen's mode.
#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace ostrel {

class BaseRoomUIController;
class Camera;

class RoomDisplayTouchUI : public Component,
                           public PointerHandler,
                           public DragHandler,
                           public WheelHandler {
  OSTREL_COMPONENT(RoomDisplayTouchUI, Component)

 public:
  enum class InputMode { NONE, MOVE_INTERIOR, SELECT_INTERIOR, MOVE_CAMERA, PINCHINOUT_CAMERA };
  enum class ObjectType { NONE, CELL, INTERIOR };

  // Colliders of the room lie on this layer, which the rays alone look at.
  static constexpr int kColliderLayer = 15;

  void Initialize(Ref<BaseRoomUIController> uiController);
  void SetCamera(Ref<Camera> camera) { _camera = std::move(camera); }
  void ChangeInputMode(InputMode mode) { _inputMode = mode; }
  InputMode CurrentInputMode() const { return _inputMode; }
  ObjectType GetTouchCellIndex(Vec2 screenPosition, int& column, int& row) const;

  Signal<int, int>& MoveInteriorObservable() { return _moveInteriorSubject; }
  Signal<int, int>& SelectInteriorObservable() { return _selectInteriorSubject; }
  Signal<Vec2>& MoveCameraObservable() { return _moveCameraSubject; }
  Signal<float>& PinchInOutCameraObservable() { return _pinchInOutCameraSubject; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

 private:
  // Not a template's: the display hands over the room's camera.
  Ref<Camera> _camera;
  Ref<BaseRoomUIController> _uiController;
  InputMode _inputMode = InputMode::NONE;
  int _pointerDownColumn = -1;
  int _pointerDownRow = -1;
  Signal<int, int> _moveInteriorSubject;
  Signal<int, int> _selectInteriorSubject;
  Signal<Vec2> _moveCameraSubject;
  Signal<float> _pinchInOutCameraSubject;
};

}  // namespace ostrel
