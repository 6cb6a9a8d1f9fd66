#include "live/auto_play_manager.h"

#include "data/saves/local_save_in_game.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/core/bind.h"
#include "engine/os/desktop.h"
#include "engine/scene/register.h"
#include "live/music_ingame_base.h"
#include "live/pause/auto_play_ui_controller.h"
#include "live/pause/retire_popup.h"
#include "shell/page/load_template.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_button.h"

namespace ostrel {
namespace {

// The live's controller lives as long as its page. The result screen is on that page too, but by
// then there is nothing left to pause, resume or retire.
bool IsLiveUnderWay() {
  return MusicIngameBase::exists() &&
         MusicGameUtil::_ingameStatus != MusicGameUtil::IngameStatus::End;
}

bool CanPlayAgain() {
  const LocalSaveInGame& save = LocalSaveInGame::Instance();
  if (!save.IsAutoPlay() || !save.context || !save.context->questStageMaster) return false;
  return ServerData::userInfo->user->stamina >= save.context->questStageMaster->stamina;
}

}  // namespace

OSTREL_REGISTER(AutoPlayManager, _clickDelayTime);

Task<> AutoPlayManager::CreateUI() {
  if (_uiController) co_return;
  const AssetPtr<Template> overlay = co_await LoadTemplate(AutoPlayUIController::kPrefab);
  if (_uiController) co_return;
  _uiController = overlay->Instantiate<AutoPlayUIController>(&GetNode());
  _uiController->SetActive(false);
  _uiController->Initialize(Bind(this, &AutoPlayManager::OnClickPause),
                            Bind(this, &AutoPlayManager::OnSelectBreak),
                            Bind(this, &AutoPlayManager::OnResume));
}

void AutoPlayManager::AutoPlayStart(int nowPlayCount, int maxPlayCount) {
  _isAutoPlay = true;
  _uiController->SetPlayCount(nowPlayCount, maxPlayCount);
  _uiController->SetActive(true);
  Desktop::SetScreenSleepAllowed(false);
}

void AutoPlayManager::SetAutoPlayTargetButton(const Ref<AutoPlayTargetButton>& target) {
  if (_isAutoPlay) _autoPlayTargetButton = target;
}

void AutoPlayManager::Update() {
  if (!_isAutoPlay || _isPause || !_autoPlayTargetButton) return;
  const DateTime now = ServerData::Now();
  if (!_dateTime) _dateTime = now;
  if (std::chrono::duration<double>(now - *_dateTime).count() <= _clickDelayTime) return;

  // Forgotten first, since the click can bring up the next button at once.
  const Ref<AutoPlayTargetButton> target = std::exchange(_autoPlayTargetButton, nullptr);
  _dateTime.reset();
  target->Click();
}

void AutoPlayManager::AutoPause() {
  if (_isAutoPlay) _uiController->OnClickPause();
}

void AutoPlayManager::OnClickPause() {
  _isPause = true;
  if (IsLiveUnderWay()) MusicIngameBase::instance->ClickPause();
}

void AutoPlayManager::OnResume() {
  _isPause = false;
  // A live that was opened behind the popup has not been paused, and starts by itself.
  const bool isWaiting = MusicGameUtil::_ingameStatus == MusicGameUtil::IngameStatus::Wait;
  if (IsLiveUnderWay() && !isWaiting) MusicIngameBase::instance->PauseRelease(true, false);
}

Task<> AutoPlayManager::OnSelectBreak() {
  if (!IsLiveUnderWay()) {
    EndAutoPlay();
    co_return;
  }
  co_await ShowPopup<RetirePopup>(Bind(this, &AutoPlayManager::OnBreakAnswered), true);
}

// A live under way ends the run once its retire is taken: a retire refused leaves the run paused.
void AutoPlayManager::OnBreakAnswered(bool isContinue) {
  if (isContinue) return OnResume();
  if (IsLiveUnderWay()) return MusicIngameBase::instance->PauseRelease(false, false);
  EndAutoPlay();
}

Task<> AutoPlayManager::OnEndInGameResult() {
  if (!_isAutoPlay || CanPlayAgain()) co_return;
  EndAutoPlay();
  co_await Tell("オートプレイ終了", "オートプレイは終了しました");
}

void AutoPlayManager::EndAutoPlay() {
  _isAutoPlay = false;
  _isPause = false;
  _autoPlayTargetButton = nullptr;
  _dateTime.reset();
  LocalSaveInGame::Instance().ResetAutoPlay();
  if (_uiController) _uiController->SetActive(false);
  Desktop::SetScreenSleepAllowed(true);
}

OSTREL_REGISTER(AutoPlayTargetButton);

void AutoPlayTargetButton::OnEnable() {
  if (AutoPlayManager::instance) AutoPlayManager::instance->SetAutoPlayTargetButton(this);
}

// A button that the player has already pressed, or left behind, is gone from the screen.
void AutoPlayTargetButton::Click() {
  if (IsActiveAndEnabled()) GetComponent<BaseButton>()->onClick.Emit();
}

void CloseOnOpenInAutoPlay(const Ref<BasePopup>& popup) {
  if (!AutoPlayManager::instance || !AutoPlayManager::instance->IsAutoPlay()) return;
  popup->SetCallbackOnOpen([popup] { popup->Close(true); });
}

}  // namespace ostrel
