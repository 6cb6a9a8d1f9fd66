// The camera over a room, which zooms and pans within what the screen's shape allows, and the
// camera that takes the small pictures of pages for the lists.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Camera;
class Texture;

class RoomDisplayCameraController : public Component {
  OSTREL_COMPONENT(RoomDisplayCameraController, Component)

 public:
  static constexpr int RENDER_TEXTURE_WIDTH = 128;
  static constexpr int RENDER_TEXTURE_HEIGHT = 72;

  void Initialize(bool screenshotMode);
  void SetCameraSizeRange(const Ref<Camera>& targetCamera);
  // A positive size zooms out.
  void ResizeCameraOrthographicSize(float addSize);
  // By screen pixels; the room follows the finger.
  void MoveCamera(Vec2 moveDir);
  std::shared_ptr<Texture> GetScreenshot() const;

  float MaxCameraSize() const { return _maxCameraSize; }
  float MinCameraSize() const { return _minCameraSize; }
  const Ref<Camera>& RoomCamera() const { return _camera; }
  float CurrentSize() const;
  Vec2 CurrentPosition() const;

  float zoomSpeed = 0.1f;
  float moveSpeed = 0.014f;

 protected:
  void OnDestroy() override;
  // The bounds follow the window's shape.
  void Update() override;

 private:
  Ref<Camera> _camera;
  Ref<Camera> _screenshotCamera;
  Ref<Node> _cameraRoot;
  float _maxCameraSize = 7.5f;
  float _minCameraSize = 3.5f;
  float _aspect = 0;
  bool _isStacked = false;
};

}  // namespace ostrel
