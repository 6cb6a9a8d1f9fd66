// What the advertising stand-ins put over the whole game.
#pragma once

#include "engine/core/completion_source.h"
#include "engine/scene/component.h"
#include "shell/sound/appli_movie_manager.h"

namespace ostrel {

// Shows one thing and then destroys itself.
class AdvertisementScreen : public Component {
  OSTREL_COMPONENT(AdvertisementScreen, Component)

 public:
  static Task<Ref<AdvertisementScreen>> Open();

  // Gives whether the player saw it to its end. Throws when it cannot be played.
  Task<bool> PlayVideo();
  void PauseVideo(bool isPaused);
  Task<> ShowOffers();

 private:
  void OnClickClose() { _ended.SetResult(false); }

  Ref<MovieController> _video;
  Ref<Node> _videoHint;
  Ref<Node> _offers;
  AppliMovieManager::PlayDataPtr _playData;
  CompletionSource<bool> _ended;
};

}  // namespace ostrel
