// The root of the main scene: it runs the first start, and opens the title page.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AppliPrefabsSceneController;

class AppliController : public Component {
  OSTREL_COMPONENT(AppliController, Component)

 public:
  void PreparePrefabSceneController();

 private:
  void Awake() override;
  Task<> RunFirstStart();

  Ref<AppliPrefabsSceneController> _appliPrefabsSceneController;
};

}  // namespace ostrel
