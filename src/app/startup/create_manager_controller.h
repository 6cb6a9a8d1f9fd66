// Makes the app-wide managers, as its children, and starts them.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class Template;

class CreateManagerController : public SingletonComponent<CreateManagerController> {
  OSTREL_COMPONENT(CreateManagerController, Component)

 public:
  Task<> Initialize();

 private:
  // Instantiated first, in the order of the list, before the audio templates below.
  std::vector<AssetPtr<Template>> _managerObjectList;
  // Kept out of the list because its instance has an Initialize to wait for before the next
  // template is made.
  AssetPtr<Template> _audioInitializer;
  AssetPtr<Template> _audioAppliSoundManager;
  AssetPtr<Template> _audioAppliMovieManager;
  AssetPtr<Template> _audioFullScreenMovie;
};

}  // namespace ostrel
