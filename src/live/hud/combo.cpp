/*
 * Counts the running combo, remembers the best one, and drives the counter, its colour, the combo
 * voices and the penlights. Initialize must have loaded the materials before a colour can be
 * applied. After that CountUp adds one hit at a time and Reset starts over from 0. Both also copy
 * the counts to MusicGameUtil, where code outside this class can read them.
 */
#include "live/hud/combo.h"

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/scene/register.h"
#include "engine/ui/text.h"
#include "live/hud/texture_counter.h"
#include "live/music_game_asset_loader.h"
#include "live/music_ingame_base.h"

namespace ostrel {
namespace {

using MusicGameUtil::eComboVoiceType;
using Penlight = MusicLightEffectController::penlightCombo;

constexpr int kFirstStep = static_cast<int>(eComboVoiceType::Combo100);
constexpr int kLastStep = static_cast<int>(eComboVoiceType::Combo1500);
constexpr int kStepInterval = 200;

// 1 at the first step, 2 at the second and so on; 0 for every other count.
int StepAt(int count) {
  // The values of the voice enum are the counts themselves. 300 gives (300 - 100) / 200 + 1 = 2
  // and 1500 gives 8, while 400 leaves a remainder of 100 and is no step. Without the upper bound
  // 1700 would pass as a ninth step.
  if (count < kFirstStep || count > kLastStep || (count - kFirstStep) % kStepInterval != 0)
    return 0;
  return (count - kFirstStep) / kStepInterval + 1;
}

}  // namespace

OSTREL_REGISTER(Combo, _textureCounter, _animator, _label);

Task<> Combo::Initialize(bool isShowCombo) {
  _isShowCombo = isShowCombo;
  // Must follow the order of MaterialColor, because SetColor finds a material by its distance from
  // Zero.
  for (const MaterialColor color :
       {MaterialColor::Zero, MaterialColor::Orange, MaterialColor::Pink, MaterialColor::Purple}) {
    auto material = co_await MusicGameAssetLoader::LoadFontsMaterial(static_cast<int>(color));
    fontsMaterialList.push_back(std::move(material));
  }
  SetColor(MaterialColor::Zero);
  co_await _textureCounter->Initialize();
}

void Combo::CountUp(bool isInit) {
  if (!isInit) ++_comboCount;
  CelebrateStep();
  if (_comboCount > 0 && _isShowCombo) SetActive(true);
  // Asked after the activation above, so that the count which brings the counter up is animated
  // too.
  if (GetNode().ActiveInHierarchy()) _animator->Play("combo");
  _textureCounter->SetCount(_comboCount);
  if (isInit) {
    SetActive(false);
  } else {
    SetCount();
  }
}

void Combo::CelebrateStep() {
  const int step = StepAt(_comboCount);
  if (step == 0) return;
  MusicIngameBase::instance->PlayComboVoice(static_cast<eComboVoiceType>(_comboCount));
  // The voices go on to 1500, but penlights and colours have no step after 500, so the last ones
  // stay.
  if (step > static_cast<int>(Penlight::count_500)) return;
  MusicIngameBase::instance->PenlightAnimation(static_cast<Penlight>(step));
  // Step 2, a combo of 300, gives 1 + 2 = 3, which is Pink.
  SetColor(static_cast<MaterialColor>(static_cast<int>(MaterialColor::Zero) + step));
}

void Combo::Reset() {
  MusicIngameBase::instance->PenlightAnimation(Penlight::count_0);
  _comboCount = 0;
  SetActive(false);
  SetColor(MaterialColor::Zero);
  // Publishes the 0 but leaves the best combo alone, as RefreshMaxCombo turns back on any lower
  // count.
  SetCount();
}

void Combo::SetCount() {
  MusicGameUtil::_combo = _comboCount;
  RefreshMaxCombo();
}

void Combo::RefreshMaxCombo() {
  if (_comboCount < _maxCombo) return;
  _maxCombo = _comboCount;
  MusicGameUtil::_maxCombo = _comboCount;
}

void Combo::SetColor(MaterialColor color) {
  const int index = static_cast<int>(color) - static_cast<int>(MaterialColor::Zero);
  // A colour whose material is not loaded leaves the present look unchanged.
  if (index >= std::ssize(fontsMaterialList) || !fontsMaterialList[index]) return;
  const MaterialValues& paint = fontsMaterialList[index]->Values();
  _textureCounter->SetColor(paint.color);
  _label->SetColor(paint.color);
  _label->SetOutline(paint.outline, paint.outlineColor);
}

}  // namespace ostrel
