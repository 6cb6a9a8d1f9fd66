// The intro that comes before the folders, and the white-out around each group of reveals.
#pragma once

#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class AudioSource;

class GachaAnimationStart : public Component {
  OSTREL_COMPONENT(GachaAnimationStart, Component)

 public:
  struct InitParam {
    int count = 1;
    // Either callback may be left empty, and that state's end is then not reported.
    std::function<void()> onState1End;
    std::function<void()> onState2End;
  };
  static constexpr char SE_GACHA_ERROR_OPEN_2[] = "se_gacha_error_open_2";

  void Initialize(InitParam initParam);
  void StartAnimation();
  Task<> ShowWhiteOutAnimation(CancellationToken ct);
  void FinishWhiteOut();
  void SkipToResultState();

  void OnState1End();
  void OnState2End();
  void OnWhiteOutEnd();
  void StartSeFadeOut();
  void PlaySeGachaErrorOpen2();

  // True once the second state has ended, by the animation or by a skip, until Initialize resets
  // it.
  bool isState2End = false;
  bool IsWhiteOutNow() const { return _isWhiteOutNow; }

 private:
  Ref<AnimationController> _animationController;
  Ref<AnimationController> _whiteOutAnimation;
  Ref<AudioSource> _fadeOutSeSource;
  InitParam _initParam;
  // Set by the WhiteOutEnd event and checked frame by frame in ShowWhiteOutAnimation.
  bool _isEndFadeIn = false;
  // Stays true after the wait has ended, until FinishWhiteOut, and so keeps a second white-out
  // from starting over the first.
  bool _isWhiteOutNow = false;
  float _seFadeOutDuration = 3;
};

}  // namespace ostrel
