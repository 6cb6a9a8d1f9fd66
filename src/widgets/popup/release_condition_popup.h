// Lists what it takes to release something, and leads to where the one thing left can be done.
#pragma once

#include <string>
#include <vector>

#include "data/rules/release_conditions_util.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseRichText;
class BaseToggleButton;
class CommonGauge;

// One group of conditions.
class ReleaseConditionPopupCell : public Component {
  OSTREL_COMPONENT(ReleaseConditionPopupCell, Component)

 public:
  void Initialize(const ReleaseConditionsUtil::ReleaseConditionData& group);

 private:
  Ref<BaseToggleButton> _toggleButton;
  // The text alone, and the text over a gauge of fans.
  Ref<Node> _viewType1;
  Ref<BaseRichText> _viewType1ConditionText;
  Ref<Node> _viewType2;
  Ref<BaseRichText> _viewType2ConditionText;
  Ref<CommonGauge> _viewType2Gauge;
};

class ReleaseConditionPopup : public BasePopup {
  OSTREL_COMPONENT(ReleaseConditionPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/releaseconditionpopup/releaseconditionpopup_prefab";

  void Initialize(std::string_view reelaseConditions);
  void Initialize(
      const std::vector<ReleaseConditionsUtil::ReleaseConditionData>& reelaseConditions);

 private:
  Task<> OnClickPositive() override;

  Ref<ReleaseConditionPopupCell> _cellPrefab;
  Ref<Node> _cellRoot;

  std::string _transitionStringData;
};

}  // namespace ostrel
