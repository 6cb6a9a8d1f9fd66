#include "app/start_game.h"

#include "engine/asset/content_folder.h"
#include "engine/template/template.h"
#include "service/core/vyn_service_initializer.h"

namespace ostrel {

void StartGame() {
  VynServiceInitializer::Init();

  const auto sample = ContentFolder().Resolve<Template>("common/prefabs/theme_sample");
  if (!sample) throw AssetError("the content has not been built; ./run builds it");
  sample->Instantiate();
}

}  // namespace ostrel
