// Sweeps the picture of a card whose skill has fired across the side of the stage.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class Animator;
class CardCUnit;
class Sprite;

// One place for a cut-in.
class SkillCutInImage : public Component {
  OSTREL_COMPONENT(SkillCutInImage, Component)

 public:
  void PlayAnimation(AssetPtr<Sprite> sprite, std::function<void()> callBack);
  // For good: it shows nothing more and never calls back.
  void StopAnimation();
  bool IsPlay() const { return _isPlay; }

 private:
  void OnSweepEnd();
  // Makes the place smaller, towards its side of the screen, until it covers no lane.
  void FitBesideLanes();

  Ref<Animator> _skillAnimation;
  Ref<AnimationController> _animationController;
  Ref<CardCUnit> _sprite;
  Ref<Node> _streak;

  std::function<void()> _callBack;
  bool _isPlay = false;
  bool _isStop = false;
  // The streak and the figure at rest, in the space of the side that holds them.
  std::optional<Rect> _bounds;
};

class SkillCutIn : public Component {
  OSTREL_COMPONENT(SkillCutIn, Component)

 public:
  // Wakes each place while the live loads, so that its first sweep sets nothing up.
  void Prepare();
  // Waits its turn while every place is taken.
  void SetAnimation(AssetPtr<Sprite> sprite);
  void Hide();

 private:
  // Skills that fire together wait their turn; rarely more than a deck's worth at once.
  static constexpr int kWaitingKept = 16;

  void Awake() override;
  void ShowAnimation();

  std::vector<Ref<SkillCutInImage>> _skillCutInImage;
  // In order of firing. Kept in one block, which a queue of blocks would not be.
  std::vector<AssetPtr<Sprite>> _skillCardSpriteLists;
};

}  // namespace ostrel
