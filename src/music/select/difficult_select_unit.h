// The row of difficulty buttons.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class DifficultButton;

class DifficultSelectUnit : public Component {
  OSTREL_COMPONENT(DifficultSelectUnit, Component)

 public:
  void Initialize(int difficult, std::function<void(int)> onChangeCallback);
  // Without calling back.
  void SetDifficult(int difficult);
  // With no song, 0, the buttons are disabled. One for a difficulty that a song lacks is not.
  void SetLevel(int musicId);
  void SetEnable(bool isEnable);
  void InAnimation();
  void OnClick(int difficult);

 private:
  void UpdateButtonList();

  Ref<AnimationController> _animCtrl;
  std::vector<Ref<DifficultButton>> _difficultButtonList;
  int _difficult = 0;
  std::function<void(int)> _onChangeCallback;
};

}  // namespace ostrel
