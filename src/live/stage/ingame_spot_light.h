// A beam over the stage, and the motes that drift in it.
#pragma once

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Material;
class ParticleSystem;
class Sprite;

class IngameSpotLight : public Component {
  OSTREL_COMPONENT(IngameSpotLight, Component)

 public:
  void SetCore(AssetPtr<Material> material);
  void SetSpotImage(AssetPtr<Sprite> sprite);
  // Starts the motes afresh.
  void RefreshUIParticle();

 private:
  Ref<ParticleSystem> _core;
  Ref<Image> _spotImage;
};

}  // namespace ostrel
