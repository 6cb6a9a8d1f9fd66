// The editor of the player's favourite groups: a row of slots above a grid of the groups released
// by now. The player picks a slot, then a group to put there, or the group in that slot to empty
// it.
#pragma once

#include <string>
#include <vector>

#include "mypage/profile/profile_top_favorite_edit.h"
#include "mypage/profile/profile_top_group_edit_unit.h"
#include "shell/popup/base_popup.h"

namespace ostrel {

class BaseAsyncImage;
class GridView;

class ProfileTopGroupEditPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileTopGroupEditPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/top/popup/profiletopgroupeditpopup_prefab";

  struct EditableGroup : ProfileTopFavoriteSlot {
    Ref<BaseAsyncImage> logoImage;
    int groupId = 0;

    Task<> SetGroup(int id, std::string name, CancellationToken cancel);
  };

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

  std::vector<EditableGroup> _editableGroups;
  Ref<GridView> _groupList;
  std::vector<ProfileTopGroupEditUnitData> _groupListItemList;
  int _initEditIndex = 0;
  std::vector<int> _originalFavoriteGroups;
};

}  // namespace ostrel
