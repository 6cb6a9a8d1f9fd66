/*
 * Lets the player rearrange the favourite groups and sends the whole row of slots in one request.
 * The slots hold the state, and each grid entry carries a copy of two facts about them: which slot
 * is being edited and which one holds its group. A click therefore changes the slots first, then
 * the entries, and then hands the entries to the grid again. Until OnClickPositive runs, the
 * changes live in the popup alone.
 */
#include "mypage/profile/profile_top_group_edit_popup.h"

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_rules.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/overlay/refusal_toast.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER_RECORD(ProfileTopGroupEditPopup::EditableGroup, logoImage, nameText, selectedObj,
                       notSetObj);
OSTREL_REGISTER(ProfileTopGroupEditPopup, _editableGroups, _groupList, OnClickEditableGroup);

// The slots are set up before the list is built, because GetGroupListItemList reads both the
// edited index and the holder of each group from them.
Task<> ProfileTopGroupEditPopup::OnCreate() {
  _originalFavoriteGroups = ProfileRules::SlotIds(ServerData::userInfo->user->favoriteMemberGroup,
                                                  static_cast<int>(_editableGroups.size()));
  co_await ProfileSlots::SetUpAll(
      _editableGroups, _originalFavoriteGroups, _initEditIndex, [&](EditableGroup& slot, int id) {
        // An id below 1 stands for an empty slot and is not looked up. An id that the table lacks
        // gets an empty name.
        const auto group = id >= 1 ? MasterDataAccessor::memberGroup.Find(id) : nullptr;
        return slot.SetGroup(id, group ? group->name : "", DestroyToken());
      });
  _groupListItemList = GetGroupListItemList();
  _groupList->SetPrefabCellSize();
  UpdateGroupList();
  _groupList->ScrollToTop();
  UpdatePositiveButton();
}

Task<> ProfileTopGroupEditPopup::EditableGroup::SetGroup(int id, std::string name,
                                                         CancellationToken cancel) {
  groupId = id;
  if (!ProfileSlots::ShowSlot(logoImage->GetNode(), *nameText, *notSetObj, id, std::move(name))) {
    return {};
  }
  return logoImage->Load(SpriteLoader::member.LoadUnitLogo(id, logoImage->image()), cancel);
}

std::vector<ProfileTopGroupEditUnitData> ProfileTopGroupEditPopup::GetGroupListItemList() const {
  std::vector<ProfileTopGroupEditUnitData> entries;
  for (const auto& group : MasterDataAccessor::memberGroup.All()) {
    if (!AppliDateTimeUtil::IsOver(group->releaseAt)) continue;
    // The index counts the entries kept so far: with the second of three groups unreleased, the
    // other two get 0 and 1.
    ProfileTopGroupEditUnitData& entry = entries.emplace_back(static_cast<int>(entries.size()));
    entry.groupId = group->id;
    entry.groupName = group->name;
    entry.currentEditIndex = GetCurrentEditIndex();
    entry.assignedIndex = GetAssignedIndex(group->id);
  }
  return entries;
}

void ProfileTopGroupEditPopup::UpdateGroupList() {
  for (auto& entry : _groupListItemList) entry.onClick = Bind(this, &Self::OnClickListGroup);
  _groupList->SetItems(_groupListItemList);
}

int ProfileTopGroupEditPopup::GetAssignedIndex(int id) const {
  return ProfileSlots::IndexOf(_editableGroups, &EditableGroup::groupId, id);
}

int ProfileTopGroupEditPopup::GetCurrentEditIndex() const {
  return ProfileSlots::EditingIndex(_editableGroups);
}

void ProfileTopGroupEditPopup::UpdatePositiveButton() {
  SetPositiveButtonEnable(
      !_editableGroups.empty() &&
      ProfileSlots::DiffersFrom(_editableGroups, &EditableGroup::groupId, _originalFavoriteGroups));
}

void ProfileTopGroupEditPopup::OnClickEditableGroup(int index) {
  ProfileSlots::Select(_editableGroups, _groupListItemList, index);
  UpdateGroupList();
}

void ProfileTopGroupEditPopup::OnClickListGroup(int groupId, std::string name) {
  const int editing = GetCurrentEditIndex();
  // Without a slot being edited there is no place to put the group.
  if (editing < 0) return;
  // SetGroup is no coroutine, so groupId is already new when it returns and the steps below need
  // not wait for the logo.
  _editableGroups[editing].SetGroup(groupId, std::move(name), DestroyToken());
  ProfileSlots::Reassign(
      _groupListItemList,
      [&](const ProfileTopGroupEditUnitData& entry) { return entry.groupId == groupId; }, editing);
  UpdateGroupList();
  UpdatePositiveButton();
}

Task<> ProfileTopGroupEditPopup::OnClickPositive() {
  co_await BasePopup::OnClickPositive();
  // The request carries the id of every slot, changed or not.
  co_await PostTellingRefusal<ProfileEditFavoriteMemberGroupRequest>(
      {.favoriteMemberGroup =
           ProfileSlots::JoinIds(ProfileSlots::IdsOf(_editableGroups, &EditableGroup::groupId))});
}

}  // namespace ostrel
