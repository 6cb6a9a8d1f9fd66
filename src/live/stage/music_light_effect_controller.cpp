/*
 * Drives the stage lights, the spot lights and the penlights on request. A caller can ask
 * SpotLightMembers which ids the spot lights will need, prepare a sprite and a material for each,
 * and hand both maps to ChangeSpotLightAnimation.
 */
#include "live/stage/music_light_effect_controller.h"

#include <array>

#include "data/master/member_tables.h"
#include "engine/anim/animator.h"
#include "engine/scene/register.h"
#include "live/stage/ingame_spot_light.h"

namespace ostrel {

OSTREL_REGISTER(MusicLightEffectController, _penlight, _penlights, _lightAnimators,
                _ingameSpotLights);

std::vector<int> MusicLightEffectController::SpotLightMembers() const {
  std::vector<int> ids;
  for (int light = 0; light < GetLightIndex(); ++light) ids.push_back(SpotLightMember(light));
  return ids;
}

int MusicLightEffectController::SpotLightMember(int light) const {
  const auto members = MasterDataAccessor::member.All();
  // Lights take members in table order. With 3 members, light 2 gets the third one's id and light
  // 3 gets kPlainLight.
  return light < std::ssize(members) ? members[light]->id : kPlainLight;
}

void MusicLightEffectController::ChangeLightAnimation(std::string_view trigger) {
  for (const auto& animator : _lightAnimators) animator->SetTrigger(trigger);
}

void MusicLightEffectController::ChangeSpotLightAnimation(
    bool isStartChorus, const std::map<int, AssetPtr<Sprite>>& images,
    const std::map<int, AssetPtr<Material>>& cores) {
  // Without a list of the members, which would take from the heap at every chorus.
  for (int i = 0; i < GetLightIndex(); ++i) {
    // Outside the chorus every light uses the plain key. Both maps must hold each key used here,
    // since at() throws on a missing one.
    const int key = isStartChorus ? SpotLightMember(i) : kPlainLight;
    _ingameSpotLights[i]->SetSpotImage(images.at(key));
    _ingameSpotLights[i]->SetCore(cores.at(key));
    // Comes after the new material is set, so that the motes start again with it.
    _ingameSpotLights[i]->RefreshUIParticle();
  }
}

void MusicLightEffectController::ActivePenlight(bool isPenlight) {
  _penlight->SetActive(isPenlight);
}

void MusicLightEffectController::ChangePenlight(penlightCombo combo) {
  constexpr std::array kTriggers = {"count_0", "count_100", "count_300", "count_500"};
  // Triggers would pile up on an animator that is hidden, and every miss would restart the sway.
  const std::string_view trigger = kTriggers.at(static_cast<std::size_t>(combo));
  // The state name is compared with the trigger, so the animator's states must bear the triggers'
  // names. A change asked for while the animator is hidden is dropped, not kept for later.
  if (!_penlights->IsActiveAndEnabled() || _penlights->StateName() == trigger) return;
  _penlights->SetTrigger(trigger);
}

}  // namespace ostrel
