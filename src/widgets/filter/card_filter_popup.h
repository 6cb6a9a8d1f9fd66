// Narrows a list of cards by rarity, attribute, growth and member.
#pragma once

#include "data/saves/card_list_state.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseToggleButton;
class BaseToggleGroup;

class CardFilterPopup : public BasePopup {
  OSTREL_COMPONENT(CardFilterPopup, BasePopup)

 public:
  static constexpr const char* kPrefab = "common/prefabs/popup/cardfilterpopup_prefab";

  // `onCallback` is only called when the player confirms.
  void Initialize(CardFilterInfo cardFilterInfo, std::function<void(CardFilterInfo)> onCallback);

  void OnClickSelectAllCharactor() { SetAllMembers(true); }
  void OnClickRemoveCharactor() { SetAllMembers(false); }

 private:
  Task<> OnClickPositive() override;
  // Adds toggles without removing earlier ones, so Initialize should run once for each popup.
  void MakeMemberToggles();
  void SetAllMembers(bool isOn);

  Ref<Node> _toggleParentRarity;
  Ref<Node> _toggleParentAttribute;
  Ref<Node> _toggleParentUpbringing;
  Ref<Node> _toggleParentCharacter;
  Ref<BaseToggleGroup> _toggleGroupRarity;
  Ref<BaseToggleGroup> _toggleGroupAttribute;
  Ref<BaseToggleGroup> _toggleGroupUpbringing;
  Ref<BaseToggleGroup> _toggleGroupCharacter;
  // Cloned once for each available member.
  Ref<BaseToggleButton> _baseToggleButtonPrefab;

  // Stays as Initialize received it while the player clicks; OnClickPositive copies it and
  // replaces the four selections in the copy.
  CardFilterInfo _cardFilterInfo{.selectCharacters = {}};
  // May be empty; confirming then goes straight on to the base popup.
  std::function<void(CardFilterInfo)> _onCallback;
};

}  // namespace ostrel
