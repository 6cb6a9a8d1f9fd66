/*
 * Shows rewarded videos and the offer wall and turns their events into an outcome for the caller.
 * For a video, ShowMovieReward stores the callbacks, the reward event sets a flag, and the close
 * event reads it to run one of the two. For the wall, one flag tells that a request is running and
 * another that the player waits for it behind the indicator. Initialize must come first, as it
 * makes the subscriptions both flows depend on.
 */
#include "shell/services/appli_ad_manager.h"

#include "engine/core/log.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "service/core/build_settings.h"
#include "service/user/local_save_player_info.h"
#include "shell/appli_environment.h"
#include "shell/overlay/appli_indicator_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/services/outside_services.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

constexpr const char* placementNameOfferwall = "Offerwall";

}  // namespace

OSTREL_REGISTER(AppliAdManager);

void AppliAdManager::Initialize() {
  // The flag is set before the work, so a second call returns here and adds no further
  // subscriptions.
  if (std::exchange(_isInitialized, true)) return;

  VideoNetwork& video = *Outside().video;
  video.ValidateIntegration();
  video.Init(BuildSettings::Current().adAppKey);
  video.rewarded.Subscribe(this, &AppliAdManager::RewardedVideoAdRewardedEvent);
  video.closed.Subscribe(this, &AppliAdManager::RewardedVideoAdClosedEvent);
  video.showFailed.Subscribe(this, &AppliAdManager::RewardedVideoAdShowFailedEvent);

  Offerwall& wall = *Outside().offerwall;
  wall.requestSucceeded.Subscribe(this, &AppliAdManager::HandlePlacementRequestSuccess);
  wall.requestFailed.Subscribe(this, &AppliAdManager::HandlePlacementRequestFailure);
  wall.contentReady.Subscribe(this, &AppliAdManager::HandlePlacementContentReady);
  // The next content is fetched at once, so that the wall usually opens without a wait.
  wall.dismissed.Subscribe(this, &AppliAdManager::OfferwallRequestContent);
  // The requested action is acknowledged at once by its id; the game does nothing else for it.
  wall.actionRequested.Subscribe(this, [](int id) { Outside().offerwall->CompleteAction(id); });
  wall.CreatePlacement(placementNameOfferwall);
  // A lost save must not stop the start-up before the title can tell of it.
  RunGuarded([this] {
    // A blank id means there is no player to fetch content for yet, so the first request is left
    // to a later call.
    if (!IsBlank(LocalSavePlayerInfo::Instance().playerId)) OfferwallRequestContent();
  });
}

void AppliAdManager::OnApplicationPause(bool isPaused) {
  Outside().video->OnApplicationPause(isPaused);
}

bool AppliAdManager::IsMovieRewardAvailable() const {
  return Outside().video->IsVideoAvailable();
}

void AppliAdManager::ShowMovieReward(std::function<void()> successCallback,
                                     std::function<void()> failedCallback) {
  // With isReview set, the reward is given at once, without a video and without touching the
  // music. The callback is called unchecked here, so it must not be empty.
  if (AppliEnvironment::data.isReview) return successCallback();
  if (!IsMovieRewardAvailable())
    return failedCallback ? failedCallback() : PopupMovieRewardUnable();

  // Stored before ShowVideo, since an event raised within that call would already need them.
  _movieRewardSuccessCallback = std::move(successCallback);
  _movieRewardFailedCallback = std::move(failedCallback);
  _isMovieRewardGet = false;
  AppliSoundManager::instance->PauseBgm();
  Outside().video->ShowVideo();
}

// Everything is settled before the action runs, which may well ask for another video.
void AppliAdManager::RewardedVideoAdClosedEvent() {
  // The exchange leaves the members empty, so a second close event would run no action.
  const auto success = std::exchange(_movieRewardSuccessCallback, {});
  const auto failure = std::exchange(_movieRewardFailedCallback, {});
  // The reward event must come before the close to count: true picks success, false, as after a
  // video left early, picks failure. An absent action is skipped, with no popup.
  const auto& action = std::exchange(_isMovieRewardGet, false) ? success : failure;
  AppliSoundManager::instance->ResumeBgm();
  if (action) action();
}

void AppliAdManager::RewardedVideoAdShowFailedEvent() {
  // A failed showing is settled as a close without a reward, so the failure action runs and the
  // music resumes.
  _isMovieRewardGet = false;
  RewardedVideoAdClosedEvent();
}

void AppliAdManager::PopupMovieRewardUnable() {
  AppliUiPopupManager::ShowSimpleMessagePopup("確認", "現在動画広告は使用できません");
}

void AppliAdManager::OfferwallRequestContent() {
  // Set before the request, so that an answer given within the call can clear it.
  _isOfferwallRequesting = true;
  Outside().offerwall->SetUserId(LocalSavePlayerInfo::Instance().playerId);
  Outside().offerwall->RequestContent();
}

bool AppliAdManager::IsOfferwallAvailable() const {
  return Outside().offerwall->IsContentReady();
}

void AppliAdManager::ShowOfferwall() {
  if (IsOfferwallAvailable()) return Outside().offerwall->ShowContent();
  // The player waits, whoever asked for the content; the indicator is released once, with the flag.
  if (!std::exchange(_isOfferwallShowImmediate, true)) AppliIndicatorManager::Show(false);
  // A request already under way is joined, not repeated: its content opens the wall for this call
  // too.
  if (!_isOfferwallRequesting) OfferwallRequestContent();
}

void AppliAdManager::HandlePlacementContentReady() {
  // Content fetched ahead with nobody waiting is left ready for the next ShowOfferwall.
  if (!_isOfferwallShowImmediate || !IsOfferwallAvailable()) return;
  _isOfferwallShowImmediate = false;
  Outside().offerwall->ShowContent();
  AppliIndicatorManager::Hide(false);
}

void AppliAdManager::HandlePlacementRequestFailure() {
  _isOfferwallRequesting = false;
  // A failed fetch in the background ends silently; only a waiting player has an indicator to
  // release and gets the popup.
  if (!std::exchange(_isOfferwallShowImmediate, false)) return;
  AppliIndicatorManager::Hide(false);
  PopupOfferwallUnable();
}

void AppliAdManager::PopupOfferwallUnable() {
  AppliUiPopupManager::ShowSimpleMessagePopup("確認", "現在オファーウォール広告は使用できません");
}

}  // namespace ostrel
