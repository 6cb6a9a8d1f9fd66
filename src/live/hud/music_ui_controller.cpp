/*
 * Takes the events of a live and passes them to the parts of the display: score, combo, voltage,
 * bonus notes, skill tiles and the debug panel. Initialize comes first, because it stores the
 * context and builds the pool of tiles that later calls read. A judgement then reaches the score,
 * the voltage and the debug log through JudgeCalculation, while the combo is driven separately
 * through ComboUp. At the end Result opens the result screen, either directly or after the full
 * combo fanfare, and the display is hidden only then.
 */
#include "live/hud/music_ui_controller.h"

#include <algorithm>

#include "data/api/models/card_models.h"
#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "live/hud/combo.h"
#include "live/hud/continue_timer.h"
#include "live/hud/full_combo_animation.h"
#include "live/hud/ingame_ui_debug.h"
#include "live/hud/live_skill_card_cell.h"
#include "live/hud/music_info.h"
#include "live/hud/notes_bonus_controller.h"
#include "live/hud/score.h"
#include "live/hud/voltage.h"
#include "live/judgement_log.h"
#include "live/music_ingame_base.h"
#include "live/result/ingame_result_scene_controller.h"
#include "shell/sound/appli_sound_manager.h"

namespace ostrel {
namespace {

using MusicGameUtil::JudgeType;
using Achievement = FullComboAnimation::Achievement;

constexpr float kWhiteFadeSeconds = 1;
constexpr Key kDebugKey{'0'};

// With a full combo count of 500, 500 perfects give AllPerfect, a combo of 500 with 480 perfects
// gives FullCombo, and a combo of 499 gives nothing. Perfects are tested first, since such a run
// would otherwise pass as a plain full combo. The test for a zero combo keeps a count of 0 from
// matching 0.
std::optional<Achievement> AchievementOf(const IngameResultSceneContext& result) {
  if (result._isAuto || result._combo == 0) return std::nullopt;
  if (result._perfect == result._fullComboCount) return Achievement::AllPerfect;
  if (result._combo == result._fullComboCount) return Achievement::FullCombo;
  return std::nullopt;
}

}  // namespace

OSTREL_REGISTER(MusicUIController, _ingameUiCamera, _score, _combo, _voltage, _bonusNotesIcons,
                _continueTimer, _skillCell, _skillParent, _musicInfo, _pauseButton, _ui, _result,
                _whiteFrame, _chanceTimeImage, _tensionUp, _scoreUp, _ingameUIDebug, _fullComboAnim,
                OnClickPause);

void MusicUIController::OnAwake() {
  // The permission is read once, here, so it has to be given before this component wakes; later
  // the key has no subscription.
  if (!JudgementLog::IsAllowed()) return;
  Input::OnKey().Subscribe(this, [this](const KeyEvent& event) {
    if (event.key == kDebugKey && event.isDown && !event.isRepeat) ShowDebugMenu();
  });
}

Task<> MusicUIController::Initialize(std::shared_ptr<InGameSceneContext> context) {
  _context = std::move(context);
  _ui->SetActive(true);
  _bonusNotesIcons->Initialize();
  // The tiles are cloned up front and reused through the live. Each run of this loop adds twenty
  // more, so Initialize is meant to run once.
  for (int i = 0; i < SKILL_INIT_COUNT; ++i) {
    _skillCellList.push_back(Clone(_skillCell, _skillParent));
  }
  // The counters come before the only wait, so that no judgement can find them unprepared.
  _score->Initialize(_context->musicId, _context->difficulty);
  _voltageData = MusicGameUtil::GetVoltageData(_context->difficulty, *_context->songScoreData);
  _voltage->Initialize(_voltageData);
  _ingameUIDebug->ReserveLog(static_cast<int>(_context->songScoreData->ScoreDataList.size()));
  _pauseButton->SetActive(!MusicGameUtil::_isAuto);
  co_await _combo->Initialize(_context->isShowCombo);
}

void MusicUIController::WhiteFrameOut() {
  TweenAlpha(_whiteFrame, 0, kWhiteFadeSeconds).OnComplete(this, [this] {
    _whiteFrame->SetActive(false);
  });
}

void MusicUIController::Hide() {
  _ui->SetActive(false);
}

void MusicUIController::ComboInit() {
  _combo->CountUp(true);
}

// This relies on the order of the enum: values below Bad extend the combo, and Bad and those after
// it break it.
void MusicUIController::ComboUp(JudgeType judgeType, const std::function<void()>& resetAction) {
  if (judgeType < JudgeType::Bad) {
    _combo->CountUp(false);
    return;
  }
  _combo->Reset();
  if (resetAction) resetAction();
}

void MusicUIController::JudgeCalculation(int score, JudgeType judgeType,
                                         const ScoreData& scoreData) {
  // A zero is left out because AddScore restarts the count from the full total, which would cut
  // short a count still running.
  if (score != 0) _score->AddScore(score);
  const int change = _voltageData.changeValue[judgeType];
  _voltage->SetVoltage(change);
  // The percent is where the gauge has moved so far, not the voltage that this change leads to.
  _ingameUIDebug->SetVoltageText(change, _voltage->VoltagePercent());
  DebugOption(score, scoreData, judgeType);
}

void MusicUIController::SetBonusNotes(int count, MusicGameUtil::BonusNotesType notesType,
                                      int laneIndex) {
  _bonusNotesIcons->SetGetBonusNotes(count, notesType);
  // The count above is updated in either case; the setting only turns off the flying sparks.
  if (_context->isBonusNotesEffect) _bonusNotesIcons->GetBonusNotesEffects(laneIndex, notesType);
}

void MusicUIController::ScoreUpSkill() {
  _scoreUp->SetTrigger("skill");
}

void MusicUIController::VoltageIconEffect() {
  _tensionUp->SetTrigger("skill");
}

void MusicUIController::RecoveryVoltage(float value) {
  _voltage->Recovery(value);
}

void MusicUIController::PrepareSkillCards(std::span<const std::shared_ptr<UserCardModel>> cards) {
  // Before Initialize there are no tiles and nothing is prepared. With more than twenty cards,
  // those past the twentieth get no tile of their own and depend on the fallback in ShowSkillCard.
  for (int i = 0; i < std::min(std::ssize(cards), std::ssize(_skillCellList)); ++i) {
    _skillCellList[i]->PrepareCard(cards[i]);
  }
  // Sized now, so that the words that the live prepares are laid out for the first skill of each
  // kind.
  for (const Ref<Animator>& flash : {_scoreUp, _tensionUp}) {
    // Both animators need a child named "notice", as the result of the search is dereferenced
    // unchecked.
    Layout::Rebuild(*flash->GetNode().Find("notice"));
  }
}

// A card already on display is recognised by its `cardId`, so a second model of the same card does
// not open a second tile. The prepared tile is matched by pointer instead, so only the very model
// given to PrepareSkillCards finds it.
void MusicUIController::ShowSkillCard(std::shared_ptr<const UserCardModel> card, float value) {
  const auto showsCard = [&](const Ref<LiveSkillCardCell>& cell) {
    return cell->CurrentCardModel() && cell->CurrentCardModel()->cardId == card->cardId;
  };
  if (!_context->isShowSkillPerformance || std::ranges::any_of(_skillCellList, showsCard)) return;

  // The card's own tile is ready for it; any other would first have to set the card up.
  const auto isFree = [](const Ref<LiveSkillCardCell>& cell) { return !cell->CurrentCardModel(); };
  auto free = std::ranges::find_if(_skillCellList, [&](const Ref<LiveSkillCardCell>& cell) {
    return isFree(cell) && cell->PreparedCardModel() == card;
  });
  if (free == _skillCellList.end()) free = std::ranges::find_if(_skillCellList, isFree);
  // With all the tiles in use the skill goes unshown; no running tile is cut off for it.
  if (free == _skillCellList.end()) return;
  (*free)->GetNode().SetAsLastSibling();
  (*free)->ShowSkill(std::move(card), value);
}

void MusicUIController::ShowChanceTime(bool isOn) {
  _chanceTimeImage->SetActive(isOn);
}

void MusicUIController::OnClickPause() {
  // Without a running live there is no instance, and the click does nothing.
  if (MusicIngameBase::instance) MusicIngameBase::instance->ClickPause();
}

void MusicUIController::PauseSkill(bool isPause) {
  for (const auto& cell : _skillCellList) cell->PauseSkill(isPause);
}

void MusicUIController::ContinueTimer(std::function<void()> action) {
  _continueTimer->StartTimer(std::move(action));
}

void MusicUIController::StopCount() {
  _continueTimer->StopTimer();
}

void MusicUIController::SetResultCard(std::shared_ptr<const UserCardModel> card) {
  _result->SetInitCard(std::move(card));
}

// The result node is switched on first, but it gets its data only in OpenResult, which may come
// after the fanfare.
void MusicUIController::Result(std::shared_ptr<IngameResultSceneContext> resultData) {
  _result->SetActive(true);
  const std::optional<Achievement> achievement = AchievementOf(*resultData);
  if (!achievement) {
    OpenResult(std::move(resultData));
    return;
  }
  AppliSoundManager::instance->PlayInGameOther(*achievement == Achievement::AllPerfect
                                                   ? "se_ingame_fullcombo_perfect"
                                                   : "se_ingame_fullcombo");
  // The fanfare is part of this display and goes with it, so its callback needs no owner; holding
  // only `this`, it fits in place, and the live's last frame takes nothing from the heap.
  _pendingResult = std::move(resultData);
  _fullComboAnim->ShowComboAchievement(*achievement, [this] {
    // Moving the pointer out leaves it null, so a repeated callback would not open the result
    // twice.
    if (_pendingResult) OpenResult(std::move(_pendingResult));
  });
}

// The display stays visible through the fanfare and goes only once the result screen has its data.
void MusicUIController::OpenResult(std::shared_ptr<IngameResultSceneContext> resultData) {
  _result->Initialize(std::move(resultData));
  Hide();
}

void MusicUIController::ShowDebugMenu() {
  _isDebugInfo = !_isDebugInfo;
  _ingameUIDebug->SetOnOff(_isDebugInfo);
}

void MusicUIController::SetDebugTime(float time) {
  _ingameUIDebug->SetTime(time);
}

void MusicUIController::DebugOption(int score, const ScoreData& scoreData, JudgeType judgeType) {
  // JudgeCalculation feeds the panel whether it is shown or not.
  _ingameUIDebug->SetNotesData({
      ._notesId = scoreData.id,
      ._notesType = static_cast<MusicGameUtil::NotesType>(scoreData.notesType),
      ._score = score,
      ._judge = judgeType,
  });
}

}  // namespace ostrel
