// The one object through which movies are fetched, prepared and played.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"

namespace ostrel {

class MovieController;

class AppliMovieManager : public SingletonComponent<AppliMovieManager> {
  OSTREL_COMPONENT(AppliMovieManager, Component)

 public:
  // One movie's settings and callbacks. Several records may share a controller.
  struct PlayData {
    // Below the folder of the movies.
    std::string moviePath;
    bool isLoop = false;
    Ref<MovieController> movieController;
    bool isLoadCompleted = false;
    float startTimeSec = 0;
    // Runs at the movie's own end, not after `Stop`.
    std::function<void()> onEnd;
    // The manager uses it for seeking when there is a start time.
    std::function<void()> onStop;
    bool isMute = false;
  };
  using PlayDataPtr = std::shared_ptr<PlayData>;

  static std::string GetAssetBundleName(std::string_view moviePath);

  // False when the file cannot be fetched or opened, or the controller is taken away meanwhile.
  Task<bool> Load(PlayDataPtr data);
  // Loads first if that has not been done, and plays nothing when it fails.
  Task<> Play(PlayDataPtr data);
  void PlayStart(const PlayDataPtr& data);

  // These three take an empty record too.
  void Stop(const PlayDataPtr& data);
  void Pause(const PlayDataPtr& data, bool isPause);
  // In seconds; 0 while there is no frame.
  float GetTime(const PlayDataPtr& data) const;

  // 0 to 1, from the next start of a movie.
  void SetVolume(float value) { _volume = value; }

 private:
  float _volume = 1;
};

}  // namespace ostrel
