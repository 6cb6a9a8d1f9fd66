/*
 * Drives the sky's animation and its blur. After Initialize leaves it sharp, the animation's
 * "Blur" callback starts BlurBack, which tweens the focus from DOF_END_FROM to DOF_END_TO;
 * SkipToResultState goes to the same end at once.
 */
#include "gacha/animation/gacha_animation_back.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/ui/blur.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationBack, _animationController, _volume);

namespace {
// How far the sky is blurred, in design pixels, when it is wholly out of focus.
constexpr float kFullBlur = 10;
}  // namespace

void GachaAnimationBack::DepthOfField::SetGaussianEnd(float distance) {
  _gaussianEnd = distance;
  // At 1950, halfway from 3000 to 900, the share is 1050 / 2100 = 0.5 and the strength 5.
  const float share = (DOF_END_FROM - distance) / float(DOF_END_FROM - DOF_END_TO);
  _volume->SetStrength(kFullBlur * std::clamp(share, 0.0f, 1.0f));
}

void GachaAnimationBack::Initialize(InitParam initParam) {
  _initParam = initParam;
  isState2End = false;
  _depthOfField = DepthOfField(_volume);
  _depthOfField.SetGaussianEnd(DOF_END_FROM);
  _volume->GetNode().SetActive(false);
  _animationController->SetParameter("Count", _initParam.count);
  _animationController->AddCustomCallback("Blur", Bind(this, &Self::BlurBack));
  _animationController->AnimationStart({});
}

void GachaAnimationBack::StartState2() {
  _animationController->SetTrigger("State2");
}

void GachaAnimationBack::BlurBack() {
  _volume->GetNode().SetActive(true);
  const float from = _depthOfField.GaussianEnd();
  _blurTweener = Tween(this, DOF_FADE_DURATION, [this, from](float t) {
    _depthOfField.SetGaussianEnd(from + (DOF_END_TO - from) * t);
  });
}

void GachaAnimationBack::SkipToResultState() {
  if (isState2End) return;
  _animationController->SetTrigger("Skip");
  _volume->GetNode().SetActive(true);
  // Completing a running tween brings the focus to its end and leaves no later step to move it;
  // without one, the end is set outright.
  if (_blurTweener.IsActive()) {
    _blurTweener.Complete();
  } else {
    _depthOfField.SetGaussianEnd(DOF_END_TO);
  }
  isState2End = true;
}

}  // namespace ostrel
