// Where the login ends until the home page exists.
#include "engine/scene/register.h"
#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class PlaceholderPage : public BasePrefabSceneController {
  OSTREL_COMPONENT(PlaceholderPage, BasePrefabSceneController)

  Task<> OnCreate() override { return {}; }
};

OSTREL_REGISTER(PlaceholderPage);

}  // namespace ostrel
