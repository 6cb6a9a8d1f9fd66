/*
 * Keeps the sort, filter, order and display type that the player has chosen, and shows each on its
 * button. A click on sort or filter opens a popup that starts from the current record, and its
 * answer replaces that record; order and display type change at once. Every change ends in
 * ReportChange, which repaints the buttons and then tells the owner, who reads the new values
 * through the getters.
 */
#include "widgets/card/card_list_switching_buttons_component.h"

#include "data/master/message_tables.h"
#include "data/rules/card_list_order.h"
#include "engine/scene/register.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/filter/card_filter_popup.h"
#include "widgets/filter/card_sort_popup.h"

namespace ostrel {
namespace {

using AppliEnum::CardDisplayParamType;
using AppliEnum::OrderBy;

}  // namespace

OSTREL_REGISTER(CardListSwitchingButtonsComponent, _buttonSort, _buttonFilter, _buttonOrder,
                _buttonChange, OnClickSort, OnClickFilter, OnClickOrder, OnClickChange);

void CardListSwitchingButtonsComponent::Initialize(CardSortInfo sort, CardFilterInfo filter,
                                                   OrderBy orderBy,
                                                   CardDisplayParamType displayParamType,
                                                   std::function<void()> onChange) {
  _sortInfo = std::make_shared<const CardSortInfo>(std::move(sort));
  _filterInfo = std::make_shared<const CardFilterInfo>(std::move(filter));
  _orderBy = orderBy;
  _displayParamType = displayParamType;
  _onChange = std::move(onChange);
  // The buttons are painted without calling onChange, so the first listing is up to the caller.
  UpdateButtons();
}

void CardListSwitchingButtonsComponent::UpdateButtons() {
  _buttonSort->SetCurrentValue(CardListOrder::ShortSortName(_sortInfo->sortType));
  _buttonFilter->SetFilterState(CardListOrder::IsFiltering(*_filterInfo));
  _buttonOrder->SetCurrentValue(_orderBy == OrderBy::DESC ? "降順" : "昇順");
  _buttonChange->SetCurrentValue(
      MessageClientMasterAccessor::GetCardDisplayPramType(_displayParamType));
}

void CardListSwitchingButtonsComponent::ReportChange() {
  // The buttons come first, so they already show the new values when the callback runs.
  UpdateButtons();
  if (_onChange) _onChange();
}

void CardListSwitchingButtonsComponent::OnClickSort() {
  ShowPopup<CardSortPopup>(*_sortInfo, Bind(this, [this](CardSortInfo sort) {
    // A new record is made instead of changing the old one, because holders of the old pointer
    // recognise a change by its identity.
    _sortInfo = std::make_shared<const CardSortInfo>(std::move(sort));
    ReportChange();
  }));
}

void CardListSwitchingButtonsComponent::OnClickFilter() {
  ShowPopup<CardFilterPopup>(*_filterInfo, Bind(this, [this](CardFilterInfo filter) {
    _filterInfo = std::make_shared<const CardFilterInfo>(std::move(filter));
    ReportChange();
  }));
}

void CardListSwitchingButtonsComponent::OnClickOrder() {
  _orderBy = _orderBy == OrderBy::DESC ? OrderBy::ASC : OrderBy::DESC;
  ReportChange();
}

void CardListSwitchingButtonsComponent::OnClickChange() {
  const auto next = static_cast<CardDisplayParamType>(static_cast<int>(_displayParamType) + 1);
  // The step past TYPE_5 wraps round: TYPE_2 gives TYPE_3, and TYPE_5 gives TYPE_1.
  _displayParamType = next > CardDisplayParamType::TYPE_5 ? CardDisplayParamType::TYPE_1 : next;
  ReportChange();
}

}  // namespace ostrel
