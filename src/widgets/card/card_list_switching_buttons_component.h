// The sort, filter, order and overlay buttons above a card grid: <card-list-buttons>.
#pragma once

#include <functional>
#include <memory>

#include "data/common/appli_enum/cards.h"
#include "data/common/appli_enum/controls.h"
#include "data/saves/card_list_state.h"
#include "engine/scene/component.h"

namespace ostrel {

class SwitchingButton;

class CardListSwitchingButtonsComponent : public Component {
  OSTREL_COMPONENT(CardListSwitchingButtonsComponent, Component)

 public:
  // `onChange` is called after the player has changed any of the four.
  void Initialize(CardSortInfo sort, CardFilterInfo filter, AppliEnum::OrderBy orderBy,
                  AppliEnum::CardDisplayParamType displayParamType, std::function<void()> onChange);

  // A new record after each confirmed popup, the same one otherwise.
  const std::shared_ptr<const CardSortInfo>& sortInfo() const { return _sortInfo; }
  const std::shared_ptr<const CardFilterInfo>& filterInfo() const { return _filterInfo; }
  AppliEnum::OrderBy orderBy() const { return _orderBy; }
  AppliEnum::CardDisplayParamType displayParamType() const { return _displayParamType; }

  void OnClickSort();
  void OnClickFilter();
  void OnClickOrder();
  void OnClickChange();

 private:
  void UpdateButtons();
  void ReportChange();

  Ref<SwitchingButton> _buttonSort;
  Ref<SwitchingButton> _buttonFilter;
  Ref<SwitchingButton> _buttonOrder;
  Ref<SwitchingButton> _buttonChange;

  std::shared_ptr<const CardSortInfo> _sortInfo = std::make_shared<const CardSortInfo>();
  std::shared_ptr<const CardFilterInfo> _filterInfo =
      std::make_shared<const CardFilterInfo>(CardFilterInfo{.selectCharacters = {}});
  AppliEnum::OrderBy _orderBy = AppliEnum::OrderBy::DESC;
  AppliEnum::CardDisplayParamType _displayParamType = AppliEnum::CardDisplayParamType::TYPE_1;
  std::function<void()> _onChange;
};

}  // namespace ostrel
