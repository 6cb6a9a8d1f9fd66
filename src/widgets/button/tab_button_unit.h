// One tab of a tab bar.
#pragma once

#include <functional>
#include <string>

#include "data/common/appli_enum/controls.h"
#include "engine/scene/component.h"
#include "widgets/text/font_color.h"

namespace ostrel {

class BadgeUnit;
class BaseButton;
class BaseRichText;

class TabButtonUnit : public Component {
  OSTREL_COMPONENT(TabButtonUnit, Component)

 public:
  using Callback = std::function<void(int id)>;

  // An empty name keeps the template's.
  void Initialize(int id, const std::string& name, Callback onClickCallback);
  // Enough by itself for tabs written in the template, which keep their id, texts and colours.
  void SetCallback(Callback onClickCallback) { _onClickCallback = std::move(onClickCallback); }
  void SetOnOff(bool isOn);
  void OnClick();
  // Empty when the template has no badge.
  Ref<BadgeUnit> Badge() const { return _badge; }

 private:
  OptionalRef<Node> _noSelectObj;
  Ref<Node> _selectedObj;
  Ref<BaseButton> _button;
  Ref<BaseRichText> _textOff;
  // The two colours are applied only when Initialize gets a name.
  AppliEnum::FontColorType _colorTextOff = AppliEnum::FontColorType::gray;
  Ref<BaseRichText> _textOn;
  AppliEnum::FontColorType _colorTextOn = AppliEnum::FontColorType::white;
  OptionalRef<BadgeUnit> _badge;
  // Must equal the tab's place in the bar, because TabController uses the id of a pressed tab as
  // an index into its list.
  int _id = 0;
  Callback _onClickCallback;
};

}  // namespace ostrel
