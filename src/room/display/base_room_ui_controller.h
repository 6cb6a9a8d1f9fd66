// The layer of controls over a room: the screen's mode, which the room's touches follow, and the
// hiding of all of it at once. Its canvas has a camera of its own, stacked at the head of the main
// camera's stack before the room's, so that it lies over the room and under popups.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Camera;
class Canvas;
class CanvasGroup;

class BaseRoomUIController : public Component {
  OSTREL_COMPONENT(BaseRoomUIController, Component)

 public:
  enum class RoomTopUiType { VIEW, EDIT, MOVE };

  RoomTopUiType CurrentUiType() const { return _currentUiType; }
  void SetCurrentUiType(RoomTopUiType type) { _currentUiType = type; }
  bool IsHide() const { return _isHide; }
  void SetIsHide(bool isHide) { _isHide = isHide; }

  virtual Task<> ChangeUiType(RoomTopUiType type, bool immediate);
  Task<> ShowUi(bool immediate);
  Task<> HideUi(bool immediate);

 protected:
  virtual Task<> ShowUiSequence(bool immediate) = 0;
  virtual Task<> HideUiSequence(bool immediate) = 0;

  void Awake() override;
  void OnDestroy() override;

  Ref<CanvasGroup> _uiRootCanvasGroup;
  Ref<Camera> _uiCamera;
  Ref<Canvas> _uiCanvas;

 private:
  bool _isStacked = false;
  RoomTopUiType _currentUiType = RoomTopUiType::VIEW;
  bool _isHide = false;
};

}  // namespace ostrel
