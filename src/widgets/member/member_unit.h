// A member's figure, who blinks, changes her face with a cross-fade and moves her lips to the
// voice.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class CanvasGroup;
class MemberUnitLayer;
class Sprite;
class SpriteAtlas;

class MemberUnit : public Component {
  OSTREL_COMPONENT(MemberUnit, Component)

 public:
  // Ends when the cross-fade starts. Does nothing when this face was the last one asked for by ids.
  Task<> ChangeFace(int memberId, int costumeId, int poseId, std::string face);
  // These change at once.
  void ChangeFace(AssetPtr<SpriteAtlas> spriteAtlas, AssetPtr<Sprite> baseSprite);
  void ChangeFace(AssetPtr<Sprite> baseSprite, AssetPtr<Sprite> eye1, AssetPtr<Sprite> eye2,
                  AssetPtr<Sprite> mouth1, AssetPtr<Sprite> mouth2, AssetPtr<Sprite> mouth3);

  // For the current face only, so call it after `ChangeFace`.
  void SetLipSync(bool isOn);
  // While on, as it is at first, the lips move only when a voice can be heard.
  void SetSyncVoice(bool isSync);

  void ShowAddParts(const std::optional<std::vector<std::string>>& partsList);
  void HideAddPartsAll();

  void FadeIn(float fadeTime) { Fade(0, 1, fadeTime); }
  void FadeOut(float fadeTime) { Fade(1, 0, fadeTime); }
  void SetAlpha(float alpha);

 private:
  static constexpr int kNoLayer = -1;

  void Awake() override;

  // Empty before the first face.
  Ref<MemberUnitLayer> CurrentLayer() const;
  // Makes the next layer current, and returns the number of this change.
  int BeginChange();
  void Reveal(int change, bool isFade);
  void Fade(float from, float to, float seconds);

  std::vector<Ref<MemberUnitLayer>> _layerList;
  Ref<CanvasGroup> _canvasGroup;

  int _currentLayer = kNoLayer;
  int _memberId = 0;
  int _costumeId = 0;
  int _poseId = 0;
  std::string _face;
  // Changes are numbered from 0, and take the layers in turn.
  int _changeCount = 0;
  int _shownChange = -1;
  Tween _fade;
};

}  // namespace ostrel
