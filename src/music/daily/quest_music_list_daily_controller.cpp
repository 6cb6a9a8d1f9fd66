/*
 * Fills the song list with the daily chapters that are open and have a song assigned, and keeps
 * stage, rewards, level and buttons in step with the selected song and difficulty. Show builds the
 * list, then starts a sequence of its own: first the tips, then the announcement of new songs,
 * during which the song's playback is held back. With no plays left, the recover button leads
 * through three popups, for choosing, confirming and reporting, each started by the callback of
 * the one before.
 */
#include "music/daily/quest_music_list_daily_controller.h"

#include <fmt/format.h>

#include "data/api/requests/shop_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/constant_id.h"
#include "data/master/constant_tables.h"
#include "data/saves/local_save_quest.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_info.h"
#include "engine/core/completion_source.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "music/daily/daily_play_count_recover_popup.h"
#include "music/daily/daily_play_count_recover_select_popup.h"
#include "music/daily/daily_play_count_recover_success_popup.h"
#include "music/daily/today_music_view_controller.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/difficult_select_unit.h"
#include "music/select/quest_music_list_button_start.h"
#include "music/select/selected_music_info.h"
#include "music/song_level.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/button/base_button.h"
#include "widgets/icon/icon_unit_component.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Null for a chapter without stages, which GetQuestStageMasterData then turns into an empty
// result.
DtoPtr<DTOQuestDailyStage> FindStage(int chapterId, int difficult) {
  if (!MasterDataAccessor::questDailyStage.IsExists(chapterId)) return nullptr;
  return MasterDataAccessor::questDailyStage.All(chapterId).First(
      [&](const auto& stage) { return stage.difficult == difficult; });
}

// Differs whenever the server has dealt other songs.
std::string AssignmentText() {
  // Chapter 1 with song 205 and chapter 2 with song 31 give "1205231". The text is only compared
  // with the saved one, never taken apart.
  std::string text;
  for (const auto& row : ServerData::userQuestDailyChapter->All()) {
    text += fmt::format("{}{}", row->questDailyChapterId, row->musicId);
  }
  return text;
}

}  // namespace

OSTREL_REGISTER(QuestMusicListDailyController, _remainCountObj, _textRemainCount, _buttonRecover,
                _mainRewardAnimCtrl, _playInfoAnimCtrl, _mainRewardFrame, _rewardIconUnitList,
                _tipsCategoryId, OnClickRecover);

void QuestMusicListDailyController::Initialize(ContextPtr context) {
  Base::Initialize(std::move(context));
  _limitCount = ConstantMasterAccessor::GetIntValue(ConstantId::kDailyQuestPlayLimit);
}

void QuestMusicListDailyController::Show(float inAnimationDelay) {
  _isActive = true;
  SetActive(true);
  // 0 stands for no choice yet. A difficulty picked earlier is kept when the panel is shown again,
  // and it has to be settled before the select unit receives it below.
  if (_difficult == 0) _difficult = static_cast<int>(AppliEnum::Difficult::EASY);
  InitializeMusicList(_context->chapterId);
  _difficultSelectUnit->Initialize(_difficult, Bind(this, &Self::OnClickDifficult));
  InAnimation(inAnimationDelay);
  // Not awaited: the panel is usable while the tips and the announcement take their course.
  PerformanceOnPageShow();
}

void QuestMusicListDailyController::InitializeMusicList(int initShowChapterId) {
  std::vector<MusicCell::DataPtr> list;
  for (const auto& chapter : MasterDataAccessor::questDailyChapter.All()) {
    const auto assigned = ServerData::userQuestDailyChapter->GetByMasterId(chapter->id);
    // The chapter needs both a song dealt by the server and a current time within its period;
    // otherwise it is left out of the list.
    if (!assigned || !AppliDateTimeUtil::IsBetween(chapter->startAt, chapter->endAt)) continue;
    const MusicCell::DataPtr data = MakeCellData(chapter->id, assigned->musicId);
    data->rewards = chapter->mainRewards;
    data->chapterTitle = chapter->title;
    // A daily live stays one, even when its song is also an event's.
    data->eventLiveData.reset();
    list.push_back(data);
  }
  SetMusicList(std::move(list), initShowChapterId, /*isLoop=*/false);
}

void QuestMusicListDailyController::UpdateSelectedMusicInfo() {
  UpdateVersionButton();
  UpdateMusicDetailView();
  _difficultSelectUnit->SetLevel(_musicId);
  UpdateMainRewardInfo();
}

void QuestMusicListDailyController::UpdateMusicDetailView() {
  // Comes first because GetQuestStageMasterData answers from this field, and a stale stage would
  // belong to the previous song or difficulty.
  _dtoQuestDailyStage = FindStage(_chapterId, _difficult);
  _selectedMusicInfo->UpdateView(_selectedMusicCellData, _versionId);
  UpdateStartButton();
  // During the announcement the music stays off. The callback given in ShowTodayMusic starts it
  // afterwards, for whichever song is selected by then.
  if (!_isTodayMusicAnimating) UpdateMusicPlay();
}

void QuestMusicListDailyController::UpdateMainRewardInfo() {
  // With no song selected the frame is hidden, and the icons in it can keep their old rewards.
  _mainRewardFrame->SetActive(_selectedMusicCellData != nullptr);
  if (_selectedMusicCellData)
    UpdateRewardInfo(_rewardIconUnitList, _selectedMusicCellData->rewards);
}

// A chapter has its stages whichever song it is dealt, and that song may lack a chart for one.
std::optional<QuestStageMasterData> QuestMusicListDailyController::GetQuestStageMasterData() const {
  // A level of 0 means that the song has no chart at this difficulty.
  if (!_dtoQuestDailyStage || SongLevel(_musicId, _difficult) == 0) return std::nullopt;
  return QuestStageMasterData(*_dtoQuestDailyStage);
}

void QuestMusicListDailyController::UpdateStartButton() {
  Base::UpdateStartButton();
  const int playsLeft = ServerData::userQuestDailyChapterCounter->GetPlayableCount();
  // Start and recover take each other's place: with a limit of 3 and no plays left, the text reads
  // 0/3 and only the recover button of the two is shown.
  _buttonStart->SetActive(playsLeft != 0);
  _buttonRecover->SetActive(playsLeft == 0);
  _textRemainCount->SetFormatText("挑戦回数 {0}/{1}", playsLeft, _limitCount);
  _remainCountObj->SetActive(_musicId != 0);
}

void QuestMusicListDailyController::OnClickDifficult(int id) {
  // The exchange stores the new difficulty and returns the old one, so a tap on the current
  // difficulty ends here. The rewards belong to the chapter and need no update below.
  if (std::exchange(_difficult, id) == id) return;
  OnClickDifficultCommonProcess(id);
  UpdateMusicDetailView();
}

void QuestMusicListDailyController::InAnimationOfDetails() {
  Base::InAnimationOfDetails();
  _playInfoAnimCtrl->SetTrigger("in");
  _mainRewardAnimCtrl->SetTrigger("in");
}

Task<> QuestMusicListDailyController::PerformanceOnPageShow() {
  co_await FirstTransitionTips();
  // The player may have left the panel while the tips were open, so both conditions are tested
  // after the wait.
  if (_isActive && !IsDestroyed()) TodayMusicAnnounce();
}

Task<> QuestMusicListDailyController::FirstTransitionTips() {
  if (!ServerData::userInfo->IsCompleteTutorial() ||
      ServerData::userConfirm->IsShowedFirstTransitionTips(_tipsCategoryId)) {
    co_return;
  }
  // Lets this coroutine wait for the popup's callback. The lambda holds a copy, which completes
  // the same task.
  const CompletionSource<> closed;
  co_await AppliUiPopupManager::ShowTipsPopup(_tipsCategoryId, /*isForceShow=*/true,
                                              [closed] { closed.SetResult(); });
  // Recorded before the wait for closing, so tips that have been opened count as shown even if the
  // panel goes away first.
  co_await ServerData::userConfirm->UpdateShowedFirstTransitionTips(_tipsCategoryId);
  // The token ends the wait if the panel is destroyed, as the callback might then come too late.
  co_await WithCancellation(closed.GetTask(), DestroyToken());
}

void QuestMusicListDailyController::TodayMusicAnnounce() {
  LocalSaveQuest& save = LocalSaveQuest::Instance();
  const std::string assignment = AssignmentText();
  // Compares and stores in one step: the same text as last time ends here, and a new one is saved
  // before the view opens. Each assignment is thus announced once, even if the view is cut short.
  if (std::exchange(save.todayMusicLastViewData, assignment) == assignment) return;
  save.Save();
  ShowTodayMusic();
}

Task<> QuestMusicListDailyController::ShowTodayMusic() {
  StopMusicPlay();
  // Set before the view is opened, since a song or difficulty chosen during that wait would
  // otherwise start the music again.
  _isTodayMusicAnimating = true;
  const auto view = co_await OpenView<TodayMusicViewController>(TodayMusicViewController::kPrefab);
  view->Initialize(Bind(this, [this] {
    _isTodayMusicAnimating = false;
    // The panel may have been hidden in the meantime, and must not start playing then.
    if (_isActive) UpdateMusicPlay();
  }));
}

Task<> QuestMusicListDailyController::OnClickRecover() {
  const auto info = co_await PostRequest<ShopQuestInfoRequest>();
  // The purchase counters are fetched anew for every opening. Without them, or without the panel,
  // no popup appears.
  if (!info || IsDestroyed()) co_return;
  co_await ShowPopup<DailyPlayCountRecoverSelectPopup>(info->user_shop_quest_counter,
                                                       Bind(this, &Self::ShowConfirmPopup));
}

Task<> QuestMusicListDailyController::ShowConfirmPopup(DtoPtr<DTOShopQuest> master) {
  co_await ShowPopup<DailyPlayCountRecoverPopup>(master,
                                                 Bind(this, &Self::ShowRecoverSuccessPopup));
}

Task<> QuestMusicListDailyController::ShowRecoverSuccessPopup(int countBefore, int countAfter,
                                                              int currencyBefore,
                                                              int currencyAfter) {
  co_await RunPopup<DailyPlayCountRecoverSuccessPopup>(countBefore, countAfter, currencyBefore,
                                                       currencyAfter);
  // The purchase has changed the number of plays, so the count is rewritten and the start button
  // can replace the recover button.
  UpdateStartButton();
}

}  // namespace ostrel
