/*
 * Starts the fanfare that belongs to an achievement and hands it the caller's action.
 */
#include "live/hud/full_combo_animation.h"

#include "engine/scene/register.h"
#include "widgets/animation_controller.h"

namespace ostrel {

OSTREL_REGISTER(FullComboAnimation, _achievements);

void FullComboAnimation::ShowComboAchievement(Achievement type, std::function<void()> action) {
  // The registered list must follow the enum, FullCombo first; `at` throws if the entry is
  // missing.
  _achievements.at(static_cast<int>(type))->AnimationStart(std::move(action));
}

}  // namespace ostrel
