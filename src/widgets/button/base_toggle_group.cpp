/*
 * Ties toggles together by listening to their changes and correcting the others. The group stores
 * no selection of its own but asks the toggles each time. Initialize hooks the callbacks before it
 * selects, so the first selection already follows the group's rule.
 */
#include "widgets/button/base_toggle_group.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "widgets/button/base_toggle_button.h"

namespace ostrel {

OSTREL_REGISTER(BaseToggleGroup, _type, _toggleButtonList);

void BaseToggleGroup::Initialize(const std::vector<int>& selectIds) {
  for (const auto& toggle : _toggleButtonList) {
    toggle->SetCallback(Bind(this, &BaseToggleGroup::OnToggleChanged));
  }
  SetSelectedIds(selectIds);
}

void BaseToggleGroup::AddToggleButton(const Ref<BaseToggleButton>& toggleButton) {
  _toggleButtonList.push_back(toggleButton);
}

void BaseToggleGroup::SetSelectedIds(const std::vector<int>& ids) {
  // In SELECT_ONE, going from 1 to 2 first turns 1 off, which OnToggleChanged undoes because
  // nothing is on; turning 2 on then puts 1 out for good.
  for (const auto& toggle : _toggleButtonList)
    toggle->SetOnOff(std::ranges::count(ids, toggle->Id()) > 0);
}

void BaseToggleGroup::SetOnOff(int id, bool isOn) {
  const auto found =
      std::ranges::find(_toggleButtonList, id, [](const auto& toggle) { return toggle->Id(); });
  // An unknown id is ignored.
  if (found != _toggleButtonList.end()) (*found)->SetOnOff(isOn);
}

void BaseToggleGroup::OnToggleChanged(const Ref<BaseToggleButton>& changed) {
  if (_type == GroupType::SELECT_ONE) {
    if (changed->IsOn()) {
      // Each toggle put out here re-enters this method, finds `changed` on, and so goes no further
      // than the callback.
      for (const auto& toggle : _toggleButtonList) toggle->SetOnOff(toggle == changed);
    } else if (GetSelectedIdList().empty()) {
      changed->SetOnOff(true);
    }
  }
  if (_onChange) _onChange();
}

int BaseToggleGroup::GetSelectedId() const {
  const std::vector<int> ids = GetSelectedIdList();
  return _type == GroupType::SELECT_ONE && !ids.empty() ? ids.front() : 0;
}

std::vector<int> BaseToggleGroup::GetSelectedIdList() const {
  std::vector<int> ids;
  for (const auto& toggle : _toggleButtonList) {
    if (toggle->IsOn()) ids.push_back(toggle->Id());
  }
  return ids;
}

}  // namespace ostrel
