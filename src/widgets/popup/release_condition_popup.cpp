/*
 * Lists groups of release conditions, one cell for each, and leads on to the place where a
 * condition can be met. A string of conditions is first turned into groups, and both ways of
 * initializing then share the same path. While the cells are made, the transition targets are
 * gathered; a single one is kept for the positive button.
 */
#include "widgets/popup/release_condition_popup.h"

#include "data/common/appli_enum/stories.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "shell/transition_util.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using ReleaseConditionsUtil::ReleaseConditionData;

bool CountsFans(const ReleaseConditionData& group) {
  using enum AppliEnum::ReleaseConditionType;
  // The cell has one gauge, so only a group with a single condition can use it. The test also
  // keeps `front` from being called on an empty list.
  if (group.releaseConditionSubDatas.size() != 1) return false;
  const auto type = group.releaseConditionSubDatas.front().releaseConditionType;
  return type == MemberRank || type == MemberFan;
}

}  // namespace

OSTREL_REGISTER(ReleaseConditionPopupCell, _toggleButton, _viewType1, _viewType1ConditionText,
                _viewType2, _viewType2ConditionText, _viewType2Gauge);
OSTREL_REGISTER(ReleaseConditionPopup, _cellPrefab, _cellRoot);

void ReleaseConditionPopupCell::Initialize(const ReleaseConditionData& group) {
  const bool hasGauge = CountsFans(group);
  _toggleButton->SetOnOff(group.isClear);
  _viewType1->SetActive(!hasGauge);
  _viewType2->SetActive(hasGauge);
  (hasGauge ? _viewType2ConditionText : _viewType1ConditionText)->SetText(group.description);
  if (!hasGauge) return;

  // A cleared group gets a full gauge without text, whatever its own counts say.
  if (group.isClear) {
    _viewType2Gauge->SetValue(0, 1, 1);
    _viewType2Gauge->SetText("");
    return;
  }
  const auto& fans = group.releaseConditionSubDatas.front();
  _viewType2Gauge->SetValue(fans.gaugeMin, fans.gaugeMax, fans.gaugeCurrent);
  // The text tells how many are still to come: a maximum of 100 with 40 reached gives "あと60人".
  _viewType2Gauge->SetText(Format("あと{0}人", fans.gaugeMax - fans.gaugeCurrent));
}

void ReleaseConditionPopup::Initialize(std::string_view reelaseConditions) {
  Initialize(ReleaseConditionsUtil::GetReleaseConditionDataList(reelaseConditions));
}

void ReleaseConditionPopup::Initialize(const std::vector<ReleaseConditionData>& reelaseConditions) {
  std::vector<std::string> targets;
  for (const ReleaseConditionData& group : reelaseConditions) {
    // Cells are only added here and none are removed, so a second call would list its groups below
    // the first ones.
    const auto cell = Clone(_cellPrefab, _cellRoot);
    cell->SetActive(true);
    cell->Initialize(group);
    for (const auto& condition : group.releaseConditionSubDatas) {
      // Targets are not compared, so two conditions that lead to the same place count as two.
      if (!condition.transitionStringData.empty())
        targets.push_back(condition.transitionStringData);
    }
  }
  // One button cannot lead to several places.
  _transitionStringData = targets.size() == 1 ? targets.front() : "";
  // The second argument is true for no target or one, and false from two upwards.
  SetButtonType(true, targets.size() <= 1);
}

Task<> ReleaseConditionPopup::OnClickPositive() {
  TransitionUtil::DoTransition(_transitionStringData);
  return {};
}

}  // namespace ostrel
