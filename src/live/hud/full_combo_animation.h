// The fanfares for a live without a broken combo.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;

class FullComboAnimation : public Component {
  OSTREL_COMPONENT(FullComboAnimation, Component)

 public:
  enum class Achievement { FullCombo, AllPerfect };

  // `action` runs when the fanfare is over.
  void ShowComboAchievement(Achievement type, std::function<void()> action);

 private:
  std::vector<Ref<AnimationController>> _achievements;
};

}  // namespace ostrel
