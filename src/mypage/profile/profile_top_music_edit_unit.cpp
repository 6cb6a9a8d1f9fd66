#include "mypage/profile/profile_top_music_edit_unit.h"

#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(ProfileTopMusicEditUnit, _jacketImage, _nameText, _selectedObj, _lockObj, _lockText,
                OnClick);

void ProfileTopMusicEditUnit::Initialize() {
  removeString = MessageClientMasterAccessor::GetMessage(MessageId::kRemoveFromSlot);
  alreadySetFormat = MessageClientMasterAccessor::GetMessage(MessageId::kSetInSlot);
}

void ProfileTopMusicEditUnit::Show(const Data& data) {
  if (data.musicId != _shownId) {
    _shownId = data.musicId;
    _jacketImage->Load(SpriteLoader::music.LoadJacket(data.musicId, _jacketImage->image()));
  }
  _nameText->SetText(data.musicName);
  ProfileSlots::ShowMarks(data.assignedIndex, data.currentEditIndex, true, *_selectedObj, *_lockObj,
                          *_lockText, removeString, alreadySetFormat);
}

void ProfileTopMusicEditUnit::OnClick() {
  ProfileSlots::ClickEntry(item(), item().musicId, item().musicName);
}

}  // namespace ostrel
