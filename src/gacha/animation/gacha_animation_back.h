// The sky behind the draw, which goes out of focus as the folders come.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class Blur;

class GachaAnimationBack : public Component {
  OSTREL_COMPONENT(GachaAnimationBack, Component)

 public:
  struct InitParam {
    int count = 1;
  };
  // The focus, as a distance beyond which all is blurred: far before, near after.
  static constexpr int DOF_END_FROM = 3000;
  static constexpr int DOF_END_TO = 900;
  static constexpr float DOF_FADE_DURATION = 0.3f;

  // The volume's blur told as a depth of field: the nearer the end of the focus, the softer the
  // sky, from sharp at DOF_END_FROM to wholly soft at DOF_END_TO.
  class DepthOfField {
   public:
    DepthOfField() = default;
    explicit DepthOfField(Ref<Blur> volume) : _volume(std::move(volume)) {}
    float GaussianEnd() const { return _gaussianEnd; }
    void SetGaussianEnd(float distance);

   private:
    Ref<Blur> _volume;
    float _gaussianEnd = DOF_END_FROM;
  };

  void Initialize(InitParam initParam);
  void StartState2();
  void BlurBack();
  void SkipToResultState();

  bool isState2End = false;
  float EndDistance() const { return _depthOfField.GaussianEnd(); }

 private:
  Ref<AnimationController> _animationController;
  Ref<Blur> _volume;
  DepthOfField _depthOfField;
  Tween _blurTweener;
  InitParam _initParam;
};

}  // namespace ostrel
