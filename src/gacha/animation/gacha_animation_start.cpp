/*
 * Drives the intro and the white-out through named animation events that are bound to the methods
 * here. Initialize has to come before StartAnimation, since it passes the count and binds the
 * events. The white-out works as a pair: ShowWhiteOutAnimation waits until its end event arrives,
 * and FinishWhiteOut later sends the trigger that moves it on.
 */
#include "gacha/animation/gacha_animation_start.h"

#include "data/saves/local_save_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(GachaAnimationStart, _animationController, _whiteOutAnimation, _fadeOutSeSource,
                _seFadeOutDuration);

void GachaAnimationStart::Initialize(InitParam initParam) {
  _initParam = std::move(initParam);
  isState2End = _isWhiteOutNow = false;
  _fadeOutSeSource->SetVolume(LocalSaveSetting::Instance().se);
  _animationController->SetParameter("Count", _initParam.count);
  _animationController->AddCustomCallback("State1End", Bind(this, &Self::OnState1End));
  _animationController->AddCustomCallback("State2End", Bind(this, &Self::OnState2End));
  _animationController->AddCustomCallback("StartSeFadeOut", Bind(this, &Self::StartSeFadeOut));
  _animationController->AddCustomCallback("PlaySeGachaErrorOpen2",
                                          Bind(this, &Self::PlaySeGachaErrorOpen2));
  _whiteOutAnimation->AddCustomCallback("WhiteOutEnd", Bind(this, &Self::OnWhiteOutEnd));
}

void GachaAnimationStart::StartAnimation() {
  _animationController->AnimationStart("Start", {});
}

void GachaAnimationStart::OnState1End() {
  if (_initParam.onState1End) _initParam.onState1End();
}

void GachaAnimationStart::OnState2End() {
  // The callback runs before the flag is set, so code inside it still reads isState2End as false.
  if (_initParam.onState2End) _initParam.onState2End();
  isState2End = true;
}

void GachaAnimationStart::OnWhiteOutEnd() {
  _isEndFadeIn = true;
}

// The intro's sound plays on a source of its own, so that it can die away under the reveal.
void GachaAnimationStart::PlaySeGachaErrorOpen2() {
  _fadeOutSeSource->Play(SE_GACHA_ERROR_OPEN_2);
}

void GachaAnimationStart::StartSeFadeOut() {
  _fadeOutSeSource->Fade(LocalSaveSetting::Instance().se, 0, _seFadeOutDuration);
}

void GachaAnimationStart::SkipToResultState() {
  if (isState2End) return;
  _animationController->SetTrigger("Skip");
  // Called directly, so that the caller is told and the flag is set at once, without waiting for
  // the animation's own event.
  OnState2End();
}

// The screen turns white before a group of cards is revealed, and clears once they are.
Task<> GachaAnimationStart::ShowWhiteOutAnimation(CancellationToken ct) {
  if (_isWhiteOutNow) co_return;
  // Reset before the animation starts: still true from the last white-out, it would end the wait
  // below at once.
  _isEndFadeIn = false;
  _isWhiteOutNow = true;
  _whiteOutAnimation->AnimationStart("WhiteOut", {});
  while (!_isEndFadeIn) co_await NextFrame(ct);
}

void GachaAnimationStart::FinishWhiteOut() {
  // Without a white-out under way no trigger is sent, so a repeated call does nothing.
  if (!_isWhiteOutNow) return;
  _isWhiteOutNow = false;
  _whiteOutAnimation->SetTrigger("Result");
}

}  // namespace ostrel
