/*
 * Fills the panel of event lives. The event is picked once, in Initialize, and Show then builds
 * the list from that event's rows. A change of song arrives through UpdateSelectedMusicInfo and a
 * change of difficulty through OnClickDifficult. Both end in UpdateMusicDetailView, which renews
 * the stage that GetQuestStageMasterData answers from before it refreshes the button, details and
 * preview.
 */
#include "music/select/quest_music_list_event_controller.h"

#include "data/master/event_tables.h"
#include "engine/scene/register.h"
#include "music/quest_music_list_scheduler.h"
#include "music/select/difficult_select_unit.h"
#include "music/select/main_music_list.h"
#include "music/select/selected_music_info.h"

namespace ostrel {

OSTREL_REGISTER(QuestMusicListEventController);

void QuestMusicListEventController::Initialize(ContextPtr context) {
  Base::Initialize(std::move(context));
  const auto events = EventsMasterAccessor::GetPlayableEventList();
  _eventId = events.empty() ? 0 : events.front()->id;
}

void QuestMusicListEventController::Show(float inAnimationDelay) {
  _isActive = true;
  SetActive(true);
  // 0 means that no difficulty has been set yet. It must be settled before the list is built,
  // because the cells are made for the selected difficulty.
  if (_difficult == 0) _difficult = static_cast<int>(AppliEnum::Difficult::EASY);
  InitializeMusicList(_context->chapterId);
  _difficultSelectUnit->Initialize(_difficult, Bind(this, &Self::OnClickDifficult));
  InAnimation(inAnimationDelay);
}

void QuestMusicListEventController::InitializeMusicList(int initShowChapterId) {
  std::vector<MusicCell::DataPtr> list;
  if (const auto& lives = MasterDataAccessor::eventBasicQuestChapter; lives.IsExists(_eventId)) {
    for (const auto& live : lives.All(_eventId)) {
      // The id of an event live is also the id of a main chapter. A live without such a chapter is
      // left out of the list.
      const auto chapter = MasterDataAccessor::questMainChapter.Find(live->id);
      if (chapter) list.push_back(MakeCellData(chapter->id, chapter->musicId));
    }
  }
  SetMusicList(std::move(list), initShowChapterId, /*isLoop=*/false);
}

void QuestMusicListEventController::UpdateSelectedMusicInfo() {
  UpdateVersionButton();
  UpdateMusicDetailView();
  _difficultSelectUnit->SetLevel(_musicId);
}

void QuestMusicListEventController::UpdateMusicDetailView() {
  _dtoQuestMainStage = MainMusicList::FindStage(_chapterId, _difficult);
  UpdateStartButton();
  MusicCell::DataPtr data;
  // With no song selected the view gets a null record.
  if (_selectedMusicCellData) {
    data = MakeCellData(_chapterId, _musicId);
    data->isNew = IsNewMusic(_musicId);
  }
  _selectedMusicInfo->UpdateView(data, _versionId);
  UpdateMusicPlay();
}

std::optional<QuestStageMasterData> QuestMusicListEventController::GetQuestStageMasterData() const {
  if (!_dtoQuestMainStage) return std::nullopt;
  return QuestStageMasterData(*_dtoQuestMainStage);
}

void QuestMusicListEventController::OnClickDifficult(int id) {
  // Choosing the current difficulty again ends here. A real change refreshes the details but
  // leaves the list as it is.
  if (std::exchange(_difficult, id) == id) return;
  OnClickDifficultCommonProcess(id);
  UpdateMusicDetailView();
}

}  // namespace ostrel
