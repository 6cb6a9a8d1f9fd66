/*
 * Keeps the stack of cameras that belongs to the pages' camera. Start() sets off a wait for the
 * global camera and does not block on it.
 */
#include "shell/device/main_camera.h"

#include "engine/core/wait.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "shell/page/canvas_initializer.h"

namespace ostrel {

OSTREL_REGISTER(MainCamera, _caemra);

void MainCamera::AddCameraStack(const Ref<Camera>& camera, bool isHead) {
  _caemra->AddToStack(camera, isHead);
}

void MainCamera::RemoveCameraStack(const Ref<Camera>& camera) {
  _caemra->RemoveFromStack(camera);
}

Task<> MainCamera::StackGlobalCamera() {
  Ref<Node> global;
  // The global camera may appear later than this one, so it is looked for by tag until found; the
  // token ties the wait to this component's life.
  co_await WaitUntil(
      [&] {
        global = Scene::FindWithTag(CanvasInitializer::GLOBAL_CAMERA_TAG);
        return static_cast<bool>(global);
      },
      DestroyToken());
  co_await NextFrame(DestroyToken());
  AddCameraStack(global->GetComponent<Camera>(), false);
}

}  // namespace ostrel
