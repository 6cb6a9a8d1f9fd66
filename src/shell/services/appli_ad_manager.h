// Rewarded videos and the offer wall: turns the two services' events into the caller's actions.
#pragma once

#include <functional>

#include "engine/scene/singleton_component.h"

namespace ostrel {

class AppliAdManager : public SingletonComponent<AppliAdManager> {
  OSTREL_COMPONENT(AppliAdManager, Component)

 public:
  void Initialize();

  bool IsMovieRewardAvailable() const;
  // Without a failure action, the lack of a video is told in a popup.
  void ShowMovieReward(std::function<void()> successCallback,
                       std::function<void()> failedCallback = {});
  void PopupMovieRewardUnable();

  // For the saved player; call it again when that has changed.
  void OfferwallRequestContent();
  bool IsOfferwallAvailable() const;
  void ShowOfferwall();
  void PopupOfferwallUnable();

 private:
  void OnApplicationPause(bool isPaused) override;

  void RewardedVideoAdRewardedEvent() { _isMovieRewardGet = true; }
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdShowFailedEvent();
  void HandlePlacementRequestSuccess() { _isOfferwallRequesting = false; }
  void HandlePlacementRequestFailure();
  void HandlePlacementContentReady();

  bool _isInitialized = false;
  std::function<void()> _movieRewardSuccessCallback;
  std::function<void()> _movieRewardFailedCallback;
  bool _isMovieRewardGet = false;
  bool _isOfferwallRequesting = false;
  bool _isOfferwallShowImmediate = false;
};

}  // namespace ostrel
