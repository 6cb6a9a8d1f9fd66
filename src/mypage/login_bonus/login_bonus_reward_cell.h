// One day of a login bonus: its reward, and the stamp once the day has come.
#pragma once

#include <functional>

#include "data/master/login_bonus_tables.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

namespace ostrel {

class AnimationController;
class BaseRichText;
class IconUnitComponent;

class LoginBonusRewardCell : public Component {
  OSTREL_COMPONENT(LoginBonusRewardCell, Component)

 public:
  // The first cell of a row carries the band behind all of its labels; the others have a
  // `labelWidth` of 0. `callback` runs when today's stamp has landed.
  void Initialize(const DTOLoginBonusReward& loginBonus, int totalLogin, float labelWidth,
                  std::function<void()> callback);

 private:
  static constexpr std::string_view DayFormat = "{0}日目";

  Task<> PlayStamp();
  void OnStampLanded();
  void ChangeParentStamp();
  void SetIconUnitImage(const DTOLoginBonusReward& loginBonus);

  Ref<BaseRichText> _dayText;
  Ref<IconUnitComponent> _iconUnit;
  Ref<Node> _normalObj;
  Ref<Node> _pickupObj;
  Ref<AnimationController> _getIconAnimationController;
  float _stampStartTime = 1;

  std::function<void()> _callback;
};

}  // namespace ostrel
