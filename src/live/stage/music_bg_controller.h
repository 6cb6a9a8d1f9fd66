// Chooses what lies behind the lanes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;

class MusicBGController : public Component {
  OSTREL_COMPONENT(MusicBGController, Component)

 public:
  // The kinds that are no mere picture. 0 and 2 are the other choices of the live settings.
  static constexpr int kFavoriteCard = 1;
  static constexpr int kMusicVideo = 3;

  Task<> SetBackground(int bgType, std::string cardImageFile);

 private:
  // By kind.
  std::vector<Ref<Node>> _backgrounds;
  Ref<Image> _favoriteCardBG;
  Ref<Image> _favoriteCard;
};

}  // namespace ostrel
