/*
 * Plays one movie through the shared movie manager and tells the caller once when it is over. Load
 * must come before Play, since it builds the play data that Play, Pause and Skip hand to the
 * manager. The natural end and a skip meet in OnPlayEnd, where `_isPlayEnd` lets only the first
 * one through.
 */
#include "shell/movie/movie_play_component.h"

#include "engine/scene/register.h"
#include "engine/video/movie_controller.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/popup/message_popup.h"

namespace ostrel {

OSTREL_REGISTER(MoviePlayComponent, _movieController, _displayObj, _uiObj, OnTouchMask,
                OnClickButton);

Task<bool> MoviePlayComponent::Load(std::string moviePath) {
  _moviePlayData = std::make_shared<AppliMovieManager::PlayData>(AppliMovieManager::PlayData{
      .moviePath = std::move(moviePath),
      .movieController = _movieController,
      .onEnd = Bind(this, &MoviePlayComponent::OnPlayEnd),
  });
  return AppliMovieManager::instance->Load(_moviePlayData);
}

Task<> MoviePlayComponent::Play(std::function<void()> onPlayEndCallback) {
  // Cleared before playback starts, so that an end reported during the wait below still counts.
  _isPlayEnd = false;
  _onPlayEndCallback = std::move(onPlayEndCallback);
  co_await AppliMovieManager::instance->Play(_moviePlayData);
  _displayObj->SetActive(true);
}

void MoviePlayComponent::Pause(bool isPause) {
  AppliMovieManager::instance->Pause(_moviePlayData, isPause);
}

void MoviePlayComponent::OnPlayEnd() {
  if (std::exchange(_isPlayEnd, true)) return;
  _displayObj->SetActive(false);
  _uiObj->SetActive(false);
  if (_popup) _popup->Close(false);
  // Calls a copy, so the function stays alive even if it starts another movie and thereby replaces
  // the member.
  if (const auto callback = _onPlayEndCallback) callback();
}

void MoviePlayComponent::OnTouchMask() {
  if (!_isPlayEnd) _uiObj->SetActive(!_uiObj->ActiveSelf());
}

Task<> MoviePlayComponent::OnClickButton() {
  // The movie is not paused while the question is open, so it can end behind the popup.
  _popup = co_await AppliUiPopupManager::ShowSimpleMessagePopup(
      "スキップ", "このムービーをスキップします\nよろしいですか？", true, true, "キャンセル",
      "スキップ", {}, Bind(this, &MoviePlayComponent::Skip));
  // The movie may have ended while the popup was loading.
  if (_isPlayEnd) _popup->Close(false);
}

void MoviePlayComponent::Skip() {
  AppliMovieManager::instance->Stop(_moviePlayData);
  // Forgotten before OnPlayEnd, which would otherwise close the popup itself.
  _popup = nullptr;
  OnPlayEnd();
}

}  // namespace ostrel
