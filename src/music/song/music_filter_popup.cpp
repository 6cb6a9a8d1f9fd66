/*
 * Sets up the toggle groups of the filter and adds a toggle for each available member. Initialize
 * must run before the popup opens: it locks scrolling, and OnOpen frees it again. Confirming only
 * runs the caller's callback, without passing the chosen ids.
 */
#include "music/song/music_filter_popup.h"

#include "data/master/member_tables.h"
#include "engine/scene/register.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/button/base_toggle_group.h"

namespace ostrel {
namespace {

// Preselects every toggle that the group holds at this moment, or none when `isDefaultAll` is
// false.
void InitializeToggleSelect(BaseToggleGroup& group, bool isDefaultAll) {
  std::vector<int> ids;
  if (isDefaultAll) {
    for (const auto& toggle : group.GetAllToggleButton()) ids.push_back(toggle->Id());
  }
  group.Initialize(ids);
}

}  // namespace

OSTREL_REGISTER(MusicFilterPopup, _favoriteToggleGroup, _attributeToggleGroup, _categoryToggleGroup,
                _playStatusToggleGroup, _characterToggleGroup, _baseToggleButtonPrefab, _scrollRect,
                OnClickSelectAllCharactor);

void MusicFilterPopup::Initialize() {
  SetCallbackPositive(Bind(this, &MusicFilterPopup::OnClickOk));
  // Has to precede the preselection below, which would otherwise miss the member toggles because
  // they would not exist yet.
  InitializeCharactorToggle();
  InitializeToggleSelect(*_favoriteToggleGroup, true);
  InitializeToggleSelect(*_attributeToggleGroup, true);
  InitializeToggleSelect(*_categoryToggleGroup, false);
  InitializeToggleSelect(*_playStatusToggleGroup, true);
  InitializeToggleSelect(*_characterToggleGroup, true);
  _scrollRect->SetDraggable(false);
}

// Each clone is switched on explicitly, so the template itself can stay hidden. Its id is the
// member's id, which is also what the preselection collects.
void MusicFilterPopup::InitializeCharactorToggle() {
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    const auto toggle = Clone(_baseToggleButtonPrefab, _characterToggleGroup->GetNode());
    toggle->SetActive(true);
    toggle->SetId(member->id);
    toggle->SetText(member->name);
    _characterToggleGroup->AddToggleButton(toggle);
  }
}

Task<> MusicFilterPopup::OnOpen() {
  _scrollRect->SetDraggable(true);
  return BasePopup::OnOpen();
}

// Only turns toggles on; a second tap does not clear them.
void MusicFilterPopup::OnClickSelectAllCharactor() {
  for (const auto& toggle : _characterToggleGroup->GetAllToggleButton()) toggle->SetOnOff(true);
}

}  // namespace ostrel
