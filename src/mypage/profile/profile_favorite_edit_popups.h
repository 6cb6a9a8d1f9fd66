// The two editors of the player's favourite groups and songs: a row of slots above a grid. The
// player picks a slot, then an entry to put there, or the entry in that slot to empty it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/popup/base_popup.h"
#include "widgets/filter/filter_info.h"
#include "widgets/scroll/grid_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseRichText;
class SwitchingButton;

// One grid entry, with what a cell needs to draw itself and to judge a tap without reaching the
// popup. The two indexes are copies of the popup's state and go stale unless rewritten when a slot
// changes.
struct ProfileTopGroupEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int groupId = 0;
  std::string groupName;
  // -1: no slot is being edited.
  int currentEditIndex = -1;
  int assignedIndex = -1;  // -1: in no slot.
  // Takes the id for the edited slot and its name; an id of 0 empties the slot.
  std::function<void(int, std::string)> onClick;
};

// Holds the singers besides what a group entry holds, so the list can be filtered without the
// tables.
struct ProfileTopMusicEditUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int musicId = 0;
  std::string musicName;
  int currentEditIndex = -1;
  int assignedIndex = -1;
  std::vector<int> memberIdList;  // Who sings any version; for the filter.
  std::function<void(int, std::string)> onClick;
};

class ProfileTopGroupEditUnit : public GridCell<ProfileTopGroupEditUnitData> {
  OSTREL_COMPONENT(ProfileTopGroupEditUnit, GridViewCell)

 public:
  using Data = ProfileTopGroupEditUnitData;
  void Initialize() override;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _logoImage;
  Ref<BaseRichText> _nameText;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Ref<BaseRichText> _lockText;
  // Both texts are set by Initialize, which has to run before Show uses them for the marks.
  std::string removeString;
  std::string alreadySetFormat;
  // The group whose logo was last requested; 0 before the first.
  int _shownId = 0;
};

class ProfileTopMusicEditUnit : public GridCell<ProfileTopMusicEditUnitData> {
  OSTREL_COMPONENT(ProfileTopMusicEditUnit, GridViewCell)

 public:
  using Data = ProfileTopMusicEditUnitData;
  void Initialize() override;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseAsyncImage> _jacketImage;
  Ref<BaseRichText> _nameText;
  Ref<Node> _selectedObj;
  Ref<Node> _lockObj;
  Ref<BaseRichText> _lockText;
  std::string removeString;
  std::string alreadySetFormat;
  int _shownId = 0;
};

// The edit lives in the slots alone until the positive button posts it.
class ProfileTopGroupEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopGroupEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopgroupeditpopup_prefab";

  // One slot of the row. groupId is what gets compared and posted; the widgets only reflect it.
  struct EditableGroup {
    Ref<BaseAsyncImage> logoImage;
    Ref<BaseRichText> nameText;
    Ref<Node> selectedObj;
    Ref<Node> notSetObj;
    // Below 1 the slot is empty.
    int groupId = 0;
    bool isSelected = false;

    Task<> SetGroup(int id, std::string name, CancellationToken cancel);
    void SetSelected(bool selected);
  };

  // Has to run before OnCreate, which reads the index once; a later call does not move the
  // selection.
  void SetData(int initEditIndex) { _initEditIndex = initEditIndex; }
  // Groups released by now, in the order of the table.
  std::vector<ProfileTopGroupEditUnitData> GetGroupListItemList() const;
  void UpdateGroupList();
  int GetAssignedIndex(int id) const;
  int GetCurrentEditIndex() const;
  void UpdatePositiveButton();
  void OnClickEditableGroup(int index);
  void OnClickListGroup(int groupId, std::string name);

 private:
  Task<> OnCreate() override;
  Task<> OnClickPositive() override;

  // Its size is the number of slots, and so of the ids read and posted.
  std::vector<EditableGroup> _editableGroups;
  Ref<GridView> _groupList;
  // Edits go into these entries first, and UpdateGroupList then hands them to the grid.
  std::vector<ProfileTopGroupEditUnitData> _groupListItemList;
  // An index outside the row, such as 3 with three slots, opens the popup with no slot selected.
  int _initEditIndex = 0;
  // The ids at opening, one for each slot; the positive button is judged against them.
  std::vector<int> _originalFavoriteGroups;
};

class ProfileTopMusicEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopMusicEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopmusiceditpopup_prefab";

  struct EditableMusic {
    Ref<BaseAsyncImage> jacketImage;
    Ref<BaseRichText> nameText;
    Ref<Node> selectedObj;
    Ref<Node> notSetObj;
    int musicId = 0;
    bool isSelected = false;

    Task<> SetMusic(int id, std::string name, CancellationToken cancel);
    void SetSelected(bool selected);
  };

  void SetData(int initEditIndex) { _initEditIndex = initEditIndex; }
  // Songs whose original version is out, in the order of the table.
  std::vector<ProfileTopMusicEditUnitData> GetMusicListItemList() const;
  // Has to run after a change to the entries or to the filter.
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
  // All the songs on offer, whatever the filter; the grid gets only those that pass it.
  std::vector<ProfileTopMusicEditUnitData> _musicListItemList;
  // Empty until the player first chooses a filter; kept so the filter popup can be given it again.
  std::optional<FilterInfo> _filterInfo;
  int _initEditIndex = 0;
  std::vector<int> _originalFavoriteMusics;
};

}  // namespace ostrel
