/*
 * Builds one toggle for each present filter row and keeps the choice in LocalSavePresent. OnCreate
 * adds the toggles to the group and then reuses OnClickReset to apply the saved ids, so the
 * toggles have to exist by then.
 */
#include "mypage/present/present_filter_popup.h"

#include <algorithm>

#include "data/master/item_tables.h"
#include "data/saves/local_save_present.h"
#include "engine/scene/register.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/button/base_toggle_group.h"

namespace ostrel {

OSTREL_REGISTER(PresentFilterPopup, _toggleGroup, _baseToggleButtonPrefab, OnClickReset,
                OnClickAllSelect);

Task<> PresentFilterPopup::OnCreate() {
  for (const auto& row : MasterDataAccessor::presentFilter.All()) {
    const auto toggle = Clone(_baseToggleButtonPrefab, _toggleGroup->GetNode());
    toggle->SetActive(true);
    toggle->SetId(row->id);
    toggle->SetText(row->name);
    _toggleGroup->AddToggleButton(toggle);
  }
  _toggleGroup->Initialize(std::vector<int>{});
  OnClickReset();
  co_return;
}

void PresentFilterPopup::OnClickReset() {
  const auto& saved = LocalSavePresent::Instance().presentFilterIdList;
  for (const auto& toggle : _toggleGroup->GetAllToggleButton()) {
    const int id = toggle->Id();
    // An empty saved list means no filter, so every toggle goes on; with 2 and 5 saved, those two
    // are on and the rest off.
    _toggleGroup->SetOnOff(id, saved.empty() || std::ranges::count(saved, id) > 0);
  }
}

void PresentFilterPopup::OnClickAllSelect() {
  for (const auto& toggle : _toggleGroup->GetAllToggleButton())
    _toggleGroup->SetOnOff(toggle->Id(), true);
}

Task<> PresentFilterPopup::OnClickPositive() {
  // Has to come before the base call, whose callback makes the present box read this filter.
  LocalSavePresent::Instance().SetFilter(_toggleGroup->GetSelectedIdList());
  return BasePopup::OnClickPositive();
}

}  // namespace ostrel
