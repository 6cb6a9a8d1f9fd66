// One pooled burst of light on the judgement line.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "live/live_enums.h"

namespace ostrel {

class ParticleSystem;

class EffectController : public Component {
  OSTREL_COMPONENT(EffectController, Component)

 public:
  // After its duration it hides again and calls back.
  void Show(std::function<void(EffectController&)> callback, MusicGameUtil::NotesType noteType);

 private:
  void Update() override;

  float _duration = 0.5f;
  // The first serves every note that is no flick, and any flick that has none at its own number.
  std::vector<Ref<ParticleSystem>> _particles;

  Ref<ParticleSystem> _playing;
  float _remaining = 0;
  std::function<void(EffectController&)> _callback;
};

}  // namespace ostrel
