/*
 * Shows either the icon of a rank or the empty mark, never both.
 */
#include "music/play_rank_icon_unit.h"

#include "data/common/appli_enum/lives.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"

namespace ostrel {

OSTREL_REGISTER(PlayRankIconUnit, _image, _imageNone, _rankIconList);

void PlayRankIconUnit::SetRank(AppliEnum::Rank rank) {
  const bool isRanked = rank != AppliEnum::Rank::NONE;
  // NONE has no icon; the rank with value 1 takes index 0.
  if (isRanked) _image->SetSprite(_rankIconList.at(static_cast<int>(rank) - 1));
  _image->SetActive(isRanked);
  _imageNone->SetActive(!isRanked);
}

}  // namespace ostrel
