/*
 * Runs song selection around a wheel: it tracks the selected chapter, song, version and
 * difficulty, plays the preview, and starts a download or goes on to the deck. The wheel reports
 * its selection to OnSelectionChanged, which calls Select, and that ends in
 * UpdateSelectedMusicInfo, as a version choice does. Initialize must come first, as later steps
 * use the context. UpdateStartButton sets the download flag that the preview and the start button
 * go by, so it has to run before them when the song or version changes.
 */
#include "music/select/quest_music_list_base_controller.h"

#include <algorithm>

#include "data/rules/music_util.h"
#include "data/stores/temp_data.h"
#include "engine/core/scoped.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "live/music_reward_popup.h"
#include "music/quest_deck_scheduler.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/difficult_select_unit.h"
#include "music/select/quest_music_list_button_start.h"
#include "music/select/quest_music_list_unit.h"
#include "music/select/selected_music_info.h"
#include "music/song/music_version_popup.h"
#include "service/resources/appli_resource_manager.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "shell/sound/appli_sound_manager.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

constexpr auto& kVersions = MasterDataAccessor::musicDetailVersion;

// Used both to check for the file and to download it, so the two always mean the same bundle.
std::string SoundBankName(int versionId) {
  return AppliSoundManager::GetAssetBundleNameAcb("music/" +
                                                  AppliSoundManager::GetMusicCueName(versionId));
}

// The wanted version while it is one of the song's, and otherwise the original.
int VersionOf(int musicId, int wantedVersionId) {
  if (musicId == 0) return 0;
  if (kVersions.IsExistsId(musicId, wantedVersionId)) return wantedVersionId;
  const auto original = kVersions.GetOriginal(musicId);
  // Without an original the first version is taken, so a song needs at least one.
  return (original ? original : kVersions.All(musicId).front())->id;
}

}  // namespace

OSTREL_REGISTER(QuestMusicListBaseController, _questType, _musicListUnit, _selectedMusicInfo,
                _difficultSelectUnit, _buttonMusicReward, _versionButton, _textVersion,
                _versionDisableLayer, _buttonStart, _maskObj, OnClickVersion, OnClickReward);

void QuestMusicListBaseController::Initialize(ContextPtr context) {
  _context = std::move(context);
  // A 0 in the context means not set, and the current value is kept.
  if (_context->chapterId != 0) _chapterId = _context->chapterId;
  if (_context->difficult != 0) _difficult = _context->difficult;
  if (_context->versionId != 0) _versionId = _context->versionId;
  if (_buttonStart) _buttonStart->SetOnClickCallback(Bind(this, &Self::OnClickStart));
}

void QuestMusicListBaseController::Hide() {
  SetActive(false);
  // A download that ends later finds this in OnClickStart and leaves the page alone.
  _isActive = false;
  // Drops a preview that is still loading. It does not itself stop music that already plays.
  _preview.Cancel();
  _entrance.Cancel();
}

MusicCell::DataPtr QuestMusicListBaseController::MakeCellData(int chapterId, int musicId) const {
  auto data = std::make_shared<MusicCell::Data>();
  data->chapterId = chapterId;
  // Null when there is no such song, and the cell then draws the chapter as unknown.
  data->dtoMusic = MasterDataAccessor::music.Find(musicId);
  data->difficult = _difficult;
  const auto& eventLives = TempData::eventLiveDataList;
  const auto eventLive = std::ranges::find(eventLives, musicId, &EventLiveData::musicId);
  if (eventLive != eventLives.end()) data->eventLiveData = *eventLive;
  return data;
}

bool QuestMusicListBaseController::IsNewMusic(int musicId) const {
  return std::ranges::count(_context->newMusicIds, musicId) > 0;
}

// Starts at the chapter asked for, or at the first cell when it is not in the list. With chapters
// 10, 20 and 30 and 20 asked for, the ids become 0, 1, 2 and the wheel starts at 1.
void QuestMusicListBaseController::SetMusicList(std::vector<MusicCell::DataPtr> list,
                                                int initShowChapterId, bool isLoop) {
  _musicCellDataList = std::move(list);
  int initIndex = 0;
  for (int index = 0; const MusicCell::DataPtr& data : _musicCellDataList) {
    if (data->chapterId == initShowChapterId) initIndex = index;
    // The id is the position in the list, which OnClickMusicCell hands to the wheel.
    data->id = index++;
    data->onClick = Bind(this, &Self::OnClickMusicCell);
  }
  // Set before the list is filled, so that a selection made while filling is heard.
  _musicListUnit->SetOnChangeCallback(Bind(this, &Self::OnSelectionChanged));
  _musicListUnit->SetLoop(isLoop);
  _musicListUnit->UpdateMusicList(_musicCellDataList, initIndex);
  // OnSelectionChanged ignores an empty list, so the old selection is cleared here.
  if (_musicCellDataList.empty()) Select(nullptr);
}

void QuestMusicListBaseController::OnSelectionChanged(int index) {
  if (_musicCellDataList.empty()) return;
  // Compares records, not songs. A rebuilt list has new records, so the same song is selected
  // afresh, while a repeated report of one record is ignored.
  if (const auto& data = _musicCellDataList.at(index); data != _selectedMusicCellData) Select(data);
}

void QuestMusicListBaseController::Select(MusicCell::DataPtr data) {
  _chapterId = data ? data->chapterId : 0;
  _musicId = data ? data->MusicId() : 0;
  // Needs the new _musicId. A version restored from the context survives if it belongs to the
  // song, and otherwise the original takes over.
  _versionId = VersionOf(_musicId, _versionId);
  _selectedMusicCellData = std::move(data);
  UpdateSelectedMusicInfo();
}

Task<> QuestMusicListBaseController::OnClickMusicCell(MusicCell::DataPtr data) {
  if (data == _selectedMusicCellData) co_return;
  _maskObj->SetActive(true);
  // Lifts the mask also when the wait below ends in an exception.
  const ScopeExit unmask([this] { _maskObj->SetActive(false); });
  // The view itself passes over the cells on the way without selecting them.
  _musicListUnit->SelectCell(data->id, FocusOnScrollView::ANIMATION_DURATION);
  co_await Delay(FocusOnScrollView::ANIMATION_DURATION);
}

// Changes the records in place and has the wheel redraw them. _difficult is not set here and is
// left to the caller.
void QuestMusicListBaseController::OnClickDifficultCommonProcess(int id) {
  for (const MusicCell::DataPtr& data : _musicCellDataList) {
    data->difficult = id;
    data->isForceUpdate = true;
  }
  _musicListUnit->scrollView().UpdateData();
}

void QuestMusicListBaseController::UpdateVersionButton() {
  // A song with a single version leaves nothing to choose, so the button is hidden.
  const bool hasChoice = kVersions.IsExists(_musicId) && kVersions.All(_musicId).size() > 1;
  _versionButton->SetActive(hasChoice);
  if (!hasChoice) return;
  // The row is there because Select and OnVersionChosen only let in versions of this song.
  _textVersion->SetText(MusicUtil::GetSinger(*kVersions.Find(_musicId, _versionId)));
  _versionButton->SetEnable(IsPlayEnable());
  _versionDisableLayer->SetActive(!IsPlayEnable());
}

Task<> QuestMusicListBaseController::OnClickVersion() {
  co_await ShowPopup<MusicVersionPopup>(_musicId, _versionId, Bind(this, &Self::OnVersionChosen));
}

void QuestMusicListBaseController::OnVersionChosen(int versionId) {
  // The wheel may have come to rest on another song behind the popup.
  if (versionId == _versionId || !kVersions.IsExistsId(_musicId, versionId)) return;
  _versionId = versionId;
  UpdateSelectedMusicInfo();
}

Task<> QuestMusicListBaseController::OnClickReward() {
  co_await ShowPopup<MusicRewardPopup>(_musicId, _difficult);
}

// Starting needs a stage at this difficulty and IsPlayEnable, while the reward button needs only
// the stage. A missing sound file does not disable the start button, since pressing it is what
// downloads the file.
void QuestMusicListBaseController::UpdateStartButton() {
  _isDownloadMusicFile =
      _musicId >= 1 && !AppliResourceManager::IsFileDownloaded(SoundBankName(_versionId));
  const bool hasStage = _musicId >= 1 && GetQuestStageMasterData();
  _buttonStart->SetView(_isDownloadMusicFile);
  _buttonStart->SetEnable(hasStage && IsPlayEnable());
  _buttonMusicReward->SetEnable(hasStage);
}

void QuestMusicListBaseController::ResetLockPlayMusicFlag() {
  _isLockPlayMusic = false;
  // Calls made under the lock were dropped, so the song selected now is played.
  if (_isActive) UpdateMusicPlay();
}

Task<> QuestMusicListBaseController::UpdateMusicPlay() {
  if (_isLockPlayMusic) co_return;
  // Each call outdates the one before. If the wheel moves from song A to B while A loads, A's call
  // stops at the check after the load and does not play over B.
  const CancellationToken latest = _preview.Renew({DestroyToken()});
  const auto music = MasterDataAccessor::music.Find(_musicId);
  // Nothing can be played, so the previous song's preview is stopped too.
  if (!music || _isDownloadMusicFile) co_return StopMusicPlay();

  co_await AppliSoundManager::instance->LoadMusic(_versionId);
  latest.ThrowIfCancelled();
  co_await AppliSoundManager::instance->PlayBgm(AppliSoundManager::GetMusicCueName(_versionId),
                                                false, music->startTime, music->endTime);
}

void QuestMusicListBaseController::StopMusicPlay() {
  _preview.Cancel();
  AppliSoundManager::instance->StopBgm();
}

Task<> QuestMusicListBaseController::OnClickStart() {
  // With the file missing, a press only downloads it, and it takes another press to go on.
  if (!_isDownloadMusicFile) co_return GoToDeckSelect();

  co_await AppliResourceManager::DownloadAsset({SoundBankName(_versionId)},
                                               /*includeDependencies=*/false, /*isHashList=*/false,
                                               /*force=*/false, /*isNotifyDownload=*/true);
  // The page may have been hidden or destroyed during the download.
  if (!_isActive || IsDestroyed()) co_return;
  // Checks for the file again and so clears the download flag. Before that UpdateMusicPlay would
  // only stop the music.
  UpdateStartButton();
  co_await UpdateMusicPlay();
}

void QuestMusicListBaseController::GoToDeckSelect() {
  // Going back shows this page again with the same context.
  _context->questTypeId = static_cast<int>(_questType);
  _context->chapterId = _chapterId;
  _context->difficult = _difficult;
  _context->versionId = _versionId;

  OpenPage<QuestDeckScheduler>([this](QuestDeckSceneContext& deck) {
    deck.questType = _questType;
    deck.chapterId = _chapterId;
    deck.musicId = _musicId;
    deck.version = _versionId;
    // value() needs a stage, and the start button is enabled only when there is one.
    deck.questStageMaster = GetQuestStageMasterData().value();
    deck.eventLiveData = _selectedMusicCellData->eventLiveData;
  });
}

Task<> QuestMusicListBaseController::InAnimation(float delay) {
  // Showing the page again drops an entrance that is still running.
  const CancellationToken shown = _entrance.Renew({DestroyToken()});
  if (delay != 0) co_await Delay(delay, shown);
  _musicListUnit->InAnimation();
  co_await NextFrame(shown);
  const int selectedIndex = _musicListUnit->scrollView().GetSelectedIndex();
  // Waits for as long as the cells take to come in, so that the details follow them.
  co_await Delay(_musicListUnit->MusicCellInAnimation(selectedIndex), shown);
  InAnimationOfDetails();
}

void QuestMusicListBaseController::InAnimationOfDetails() {
  _selectedMusicInfo->InAnimation();
  _difficultSelectUnit->InAnimation();
}

}  // namespace ostrel
