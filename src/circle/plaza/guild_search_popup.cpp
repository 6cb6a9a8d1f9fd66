/*
 * Fills the search form from a copy of the plaza's conditions and reads it back when the player
 * confirms. Initialize copies the conditions first, because the three group initialisers read that
 * copy; the policy toggles are cloned from the master table, while the other two groups use the
 * toggles they already have. On confirmation a new set is built from the field and the toggles and
 * handed to the callback, so the plaza's own conditions are not touched from here.
 */
#include "circle/plaza/guild_search_popup.h"

#include "circle/facade/guild_texts.h"
#include "data/common/appli_string_util.h"
#include "data/master/guild_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/button/base_toggle_group.h"

namespace ostrel {

OSTREL_REGISTER(GuildSearchPopup, _toggleGroupActivityPolicy, _toggleGroupJoinType,
                _toggleGroupJoinNum, _inputFieldGuildName, _baseToggleButton, _scrollRect);

namespace {

// The first that is on, or 0.
int FirstOn(BaseToggleGroup& group) {
  // With toggle 1 off and toggles 2 and 3 on, the result is 2.
  for (const auto& toggle : group.GetAllToggleButton()) {
    if (toggle->IsOn()) return toggle->Id();
  }
  return 0;
}

}  // namespace

Task<> GuildSearchPopup::OnCreate() {
  _inputFieldGuildName->SetValidator(StringUtil::ValidateInput);
  co_return;
}

void GuildSearchPopup::Initialize(const GuildSearchInfo& conditions, OnCallback onCallback) {
  _guildSearchInfo = std::make_shared<GuildSearchInfo>(&conditions);
  _onCallback = std::move(onCallback);
  _inputFieldGuildName->SetText(_guildSearchInfo->searchText);
  InitializeActivityPolicyGroup();
  InitializeJoinTypeGroup();
  InitializeJoinNumGroup();
  // Dragging stays off until OnOpen, so the content cannot be dragged before the popup opens.
  _scrollRect->SetDraggable(false);
}

void GuildSearchPopup::InitializeActivityPolicyGroup() {
  if (!_guildSearchInfo) return;
  for (const auto& policy : MasterDataAccessor::guildPolicy.All()) {
    const auto toggle = Clone(_baseToggleButton, _toggleGroupActivityPolicy->GetNode());
    toggle->GetNode().SetActive(true);
    toggle->SetId(policy->id);
    toggle->SetText(policy->description);
    toggle->SetOnOff(true);
    _toggleGroupActivityPolicy->AddToggleButton(toggle);
  }
  // The toggles must be in the group before it is given the chosen ids, hence the loop first.
  _toggleGroupActivityPolicy->Initialize(_guildSearchInfo->policyIds);
}

void GuildSearchPopup::InitializeJoinTypeGroup() {
  _toggleGroupJoinType->Initialize(_guildSearchInfo->joiningId);
}

void GuildSearchPopup::InitializeJoinNumGroup() {
  _toggleGroupJoinNum->Initialize(_guildSearchInfo->numPeopleRangeId);
}

Task<> GuildSearchPopup::OnOpen() {
  _scrollRect->SetDraggable(true);
  return BasePopup::OnOpen();
}

// Several policies can be on at once; none on gives an empty list.
std::vector<int> GuildSearchPopup::SelectAllActivityPolicy() const {
  std::vector<int> ids;
  for (const auto& toggle : _toggleGroupActivityPolicy->GetAllToggleButton()) {
    if (toggle->IsOn()) ids.push_back(toggle->Id());
  }
  return ids;
}

int GuildSearchPopup::SelectAllJoinType() const {
  return FirstOn(*_toggleGroupJoinType);
}

int GuildSearchPopup::SelectAllJoinNum() const {
  return FirstOn(*_toggleGroupJoinNum);
}

// The window's automatic close ends the popup after this.
Task<> GuildSearchPopup::OnClickPositive() {
  // Starts from the stored copy, so conditions that the form does not set carry over, and the
  // stored copy itself stays as it was.
  auto conditions = std::make_shared<GuildSearchInfo>(_guildSearchInfo.get());
  conditions->searchText = _inputFieldGuildName->GetText();
  conditions->policyIds = SelectAllActivityPolicy();
  conditions->joiningId = SelectAllJoinType();
  conditions->numPeopleRangeId = SelectAllJoinNum();
  // Comes last because the limits are derived from the range id read just above.
  std::tie(conditions->joinMin, conditions->joinMax) =
      GuildUtil::GetJoinNumRange(conditions->numPeopleRangeId);
  if (_onCallback) _onCallback(conditions);
  CallIfSet(_onClickPositive);
  co_return;
}

}  // namespace ostrel
