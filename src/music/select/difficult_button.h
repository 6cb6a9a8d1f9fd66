// The button of one difficulty, which shows the selected song's level there.
#pragma once

#include "widgets/button/base_button.h"

namespace ostrel {

class BaseRichText;

class DifficultButton : public BaseButton {
  OSTREL_COMPONENT(DifficultButton, BaseButton)

 public:
  int Difficult() const { return _difficult; }
  void SetLevel(int level);
  void SetDifficultButtonOnOff(bool isOn);

 private:
  Ref<BaseRichText> _textOn;
  Ref<BaseRichText> _textOff;
  int _difficult = 0;
};

}  // namespace ostrel
