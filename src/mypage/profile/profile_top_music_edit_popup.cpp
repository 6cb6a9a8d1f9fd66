/*
 * Lets the player rearrange the favourite songs and sends the whole row of slots in one request.
 * The slots hold the chosen ids, while _musicListItemList holds every song on offer together with
 * its marks. The filter never shortens that list: UpdateMusicList copies the matching entries for
 * the grid, so marks stay right for songs that are hidden at the moment. A click updates the
 * slots, then the full list, then the grid.
 */
#include "mypage/profile/profile_top_music_edit_popup.h"

#include <algorithm>

#include "data/api/requests/profile_requests.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/music_tables.h"
#include "data/rules/music_util.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "mypage/profile/profile_rules.h"
#include "mypage/profile/profile_slots.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/overlay/refusal_toast.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/switching_button.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER_RECORD(ProfileTopMusicEditPopup::EditableMusic, jacketImage, nameText, selectedObj,
                       notSetObj);
OSTREL_REGISTER(ProfileTopMusicEditPopup, _editableMusics, _musicList, _fitlerButton,
                OnClickEditableMusic, OnClickFilterButton);

// The list is built after the slots, since its entries take their marks from them, and the button
// comes last because it compares the slots with the ids read here.
Task<> ProfileTopMusicEditPopup::OnCreate() {
  _originalFavoriteMusics = ProfileRules::SlotIds(ServerData::userInfo->user->favoriteMusic,
                                                  static_cast<int>(_editableMusics.size()));
  co_await ProfileSlots::SetUpAll(
      _editableMusics, _originalFavoriteMusics, _initEditIndex, [&](EditableMusic& slot, int id) {
        // An id below 1 is an empty slot and needs no lookup. A song missing from the table keeps
        // its id but gets an empty name.
        const auto music = id >= 1 ? MasterDataAccessor::music.Find(id) : nullptr;
        return slot.SetMusic(id, music ? music->name : "", DestroyToken());
      });
  _musicListItemList = GetMusicListItemList();
  _musicList->SetPrefabCellSize();
  UpdateMusicList();
  _musicList->ScrollToTop();
  UpdatePositiveButton();
}

// The id is stored before anything is drawn or loaded, so a caller may read it at once without
// waiting for the jacket. An empty slot ends here with no load.
Task<> ProfileTopMusicEditPopup::EditableMusic::SetMusic(int id, std::string name,
                                                         CancellationToken cancel) {
  musicId = id;
  if (!ProfileSlots::ShowSlot(jacketImage->GetNode(), *nameText, *notSetObj, id, std::move(name))) {
    return {};
  }
  return jacketImage->Load(SpriteLoader::music.LoadJacket(id, jacketImage->image()), cancel);
}

std::vector<ProfileTopMusicEditUnitData> ProfileTopMusicEditPopup::GetMusicListItemList() const {
  std::vector<ProfileTopMusicEditUnitData> entries;
  for (const auto& music : MasterDataAccessor::music.All()) {
    // A song without a table of versions has none, and so no original.
    if (!MasterDataAccessor::musicDetailVersion.IsExists(music->id)) continue;
    // The release of the original version decides, so a song of which only another version is out
    // is left out.
    const auto original = MasterDataAccessor::musicDetailVersion.All(music->id).First(
        [](const DTOMusicDetailVersion& version) { return version.isOriginal > 0; });
    if (!original || !AppliDateTimeUtil::IsOver(original->releaseAt)) continue;
    ProfileTopMusicEditUnitData& entry = entries.emplace_back(static_cast<int>(entries.size()));
    entry.musicId = music->id;
    entry.musicName = music->name;
    entry.currentEditIndex = GetCurrentEditIndex();
    entry.assignedIndex = GetAssignedIndex(music->id);
    // Stored with the entry, so that a change of the filter needs no new lookup of the singers.
    entry.memberIdList = MusicUtil::GetAllSingerMemberIdList(music->id);
  }
  return entries;
}

void ProfileTopMusicEditPopup::UpdateMusicList() {
  _fitlerButton->SetFilterState(IsFiltered(_filterInfo));
  const bool filtered = IsFiltered(_filterInfo);
  const std::vector<int> members =
      filtered ? _filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER) : std::vector<int>{};
  std::vector<ProfileTopMusicEditUnitData> shown;
  for (auto& entry : _musicListItemList) {
    // Set before the entry is copied below, so that the copy in the grid can be clicked too.
    entry.onClick = Bind(this, &Self::OnClickListMusic);
    // One shared member is enough: with members 3 and 7 chosen, a song sung by 7 and 9 is shown. A
    // song without singers matches no filter.
    const bool sung = std::ranges::any_of(entry.memberIdList, [&](int id) {
      return std::ranges::find(members, id) != members.end();
    });
    if (!filtered || sung) shown.push_back(entry);
  }
  _musicList->SetItems(std::move(shown));
}

int ProfileTopMusicEditPopup::GetAssignedIndex(int id) const {
  return ProfileSlots::IndexOf(_editableMusics, &EditableMusic::musicId, id);
}

int ProfileTopMusicEditPopup::GetCurrentEditIndex() const {
  return ProfileSlots::EditingIndex(_editableMusics);
}

void ProfileTopMusicEditPopup::UpdatePositiveButton() {
  // A popup without slots has nothing to send, so its button stays disabled.
  SetPositiveButtonEnable(
      !_editableMusics.empty() &&
      ProfileSlots::DiffersFrom(_editableMusics, &EditableMusic::musicId, _originalFavoriteMusics));
}

// Selecting a slot changes the marks in the entries but no chosen id, so the positive button needs
// no update here.
void ProfileTopMusicEditPopup::OnClickEditableMusic(int index) {
  ProfileSlots::Select(_editableMusics, _musicListItemList, index);
  UpdateMusicList();
}

void ProfileTopMusicEditPopup::OnClickListMusic(int musicId, std::string name) {
  const int editing = GetCurrentEditIndex();
  // A negative index means that no slot is being edited, and it must not reach the access below.
  if (editing < 0) return;
  _editableMusics[editing].SetMusic(musicId, std::move(name), DestroyToken());
  // Works on the full list, so a song that loses its slot while the filter hides it shows the
  // right mark once it appears again.
  ProfileSlots::Reassign(
      _musicListItemList,
      [&](const ProfileTopMusicEditUnitData& entry) { return entry.musicId == musicId; }, editing);
  UpdateMusicList();
  UpdatePositiveButton();
}

// The current filter is handed to the popup, and the chosen one replaces it before the grid is
// drawn again. The slots are not touched, so a favourite stays chosen even if the filter hides it.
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
  // The ids are gathered from the slots and not from the grid, so the filter has no effect on what
  // is sent.
  co_await PostTellingRefusal<ProfileEditFavoriteMusicRequest>(
      {.favoriteMusic =
           ProfileSlots::JoinIds(ProfileSlots::IdsOf(_editableMusics, &EditableMusic::musicId))});
}

}  // namespace ostrel
