// Shows a movie player's picture in a UI image.
#pragma once

#include <memory>

#include "engine/core/subscription.h"
#include "engine/scene/component.h"
#include "engine/video/movie_player.h"

namespace ostrel {

class RawImage;

// The player runs whether the node is active or not, since a movie is loaded before it is shown.
class MovieController : public Component {
  OSTREL_COMPONENT(MovieController, Component)

 public:
  MoviePlayer& Player();

  // Until one is set, it is the image on the controller's own node.
  Ref<RawImage> Target() const;
  void SetTarget(Ref<RawImage> target);

 protected:
  void OnDestroy() override;

 private:
  void WatchTarget();
  void ShowPicture();

  OptionalRef<RawImage> _target;
  std::shared_ptr<MoviePlayer> _player;
  Subscription _drawing;
};

}  // namespace ostrel
