/*
 * Shows the beginner missions with one group to a tab, and receives what has been reached without
 * a tap. Opening the page and changing the tab both lead to ShowCurrentGroup, which redraws the
 * banner and the units and then runs CheckReceiveCurrentGroupReward. That check posts the
 * requests, gathers rewards in _rewardStackList and plays the stamps; when a group is completed it
 * moves to the next tab, which takes the same path again. _currentTabIndex decides which group
 * these steps work on, so it has to be set before them.
 */
#include "mission/challenge/challenge_beginner_page.h"

#include <algorithm>

#include "data/api/requests/challenge_requests.h"
#include "data/master/challenge_tables.h"
#include "data/stores/challenge_stores.h"
#include "data/stores/server_data.h"
#include "engine/core/wait.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/text/format.h"
#include "engine/ui/canvas_group.h"
#include "mission/challenge/challenge_lists.h"
#include "mission/challenge_beginner_scheduler.h"
#include "mission/challenge_transition.h"
#include "shell/loaders/page_loaders.h"
#include "shell/overlay/appli_tooltip_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/button/tab_controller.h"
#include "widgets/gauge/common_gauge.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/image/base_async_image.h"
#include "widgets/popup/reward_list_popup.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

namespace Master = MasterDataAccessor;
using ChallengeDataUtil::ChallengeData;
using ChallengeDataUtil::ChallengeType;
using Page = ChallengeBeginnerPrefabSceneController;

OSTREL_REGISTER(ChallengeBeginnerUnit, _descriptionText, _rewardIcon, _gauge, _disable, _clear,
                OnClick);
OSTREL_REGISTER(ChallengeBeginnerTransitionPopup, _descriptionText);
OSTREL_REGISTER(ChallengeBeginnerCompleteViewController, _animationController);
OSTREL_REGISTER(ChallengeBeginnerPrefabSceneController, _tabController, _completeBannerImage,
                _completeClear, _challengeUnitList, _challengeListDisable,
                _challengeListDisableText);

namespace {

bool SameReward(const DataConvertUtil::RewardData& a, const DataConvertUtil::RewardData& b) {
  return a.rewardType == b.rewardType && a.masterId == b.masterId && a.number == b.number;
}

}  // namespace

Task<> ChallengeBeginnerUnit::UpdateData(Data data) {
  std::optional<DataConvertUtil::RewardData> shownBefore;
  if (_data && !_data->challengeData.rewards.rewardList.empty()) {
    // Copied, because the assignment below replaces the data it lies in.
    shownBefore = _data->challengeData.rewards.rewardList.front();
  }
  _data = std::move(data);
  const ChallengeData& mission = _data->challengeData;
  _descriptionText->SetText(mission.description);
  ShowMissionProgress(*_gauge, mission);
  Task<> icon;
  if (!mission.rewards.rewardList.empty()) {
    const auto& reward = mission.rewards.rewardList.front();
    // The icon is loaded again only when the first reward differs from the one shown, in kind, id
    // or number: 5 of an item turning into 10 of it counts as a change.
    if (!shownBefore || !SameReward(*shownBefore, reward)) {
      icon = _rewardIcon->SetData(
          {.rewardType = reward.rewardType, .masterId = reward.masterId, .count = reward.number});
    }
  }
  _disable->SetActive(_data->isCleared);
  // An uncleared mission stays "off" even if an animation was asked for; "stamp" plays the mark
  // and "on" merely shows it.
  _clear->AnimationStart(!_data->isCleared ? "off" : _data->showAnimation ? "stamp" : "on", {});
  co_await icon;
}

Task<> ChallengeBeginnerUnit::OnClick() {
  if (!_data || _data->isCleared) co_return;
  // Reached but not received, as when the receive was turned away: there is nowhere to go to do it.
  if (_data->challengeData.CanReceive() && _onClickReached) {
    _onClickReached();
    co_return;
  }
  // The popup gets its own copy of the data, so it does not depend on what this unit is given
  // later.
  co_await AppliUiPopupManager::Show<ChallengeBeginnerTransitionPopup>(
      ChallengeBeginnerTransitionPopup::kPrefab,
      [data = *_data](ChallengeBeginnerTransitionPopup& popup) {
        popup.SetData({data.challengeData});
      });
}

void ChallengeBeginnerTransitionPopup::SetData(Data data) {
  _data = std::move(data);
  _descriptionText->SetText(_data->challengeData.description);
}

Task<> ChallengeBeginnerTransitionPopup::OnClickPositive() {
  // The page change that follows closes every popup.
  if (_data) ChallengeDataUtil::DoTransition(_data->challengeData);
  return BasePopup::OnClickPositive();
}

Task<> ChallengeBeginnerCompleteViewController::OnCreate() {
  _animationController->SetActive(false);
  co_return;
}

// The caller waits on _ended, which is completed either by the end of the animation or by
// OnDestroy, so it is not left waiting when the view is closed early.
Task<> ChallengeBeginnerCompleteViewController::ShowAnimation() {
  _animationController->AnimationStart(Bind(this, [this] {
    _ended.SetResult();
    Close(Status::SUCCESS_CLOSE);
  }));
  co_await _ended.GetTask();
}

// The back key, or a page change, closes the view before its animation ends: the page goes on.
void ChallengeBeginnerCompleteViewController::OnDestroy() {
  _ended.SetResult();
  BasePrefabViewController::OnDestroy();
}

std::vector<ChallengeData> ChallengeBeginnerPrefabSceneController::GetChallengeDataList(
    int groupId) {
  std::vector<ChallengeData> missions;
  for (const auto& mission : Master::challengeBeginner.All()) {
    if (mission->groupId != groupId) continue;
    // A mission for which RecordOf gives nothing is left out, and those after it move up one unit.
    if (auto record = RecordOf(*mission)) missions.push_back(std::move(*record));
  }
  return missions;
}

int ChallengeBeginnerPrefabSceneController::CurrentGroupId() const {
  return _allDtoGroup[_currentTabIndex]->id;
}

bool ChallengeBeginnerPrefabSceneController::IsTabReleased(int tabIndex) const {
  if (tabIndex <= 0) return true;
  // A tab opens when the group before it is completed: tab 2 asks for the group at index 1, while
  // tab 0 is open from the start.
  return ServerData::userChallengeBeginnerComplete->IsGroupCompleted(
      _allDtoGroup[tabIndex - 1]->id);
}

void ChallengeBeginnerPrefabSceneController::SetTouchable(bool isTouchable) {
  // Alpha is left alone, so the page stays visible while it takes no touches.
  _canvasGroup->SetBlocksTouches(isTouchable);
  _canvasGroup->SetInteractable(isTouchable);
}

Task<> ChallengeBeginnerPrefabSceneController::OnCreate() {
  _canvasGroup = GetNode().GetComponent<CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = GetNode().AddComponent<CanvasGroup>();
  _context = GetSceneContext<ChallengeBeginnerSceneContext>();
  _rewardStackList.clear();
  const auto groups = Master::challengeBeginnerGroup.All();
  _allDtoGroup.assign(groups.begin(), groups.end());
  // Without groups there is no current one to index, so the page stops here, before the tabs are
  // set up.
  if (_allDtoGroup.empty()) co_return;
  const auto current = std::ranges::find(_allDtoGroup, _context->initGroupId,
                                         [](const auto& group) { return group->id; });
  // An unknown group id opens the first tab. With groups 10, 20 and 30, an initial id of 20 gives
  // index 1.
  _currentTabIndex =
      current == _allDtoGroup.end() ? 0 : static_cast<int>(current - _allDtoGroup.begin());
  std::vector<std::string> names;
  for (const auto& group : _allDtoGroup) names.push_back(group->name);
  _tabController->Initialize(
      {.tabButtonNameList = std::move(names),
       .initIndex = _currentTabIndex,
       .onClickTab = Bind(this, [this](int index) { OnClickTab(index, false); })});
  for (const Ref<ChallengeBeginnerUnit>& unit : _challengeUnitList) {
    unit->SetOnClickReached(Bind(this, [this] { CheckReceiveCurrentGroupReward(); }));
  }
  // Not awaited, so the page finishes opening while its banner and icons load. It comes last
  // because it may go on to receive rewards and change the tab set up above.
  ShowCurrentGroup(false);
}

Task<> ChallengeBeginnerPrefabSceneController::OnClickTab(int index, bool showReleaseMessage) {
  // Set before the call, since everything below it reads the group from this index.
  _currentTabIndex = index;
  co_await ShowCurrentGroup(showReleaseMessage);
}

Task<> ChallengeBeginnerPrefabSceneController::ShowCurrentGroup(bool showReleaseMessage) {
  // Taken before the first await and tested after the later ones: the page may be destroyed
  // meanwhile, and its members must not be touched then.
  const CancellationToken token = DestroyToken();
  co_await WhenAll(UpdateCompleteReward(false), UpdateChallengeList(std::nullopt));
  if (token.IsCancelled()) co_return;
  if (showReleaseMessage) {
    const CompletionSource<> closed;
    const auto tooltip = co_await AppliTooltipManager::instance->ShowPopTooltip(
        Format(GROUP_RELEASE_MESSAGE_FORMAT, _currentTabIndex + 1), true,
        AppliEnum::FontColorType::black, [closed] { closed.SetResult(); });
    // Without a tooltip nothing would ever complete the task, so it is awaited only when one was
    // made.
    if (tooltip) co_await closed.GetTask();
    if (token.IsCancelled()) co_return;
  }
  // Runs after the tooltip has closed, so that stamps and popups do not appear over it.
  co_await CheckReceiveCurrentGroupReward();
}

Task<> ChallengeBeginnerPrefabSceneController::UpdateCompleteReward(bool showAnimation) {
  const int groupId = CurrentGroupId();
  const bool isCompleted = ServerData::userChallengeBeginnerComplete->IsGroupCompleted(groupId);
  const Task<> banner = _completeBannerImage->Load(
      LoaderChallenge::LoadBeginnerChallengeBanner(groupId, _completeBannerImage->image()));
  // Set while the banner is still loading, so the mark does not wait for the picture.
  _completeClear->AnimationStart(!isCompleted ? "off" : showAnimation ? "stamp" : "on", {});
  co_await banner;
}

// The ids name the missions whose clear mark is stamped in with an animation; nullopt shows the
// marks without one.
Task<> ChallengeBeginnerPrefabSceneController::UpdateChallengeList(
    std::optional<std::vector<int>> showAnimationDetailIdList) {
  const auto missions = GetChallengeDataList(CurrentGroupId());
  std::vector<Task<>> updates;
  bool isAnimating = false;
  for (std::size_t i = 0; i < _challengeUnitList.size(); ++i) {
    if (i >= missions.size()) {
      // Units left over from a longer group are hidden.
      _challengeUnitList[i]->SetActive(false);
      continue;
    }
    _challengeUnitList[i]->SetActive(true);
    const ChallengeData& mission = missions[i];
    const bool showAnimation = showAnimationDetailIdList &&
                               std::ranges::find(*showAnimationDetailIdList, mission.detailId) !=
                                   showAnimationDetailIdList->end();
    // Only a completed mission plays its stamp, so only such a one calls for the sound, which is
    // played once however many stamps there are.
    isAnimating = isAnimating || (showAnimation && mission.isCompleted);
    updates.push_back(_challengeUnitList[i]->UpdateData({.challengeData = mission,
                                                         .isCleared = mission.isCompleted,
                                                         .showAnimation = showAnimation}));
  }
  if (isAnimating) AppliSoundManager::instance->PlaySe(CLEAR_SE);
  const bool isReleased = IsTabReleased(_currentTabIndex);
  _challengeListDisable->SetActive(!isReleased);
  if (!isReleased) {
    // The index is at least 1 here, because tab 0 counts as released; the name is that of the
    // group to finish first.
    _challengeListDisableText->SetText(
        Format(CHALLENGE_LIST_DISABLE_TEXT_FORMAT, _allDtoGroup[_currentTabIndex - 1]->name));
  }
  co_await WhenAll(std::move(updates));
}

Task<> ChallengeBeginnerPrefabSceneController::CheckReceiveCurrentGroupReward() {
  // Nothing is received for a tab that is still locked, even if its missions have been reached.
  if (_allDtoGroup.empty() || !IsTabReleased(_currentTabIndex)) co_return;
  const CancellationToken token = DestroyToken();
  const int groupId = CurrentGroupId();
  std::vector<int> receivedIds;
  for (const ChallengeData& mission : GetChallengeDataList(groupId)) {
    if (mission.CanReceive()) receivedIds.push_back(mission.detailId);
  }
  if (!receivedIds.empty()) {
    // One request covers all the missions that can be received, and none is sent when there are
    // none.
    const auto answer = co_await PostRequest<ChallengeReceiveRequest>(
        {.challengeType = ChallengeDataUtil::ChallengeTypeToApiString(ChallengeType::BEGINNER),
         .challengeDetailIds = receivedIds});
    if (!answer || token.IsCancelled()) co_return;
    // Rewards are gathered in the member, not in a local, so those of a check that ends early or
    // moves on to the next tab are still there for a later one to show.
    std::ranges::copy(answer->reward, std::back_inserter(_rewardStackList));
  }
  bool isCompletedNow = false;
  // Asked after the receive has been answered, so that it looks at the player's data as it stands
  // then.
  if (ServerData::userChallengeBeginnerComplete->CanGroupCompleteNow(groupId)) {
    const auto answer = co_await PostRequest<ChallengeCompleteRequest>({.groupId = groupId});
    if (!answer || token.IsCancelled()) co_return;
    std::ranges::copy(answer->reward, std::back_inserter(_rewardStackList));
    isCompletedNow = true;
  }

  if (!receivedIds.empty() || isCompletedNow) {
    // Touches stay off through the stamps, the closing view and the move to the next tab.
    SetTouchable(false);
    // The three run side by side and the slowest decides: the delay gives the stamps their time
    // even when the pictures load at once.
    co_await WhenAll(UpdateCompleteReward(isCompletedNow), UpdateChallengeList(receivedIds),
                     Delay(CLEAR_ANIM_WAIT_TIME, token));
    if (isCompletedNow && !token.IsCancelled()) {
      const auto view = co_await OpenView<ChallengeBeginnerCompleteViewController>(
          ChallengeBeginnerCompleteViewController::kPrefab);
      // If the view did not open, the page goes on without it.
      if (view) co_await view->ShowAnimation();
    }
    if (token.IsCancelled()) co_return;
    // After the last group there is no next tab, so the rewards are shown below. With 3 groups,
    // index 1 moves on to 2, while index 2 falls through.
    if (isCompletedNow && _currentTabIndex + 1 < std::ssize(_allDtoGroup)) {
      const int next = _currentTabIndex + 1;
      _tabController->SetSelected(next);
      // Called directly to ask for the release message, which the tab button's own callback does
      // not. The check this leads to can show the rewards gathered here together with those of the
      // next group.
      co_await OnClickTab(next, true);
      // That check may have returned early, as after a failed request, without giving touches
      // back.
      if (!IsDestroyed()) SetTouchable(true);
      co_return;
    }
  }
  if (!_rewardStackList.empty()) {
    SetTouchable(false);
    // The stack is emptied before the popup opens, so another check started meanwhile does not
    // show the same rewards twice.
    co_await ShowRewardList(std::exchange(_rewardStackList, {}));
  }
  // Also reached when there was nothing to receive, which ends any block left by an earlier step.
  if (!IsDestroyed()) SetTouchable(true);
}

Task<> ChallengeBeginnerPrefabSceneController::ShowRewardList(Rows<RewardModel> rewards) {
  co_await RunRewardListPopup({.rewards = std::move(rewards)});
}

void ChallengeBeginnerPrefabSceneController::OnApplicationPause(bool isPaused) {
  // Coming back to the app checks again for missions reached meanwhile. Until OnCreate has filled
  // the groups there is nothing to check.
  if (!isPaused && !_allDtoGroup.empty()) CheckReceiveCurrentGroupReward();
}

}  // namespace ostrel
