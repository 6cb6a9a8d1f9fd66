/*
 * Fills four groups of toggles from a CardFilterInfo and, when the player confirms, hands back a
 * copy holding the ids that are on by then. Initialize keeps the info and the callback, and
 * OnClickPositive reads the groups and calls back before the base class handles the click. Only
 * the member toggles are made here, from the master data; the other three groups get none from
 * this code.
 */
#include "widgets/filter/card_filter_popup.h"

#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/button/base_toggle_group.h"

namespace ostrel {

OSTREL_REGISTER(CardFilterPopup, _toggleParentRarity, _toggleParentAttribute,
                _toggleParentUpbringing, _toggleParentCharacter, _toggleGroupRarity,
                _toggleGroupAttribute, _toggleGroupUpbringing, _toggleGroupCharacter,
                _baseToggleButtonPrefab, OnClickSelectAllCharactor, OnClickRemoveCharactor);

void CardFilterPopup::Initialize(CardFilterInfo cardFilterInfo,
                                 std::function<void(CardFilterInfo)> onCallback) {
  _cardFilterInfo = std::move(cardFilterInfo);
  _onCallback = std::move(onCallback);
  const CardFilterInfo& info = _cardFilterInfo;
  // The member toggles must be in their group before it is initialized below with the selected
  // ids.
  if (info.isShowCharacter) MakeMemberToggles();

  const auto setUp = [](Node& parent, BaseToggleGroup& group, bool isShown,
                        const std::vector<int>& ids) {
    parent.SetActive(isShown);
    // A hidden group is not given its stored ids, so they do not carry over into the result.
    if (isShown) group.Initialize(ids);
  };
  setUp(*_toggleParentRarity, *_toggleGroupRarity, info.isShowRarity, info.selectRarities);
  setUp(*_toggleParentAttribute, *_toggleGroupAttribute, info.isShowAttribute,
        info.selectAttributes);
  setUp(*_toggleParentUpbringing, *_toggleGroupUpbringing, info.isShowUpbringing,
        info.selectUpbringings);
  setUp(*_toggleParentCharacter, *_toggleGroupCharacter, info.isShowCharacter,
        info.selectCharacters);
}

void CardFilterPopup::MakeMemberToggles() {
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    const auto toggle = Clone(_baseToggleButtonPrefab, _toggleGroupCharacter->GetNode());
    toggle->SetActive(true);
    toggle->SetId(member->id);
    toggle->SetText(member->name);
    _toggleGroupCharacter->AddToggleButton(toggle);
  }
}

// Changes only the toggles; the selection is read from them on confirmation.
void CardFilterPopup::SetAllMembers(bool isOn) {
  for (const auto& toggle : _toggleGroupCharacter->GetAllToggleButton()) toggle->SetOnOff(isOn);
}

// A hidden group has nothing on, and so lets every card through.
Task<> CardFilterPopup::OnClickPositive() {
  // Starting from the stored info keeps the fields that the popup does not edit, such as the
  // isShow flags.
  CardFilterInfo result = _cardFilterInfo;
  result.selectRarities = _toggleGroupRarity->GetSelectedIdList();
  result.selectAttributes = _toggleGroupAttribute->GetSelectedIdList();
  result.selectUpbringings = _toggleGroupUpbringing->GetSelectedIdList();
  result.selectCharacters = _toggleGroupCharacter->GetSelectedIdList();
  if (_onCallback) _onCallback(std::move(result));
  return BasePopup::OnClickPositive();
}

}  // namespace ostrel
