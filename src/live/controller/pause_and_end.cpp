// MusicGameController: pausing and resuming, and the two ways in which a live ends.
#include <utility>

#include "data/rules/quest_util.h"
#include "engine/core/bind.h"
#include "engine/core/wait.h"
#include "engine/input/input.h"
#include "live/auto_play_manager.h"
#include "live/controller/music_game_controller.h"
#include "live/hud/music_ui_controller.h"
#include "live/notes/notes.h"
#include "live/pause/pause_popup.h"
#include "live/result/ingame_result_scene_context.h"
#include "live/skills/skill_cut_in.h"
#include "live/stage/ingame_member_unit.h"
#include "live/stage/ingame_music_video.h"
#include "service/api/abstract_base_request.h"
#include "shell/device/global_camera.h"
#include "shell/page/appli_prefabs_scene_controller.h"
#include "shell/page/appli_ui_change_scene_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {

using namespace MusicGameUtil;

void MusicGameController::ClickPause() {
  if (IsPlaying()) Pause();
}

// Another window that takes the keyboard and the mouse leaves the live as a minimised one does:
// the notes of the time away could not be played, and would all be counted as missed.
void MusicGameController::OnAwake() {
  MusicIngameBase::OnAwake();
  Input::OnFocusLost().Subscribe(this, [this] { OnApplicationPause(/*isPaused=*/true); });
}

// Before the song has begun there is nothing to pause; GameStart asks again.
void MusicGameController::OnApplicationPause(bool isPaused) {
  using enum IngameStatus;
  if (isPaused && (_ingameStatus == Play || _ingameStatus == Count || _ingameStatus == IOS_Pause)) {
    PauseForAbsence();
  }
}

void MusicGameController::PauseForAbsence() {
  if (_isAuto && AutoPlayManager::instance->IsAutoPlay()) {
    AutoPlayManager::instance->AutoPause();
  } else {
    Pause();
  }
}

Task<> MusicGameController::Pause() {
  PauseMusic(/*isIosError=*/false);
  _ingameStatus = IngameStatus::Pause;
  LeaveLanes();
  // A run of auto play opens a popup of its own.
  if (_isAuto && AutoPlayManager::instance->IsAutoPlay()) co_return;
  const auto answer = [this](bool isContinue) { PauseRelease(isContinue, /*isCountDown=*/true); };
  co_await ShowPopup<PausePopup>(Bind(this, answer));
}

void MusicGameController::PauseMusic(bool isIosError) {
  if (isIosError) _ingameStatus = IngameStatus::IOS_Pause;
  if (_isMV) IngameMusicVideo::instance->Pause(true);
  MusicUIController::instance->StopCount();
  AppliSoundManager::instance->PauseMusic();
  CoercionStopLongSE();
  AllNotesSpeedControl(/*isPause=*/true);
}

void MusicGameController::PauseRelease(bool isContinue, bool isCountDown) {
  if (isContinue) {
    TimeCounter(isCountDown);
  } else {
    Result(eTransitionType::Select);
  }
}

void MusicGameController::TimeCounter(bool isCountDown) {
  if (!isCountDown) return Restart();
  if (_ingameStatus == IngameStatus::Pause) _ingameStatus = IngameStatus::Count;
  MusicUIController::instance->ContinueTimer(Bind(this, &MusicGameController::Restart));
}

void MusicGameController::Restart() {
  if (_isMV) IngameMusicVideo::instance->Pause(false);
  AppliSoundManager::instance->ResumeMusic();
  if (std::exchange(_isSongAhead, false)) RestartMusicAtFrameClock();
  _ingameStatus = IngameStatus::Play;
  AllNotesSpeedControl(/*isPause=*/false);
}

void MusicGameController::AllNotesSpeedControl(bool isPause) {
  for (const Ref<Notes>& notes : _noteObjectPool)
    isPause ? notes->PauseTween() : notes->PlayTween();
  MusicUIController::instance->PauseSkill(isPause);
}

// A finger still on the lanes would keep every button of the popup or the result from taking a tap.
// Lifted while the live is not playing, it leaves its long note held.
void MusicGameController::LeaveLanes() {
  Input::CancelTouches();
}

void MusicGameController::EndOfMusic() {
  CoercionStopLongSE();
  _skillCutIn->Hide();
  if (_soloTimes.IsSolo()) SoloPart(false);
  _laneParent->SetActive(false);
  _ingameMemberUnit->SetActive(false);
  // Not through `Result`, whose coroutine would take from the heap in the live's last frame.
  StopPlay();
  ShowResult();
  _isEndGame = true;
}

void MusicGameController::DebugResult(eTransitionType type) {
  type == eTransitionType::Result ? EndOfMusic() : static_cast<void>(Result(type));
}

// A retire ends the live, and a run of lives with it, only once the server has taken it. One whose
// refusal the player has closed did not happen: the live, paused as it was, offers its pause popup
// again, or the run's, to go on or to retire once more.
Task<> MusicGameController::Result(eTransitionType transitionType) {
  if (transitionType == eTransitionType::Result) {
    StopPlay();
    co_return ShowResult();
  }

  if (!co_await UnlessRefused(QuestUtil::QuestRetireRequest(_context))) {
    PauseForAbsence();
    co_return;
  }
  StopPlay();
  if (AutoPlayManager::instance->IsAutoPlay()) AutoPlayManager::instance->EndAutoPlay();
  co_await LeaveRetired();
}

// A retired live has nothing left to show, nor a button that would leave. The page that it leaves
// for may be refused in its turn: once the player has closed that refusal, it asks again.
Task<> MusicGameController::LeaveRetired() {
  using Status = AppliUiChangeSceneManager::ChangeSceneStatus;
  const auto pages = AppliUiChangeSceneManager::instance;
  const SchedulerPtr live = pages->GetController()->GetCurrentScheduler();
  while (_endCallBack) {
    _endCallBack();
    if (pages->GetChangeSceneStatus() == Status::FINISH) co_return;
    co_await WaitUntil([&] { return pages->GetChangeSceneStatus() == Status::FINISH; },
                       DestroyToken());
    if (IsDestroyed() || pages->GetController()->GetCurrentScheduler() != live) co_return;
  }
}

void MusicGameController::StopPlay() {
  _ingameStatus = IngameStatus::End;
  LeaveLanes();
  // A note that went on moving could be missed after the counts have been handed over.
  for (const Ref<Notes>& notes : _noteObjectPool) notes->EndTween();
  AppliSoundManager::instance->StopMusic();
  GlobalCamera::instance->SetTapEffectEnable(true);
  if (_isMV) IngameMusicVideo::instance->Stop();
}

void MusicGameController::ShowResult() {
  const int notesCount = static_cast<int>(_songScoreData->ScoreDataList.size());
  // An automatic live reports no combo, and so earns no bonus.
  if (_isAuto) _combo = _maxCombo = 0;
  _score = FinalScore(*_dtoMusicLevel, notesCount);
  const int clearLine = VoltageClearLine(*_songScoreData);

  using Outcome = IngameResultSceneContext::Result;
  if (!_resultContext) _resultContext = std::make_shared<IngameResultSceneContext>();
  const std::shared_ptr<IngameResultSceneContext>& result = _resultContext;
  result->_ingameContext = _context;
  result->_resultType =
      _voltage < static_cast<float>(clearLine) ? Outcome::Failure : Outcome::Success;
  result->_combo = _combo;
  result->_maxCombo = _maxCombo;
  result->_score = _score;
  result->_perfect = _perfectCount;
  result->_great = _greatCount;
  result->_good = _goodCount;
  result->_bad = _badCount;
  result->_miss = _missCount;
  result->_fullComboCount = notesCount;
  result->_goldBonusCount = _goldNotesBonusCount;
  result->_silverBonusCount = _silverNotesBonusCount;
  result->_bronzeBonusCount = _bronzeNotesBonusCount;
  // 1 on the clear line, 2 when full.
  result->_voltageRate = _logVoltage * 100 / 50;
  result->_isAuto = _isAuto;
  MusicUIController::instance->Result(result);
}

}  // namespace ostrel
