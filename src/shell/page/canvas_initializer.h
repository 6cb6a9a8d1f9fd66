// Points the canvas on its node at the main or the global camera, and fits it to the screen.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ostrel {

class Canvas;

class CanvasInitializer : public Component {
  OSTREL_COMPONENT(CanvasInitializer, Component)

 public:
  static constexpr std::string_view GLOBAL_CAMERA_TAG = "GlobalCamera";

  enum class CameraType { NONE, MAIN, GLOBAL };

  Ref<Canvas> GetCanvas() const;
  void SetCamera(CameraType cameraType);
  // Both are height over width. The design fills the screen, or with `_flip` fits inside it.
  void SetMatch(float bgAcpect, float aspect);

 protected:
  void Awake() override;

 private:
  void Update() override;
  void FitToScreen();

  bool _autoMatch = true;
  bool _flip = false;
  CameraType _cameraType = CameraType::MAIN;
  // Keeps the whole design in view, whatever `_flip` says.
  bool _manualUpdateAwakeScale = false;
  Vec2 _fittedScreenSize;
};

}  // namespace ostrel
