// The music video behind a live. It plays muted, since the song is heard from its own channel.
#pragma once

#include <string>

#include "engine/scene/singleton_component.h"
#include "shell/sound/appli_movie_manager.h"

namespace ostrel {

class RawImage;

class IngameMusicVideo : public SingletonComponent<IngameMusicVideo> {
  OSTREL_COMPONENT(IngameMusicVideo, Component)

 public:
  // `time` is where it will start, in seconds.
  Task<> Load(std::string path, float time);
  Task<> Play();
  void Pause(bool isPause);
  void Stop();
  float GetTime() const;

 private:
  Ref<RawImage> _display;
  Ref<MovieController> _movieController;
  AppliMovieManager::PlayDataPtr _moviePlayData;
};

}  // namespace ostrel
