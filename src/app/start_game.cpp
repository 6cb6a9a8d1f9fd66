#include "app/start_game.h"

#include "app/startup/shipped_scenes.h"
#include "engine/core/log.h"
#include "service/core/vyn_file_path.h"
#include "shell/page/shell_destinations.h"

namespace ostrel {

void StartGame() {
  RunGuarded(VynFilePath::RemoveLeftovers);
  LoadShippedScene(kStartUpScene, Scene::LoadMode::Replace);
}

}  // namespace ostrel
