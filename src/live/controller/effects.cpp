// MusicGameController: the visible answers to a touch and to a judgement.
#include "engine/anim/node_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "live/controller/music_game_controller.h"
#include "live/hud/music_ui_controller.h"
#include "live/skills/skill_cut_in.h"
#include "live/stage/eff_judge.h"
#include "live/stage/effect_controller.h"
#include "live/stage/off_screen.h"

namespace ostrel {

void MusicGameController::EffectInit() {
  using enum NotesType;
  HitEffect(kOffScreen, EffectType::NormalNotes, Tap);
  for (const NotesType flick : {DownFlick, LeftFlick, UpFlick, RightFlick}) {
    HitEffect(kOffScreen, EffectType::FlickNotes, flick);
  }
  HitEffect(kOffScreen, EffectType::LongNotes, LongStart);
  _effJudge->Initialize();
  ChorusPart(true, JudgeType::Perfect);
  ChorusPart(false, JudgeType::Perfect);
  MusicUIController::instance->ComboInit();
  _skillCutIn->Prepare();
}

void MusicGameController::JudgeEffect(JudgeType judgeType) {
  if (_context->isShowJudge) _effJudge->Show(MusicGameUtil::_isAuto ? JudgeType::Auto : judgeType);
}

void MusicGameController::TempoJudge(JudgeType judgeType, float height) {
  if (judgeType == JudgeType::Perfect || judgeType == JudgeType::Miss) {
    _effJudge->SetTempoEnable(false);
  } else {
    _effJudge->ShowTempo(height > 0 ? EffJudge::eTempoAnim::Fast : EffJudge::eTempoAnim::Slow);
  }
}

void MusicGameController::HitEffect(Vec3 position, EffectType effType, NotesType notesType) {
  auto& free = _effHitQueues.at(effType);
  if (!_context->isShowNotesEffect || free.empty()) return;
  // The one that was used last already has room for its particles.
  EffectController& effect = *free.back();
  free.pop_back();
  effect.GetNode().SetWorldPosition(position);
  // The effects are this controller's own children, so none of them outlives the list.
  effect.Show([&free](EffectController& ended) { free.emplace_back(ended); }, notesType);
}

void MusicGameController::TapEffects(int index) {
  constexpr float kFadeSeconds = 0.1f;
  constexpr float kLitSeconds = 0.2f;
  TweenAlpha(_tapEffectList[index], 1, kFadeSeconds);
  TweenAlpha(_tapEffectList[index], 0, kFadeSeconds).SetDelay(kLitSeconds);
}

// Levels 0 and 1 are both the darkest; at level 10 nothing darkens the background.
void MusicGameController::SetBrightness(int bgBrightness) {
  constexpr float kDarkest = 155;
  const auto level = static_cast<float>(bgBrightness == 1 ? 0 : bgBrightness);
  _lightImage->SetAlpha((kDarkest - kDarkest / 10 * level) / 255);
}

void MusicGameController::ShowLoadView(bool isOn) {
  _loadView->SetActive(isOn);
}

}  // namespace ostrel
