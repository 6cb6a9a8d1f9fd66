/*
 * Stacks the UI camera on the main camera for the life of the component, and shows or hides the
 * whole layer around sequences that derived classes supply.
 */
#include "room/display/base_room_ui_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "shell/device/main_camera.h"

namespace ostrel {

OSTREL_REGISTER(BaseRoomUIController, _uiRootCanvasGroup, _uiCamera, _uiCanvas);

void BaseRoomUIController::Awake() {
  _uiCanvas->SetCamera(_uiCamera);
  if (MainCamera::exists()) {
    MainCamera::instance->AddCameraStack(_uiCamera, /*isHead=*/true);
    // Noted so that OnDestroy removes only a camera that was added here.
    _isStacked = true;
  }
}

void BaseRoomUIController::OnDestroy() {
  if (_isStacked && MainCamera::exists()) MainCamera::instance->RemoveCameraStack(_uiCamera);
}

Task<> BaseRoomUIController::ChangeUiType(RoomTopUiType type, bool) {
  _currentUiType = type;
  return {};
}

Task<> BaseRoomUIController::ShowUi(bool immediate) {
  // Made visible before the sequence, which would otherwise play at whatever alpha was left, 0
  // after a HideUi. HideUi clears the alpha only after its own sequence, for the same reason.
  _uiRootCanvasGroup->SetAlpha(1);
  _uiRootCanvasGroup->SetInteractable(true);
  _uiRootCanvasGroup->SetBlocksTouches(true);
  co_await ShowUiSequence(immediate);
  _isHide = false;
}

Task<> BaseRoomUIController::HideUi(bool immediate) {
  co_await HideUiSequence(immediate);
  _uiRootCanvasGroup->SetAlpha(0);
  _uiRootCanvasGroup->SetInteractable(false);
  _uiRootCanvasGroup->SetBlocksTouches(false);
  _isHide = true;
}

}  // namespace ostrel
