// Keeps the game in landscape, and lets it turn over when the player allows that.
#pragma once

#include "engine/scene/singleton_component.h"

namespace ostrel {

class AppliRotationManager : public SingletonComponent<AppliRotationManager> {
  OSTREL_COMPONENT(AppliRotationManager, Component)

 public:
  void UpdateRotationSetting();

 private:
  void Start() override { UpdateRotationSetting(); }
};

}  // namespace ostrel
