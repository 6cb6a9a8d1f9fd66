/*
 * Builds the wheel of main-live songs and rebuilds it when the difficulty, sorting, filters or
 * unlocked songs change. All of these go through UpdateMusicList, which reads the chapters from
 * MainMusicList, turns them into cells and names the chapter to select. UpdateSelectedMusicInfo
 * then brings the details, levels and play info in line with the selection. Sort, order and filter
 * are kept in LocalSaveQuest and not in the panel, so they outlast a rebuild.
 */
#include "music/select/quest_music_list_main_controller.h"

#include <algorithm>

#include "data/api/requests/quest_requests.h"
#include "data/master/message_tables.h"
#include "data/rules/music_util.h"
#include "data/rules/quest_util.h"
#include "data/saves/local_save_in_game.h"
#include "data/saves/local_save_quest.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "engine/core/random.h"
#include "engine/scene/register.h"
#include "music/music_open_view_controller.h"
#include "music/music_presentations.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/difficult_select_unit.h"
#include "music/select/main_music_list.h"
#include "music/select/music_list_popups.h"
#include "music/select/quest_main_play_info_unit.h"
#include "music/select/quest_music_list_unit.h"
#include "music/select/selected_music_info.h"
#include "music/song/offer_release.h"
#include "shell/view/appli_ui_view_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/button/switching_button.h"

namespace ostrel {
namespace {

// Few songs have the fifth difficulty, so the list does not open on it by itself.
int RememberedDifficult() {
  using enum AppliEnum::Difficult;
  const int recent = LocalSaveInGame::Instance().recentlyPlayDifficult;
  // A saved value outside EASY to EXPERT counts as no memory at all and gives EASY.
  const bool isCommon = recent >= static_cast<int>(EASY) && recent <= static_cast<int>(EXPERT);
  return isCommon ? recent : static_cast<int>(EASY);
}

}  // namespace

OSTREL_REGISTER(QuestMusicListMainController, _playInfoUnit, _sortSwitching, _filterSwitching,
                _orderSwitching, _rankingButton, OnClickSort, OnClickFilter, OnClickOrder,
                OnClickRandom, OnClickRanking);

void QuestMusicListMainController::Initialize(ContextPtr context) {
  Base::Initialize(std::move(context));
  const auto& chart = TempData::questRankingInfoResponse;
  // A chart whose year is 0 counts as no chart, so the button stays disabled for it.
  _rankingButton->SetEnable(chart && chart->oricon_ranking_info.year != 0);
}

void QuestMusicListMainController::Show(float inAnimationDelay, int musicId, int difficult) {
  SetActive(true);
  // A panel already on screen keeps its list. Only a request that names both a song and a
  // difficulty moves its selection.
  if (std::exchange(_isActive, true)) {
    if (musicId != 0 && difficult != 0) PointAt(musicId, difficult);
    return;
  }
  // A given difficulty wins over the one last used here, and the remembered one fills in only
  // while none is set. This comes before the list, which is read for _difficult.
  if (difficult != 0) _difficult = difficult;
  if (_difficult == 0) _difficult = RememberedDifficult();
  InitializeMusicList(ChapterToShow(musicId));
  _difficultSelectUnit->Initialize(_difficult, Bind(this, &Self::OnClickDifficult));
  InAnimation(inAnimationDelay);
}

// Prefers the chapter of the given song, or of the selected one if none is given. Without either
// it takes the context's chapter, and last the chapter of the most recently played song. If
// musicId is 0 and _musicId is 12, song 12 is looked up; should that yield 0, the context's
// chapter is returned even if it is 0 too, and the recent song is not tried.
int QuestMusicListMainController::ChapterToShow(int musicId) const {
  // The context's chapter is used only if the context names main lives or no kind at all.
  const bool isOwnContext = _context->questTypeId == 0 ||
                            _context->questTypeId == static_cast<int>(AppliEnum::QuestType::MAIN);
  const int given = isOwnContext ? _context->chapterId : 0;
  if (const int wanted = musicId != 0 ? musicId : _musicId) {
    const int chapterId = MainMusicList::ChapterOfMusic(wanted);
    return chapterId != 0 ? chapterId : given;
  }
  if (given != 0) return given;
  return MainMusicList::ChapterOfMusic(LocalSaveInGame::Instance().recentlyPlayMusicId);
}

// The difficulty comes first, since it can change the list.
void QuestMusicListMainController::PointAt(int musicId, int difficult) {
  constexpr float kScrollSeconds = 0.5f;
  _difficultSelectUnit->SetDifficult(difficult);
  // Called directly, so the list is rebuilt before the search below. If the selector reports the
  // change as well, the second call finds the difficulty unchanged and does nothing.
  OnClickDifficult(difficult);
  const auto found = std::ranges::find(_musicCellDataList, musicId, &MusicCell::Data::MusicId);
  if (found != _musicCellDataList.end()) {
    _musicListUnit->SelectCell((*found)->id, kScrollSeconds);
  } else {
    // The song is not on the list, perhaps because a filter hides it. The list is built again
    // without filters, with the song's chapter as the one to select.
    LocalSaveQuest::Instance().ResetFilter();
    InitializeMusicList(ChapterToShow(musicId));
  }
}

void QuestMusicListMainController::InitializeMusicList(int initShowChapterId) {
  UpdateMusicList(initShowChapterId, IfHidden::ResetFilter);
}

void QuestMusicListMainController::UpdateMusicList(int initShowChapterId, IfHidden ifHidden) {
  auto chapters = MainMusicList::GetMusicListData(_difficult);
  // The filter is given up only for a chapter that was asked for and is missing. If chapter 7 is
  // wanted and the filter leaves 3 and 5, ResetFilter clears it and reads the list again, while
  // SelectFirst keeps 3 and 5 and the selection falls to 3. An initShowChapterId of 0 asks for
  // nothing and keeps the filter.
  if (initShowChapterId != 0 && ifHidden == IfHidden::ResetFilter &&
      std::ranges::count(chapters, initShowChapterId, &DTOQuestMainChapter::id) == 0) {
    LocalSaveQuest::Instance().ResetFilter();
    chapters = MainMusicList::GetMusicListData(_difficult);
  }
  std::vector<MusicCell::DataPtr> list;
  for (const auto& chapter : chapters) {
    list.push_back(MakeMainCellData(chapter->id, chapter->musicId));
  }
  SetMusicList(std::move(list), initShowChapterId, /*isLoop=*/true);
  // Comes after the possible reset above, so the filter button shows the state now in force.
  UpdateSwitchingButtons();
}

void QuestMusicListMainController::Rearrange(IfHidden ifHidden) {
  // Passing the current chapter keeps the selection where it is, as long as the new list still has
  // that chapter.
  UpdateMusicList(_chapterId, ifHidden);
  _musicListUnit->MusicCellShowImmediate();
}

MusicCell::DataPtr QuestMusicListMainController::MakeMainCellData(int chapterId,
                                                                  int musicId) const {
  MusicCell::DataPtr data = MakeCellData(chapterId, musicId);
  data->isNew = IsNewMusic(musicId);
  // Read from the user's releases whenever a cell is made, so a rebuilt list shows a newly
  // released song as open.
  data->isLock = !ServerData::userMusicReleased->IsReleased(musicId);
  return data;
}

void QuestMusicListMainController::UpdateSwitchingButtons() {
  const LocalSaveQuest& save = LocalSaveQuest::Instance();
  _sortSwitching->SetCurrentValue(MessageClientMasterAccessor::GetMusicSortName(save.sort));
  _filterSwitching->SetFilterState(QuestUtil::IsMusicFilterOn());
  _orderSwitching->SetCurrentValue(save.orderBy == AppliEnum::OrderBy::ASC ? "昇順" : "降順");
}

void QuestMusicListMainController::UpdateSelectedMusicInfo() {
  UpdateVersionButton();
  UpdateMusicDetailView();
  _difficultSelectUnit->SetLevel(_musicId);
  _playInfoUnit->UpdateView(_musicId, _difficult);
}

void QuestMusicListMainController::UpdateMusicDetailView() {
  // GetQuestStageMasterData answers from this stage, so it is renewed before anything below can
  // ask for it.
  _dtoQuestMainStage = MainMusicList::FindStage(_chapterId, _difficult);
  UpdateStartButton();
  MusicCell::DataPtr data;
  if (_selectedMusicCellData) {
    // This record is made for the detail view, where a click leads to the offer to unlock the
    // song.
    data = MakeMainCellData(_chapterId, _musicId);
    data->onClick = Bind(this, &Self::OnClickSelectedMusic);
  }
  _selectedMusicInfo->UpdateView(data, _versionId);
  UpdateMusicPlay();
}

std::optional<QuestStageMasterData> QuestMusicListMainController::GetQuestStageMasterData() const {
  if (!_dtoQuestMainStage) return std::nullopt;
  return QuestStageMasterData(*_dtoQuestMainStage);
}

bool QuestMusicListMainController::IsPlayEnable() const {
  // A locked song can be selected but not played, and neither can the 0 that stands for no song.
  return _musicId >= 1 && ServerData::userMusicReleased->IsReleased(_musicId);
}

void QuestMusicListMainController::InAnimationOfDetails() {
  Base::InAnimationOfDetails();
  _playInfoUnit->InAnimation();
}

// Sorting by level or score and the filter of play status all depend on the difficulty.
void QuestMusicListMainController::OnClickDifficult(int id) {
  // ResetFilter keeps the user's song: if the filter would hide it at the new difficulty, the
  // filter goes and not the selection.
  if (std::exchange(_difficult, id) != id) Rearrange(IfHidden::ResetFilter);
}

Task<> QuestMusicListMainController::OnClickSort() {
  return ShowMusicSortPopup(Bind(this, [this] { Rearrange(IfHidden::SelectFirst); }));
}

Task<> QuestMusicListMainController::OnClickFilter() {
  // SelectFirst matters here. If the filter just chosen hides the selected song, ResetFilter would
  // undo that choice at once.
  return ShowMusicFilterPopup(Bind(this, [this] { Rearrange(IfHidden::SelectFirst); }));
}

void QuestMusicListMainController::OnClickOrder() {
  using enum AppliEnum::OrderBy;
  LocalSaveQuest& save = LocalSaveQuest::Instance();
  // Whatever is not ASC becomes ASC. The change is made before Rearrange, which takes the button's
  // label from the same save.
  save.orderBy = save.orderBy == ASC ? DESC : ASC;
  save.Save();
  Rearrange(IfHidden::ResetFilter);
}

void QuestMusicListMainController::OnClickRandom() {
  std::vector<int> candidates;
  for (const MusicCell::DataPtr& data : _musicCellDataList) {
    // Leaving out the current song makes each draw move the wheel, and locked songs are never
    // drawn. The list collects cell ids, which SelectCell expects, and not music ids.
    if (!data->isLock && data->MusicId() != _musicId) candidates.push_back(data->id);
  }
  // True when the list has no other open song; there is then nothing to draw from.
  if (candidates.empty()) return;
  // The upper bound has to be exclusive: with 3 candidates the index runs from 0 to 2.
  _musicListUnit->SelectCell(candidates[Random::Range(0, static_cast<int>(candidates.size()))],
                             FocusOnScrollView::ANIMATION_DURATION);
}

Task<> QuestMusicListMainController::OnClickRanking() {
  const auto chart = co_await PostRequest<QuestRankingInfoRequest>();
  // The panel can be destroyed while the request is under way, and a request without a result
  // opens nothing.
  if (chart && !IsDestroyed()) co_await ShowMusicRanking(chart);
}

Task<> QuestMusicListMainController::OnClickSelectedMusic(MusicCell::DataPtr data) {
  if (!data->isLock) co_return;
  const int musicId = data->MusicId();
  // The conditions and the version to release both come from the song's original version,
  // whichever version is selected.
  const auto original = MusicDetailVersionMasterAccessor::GetOriginal(musicId);
  if (!original) co_return;
  // The song and its version are captured by value, because the selection can move on while the
  // offer is open.
  co_await OfferRelease(original->releaseConditions, Bind(this, [this, musicId, original] {
                          ReleaseMusic(musicId, original->id);
                        }));
}

Task<> QuestMusicListMainController::ReleaseMusic(int musicId, int versionId) {
  co_await MusicUtil::PostMusicRelease(musicId, versionId);
  // The release data decides, not the end of the request: if the song is still locked, neither the
  // list changes nor the animation plays.
  if (IsDestroyed() || !ServerData::userMusicReleased->IsReleased(musicId)) co_return;
  // An inactive panel can be skipped, since Show builds its list anew when it returns.
  if (_isActive) Rearrange(IfHidden::ResetFilter);
  co_await ShowMusicreleaseAnimation(musicId);
}

Task<> QuestMusicListMainController::ShowMusicreleaseAnimation(int musicId) {
  const auto context = std::make_shared<MusicOpenViewController::Context>();
  context->musicIds = {musicId};
  context->isLiveButton = false;
  co_await OpenView(MusicOpenViewController::kPrefab, context);
}

}  // namespace ostrel
