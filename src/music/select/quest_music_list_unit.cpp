/*
 * Feeds the song wheel, passes its selection on with a sound, and staggers the entrance of its
 * cells. UpdateMusicList swaps the whole list and moves straight to one index, while OnChange
 * carries selections from the view to the owner's callback. The entrance is timed from where the
 * cells lie on screen, so the list has to be filled and placed before MusicCellInAnimation runs.
 */
#include "music/select/quest_music_list_unit.h"

#include <algorithm>

#include "engine/core/timer.h"
#include "engine/scene/register.h"
#include "widgets/animation_controller.h"
#include "widgets/sound_effect.h"

namespace ostrel {

OSTREL_REGISTER(QuestMusicListUnit, _musicListAnimCtrl, _scrollView, _listParent, _limitedYUpper,
                _limitedYBottom, _emptyLayer);

void QuestMusicListUnit::SetOnChangeCallback(std::function<void(int)> callback) {
  _onChangeCallback = std::move(callback);
  _scrollView->OnSelectionChanged(Bind(this, &QuestMusicListUnit::OnChange));
}

void QuestMusicListUnit::OnChange(int index) {
  PlaySoundEffect("se_mainquest_musicselect_type1");
  // Calls a copy, so the function stays alive even if the handler sets another callback while it
  // runs.
  if (const auto callback = _onChangeCallback) callback(index);
}

void QuestMusicListUnit::UpdateMusicList(const std::vector<MusicCell::DataPtr>& list,
                                         int initSelectCellIndex) {
  _emptyLayer->SetActive(list.empty());
  // Without this, landing on the same index in a new list would pass for no change and go
  // unreported.
  _scrollView->ResetSelectedIndex();
  _scrollView->itemList.assign(list.begin(), list.end());
  // Whichever song now lies at the old position must not be reported on the way.
  _scrollView->SetUpdateSelectionWhileScrolling(false);
  _scrollView->UpdateData();
  _scrollView->SelectCell(initSelectCellIndex, 0);
  _scrollView->SetUpdateSelectionWhileScrolling(true);
}

void QuestMusicListUnit::InAnimation() {
  _musicListAnimCtrl->SetTrigger("in");
}

// Cells are ordered from top to bottom, and each one strictly between the limits adds 0.05 s. With
// one cell hidden above and three in view, the delays are 0, 0.05, 0.10 and 0.15; a cell below the
// view shares the last 0.15. Gives 0 when no cell has the selected index.
float QuestMusicListUnit::MusicCellInAnimation(int selectedIndex) {
  constexpr float kStaggerSeconds = 0.05f;
  auto cells = _listParent->GetComponentsInChildren<MusicCell>();
  std::ranges::stable_sort(cells, std::greater(),
                           [](const Ref<MusicCell>& cell) { return cell->GetFrameY(); });
  const float top = _limitedYUpper->WorldPosition().y;
  const float bottom = _limitedYBottom->WorldPosition().y;

  float delay = 0;
  float selectedDelay = 0;
  for (const Ref<MusicCell>& cell : cells) {
    if (cell->GetFrameY() > bottom && cell->GetFrameY() < top) delay += kStaggerSeconds;
    if (cell->Index() == selectedIndex) selectedDelay = delay;
    // Done at once for each cell, ahead of its timer, so that it is already waiting when its turn
    // comes.
    cell->AwaitInAnimation();
    Timer::After(cell, delay, [cell] { cell->InAnimation(); });
  }
  return selectedDelay;
}

void QuestMusicListUnit::MusicCellShowImmediate() {
  for (const auto& cell : _listParent->GetComponentsInChildren<MusicCell>()) cell->ShowImmediate();
}

}  // namespace ostrel
