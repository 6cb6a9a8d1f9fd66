/*
 * Makes one toggle for each sort key on offer and, when the player confirms, reports the chosen
 * key together with the separate organizing toggle. Keys travel as plain integers: the enum value
 * becomes the toggle's id, and the selected id goes back into sortType.
 */
#include "widgets/filter/card_sort_popup.h"

#include "data/common/appli_enum/card_sort_type.h"
#include "data/master/message_tables.h"
#include "data/rules/card_list_order.h"
#include "engine/scene/register.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/button/base_toggle_group.h"

namespace ostrel {
namespace {

using AppliEnum::CardSortType;

// An empty typeList asks for the default keys of CardListOrder, not for none.
std::vector<CardSortType> OfferedKeys(const CardSortInfo& info) {
  return info.typeList.empty() ? CardListOrder::SortTypes() : info.typeList;
}

}  // namespace

OSTREL_REGISTER(CardSortPopup, _toggleGroupKind, _baseToggleButtonPrefab,
                _baseToggleButtonOrganizing, _organizingParent);

void CardSortPopup::Initialize(CardSortInfo sortInfo,
                               std::function<void(CardSortInfo)> onCallback) {
  _sortInfo = std::move(sortInfo);
  _onCallback = std::move(onCallback);
  for (const CardSortType key : OfferedKeys(_sortInfo)) {
    const auto toggle = Clone(_baseToggleButtonPrefab, _toggleGroupKind->GetNode());
    toggle->SetActive(true);
    toggle->SetId(static_cast<int>(key));
    toggle->SetText(MessageClientMasterAccessor::GetCardSortName(key));
    _toggleGroupKind->AddToggleButton(toggle);
  }
  // Comes after the toggles are added, so that sortType can match one of their ids.
  _toggleGroupKind->Initialize(_sortInfo.sortType);
  // Set even when its parent is hidden, because OnClickPositive reads this toggle in either case.
  _baseToggleButtonOrganizing->SetOnOff(_sortInfo.isOrganizing);
  _organizingParent->SetActive(_sortInfo.isShowOrganizing);
}

Task<> CardSortPopup::OnClickPositive() {
  CardSortInfo result = _sortInfo;
  // None is on when the present key is not on offer; it then stays.
  if (const int key = _toggleGroupKind->GetSelectedId(); key != 0) result.sortType = key;
  result.isOrganizing = _baseToggleButtonOrganizing->IsOn();
  if (_onCallback) _onCallback(std::move(result));
  return BasePopup::OnClickPositive();
}

}  // namespace ostrel
