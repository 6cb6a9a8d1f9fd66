// One face of a member's figure: her body, with the eyes, the mouth and extra parts over it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/asset.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class CanvasGroup;
class Image;
class Sprite;
class SpriteAtlas;

class MemberUnitLayer : public Component {
  OSTREL_COMPONENT(MemberUnitLayer, Component)

 public:
  static constexpr std::string_view TRIGGER_SPEAK = "speak";
  static constexpr std::string_view TRIGGER_WAIT = "wait";
  static constexpr float FADE_TIME = 0.5f;

  // A face that has no pictures empties the layer. One that was overtaken while it loaded is
  // dropped.
  Task<> SetFace(int memberId, int costumeId, int poseId, std::string face);
  void SetFace(AssetPtr<SpriteAtlas> spriteAtlas, AssetPtr<Sprite> baseSprite);
  void SetFace(AssetPtr<Sprite> baseSprite, AssetPtr<Sprite> eye1, AssetPtr<Sprite> eye2,
               AssetPtr<Sprite> mouth1, AssetPtr<Sprite> mouth2, AssetPtr<Sprite> mouth3);

  void Show(bool isFade);
  void Hide(bool isFade);

  void SetLipSync(bool isOn);
  void SetSyncVoice(bool isSync) { _isSyncVoice = isSync; }

  // Names that the atlas lacks, and those beyond the number of images, show nothing.
  void SetAddParts(const std::optional<std::vector<std::string>>& partsList);
  void ResetAddParts();

 private:
  void OnDisable() override;
  void Update() override;

  Ref<Image> _base;
  Ref<Image> _eye1;
  Ref<Image> _eye2;
  Ref<Image> _mouth1;
  Ref<Image> _mouth2;
  Ref<Image> _mouth3;
  std::vector<Ref<Image>> _addLayerList;
  Ref<Animator> _animEye;
  Ref<Animator> _animMouth;
  Ref<CanvasGroup> _canvasGroup;

  AssetPtr<SpriteAtlas> _spriteAtlas;
  Tween _tweenFade;
  bool _isSyncVoice = true;
  bool _isLipSync = false;
  std::string_view _currentMouthAnimationName;
  int _faceCount = 0;
};

}  // namespace ostrel
