// The editor of the player's favourite songs: a row of slots above a grid of the songs whose
// original version is out, which a filter narrows to the songs that chosen members sing. The
// player picks a slot, then a song to put there, or the song in that slot to empty it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mypage/profile/profile_top_favorite_edit.h"
#include "mypage/profile/profile_top_music_edit_unit.h"
#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"

namespace ostrel {

class BaseAsyncImage;
class GridView;
class SwitchingButton;

class ProfileTopMusicEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopMusicEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopmusiceditpopup_prefab";

  struct EditableMusic : ProfileTopFavoriteSlot {
    Ref<BaseAsyncImage> jacketImage;
    int musicId = 0;

    Task<> SetMusic(int id, std::string name, CancellationToken cancel);
  };

  void SetData(int initEditIndex) { _initEditIndex = initEditIndex; }
  // Songs whose original version is out, in the order of the table.
  std::vector<ProfileTopMusicEditUnitData> GetMusicListItemList() const;
  void UpdateMusicList();
  int GetAssignedIndex(int id) const;
  int GetCurrentEditIndex() const;
  void UpdatePositiveButton();
  void OnClickEditableMusic(int index);
  void OnClickListMusic(int musicId, std::string name);
  Task<> OnClickFilterButton();

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  std::vector<EditableMusic> _editableMusics;
  Ref<GridView> _musicList;
  Ref<SwitchingButton> _fitlerButton;
  std::vector<ProfileTopMusicEditUnitData> _musicListItemList;
  std::optional<FilterInfo> _filterInfo;
  int _initEditIndex = 0;
  std::vector<int> _originalFavoriteMusics;
};

}  // namespace ostrel
