/*
 * Shared helpers for mission lists: ordering by state, filling a row's gauge and buttons from one
 * record, and a reward popup that a coroutine can await until it closes.
 */
#include "mission/challenge/challenge_lists.h"

#include "engine/core/completion_source.h"
#include "engine/scene/node.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {

using ChallengeDataUtil::ChallengeData;

int ChallengeList::StateOrder(const ChallengeData& mission) {
  if (mission.CanReceive()) return 1;
  return mission.isCompleted ? 3 : 2;
}

void ChallengeList::SortByState(std::vector<ChallengeData>& missions) {
  std::ranges::stable_sort(missions, {}, &StateOrder);
}

void ShowMissionProgress(CommonGauge& gauge, const ChallengeData& mission) {
  // With value 0 and currentValue 5 the gauge shows 1 of 1; with value 10 and currentValue 12 it
  // shows 10 of 10.
  const int target = mission.value == 0 ? 1 : mission.value;
  gauge.SetValue(0, target, std::min(mission.currentValue, target));
}

void ShowMissionButtons(const ChallengeData& mission, Node& receiveButton, Node& tryButton,
                        Node& receivedMark) {
  receivedMark.SetActive(mission.isCompleted);
  receiveButton.SetActive(!mission.isCompleted && mission.CanReceive());
  tryButton.SetActive(!mission.isCompleted && !mission.CanReceive() &&
                      mission.transition != "NONE");
}

Task<> RunRewardListPopup(RewardListParam param) {
  const CompletionSource<> closed;
  const auto popup = co_await AppliUiPopupManager::ShowRewardListPopup(
      std::move(param), [closed] { closed.SetResult(); });
  // Without a popup nothing is left to complete the source, so waiting on it would not end.
  if (!popup) co_return;
  co_await closed.GetTask();
}

}  // namespace ostrel
