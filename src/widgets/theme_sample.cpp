// Gives the controls of the theme's sample the values that a screen would.
#include "engine/scene/register.h"
#include "widgets/button/base_toggle_group.h"
#include "widgets/button/on_off_button.h"
#include "widgets/button/switching_button.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/badge_unit.h"
#include "widgets/gauge/common_gauge.h"

namespace ostrel {

// Does all its work once, in Awake, with fixed values; it has no Update and no handlers of its
// own, so whatever changes later comes from the controls themselves.
class ThemeSample : public Component {
  OSTREL_COMPONENT(ThemeSample, Component)

  void Awake() override {
    _tabs->Initialize({.tabButtonNameList = {{"メイン", "デイリー", "イベント"}}});
    // Follows Initialize, which is what gives the controller its three tabs.
    _tabs->GetTabBadgeUnit(2)->SetAction(true);
    _sort->SetCurrentValue("入手順");
    _badge->SetNumber(12);
    _gauge->SetValue(0, 120, 72);
    _gauge->CreateScale(2);
    _order->Initialize(1);
    _switch->SetOnOff(true);
  }

  Ref<TabController> _tabs;
  Ref<SwitchingButton> _sort;
  Ref<BadgeUnit> _badge;
  Ref<CommonGauge> _gauge;
  Ref<BaseToggleGroup> _order;
  Ref<OnOffButton> _switch;
};

// Lists the same names as the fields above; a control added to the sample needs an entry in both
// places.
OSTREL_REGISTER(ThemeSample, _tabs, _sort, _badge, _gauge, _order, _switch);

}  // namespace ostrel
