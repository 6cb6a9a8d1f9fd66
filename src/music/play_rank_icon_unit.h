// One rank of a song's record, from C to SS, or an empty mark: <play-rank-icon>.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace ostrel::AppliEnum {
enum class Rank;
}  // namespace ostrel::AppliEnum

namespace ostrel {

class Image;
class Sprite;

class PlayRankIconUnit : public Component {
  OSTREL_COMPONENT(PlayRankIconUnit, Component)

 public:
  void SetRank(AppliEnum::Rank rank);

 private:
  Ref<Image> _image;
  Ref<Image> _imageNone;
  // From C up.
  std::vector<AssetPtr<Sprite>> _rankIconList;
};

}  // namespace ostrel
