#include "mypage/profile/profile_top_group_edit_unit.h"

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ProfileTopGroupEditUnit, _logoImage, _nameText, _selectedObj, _lockObj, _lockText,
                OnClick);

void ProfileTopGroupEditUnit::Initialize() {
  removeString = MessageClientMasterAccessor::GetMessage(MessageId::kRemoveFromSlot);
  alreadySetFormat = MessageClientMasterAccessor::GetMessage(MessageId::kSetInSlot);
}

void ProfileTopGroupEditUnit::Show(const Data& data) {
  if (data.groupId != _shownId) {
    _shownId = data.groupId;
    _logoImage->Load(SpriteLoader::member.LoadUnitLogo(data.groupId, _logoImage->image()));
  }
  _nameText->SetText(data.groupName);
  ProfileSlots::ShowMarks(data.assignedIndex, data.currentEditIndex, true, *_selectedObj, *_lockObj,
                          *_lockText, removeString, alreadySetFormat);
}

void ProfileTopGroupEditUnit::OnClick() {
  ProfileSlots::ClickEntry(item(), item().groupId, item().groupName);
}

}  // namespace ostrel
