/*
 * Looks the song up in the master data and passes it, with the difficulty, to the attribute panel.
 */
#include "music/song/music_attribute_info_popup.h"

#include "engine/scene/register.h"
#include "music/music_attribute_info.h"

namespace ostrel {

OSTREL_REGISTER(MusicAttributeInfoPopup, _info);

void MusicAttributeInfoPopup::Initialize(int musicId, int difficult) {
  _info->Initialize(MasterDataAccessor::music.Get(musicId), difficult);
}

}  // namespace ostrel
