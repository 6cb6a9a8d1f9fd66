// A button with a label.
#pragma once

#include <string>

#include "widgets/button/base_button.h"

namespace ostrel {

class BaseRichText;

class BaseRichTextButton : public BaseButton {
  OSTREL_COMPONENT(BaseRichTextButton, BaseButton)

 public:
  // A blank text leaves the label as it is.
  void SetText(std::string t);
  void SetFontColor(AppliEnum::FontColorType fontColorType);
  void SetTextLineSpacing(float spacing);

  std::string text;

 protected:
  void Awake() override;

 private:
  OptionalRef<BaseRichText> _textObject;
};

}  // namespace ostrel
