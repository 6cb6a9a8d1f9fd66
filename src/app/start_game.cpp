#include "app/start_game.h"

#include "app/startup/shipped_scenes.h"

namespace ostrel {

void StartGame() {
  LoadShippedScene(kStartUpScene, Scene::LoadMode::Replace);
}

}  // namespace ostrel
