/*
 * Fills one grid cell with a song's jacket, name and slot state, and passes a click on the cell to
 * ProfileSlots::ClickEntry.
 */
#include "mypage/profile/profile_top_music_edit_unit.h"

#include "engine/scene/register.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

OSTREL_REGISTER(ProfileTopMusicEditUnit, _jacketImage, OnClick);

void ProfileTopMusicEditUnit::Show(const Data& data) {
  // The jacket loads only when the song changes; a redraw for a new slot assignment keeps the
  // picture.
  if (data.musicId != _shownId) {
    _shownId = data.musicId;
    _jacketImage->Load(SpriteLoader::music.LoadJacket(data.musicId, _jacketImage->image()));
  }
  ShowEntry(data.musicName, data.assignedIndex, data.currentEditIndex);
}

void ProfileTopMusicEditUnit::OnClick() {
  ProfileSlots::ClickEntry(item(), item().musicId, item().musicName);
}

}  // namespace ostrel
