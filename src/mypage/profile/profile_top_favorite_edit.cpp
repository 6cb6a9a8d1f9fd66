/*
 * Fills an entry of a favourites grid with its name and slot marks, and switches the mark of a
 * slot above it. Initialize fetches the two mark texts that ShowEntry uses on each redraw.
 */
#include "mypage/profile/profile_top_favorite_edit.h"

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_slots.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ProfileTopFavoriteEditUnit, _nameText, _selectedObj, _lockObj, _lockText);

void ProfileTopFavoriteEditUnit::Initialize() {
  removeString = MessageClientMasterAccessor::GetMessage(MessageId::kRemoveFromSlot);
  alreadySetFormat = MessageClientMasterAccessor::GetMessage(MessageId::kSetInSlot);
}

void ProfileTopFavoriteEditUnit::ShowEntry(const std::string& name, int assignedIndex,
                                           int currentEditIndex) {
  _nameText->SetText(name);
  ProfileSlots::ShowMarks(assignedIndex, currentEditIndex, true, *_selectedObj, *_lockObj,
                          *_lockText, removeString, alreadySetFormat);
}

// The flag and the mark change together, so code that asks isSelected agrees with what the player
// sees.
void ProfileTopFavoriteSlot::SetSelected(bool selected) {
  isSelected = selected;
  selectedObj->SetActive(selected);
}

}  // namespace ostrel
