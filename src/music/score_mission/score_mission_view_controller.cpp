/*
 * Shows the score mission chain as a scrolling list and tells the waiting caller when it closes.
 * The two entry functions build an InitData, and RunView opens the view, hands the data over and
 * waits until onClose fires. Initialize starts OnShow, which fills the list, plays the celebration
 * and the rewards first when asked, and then shows the tips. MakeRecords judges each mission
 * against _clearedId, so that must be read before a list is built. _isClosed is shared by the
 * close button and the close action, so that onClose runs once.
 */
#include "music/score_mission/score_mission_view_controller.h"

#include <algorithm>
#include <ranges>

#include "data/common/appli_date_time_util.h"
#include "data/master/music_tables.h"
#include "data/saves/local_save_in_game.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "engine/core/bind.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "live/auto_play_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/popup/reward_list_popup.h"

namespace ostrel {
namespace {

using View = ScoreMissionViewController;

constexpr double kScrollDelay = 0.8;
// The scroll takes a quarter longer than the animations' milliseconds.
constexpr float kScrollMillisecondsPerSecond = 800;

// Falls back to the song of the first chapter that is open now, and to 0 when no chapter is open.
int GetRecentlyPlayMusicId() {
  if (const int musicId = LocalSaveInGame::Instance().recentlyPlayMusicId) return musicId;
  const auto chapter =
      MasterDataAccessor::questMainChapter.All().First([](const DTOQuestMainChapter& row) {
        return AppliDateTimeUtil::IsBetween(row.startAt, row.endAt);
      });
  return chapter ? chapter->musicId : 0;
}

// A saved 0 means nothing was saved, and the table's first row stands in, so the table must have
// one.
int GetRecentlyPlayDifficult() {
  const int difficult = LocalSaveInGame::Instance().recentlyPlayDifficult;
  return difficult != 0 ? difficult : MasterDataAccessor::musicDifficult.All().front()->id;
}

Task<> RunView(View::InitData data) {
  const CompletionSource<> closed;
  // Must be set before Initialize takes the data. It replaces an onClose the caller may have set.
  data.onClose = [closed] { closed.SetResult(); };
  const Ref<View> view = co_await OpenView<View>(View::kPrefab);
  view->Initialize(std::move(data));
  co_await closed.GetTask();
}

}  // namespace

OSTREL_REGISTER(ScoreMissionViewController, _scrollRectView, _touchBlock, _clearAnimationInterval,
                _clearEndDelay, _openEndDelay, _tipsCategoryId, OnClickHelp, OnClickClose);

Task<> ShowScoreMissions(ChangeSelectedMusic changeSelectedMusic) {
  return RunView({.changeSelectedMusic = std::move(changeSelectedMusic)});
}

Task<> ShowScoreMissionClear(std::vector<int> clearIds, Rows<RewardModel> reward,
                             ChangeSelectedMusic changeSelectedMusic) {
  return RunView({.isClearAnimation = true,
                  .clearIds = std::move(clearIds),
                  .reward = std::move(reward),
                  .changeSelectedMusic = std::move(changeSelectedMusic)});
}

void ScoreMissionViewController::Initialize(InitData initData) {
  _data = std::move(initData);
  _clearedId = ServerData::userScoreMission->GetClearId();
  // The back key closes the view as its close button does, so that whoever waits for the view
  // hears of it; not while it celebrates, as the touches are held then too.
  SetCloseByEsc(!_data.isClearAnimation);
  // Covers closes that do not come through OnClickClose. That method sets the flag first, so this
  // does nothing after it.
  SetCloseAction(Bind(this, [this](Status) {
    if (!std::exchange(_isClosed, true) && _data.onClose) _data.onClose();
  }));
  OnShow();
}

Task<> ScoreMissionViewController::OnShow() {
  co_await ClearAnimation();
  // The wait may end with the view closed, as auto play calls OnClickClose itself.
  if (!_isClosed) co_await ShowFirstTransitionTips();
}

Task<> ScoreMissionViewController::ClearAnimation() {
  if (!_data.isClearAnimation) co_return InitializeNormal(MakeRecords());
  // Leaving now would lose the list of rewards.
  _touchBlock->SetActive(true);
  co_await InitializeAnimation(MakeRecords());
  _touchBlock->SetActive(false);
  co_await ShowRewards();
  // Held back since Initialize, and allowed once the reward popup has closed.
  SetCloseByEsc(true);
  if (AutoPlayManager::instance->IsAutoPlay()) OnClickClose();
}

// The ids must run without gaps. With _clearedId 3, missions 1 to 3 are clear, 4 can be challenged
// and 5 onward are locked.
ScoreMissionViewController::Records ScoreMissionViewController::MakeRecords() {
  Records list;
  for (const auto& mission : MasterDataAccessor::scoreMissionDetail.All()) {
    ScoreMissionCell::Data& record = list.emplace_back();
    record.master = mission;
    record.isClear = mission->id <= _clearedId;
    record.isLock = mission->id > _clearedId + 1;
    record.onClick = Bind(this, &Self::OnClickChallenge);
  }
  // Puts the table's last mission at row 0, the top, so row numbers run against the ids from here
  // on.
  std::ranges::reverse(list);
  return list;
}

// Opens at the one mission that can be challenged. With five missions and _clearedId 2 the rows
// hold 5, 4, 3, 2, 1, and mission 3 gives row 2. When everything is clear it stays at row 0, the
// end of the chain.
void ScoreMissionViewController::InitializeNormal(Records list) {
  const auto current = std::ranges::find_if(
      list, [](const auto& record) { return !record.isClear && !record.isLock; });
  const int target = current == list.end() ? 0 : static_cast<int>(current - list.begin());
  _scrollRectView->SetItems(std::move(list));
  _scrollRectView->JumpTo(target);
}

// Plays the clear animations and then the opening of the next mission. With missions 1 to 5 and
// clearIds 2 and 3, the missions lie on rows 3 and 2, mission 4 opens on row 1, and `animated`
// becomes 3, 2, 1.
Task<> ScoreMissionViewController::InitializeAnimation(Records list) {
  // The rows that have an animation, in the order of the chain: from the bottom up.
  std::vector<int> animated;
  for (int row = static_cast<int>(list.size()) - 1; row >= 0; --row) {
    ScoreMissionCell::Data& record = list[row];
    record.isClearAnimation = std::ranges::count(_data.clearIds, record.master->id) > 0;
    // Reads the last cleared id, so clearIds must not be empty. After the chain's last mission no
    // row matches and nothing opens.
    record.isOpenAnimation = record.master->id == _data.clearIds.back() + 1;
    if (record.isClearAnimation || record.isOpenAnimation) animated.push_back(row);
  }
  _scrollRectView->SetItems(std::move(list));
  if (animated.empty()) co_return;

  _scrollRectView->JumpTo(animated.front());
  // Three rows at an interval of 400 make 1200, and divided by 800 that is a scroll of 1.5
  // seconds.
  const float duration = static_cast<float>(std::ssize(animated) * _clearAnimationInterval) /
                         kScrollMillisecondsPerSecond;
  // Not awaited: the scroll runs beside the loop below, which sets its own pace.
  Timer::After(this, kScrollDelay, [this, target = animated.back(), duration] {
    _scrollRectView->ScrollTo(target, duration, Ease::Linear);
  });

  for (const int row : animated) {
    auto& record = _scrollRectView->ItemAt<ScoreMissionCell::Data>(row);
    // Has to be read before Animate, which clears isClearAnimation on this same record.
    const int endDelay = record.isClearAnimation ? _clearEndDelay : _openEndDelay;
    Animate(record);
    // The last row waits for its own end delay instead of the interval, so its animation is seen
    // before the rewards come up.
    const int milliseconds = row == animated.back() ? endDelay : _clearAnimationInterval;
    co_await Delay(milliseconds / 1000.0, DestroyToken());
  }
}

// A row that is out of sight has no cell, and shows its mark when it comes into view.
void ScoreMissionViewController::Animate(ScoreMissionCell::Data& record) {
  // The flag goes even when no cell shows the row. A cell that gets the record later then draws it
  // as already cleared.
  const bool isClearing = std::exchange(record.isClearAnimation, false);
  for (const Ref<ScoreMissionCell>& cell : _scrollRectView->GetCellPool<ScoreMissionCell>()) {
    if (cell->MissionId() != record.master->id) continue;
    isClearing ? cell->ClearAnimation() : cell->OpenAnimation();
  }
}

Task<> ScoreMissionViewController::ShowRewards() {
  const Ref<RewardListPopup> popup = co_await AppliUiPopupManager::ShowRewardListPopup(
      {.rewards = _data.reward}, _data.onCloseRewardPopup);
  // Auto play has nobody to press the button, so the popup closes itself once it is open. The wait
  // below then ends in both cases.
  if (AutoPlayManager::instance->IsAutoPlay())
    popup->SetCallbackOnOpen([popup] { popup->Close(true); });
  co_await popup->Closed();
}

Task<> ScoreMissionViewController::ShowFirstTransitionTips() {
  if (ServerData::userConfirm->IsShowedFirstTransitionTips(_tipsCategoryId)) co_return;
  co_await AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, true);
  // Written after the popup call has returned, so a failure in it leaves the tips to be shown next
  // time.
  co_await ServerData::userConfirm->UpdateShowedFirstTransitionTips(_tipsCategoryId);
}

// A mission with a given song selects that song, and other types keep the one played last. The
// difficulty is the recent one in both cases. The selection is changed before closing, so whoever
// waits on the view finds it done.
void ScoreMissionViewController::OnClickChallenge(const DTOScoreMissionDetail& master) {
  if (_isClosed) return;
  const bool hasSong = master.scoreMissionTypeId == static_cast<int>(ScoreMissionType::GivenSong);
  if (_data.changeSelectedMusic) {
    _data.changeSelectedMusic(hasSong ? master.musicId : GetRecentlyPlayMusicId(),
                              GetRecentlyPlayDifficult());
  }
  OnClickClose();
}

void ScoreMissionViewController::OnClickHelp() {
  AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, false);
}

void ScoreMissionViewController::OnClickClose() {
  // Guards against a second press, and tells the close action that onClose has been dealt with
  // here.
  if (std::exchange(_isClosed, true)) return;
  if (_data.onClose) _data.onClose();
  Close();
}

}  // namespace ostrel
