// Chooses the key by which a list of cards is ordered.
#pragma once

#include "data/saves/card_list_state.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;
class BaseToggleGroup;

class CardSortPopup : public BasePopup {
  OSTREL_COMPONENT(CardSortPopup, BasePopup)

 public:
  static constexpr const char* kPrefab = "common/prefabs/popup/cardsortpopup/cardsortpopup_prefab";

  // `onCallback` is only called when the player confirms.
  void Initialize(CardSortInfo sortInfo, std::function<void(CardSortInfo)> onCallback);

 private:
  Task<> OnClickPositive() override;

  Ref<BaseToggleGroup> _toggleGroupKind;
  Ref<BaseToggleButton> _baseToggleButtonPrefab;
  Ref<BaseToggleButton> _baseToggleButtonOrganizing;
  Ref<Node> _organizingParent;

  CardSortInfo _sortInfo;
  std::function<void(CardSortInfo)> _onCallback;
};

}  // namespace ostrel
