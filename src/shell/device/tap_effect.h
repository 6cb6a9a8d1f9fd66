// The ripple under each new touch, from a small pool.
#pragma once

#include <deque>

#include "engine/scene/singleton_component.h"

namespace ostrel {

class TapEffect : public SingletonComponent<TapEffect> {
  OSTREL_COMPONENT(TapEffect, Component)

 public:
  void SetTapEffectEnable(bool isOn) { _isTapEffectEnable = isOn; }
  bool IsTapEffectEnable() const { return _isTapEffectEnable; }
  // Plays the effect that has waited longest at that screen point.
  void CreateTapEffect(Vec2 touchPosition);

 private:
  void Start() override;
  void Update() override;

  Ref<Node> _tapEffectPrefab;
  int _objectPoolCount = 0;
  bool _isTapEffectEnable = true;
  std::deque<Ref<Node>> _tapEffectQueue;
};

}  // namespace ostrel
