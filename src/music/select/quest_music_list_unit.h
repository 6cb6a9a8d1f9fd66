// The wheel of songs: it fills the view, selects and scrolls, and brings the cells in one by one.
#pragma once

#include <functional>
#include <vector>

#include "music/select/music_cell.h"

namespace ostrel {

class QuestMusicListUnit : public Component {
  OSTREL_COMPONENT(QuestMusicListUnit, Component)

 public:
  FocusOnScrollView& scrollView() const { return *_scrollView; }

  void SetLoop(bool isLoop) { _scrollView->SetLoop(isLoop); }
  void SetOnChangeCallback(std::function<void(int)> callback);
  // Reports the selection anew, even when it is the same index as before.
  void UpdateMusicList(const std::vector<MusicCell::DataPtr>& list, int initSelectCellIndex);
  void SelectCell(int index, float time) { _scrollView->SelectCell(index, time); }

  void InAnimation();
  // Gives the seconds after which the selected cell comes in.
  float MusicCellInAnimation(int selectedIndex);
  void MusicCellShowImmediate();

 private:
  void OnChange(int index);

  Ref<AnimationController> _musicListAnimCtrl;
  Ref<FocusOnScrollView> _scrollView;
  Ref<Node> _listParent;
  // Only the cells between these two can be seen.
  Ref<Node> _limitedYUpper;
  Ref<Node> _limitedYBottom;
  Ref<Node> _emptyLayer;
  std::function<void(int)> _onChangeCallback;
};

}  // namespace ostrel
