/*
 * Runs two popups built alike, one for groups and one for songs, that fill a row of slots from a
 * grid. Opening loads the user's stored ids into the slots, then builds the grid's entries from
 * the master tables. A tapped cell calls back through ClickEntry, and the popup changes the edited
 * slot, the entries and then the grid. Slots and entries both record which slot is edited and what
 * it holds, so they must change together. Confirming posts the whole row as one text.
 */
#include "mypage/profile/profile_favorite_edit_popups.h"

#include <algorithm>

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "data/master/message_id.h"
#include "data/master/message_tables.h"
#include "data/master/music_tables.h"
#include "data/rules/music_util.h"
#include "data/stores/server_data.h"
#include "data/stores/user_stores.h"
#include "engine/core/wait.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "mypage/profile/profile_rules.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// Compares position by position, so a swap counts as a change: stored {3, 0, 5} against slots {5,
// 0, 3} differs at index 0. The member pointer lets groups and songs share it.
template <class Slot>
bool DiffersFrom(const std::vector<Slot>& slots, int Slot::* id, const std::vector<int>& original) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // The size test comes first, so a slot beyond the stored list counts as changed and the list
    // is not read out of range.
    if (i >= original.size() || slots[i].*id != original[i]) return true;
  }
  return false;
}

// Empty slots stay in the text as 0, so each id keeps its place: {3, 0, 5} becomes "3|0|5", which
// SlotIds reads back unchanged.
std::string JoinSlots(const std::vector<int>& ids) {
  return Join(std::span<const int>(ids), "|");
}

// The entry in the slot being edited empties it.
template <class Data>
void ClickEntry(const Data& data, int id, const std::string& name) {
  // Entries get their callback only in UpdateGroupList or UpdateMusicList, and calling an empty
  // std::function would throw.
  if (!data.onClick) return;
  switch (ProfileSlots::TapOf(data.assignedIndex, data.currentEditIndex)) {
    case ProfileSlots::EntryTap::Take:
      data.onClick(id, name);
      break;
    case ProfileSlots::EntryTap::Leave:
      // SetGroup and SetMusic take an id of 0 as an empty slot and leave the name unused.
      data.onClick(0, name);
      break;
    case ProfileSlots::EntryTap::Ignore:
      break;
  }
}

}  // namespace

OSTREL_REGISTER_RECORD(ProfileTopGroupEditPopup::EditableGroup, logoImage, nameText, selectedObj,
                       notSetObj);
OSTREL_REGISTER_RECORD(ProfileTopMusicEditPopup::EditableMusic, jacketImage, nameText, selectedObj,
                       notSetObj);
OSTREL_REGISTER(ProfileTopGroupEditUnit, _logoImage, _nameText, _selectedObj, _lockObj, _lockText,
                OnClick);
OSTREL_REGISTER(ProfileTopMusicEditUnit, _jacketImage, _nameText, _selectedObj, _lockObj, _lockText,
                OnClick);
OSTREL_REGISTER(ProfileTopGroupEditPopup, _editableGroups, _groupList, OnClickEditableGroup);
OSTREL_REGISTER(ProfileTopMusicEditPopup, _editableMusics, _musicList, _fitlerButton,
                OnClickEditableMusic, OnClickFilterButton);

// --- Groups ---

Task<> ProfileTopGroupEditPopup::OnCreate() {
  // Gives one id for each slot, with 0 where the stored text is short, so the index in the loop
  // below stays in range.
  _originalFavoriteGroups = ProfileRules::SlotIds(ServerData::userInfo->user->favoriteMemberGroup,
                                                  static_cast<int>(_editableGroups.size()));
  std::vector<Task<>> slots;
  for (std::size_t i = 0; i < _editableGroups.size(); ++i) {
    const int id = _originalFavoriteGroups[i];
    // Ids below 1 mark an empty slot and are not looked up. An id the table lacks still fills its
    // slot, with an empty name.
    const auto group = id >= 1 ? MasterDataAccessor::memberGroup.Find(id) : nullptr;
    _editableGroups[i].SetSelected(static_cast<int>(i) == _initEditIndex);
    slots.push_back(_editableGroups[i].SetGroup(id, group ? group->name : "", DestroyToken()));
  }
  co_await WhenAll(std::move(slots));
  // Needs the ids and the selection set in the loop above: each entry copies the edited index and
  // its own assigned slot from the slots.
  _groupListItemList = GetGroupListItemList();
  _groupList->SetPrefabCellSize();
  UpdateGroupList();
  _groupList->ScrollToTop();
  // Without an edit so far the slots equal the stored ids, so the button starts disabled.
  UpdatePositiveButton();
}

// Not a coroutine: the id, the name and the visibility are set before it returns, and the task
// covers the logo load alone. A caller that drops the task can still read the new groupId at once.
Task<> ProfileTopGroupEditPopup::EditableGroup::SetGroup(int id, std::string name,
                                                         CancellationToken cancel) {
  groupId = id;
  logoImage->SetActive(id >= 1);
  nameText->SetActive(id >= 1);
  notSetObj->SetActive(id < 1);
  if (id < 1) return {};
  nameText->SetText(std::move(name));
  return logoImage->Load(SpriteLoader::member.LoadUnitLogo(id, logoImage->image()), cancel);
}

void ProfileTopGroupEditPopup::EditableGroup::SetSelected(bool selected) {
  isSelected = selected;
  selectedObj->SetActive(selected);
}

std::vector<ProfileTopGroupEditUnitData> ProfileTopGroupEditPopup::GetGroupListItemList() const {
  std::vector<ProfileTopGroupEditUnitData> entries;
  for (const auto& group : MasterDataAccessor::memberGroup.All()) {
    if (!AppliDateTimeUtil::IsOver(group->releaseAt)) continue;
    // Numbered by the entries kept so far, so a skipped group leaves no gap: with the second of
    // three unreleased, the other two get 0 and 1.
    ProfileTopGroupEditUnitData& entry = entries.emplace_back(static_cast<int>(entries.size()));
    entry.groupId = group->id;
    entry.groupName = group->name;
    entry.currentEditIndex = GetCurrentEditIndex();
    entry.assignedIndex = GetAssignedIndex(group->id);
  }
  return entries;
}

// Changes to the entries reach the grid only through here, so it has to follow each Select or
// Reassign.
void ProfileTopGroupEditPopup::UpdateGroupList() {
  for (auto& entry : _groupListItemList) entry.onClick = Bind(this, &Self::OnClickListGroup);
  _groupList->SetItems(_groupListItemList);
}

int ProfileTopGroupEditPopup::GetAssignedIndex(int id) const {
  return ProfileSlots::IndexWhere(_editableGroups,
                                  [&](const EditableGroup& slot) { return slot.groupId == id; });
}

int ProfileTopGroupEditPopup::GetCurrentEditIndex() const {
  return ProfileSlots::EditingIndex(_editableGroups);
}

// Enabled only while the row differs from the stored one, so putting the old id back disables it
// again.
void ProfileTopGroupEditPopup::UpdatePositiveButton() {
  SetPositiveButtonEnable(
      !_editableGroups.empty() &&
      DiffersFrom(_editableGroups, &EditableGroup::groupId, _originalFavoriteGroups));
}

// The entries go along with the slots because each carries its own copy of the edited index, which
// decides what a tap on it means.
void ProfileTopGroupEditPopup::OnClickEditableGroup(int index) {
  ProfileSlots::Select(_editableGroups, _groupListItemList, index);
  UpdateGroupList();
}

// Receives id 0 from ClickEntry when the tapped entry already sits in the edited slot; the same
// steps then empty that slot.
void ProfileTopGroupEditPopup::OnClickListGroup(int groupId, std::string name) {
  const int editing = GetCurrentEditIndex();
  // With no slot being edited there is nowhere to put the entry, and a negative index must not
  // reach the vector.
  if (editing < 0) return;
  // The logo load is not awaited. The new id is in the slot as soon as SetGroup returns, which the
  // button's check at the end depends on.
  _editableGroups[editing].SetGroup(groupId, std::move(name), DestroyToken());
  ProfileSlots::Reassign(
      _groupListItemList,
      [&](const ProfileTopGroupEditUnitData& entry) { return entry.groupId == groupId; }, editing);
  UpdateGroupList();
  UpdatePositiveButton();
}

Task<> ProfileTopGroupEditPopup::OnClickPositive() {
  co_await BasePopup::OnClickPositive();
  std::vector<int> ids;
  // Empty slots are included as 0; leaving them out would shift the later ids into other slots.
  for (const auto& slot : _editableGroups) ids.push_back(slot.groupId);
  co_await PostTellingRefusal<ProfileEditFavoriteMemberGroupRequest>(
      {.favoriteMemberGroup = JoinSlots(ids)});
}

// Keeps both texts in the cell, so Show needs no message lookup of its own.
void ProfileTopGroupEditUnit::Initialize() {
  removeString = MessageClientMasterAccessor::GetMessage(MessageId::kRemoveFromSlot);
  alreadySetFormat = MessageClientMasterAccessor::GetMessage(MessageId::kSetInSlot);
}

void ProfileTopGroupEditUnit::Show(const Data& data) {
  // A cell can be shown again with the same group and only its marks changed, so the logo is
  // loaded just when the id differs. The marks are set outside this check because they can change
  // while the id stays.
  if (data.groupId != _shownId) {
    _shownId = data.groupId;
    _logoImage->Load(SpriteLoader::member.LoadUnitLogo(data.groupId, _logoImage->image()));
  }
  _nameText->SetText(data.groupName);
  ProfileSlots::ShowMarks(data.assignedIndex, data.currentEditIndex, true, *_selectedObj, *_lockObj,
                          *_lockText, removeString, alreadySetFormat);
}

void ProfileTopGroupEditUnit::OnClick() {
  // The item carries both slot indexes, so ClickEntry can tell a choice from a removal without
  // asking the popup.
  ClickEntry(item(), item().groupId, item().groupName);
}

// --- Songs ---

Task<> ProfileTopMusicEditPopup::OnCreate() {
  _originalFavoriteMusics = ProfileRules::SlotIds(ServerData::userInfo->user->favoriteMusic,
                                                  static_cast<int>(_editableMusics.size()));
  std::vector<Task<>> slots;
  for (std::size_t i = 0; i < _editableMusics.size(); ++i) {
    const int id = _originalFavoriteMusics[i];
    const auto music = id >= 1 ? MasterDataAccessor::music.Find(id) : nullptr;
    _editableMusics[i].SetSelected(static_cast<int>(i) == _initEditIndex);
    slots.push_back(_editableMusics[i].SetMusic(id, music ? music->name : "", DestroyToken()));
  }
  co_await WhenAll(std::move(slots));
  // Comes after the slots are filled, as in the group editor, because the entries read the slots.
  _musicListItemList = GetMusicListItemList();
  _musicList->SetPrefabCellSize();
  UpdateMusicList();
  _musicList->ScrollToTop();
  UpdatePositiveButton();
}

// Works as SetGroup does: musicId and the visibility change at once, and the task is the jacket's
// load.
Task<> ProfileTopMusicEditPopup::EditableMusic::SetMusic(int id, std::string name,
                                                         CancellationToken cancel) {
  musicId = id;
  jacketImage->SetActive(id >= 1);
  nameText->SetActive(id >= 1);
  notSetObj->SetActive(id < 1);
  if (id < 1) return {};
  nameText->SetText(std::move(name));
  return jacketImage->Load(SpriteLoader::music.LoadJacket(id, jacketImage->image()), cancel);
}

void ProfileTopMusicEditPopup::EditableMusic::SetSelected(bool selected) {
  isSelected = selected;
  selectedObj->SetActive(selected);
}

std::vector<ProfileTopMusicEditUnitData> ProfileTopMusicEditPopup::GetMusicListItemList() const {
  std::vector<ProfileTopMusicEditUnitData> entries;
  for (const auto& music : MasterDataAccessor::music.All()) {
    // A song without a table of versions has none, and so no original.
    if (!MasterDataAccessor::musicDetailVersion.IsExists(music->id)) continue;
    const auto original = MasterDataAccessor::musicDetailVersion.All(music->id).First(
        [](const DTOMusicDetailVersion& version) { return version.isOriginal > 0; });
    // The original version alone decides: a song whose other versions are already out stays off
    // the list until its original is released.
    if (!original || !AppliDateTimeUtil::IsOver(original->releaseAt)) continue;
    ProfileTopMusicEditUnitData& entry = entries.emplace_back(static_cast<int>(entries.size()));
    entry.musicId = music->id;
    entry.musicName = music->name;
    entry.currentEditIndex = GetCurrentEditIndex();
    entry.assignedIndex = GetAssignedIndex(music->id);
    // Gathered once here, so a change of filter works on the entries alone.
    entry.memberIdList = MusicUtil::GetAllSingerMemberIdList(music->id);
  }
  return entries;
}

// Filters into a separate list and keeps the full one, so a song hidden by the filter comes back
// with its current marks when the filter is lifted.
void ProfileTopMusicEditPopup::UpdateMusicList() {
  _fitlerButton->SetFilterState(IsFiltered(_filterInfo));
  const bool filtered = IsFiltered(_filterInfo);
  // The dereference depends on this test: _filterInfo holds nothing until the player has chosen a
  // filter.
  const std::vector<int> members =
      filtered ? _filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER) : std::vector<int>{};
  std::vector<ProfileTopMusicEditUnitData> shown;
  for (auto& entry : _musicListItemList) {
    entry.onClick = Bind(this, &Self::OnClickListMusic);
    // One chosen singer is enough: with members 4 and 9 chosen, a song by 9 and 12 is shown and a
    // song by 12 alone is not.
    const bool sung = std::ranges::any_of(entry.memberIdList, [&](int id) {
      return std::ranges::find(members, id) != members.end();
    });
    if (!filtered || sung) shown.push_back(entry);
  }
  _musicList->SetItems(std::move(shown));
}

int ProfileTopMusicEditPopup::GetAssignedIndex(int id) const {
  return ProfileSlots::IndexWhere(_editableMusics,
                                  [&](const EditableMusic& slot) { return slot.musicId == id; });
}

int ProfileTopMusicEditPopup::GetCurrentEditIndex() const {
  return ProfileSlots::EditingIndex(_editableMusics);
}

void ProfileTopMusicEditPopup::UpdatePositiveButton() {
  SetPositiveButtonEnable(
      !_editableMusics.empty() &&
      DiffersFrom(_editableMusics, &EditableMusic::musicId, _originalFavoriteMusics));
}

void ProfileTopMusicEditPopup::OnClickEditableMusic(int index) {
  ProfileSlots::Select(_editableMusics, _musicListItemList, index);
  // Goes through the filter again, so picking another slot keeps the current narrowing of the
  // grid.
  UpdateMusicList();
}

void ProfileTopMusicEditPopup::OnClickListMusic(int musicId, std::string name) {
  const int editing = GetCurrentEditIndex();
  if (editing < 0) return;
  _editableMusics[editing].SetMusic(musicId, std::move(name), DestroyToken());
  // Works on the full list, so songs the filter hides are covered as well.
  ProfileSlots::Reassign(
      _musicListItemList,
      [&](const ProfileTopMusicEditUnitData& entry) { return entry.musicId == musicId; }, editing);
  UpdateMusicList();
  UpdatePositiveButton();
}

// Passes the current filter in. The callback stores the new one before rebuilding the list, since
// UpdateMusicList reads it; the slots and the positive button are left as they are.
Task<> ProfileTopMusicEditPopup::OnClickFilterButton() {
  co_await AppliUiPopupManager::ShowFilterPopup({FilterCategory::MAIN_MEMBER},
                                                Bind(this,
                                                     [this](FilterInfo chosen) {
                                                       _filterInfo = std::move(chosen);
                                                       UpdateMusicList();
                                                     }),
                                                _filterInfo);
}

Task<> ProfileTopMusicEditPopup::OnClickPositive() {
  co_await BasePopup::OnClickPositive();
  std::vector<int> ids;
  // Takes the ids from the slots and not from the grid, so a chosen song that the filter hides is
  // still posted.
  for (const auto& slot : _editableMusics) ids.push_back(slot.musicId);
  co_await PostTellingRefusal<ProfileEditFavoriteMusicRequest>({.favoriteMusic = JoinSlots(ids)});
}

void ProfileTopMusicEditUnit::Initialize() {
  removeString = MessageClientMasterAccessor::GetMessage(MessageId::kRemoveFromSlot);
  alreadySetFormat = MessageClientMasterAccessor::GetMessage(MessageId::kSetInSlot);
}

void ProfileTopMusicEditUnit::Show(const Data& data) {
  // _shownId starts at 0, so a cell's first song with a nonzero id loads its jacket; after that
  // only a change of song does.
  if (data.musicId != _shownId) {
    _shownId = data.musicId;
    _jacketImage->Load(SpriteLoader::music.LoadJacket(data.musicId, _jacketImage->image()));
  }
  _nameText->SetText(data.musicName);
  ProfileSlots::ShowMarks(data.assignedIndex, data.currentEditIndex, true, *_selectedObj, *_lockObj,
                          *_lockText, removeString, alreadySetFormat);
}

void ProfileTopMusicEditUnit::OnClick() {
  ClickEntry(item(), item().musicId, item().musicName);
}

}  // namespace ostrel
