/*
 * Sets a canvas's camera and scale in Awake, and scales it again in Update when the screen size
 * differs from the last one fitted.
 */
#include "shell/page/canvas_initializer.h"

#include "engine/core/screen.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace ostrel {

OSTREL_REGISTER(CanvasInitializer, _autoMatch, _flip, _cameraType, _manualUpdateAwakeScale);

Ref<Canvas> CanvasInitializer::GetCanvas() const {
  return GetComponent<Canvas>();
}

void CanvasInitializer::SetCamera(CameraType cameraType) {
  // NONE leaves the canvas's camera as it is.
  if (cameraType == CameraType::MAIN) {
    GetCanvas()->SetCamera(Camera::Main());
  } else if (cameraType == CameraType::GLOBAL) {
    const Ref<Node> global = Scene::FindWithTag(GLOBAL_CAMERA_TAG);
    GetCanvas()->SetCamera(global ? global->GetComponent<Camera>() : nullptr);
  }
}

void CanvasInitializer::SetMatch(float bgAcpect, float aspect) {
  // With a design of 0.56 and a screen of 0.46, the screen is wider, so the width is kept and the
  // height overflows. `_flip` reverses the choice.
  const bool keepsWidth = (bgAcpect > aspect) != _flip;
  GetCanvas()->SetMatch(keepsWidth ? 0 : 1);
}

void CanvasInitializer::Awake() {
  SetCamera(_cameraType);
  FitToScreen();
}

// A window, unlike a phone, changes its shape.
void CanvasInitializer::Update() {
  if (Screen::Size() != _fittedScreenSize) FitToScreen();
}

void CanvasInitializer::FitToScreen() {
  // Stored before the early return, or Update would call this every frame while `_autoMatch` is
  // off.
  _fittedScreenSize = Screen::Size();
  if (!_autoMatch) return;
  if (_manualUpdateAwakeScale) {
    GetCanvas()->SetMatch(std::nullopt);
  } else {
    SetMatch(kDesignSize.y / kDesignSize.x, 1 / Screen::Aspect());
  }
}

}  // namespace ostrel
