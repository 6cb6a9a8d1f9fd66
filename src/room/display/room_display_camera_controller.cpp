/*
 * Sets up either the room camera or the screenshot camera, and keeps zoom and pan within limits
 * that depend on the screen's shape. SetCameraSizeRange derives the zoom limits from the aspect,
 * and MoveCamera derives the pan limits from the zoom, so each change of size is followed by a
 * move.
 */
#include "room/display/room_display_camera_controller.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/register.h"
#include "shell/device/main_camera.h"

namespace ostrel {
namespace {

// The whole room fills the height of a 16:9 screen; a narrower one sees it by its width.
constexpr float kWideAspect = 16.0f / 9.0f;
constexpr float kMaxSize = 7.2f;
constexpr float kMinSize = 3.6f;

}  // namespace

OSTREL_REGISTER(RoomDisplayCameraController, _camera, _screenshotCamera, _cameraRoot, zoomSpeed,
                moveSpeed);

void RoomDisplayCameraController::Initialize(bool screenshotMode) {
  if (screenshotMode) {
    SetCameraSizeRange(_screenshotCamera);
    _screenshotCamera->SetOrthographicSize(_maxCameraSize);
    _camera->GetNode().SetActive(false);
    return;
  }
  SetCameraSizeRange(_camera);
  _camera->SetOrthographicSize(_maxCameraSize);
  _screenshotCamera->GetNode().SetActive(false);
  if (MainCamera::exists()) {
    MainCamera::instance->AddCameraStack(_camera, /*isHead=*/true);
    _isStacked = true;
  }
}

void RoomDisplayCameraController::SetCameraSizeRange(const Ref<Camera>& targetCamera) {
  _aspect = targetCamera->Aspect();
  // At 4:3 the scale is 1.333, so the sizes 7.2 and 3.6 become 9.6 and 4.8. An aspect of 0 or less
  // keeps the scale at 1 and avoids the division.
  const float scale = _aspect >= kWideAspect || _aspect <= 0 ? 1 : kWideAspect / _aspect;
  _maxCameraSize = kMaxSize * scale;
  _minCameraSize = kMinSize * scale;
}

float RoomDisplayCameraController::CurrentSize() const {
  return _camera->OrthographicSize();
}

Vec2 RoomDisplayCameraController::CurrentPosition() const {
  const Vec3 position = _cameraRoot->LocalPosition();
  return {position.x, position.y};
}

void RoomDisplayCameraController::ResizeCameraOrthographicSize(float addSize) {
  const float size = _camera->OrthographicSize() + zoomSpeed * addSize;
  _camera->SetOrthographicSize(std::clamp(size, _minCameraSize, _maxCameraSize));
  // A move by zero only applies the new limits: zooming out narrows them, and a camera near the
  // edge is pulled back.
  MoveCamera({0, 0});
}

void RoomDisplayCameraController::MoveCamera(Vec2 moveDir) {
  // Fully zoomed out, both limits are 0 and the camera stays centred. At size 3.6 on 16:9 they are
  // 3.6 and 6.4. The floor of 0 keeps the clamp's bounds in order.
  const float limitY = std::max(_maxCameraSize - _camera->OrthographicSize(), 0.0f);
  const float limitX = limitY * _camera->Aspect();
  const Vec3 position = _cameraRoot->LocalPosition();
  const float x = std::clamp(position.x - moveDir.x * moveSpeed, -limitX, limitX);
  const float y = std::clamp(position.y - moveDir.y * moveSpeed, -limitY, limitY);
  _cameraRoot->SetLocalPosition({x, y, position.z});
}

std::shared_ptr<Texture> RoomDisplayCameraController::GetScreenshot() const {
  return _screenshotCamera->Capture(RENDER_TEXTURE_WIDTH, RENDER_TEXTURE_HEIGHT);
}

void RoomDisplayCameraController::Update() {
  // In screenshot mode this camera is inactive, and the size range belongs to the other one.
  if (!_camera->GetNode().ActiveInHierarchy()) return;
  if (_camera->Aspect() == _aspect) return;
  // Keep the share of the zoom when the window changes its shape.
  const float share = (_camera->OrthographicSize() - _minCameraSize) /
                      std::max(_maxCameraSize - _minCameraSize, 0.001f);
  // The share must be taken before this call replaces the limits. A size of 5.4 at 16:9 is a share
  // of 0.5, which at 4:3 gives 7.2.
  SetCameraSizeRange(_camera);
  _camera->SetOrthographicSize(_minCameraSize + share * (_maxCameraSize - _minCameraSize));
  MoveCamera({0, 0});
}

void RoomDisplayCameraController::OnDestroy() {
  if (_isStacked && MainCamera::exists()) MainCamera::instance->RemoveCameraStack(_camera);
}

}  // namespace ostrel
