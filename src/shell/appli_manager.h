// What belongs to no page: the back key, the source of resources, and delayed calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/subscription.h"
#include "engine/core/task.h"
#include "engine/scene/singleton_component.h"
#include "service/core/vyn_enum.h"

namespace ostrel {

class AppliManager : public SingletonComponent<AppliManager> {
  OSTREL_COMPONENT(AppliManager, Component)

 public:
  // The least time between two presses of the back key.
  static constexpr float INPUT_DELAY_TIME = 0.5f;

  // Also makes the header and the banners anew.
  Task<> ChangeResourceMode(VynEnum::ResourceLoadType resourceLoadType, bool force);
  // For another player: the header and the banners go, and come back at once if their pictures
  // are at hand. They come with the downloaded resources, so while those are not in use (on the
  // title after a cache clear or a failed preparation) the next change into them makes both.
  Task<> RenewHeader();
  // Storage names.
  Task<std::vector<std::string>> GetInitialDownloadList();

  Subscription Delay(double delayTime, std::function<void()> callback);
  void Stop(Subscription handle);

  bool blockBack = false;
  // What the back key does while a story plays.
  std::function<void()> overrideBackKeyForStory;

 private:
  void OnAwake() override;
  void Update() override;
  void OnBackKey();
  Task<> ConfirmQuit();
  void DestroyHeader();
  Task<> InitializeHeader();

  double _lastUpdateTime = 0;
  // A change that failed half way has switched the source, and has not made the header.
  bool _isModeHalfChanged = false;
};

// Hears of every bundle that has been downloaded. Defined in src/app, which logs the songs.
void CallBackDownload(const std::string& assetBundleHash);

}  // namespace ostrel
