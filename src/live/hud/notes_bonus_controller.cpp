/*
 * Writes the bonus note counts and flies sparks from the lanes to their counters. The sparks come
 * from a fixed pool made in Initialize, where an inactive node counts as free.
 */
#include "live/hud/notes_bonus_controller.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/node_tweens.h"
#include "engine/scene/register.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

using MusicGameUtil::BonusNotesType;

OSTREL_REGISTER(NotesBonusController, _bonusCounts, _laneParent, _bonusParents, _getEffect,
                _bonusParticles);

void NotesBonusController::Initialize() {
  _getEffect->SetActive(false);
  // Lane 0 is only a parking place; each spark gets a new parent when it flies.
  for (int i = 0; i < MAX_INIT; ++i) _getEffectList.push_back(_getEffect->Clone(_laneParent.at(0)));
}

void NotesBonusController::SetGetBonusNotes(int bonusCount, BonusNotesType bonusType) {
  if (bonusType == BonusNotesType::Non) return;
  _bonusCounts.at(static_cast<int>(bonusType))->SetText(bonusCount);
}

void NotesBonusController::GetBonusNotesEffects(int laneIndex, BonusNotesType bonusType) {
  const auto hidden = std::ranges::find_if(
      _getEffectList, [](const Ref<Node>& node) { return !node->ActiveSelf(); });
  if (bonusType == BonusNotesType::Non || hidden == _getEffectList.end()) return;

  const int kind = static_cast<int>(bonusType);
  const Ref<Node> effect = *hidden;
  effect->SetParent(_bonusParents.at(kind));
  // The spark starts at the lane but belongs to the counter, so the move to local zero ends on the
  // counter.
  effect->SetWorldPosition(_laneParent.at(laneIndex)->WorldPosition());
  effect->SetActive(true);
  TweenLocalPosition(effect, {}, DURATION)
      .SetEase(Ease::InOutCubic)
      .OnComplete(this, [this, effect, kind] {
        // Hiding the spark also returns it to the pool.
        effect->SetActive(false);
        _bonusParticles.at(kind)->SetTrigger("bonus");
      });
}

}  // namespace ostrel
