// The stage's lights and the audience's penlights.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class IngameSpotLight;
class Material;
class Sprite;

class MusicLightEffectController : public Component {
  OSTREL_COMPONENT(MusicLightEffectController, Component)

 public:
  enum class penlightCombo { count_0, count_100, count_300, count_500 };

  // The spot lights' pictures are kept by member id, and under this key for plain light.
  static constexpr int kPlainLight = 0;

  // The number of spot lights.
  int GetLightIndex() const { return static_cast<int>(_ingameSpotLights.size()); }
  // For each spot light, the member whose colour it takes in chance time.
  std::vector<int> SpotLightMembers() const;
  // The same for one spot light.
  int SpotLightMember(int light) const;

  void ChangeLightAnimation(std::string_view trigger);
  void ChangeSpotLightAnimation(bool isStartChorus, const std::map<int, AssetPtr<Sprite>>& images,
                                const std::map<int, AssetPtr<Material>>& cores);
  void ActivePenlight(bool isPenlight);
  void ChangePenlight(penlightCombo combo);

 private:
  Ref<Node> _penlight;
  Ref<Animator> _penlights;
  std::vector<Ref<Animator>> _lightAnimators;
  std::vector<Ref<IngameSpotLight>> _ingameSpotLights;
};

}  // namespace ostrel
