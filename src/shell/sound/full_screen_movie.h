// A looping movie that fills the screen on a canvas of its own, or plays in an image that it is
// lent.
#pragma once

#include <string>

#include "shell/sound/appli_movie_manager.h"

namespace ostrel {

class Canvas;
class RawImage;

class FullScreenMovie : public SingletonComponent<FullScreenMovie> {
  OSTREL_COMPONENT(FullScreenMovie, Component)

 public:
  Task<> Load(std::string moviePath);
  // Both do nothing without a `Load` since the last `Stop`.
  Task<> Play(int orderInLayer);
  Task<> Play(Ref<RawImage> rawImage);
  void Pause(bool isPause);
  void Stop();
  // A movie that the player started ends at a tap on it; others play on until they are stopped.
  void SetStopOnTap(bool isStopOnTap);
  void OnClickStop();

 private:
  Ref<Canvas> _canvas;
  Ref<MovieController> _movieController;
  Ref<Node> _stopButton;
  AppliMovieManager::PlayDataPtr _moviePlayData;
};

}  // namespace ostrel
