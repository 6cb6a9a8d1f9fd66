// A button that shows the present choice of a setting. The screen changes the choice itself.
#pragma once

#include <string>

#include "data/common/appli_enum/controls.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace ostrel {

class BaseRichText;

class SwitchingButton : public Component {
  OSTREL_COMPONENT(SwitchingButton, Component)

 public:
  void SetCurrentValue(std::string text);
  // Shows whether a filter narrows the list: "ON" or "OFF".
  void SetFilterState(bool isFiltered);
  void OnClick() { onClick.Emit(); }

  Event<> onClick;

 private:
  static constexpr auto _defaultFontsize = AppliEnum::FontSize::SIZE_16;
  static constexpr auto _minFontsize = AppliEnum::FontSize::SIZE_14;

  Ref<BaseRichText> _textCurrentValue;
};

}  // namespace ostrel
