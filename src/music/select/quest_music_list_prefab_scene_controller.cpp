/*
 * Runs the music select page, with a tab for each kind of live on offer and one of four panels on
 * show. OnCreate prepares the context, tabs and panels, and shows the first panel a frame later.
 * After that, a tab change or a request for a main song sets _questTypeId and goes through
 * ShowSelctedTypeContent, which hides the other panels before it shows the right one. The panels'
 * previews stay locked until ShowPerformance has finished its celebrations and calls
 * AllowPlayMusic.
 */
#include "music/select/quest_music_list_prefab_scene_controller.h"

#include <algorithm>

#include "data/common/appli_date_time_util.h"
#include "data/master/event_tables.h"
#include "data/rules/event_util.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "data/stores/user_confirm.h"
#include "data/stores/user_info.h"
#include "engine/core/timer.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "music/daily/quest_music_list_daily_controller.h"
#include "music/music_presentations.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/quest_music_list_event_controller.h"
#include "music/select/quest_music_list_main_controller.h"
#include "music/select/quest_music_list_try_controller.h"
#include "shell/header/appli_header_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/button/base_button.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using enum AppliEnum::QuestType;

// Lists the kinds that are marked for display and already released. The event kind is made up here
// and put in front while at least one event can be played, which moves the other tabs up by one.
DtoVector<DTOQuestType> OfferedQuestTypes() {
  auto types = MasterDataAccessor::questType.All().Where([](const DTOQuestType& type) {
    return type.isDisplayMusicList == 1 && AppliDateTimeUtil::IsOver(type.releaseAt);
  });
  if (!EventsMasterAccessor::GetPlayableEventList().empty()) {
    auto event = std::make_shared<DTOQuestType>();
    event->id = static_cast<int>(EVENT);
    event->name = "イベント";
    types.insert(types.begin(), std::move(event));
  }
  return types;
}

}  // namespace

OSTREL_REGISTER(QuestMusicListPrefabSceneController, _questTypeSelectAnimCtrl,
                _questTypeArrowAnimCtrl, _questTypeScrollView, _textQuestType,
                _questMusicListMainController, _questMusicListDailyController,
                _questMusicListTryController, _questMusicListEventController, _scoreMissionButton,
                OnClickChallenge);

// The songs' previews are this page's music, except while cleared missions are celebrated.
Task<> QuestMusicListPrefabSceneController::PlayBgm() {
  if (!GetSceneContext<QuestMusicListSceneContext>()->scoreMissionClearIds.empty()) {
    return AppliSoundManager::instance->PlayBgm("bgm_3003");
  }
  AppliSoundManager::instance->StopBgm();
  return {};
}

Task<> QuestMusicListPrefabSceneController::OnCreate() {
  _context = GetSceneContext<QuestMusicListSceneContext>();
  // 0 means that the context names no kind, and _questTypeId keeps its value.
  if (_context->questTypeId != 0) _questTypeId = _context->questTypeId;

  // A song is new for one visit only.
  _context->newMusicIds = ServerData::userConfirm->GetIds(ConfirmType::kMusicReleased);
  // The ids are read before they are cleared; in the other order the context would receive none.
  co_await ServerData::userConfirm->ClearData(ConfirmType::kMusicReleased);
  // The page may have been closed during the wait, and the steps below must not run on it then.
  DestroyToken().ThrowIfCancelled();
  TempData::eventLiveDataList = EventUtil::GetEventLiveDataList();

  // The tabs come first, because this call can replace _questTypeId with a kind that is on offer.
  // The title and the first panel rely on the result.
  InitializeQuestTypeList(_questTypeId);
  SetQuestTypeSelect();
  for (QuestMusicListBaseController* panel : Panels()) panel->Initialize(_context);
  // The list of songs is the page's largest part: it gets a frame of its own, behind the curtain.
  co_await NextFrame();
  DestroyToken().ThrowIfCancelled();
  ShowSelctedTypeContent(0, 0);
  // Not awaited, so the tabs come in while the celebrations run. Before the tutorial is complete
  // this also leaves the previews locked, because ShowPerformance is what ends in AllowPlayMusic.
  if (ServerData::userInfo->IsCompleteTutorial()) ShowPerformance();
  _questTypeSelectAnimCtrl->AnimationStart(
      "in", Bind(this, [this] { _questTypeArrowAnimCtrl->SetTrigger("arrow"); }));
}

std::array<QuestMusicListBaseController*, 4> QuestMusicListPrefabSceneController::Panels() const {
  return {&*_questMusicListMainController, &*_questMusicListDailyController,
          &*_questMusicListTryController, &*_questMusicListEventController};
}

void QuestMusicListPrefabSceneController::InitializeQuestTypeList(int initShowQuestTypeId) {
  _tabs = OfferedQuestTypes();
  // The wanted kind can be gone: an event may have ended during the live.
  const int initIndex = std::max(TabOf(initShowQuestTypeId), 0);
  // Follows the tab that is really focused, so the panel and the selector agree when the wanted
  // kind has fallen back to tab 0. Without any tabs the old id stays.
  if (!_tabs.empty()) _questTypeId = _tabs[initIndex]->id;

  std::vector<QuestTypeCell::Data> records(_tabs.size());
  for (int index = 0; QuestTypeCell::Data & record : records) {
    record.dtoQuestType = _tabs[index];
    // This is the tab's index and not the id of the quest type. OnClickUnit and OnChangeQuestType
    // both work with indices.
    record.id = index++;
    record.onClickCallback = Bind(this, &Self::OnClickQuestType);
  }
  _questTypeScrollView->Initialize(std::move(records), initIndex);
  _questTypeScrollView->SetOnChangeCallback(Bind(this, &Self::OnChangeQuestType));
  // The daily tab's badge follows a recovery.
  Timer::Watch(
      this, [] { return ServerData::userQuestDailyChapterCounter->GetPlayableCount(); },
      [this](int) { _questTypeScrollView->FocusOnScrollView().RefreshView(); });
}

int QuestMusicListPrefabSceneController::TabOf(int questTypeId) const {
  // Searches from the last tab down and ends at -1 if none matches. With tabs of ids 4, 1 and 2,
  // looking for 1 gives index 1 and looking for 3 gives -1, so callers must check before they use
  // the result as an index.
  int index = static_cast<int>(_tabs.size()) - 1;
  while (index >= 0 && _tabs[index]->id != questTypeId) --index;
  return index;
}

void QuestMusicListPrefabSceneController::SetQuestTypeSelect() {
  const int tab = TabOf(_questTypeId);
  // The suffix belongs to the second branch alone, so a kind without a tab leaves the title
  // entirely empty.
  _textQuestType->SetText(tab < 0 ? "" : _tabs[tab]->name + "<br>ライブ");
}

void QuestMusicListPrefabSceneController::OnChangeQuestType(int index) {
  const int questTypeId = _tabs.at(index)->id;
  // A report of the kind already on show ends here, so the panel is not shown a second time.
  if (std::exchange(_questTypeId, questTypeId) == questTypeId) return;
  SetQuestTypeSelect();
  ShowSelctedTypeContent(0, 0);
  _questTypeArrowAnimCtrl->SetTrigger("arrow");
}

// The selector reports its new focus at once, and the panel changes with that.
void QuestMusicListPrefabSceneController::OnClickQuestType(const QuestTypeCell::Data& data) {
  _questTypeScrollView->OnClickUnit(data.id);
}

void QuestMusicListPrefabSceneController::ShowSelctedTypeContent(int musicId, int difficult) {
  // The first panel waits for the curtain to open.
  constexpr float kFirstShowDelay = 0.2f;
  // The first call spends the flag, so later changes of panel come in without a delay.
  const float delay = std::exchange(_isFirstShow, false) ? kFirstShowDelay : 0;
  const auto type = static_cast<AppliEnum::QuestType>(_questTypeId);
  // An id outside MAIN to EVENT has no panel. Returning before the Hide calls leaves the present
  // panel on screen.
  if (type < MAIN || type > EVENT) return;

  // Hiding comes first, so the old panel's preview ends before the new panel can start one. The
  // wanted panel is not hidden, which lets the main panel see that it is already active and merely
  // move its selection.
  if (type != MAIN) _questMusicListMainController->Hide();
  if (type != DAILY) _questMusicListDailyController->Hide();
  if (type != TRY) _questMusicListTryController->Hide();
  if (type != EVENT) _questMusicListEventController->Hide();
  switch (type) {
    case MAIN:
      _questMusicListMainController->Show(delay, musicId, difficult);
      break;
    case DAILY:
      _tipsCategoryId = _questMusicListDailyController->TipsCategoryId();
      _questMusicListDailyController->Show(delay);
      break;
    case TRY:
      _questMusicListTryController->Show();
      break;
    case EVENT:
      _questMusicListEventController->Show(0);
      break;
  }
  // Set on each change of panel, so that leaving the daily lives turns the help button off again.
  AppliHeaderManager::instance->SetHelpButton(type == DAILY, Bind(this, &Self::OnClickHelp));
}

Task<> QuestMusicListPrefabSceneController::ShowPerformance() {
  const CancellationToken onPage = DestroyToken();
  if (!_context->scoreMissionClearIds.empty()) {
    // Waiting under the page's token keeps a closed page from going on to the next celebration or
    // to AllowPlayMusic.
    co_await WithCancellation(ScoreMissionClear(), onPage);
  }
  if (_context->isOriconRankingAnimation) co_await WithCancellation(OriconRanking(), onPage);
  // Comes last so that no preview sounds over the celebrations. It is reached at once if there are
  // none.
  AllowPlayMusic();
}

Task<> QuestMusicListPrefabSceneController::ScoreMissionClear() {
  return ShowScoreMissionClear(_context->scoreMissionClearIds, _context->reward,
                               Bind(this, &Self::ShowMainMusic));
}

Task<> QuestMusicListPrefabSceneController::OriconRanking() {
  if (const auto chart = TempData::questRankingInfoResponse) co_await ShowMusicRanking(chart);
}

void QuestMusicListPrefabSceneController::AllowPlayMusic() {
  // Each panel has its own lock, so the hidden ones are released too; otherwise they would stay
  // silent when shown later.
  for (QuestMusicListBaseController* panel : Panels()) panel->ResetLockPlayMusicFlag();
}

Task<> QuestMusicListPrefabSceneController::OnClickChallenge() {
  return ShowScoreMissions(Bind(this, &Self::ShowMainMusic));
}

void QuestMusicListPrefabSceneController::ShowMainMusic(int musicId, int difficult) {
  // Set before the selector moves. OnChangeQuestType then finds the kind unchanged and returns,
  // and does not show the panel with 0, 0 in place of the wanted song.
  _questTypeId = static_cast<int>(MAIN);
  // Main lives may have no tab on offer. The selector then stays where it is, but the panel is
  // still shown.
  if (const int tab = TabOf(_questTypeId); tab >= 0) _questTypeScrollView->OnClickUnit(tab);
  SetQuestTypeSelect();
  ShowSelctedTypeContent(musicId, difficult);
}

}  // namespace ostrel
