/*
 * Looks up line materials, and keeps one lane for each finger and one held-note sound for each
 * lane.
 */
#include "live/music_ingame_base.h"

#include <algorithm>
#include <utility>

#include "engine/scene/register.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

OSTREL_REGISTER(MusicIngameBase, _objectPoolParent);

const AssetPtr<Material>& MusicIngameBase::LineMaterial(
    MusicGameUtil::LineMaterialType type) const {
  // Value 1 takes element 0; `at` throws where the list falls short.
  return _lineMaterialList.at(static_cast<int>(type) - 1);
}

void MusicIngameBase::ClaimLane(int fingerId, int index) {
  const bool isTaken = std::ranges::find(_fingerIndexList, index) != _fingerIndexList.end();
  // A finger that holds a lane keeps it until FreeFinger, even when it presses another.
  if (!isTaken && _fingerIndexList[fingerId] == kFree) _fingerIndexList[fingerId] = index;
}

void MusicIngameBase::StartLongSE(int index) {
  if (std::exchange(_seLongSounds[index], true)) return;
  AppliSoundManager::instance->PlayInGameTap(kHeldNoteCue, /*isLoop=*/true);
}

}  // namespace ostrel
