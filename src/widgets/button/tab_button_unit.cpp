/*
 * Shows a tab in its selected or unselected look and passes its id on when pressed. A press does
 * not change the look here: TabController decides the selection and calls SetOnOff.
 */
#include "widgets/button/tab_button_unit.h"

#include "engine/scene/register.h"
#include "widgets/button/base_button.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(TabButtonUnit, _noSelectObj, _selectedObj, _button, _textOff, _colorTextOff,
                _textOn, _colorTextOn, _badge, _id, OnClick);

void TabButtonUnit::Initialize(int id, const std::string& name, Callback onClickCallback) {
  _id = id;
  if (!name.empty()) {
    // Both labels take the name, since SetOnOff shows one and hides the other.
    _textOff->SetText(name);
    _textOff->SetFontColor(_colorTextOff);
    _textOn->SetText(name);
    _textOn->SetFontColor(_colorTextOn);
  }
  SetCallback(std::move(onClickCallback));
  if (_badge) _badge->SetAction(false);
}

void TabButtonUnit::SetOnOff(bool isOn) {
  if (_noSelectObj) _noSelectObj->SetActive(!isOn);
  _selectedObj->SetActive(isOn);
  _textOff->SetActive(!isOn);
  _textOn->SetActive(isOn);
}

void TabButtonUnit::OnClick() {
  if (_onClickCallback) _onClickCallback(_id);
}

}  // namespace ostrel
