/*
 * Shows one group of the favourites grid and reports a click with its id and name.
 */
#include "mypage/profile/profile_top_group_edit_unit.h"

#include "engine/scene/register.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

OSTREL_REGISTER(ProfileTopGroupEditUnit, _logoImage, OnClick);

void ProfileTopGroupEditUnit::Show(const Data& data) {
  // A redraw for new marks keeps the logo; it is loaded again only when the cell is given another
  // group.
  if (data.groupId != _shownId) {
    _shownId = data.groupId;
    _logoImage->Load(SpriteLoader::member.LoadUnitLogo(data.groupId, _logoImage->image()));
  }
  ShowEntry(data.groupName, data.assignedIndex, data.currentEditIndex);
}

void ProfileTopGroupEditUnit::OnClick() {
  ProfileSlots::ClickEntry(item(), item().groupId, item().groupName);
}

}  // namespace ostrel
