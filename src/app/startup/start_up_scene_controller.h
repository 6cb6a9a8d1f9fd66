// The splash: it plays over the main scene while that starts, and then unloads itself.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;

class StartUpSceneController : public Component {
  OSTREL_COMPONENT(StartUpSceneController, Component)

 public:
  void OnAnimationEnd();
  // The splash cannot be skipped; its mask only keeps taps from the title.
  void OnClickSkipMask() {}

 private:
  void Awake() override { Begin(); }
  Task<> Begin();

  Ref<Animator> _animator;
  bool _isEnd = false;
};

}  // namespace ostrel
