/*
 * Draws one stamp of the grid and turns a tap into a selection or a post, depending on the
 * isSelect flag that the list keeps in the item.
 */
#include "circle/board/guild_home_stamp_cell.h"

#include <algorithm>

#include "data/api/requests/guild_board_requests.h"
#include "data/common/appli_enum/circles.h"
#include "data/master/guild_tables.h"
#include "data/master/system_tables.h"
#include "data/saves/local_save_notation_version.h"
#include "data/stores/guild_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/scoped.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "shell/loaders/page_loaders.h"
#include "shell/popup/appli_ui_popup_manager.h"

namespace ostrel {

OSTREL_REGISTER(GuildHomeStampCell, _stampImage, _selectedImage, OnClickStamp);

void GuildHomeStampCell::Show(const Data& data) {
  _selectedImage->SetActive(data.isSelect);
}

// The item is taken by value, so the coroutine has its own copy while the picture loads.
Task<> GuildHomeStampCell::LoadPictures(Data data) {
  co_await LoaderGuild::LoadImageStamp(data.stampId, _stampImage, true, DestroyToken());
}

void GuildHomeStampCell::OnClickStamp() {
  const Data& data = item();
  // The list sets this flag after the first tap, which sends the next tap on the same stamp to
  // onEnter.
  if (data.isSelect) {
    if (data.onEnter) data.onEnter(data.stampId);
  } else if (data.onSelect) {
    data.onSelect(Index(), data.stampId);
  }
}

}  // namespace ostrel
