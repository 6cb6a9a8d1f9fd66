// Chooses who sings a song, and unlocks the versions that the player lacks.
#pragma once

#include <functional>

#include "data/master/music_tables.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class BaseToggleButton;

// The state of one row at the moment the list was built. The flags do not follow later changes; a
// new list replaces them.
struct MusicVersionCellData {
  int musicId = 0;
  // Must not be null: the cell reads its name and singer from it, and a tap reads its id and
  // release conditions.
  DtoPtr<DTOMusicDetailVersion> master;
  bool isSelected = false;
  // Set when the player has not released this version; a tap then offers the release instead of
  // selecting.
  bool isLock = false;
  // Takes the record by value, so the handler can replace the rows without losing its argument.
  std::function<void(MusicVersionCellData)> onClickCallback;
};

class MusicVersionCell : public ListCell<MusicVersionCellData> {
  OSTREL_COMPONENT(MusicVersionCell, ScrollRectViewCell)

 public:
  using Data = MusicVersionCellData;

  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseRichText> _versionNameText;
  Ref<BaseRichText> _vocalNameText;
  Ref<BaseToggleButton> _toggleButton;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
};

class MusicVersionPopup : public BasePopup {
  OSTREL_COMPONENT(MusicVersionPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/quest/common/music_version_popup/musicversionpopup_prefab";

  // Only the positive button calls `onChanged`.
  void Initialize(int musicId, int selectedVersionId, std::function<void(int)> onChanged);

 private:
  Task<> OnClickPositive() override;
  void UpdateList();
  void OnClickListItem(const MusicVersionCell::Data& data);
  // Unlocks the version and redraws the list, leaving the selection as it was.
  Task<> Release(int versionId);

  Ref<ScrollRectView> _scrollRectView;
  int _musicId = 0;
  // The version ticked now, starting with the caller's. If it has no row, no row is ticked, and
  // confirming hands back the same id.
  int _selectedVersionId = 0;
  std::function<void(int)> _onChanged;
};

}  // namespace ostrel
