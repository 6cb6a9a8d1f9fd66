// The camera that shows the pages. The global camera, and those of features, draw over its picture.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class Camera;

class MainCamera : public SingletonComponent<MainCamera> {
  OSTREL_COMPONENT(MainCamera, Component)

 public:
  // At the head a camera draws under views, popups and the curtain; otherwise over them.
  void AddCameraStack(const Ref<Camera>& camera, bool isHead);
  void RemoveCameraStack(const Ref<Camera>& camera);

 private:
  void Start() override { StackGlobalCamera(); }
  Task<> StackGlobalCamera();

  Ref<Camera> _caemra;
};

}  // namespace ostrel
