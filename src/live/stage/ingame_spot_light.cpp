/*
 * Passes a material to the motes and a sprite to the beam. Neither setter restarts the motes, so a
 * caller that wants them fresh calls RefreshUIParticle afterwards.
 */
#include "live/stage/ingame_spot_light.h"

#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {

OSTREL_REGISTER(IngameSpotLight, _core, _spotImage);

void IngameSpotLight::SetCore(AssetPtr<Material> material) {
  _core->SetMaterial(std::move(material));
}

void IngameSpotLight::SetSpotImage(AssetPtr<Sprite> sprite) {
  _spotImage->SetSprite(std::move(sprite));
}

void IngameSpotLight::RefreshUIParticle() {
  _core->Stop();
  _core->Clear();
  _core->Play();
}

}  // namespace ostrel
