// One member's rise in rank, with the pictures of her strip.
#pragma once

#include "engine/core/asset.h"

namespace ostrel {

class Sprite;

struct MemberRankUpData {
  int memberId = 0;
  int rankId = 0;
  int beforeRankId = 0;

  // The view loads these.
  AssetPtr<Sprite> tanzakuSprite;
  AssetPtr<Sprite> nameSprite;
  AssetPtr<Sprite> iconBeforeSprite;
  AssetPtr<Sprite> iconAfterSprite;
};

}  // namespace ostrel
