/*
 * Lists the selectable backgrounds in a grid and posts the one picked. The popup keeps the entries
 * as its state: a tap on a cell calls back with the background id, the popup moves `isSelected` to
 * that entry and hands the whole list to the grid again, and the positive button posts the
 * selected entry.
 */
#include "mypage/profile/profile_top_bg_edit_popup.h"

#include "data/api/requests/profile_requests.h"
#include "data/stores/home_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/user_info.h"
#include "engine/scene/register.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/overlay/refusal_toast.h"
#include "widgets/image/base_async_image.h"

namespace ostrel {

OSTREL_REGISTER(ProfileTopBgEditUnit, _bgImage, _seletedObj, _lockObj, OnClick);
OSTREL_REGISTER(ProfileTopBgEditPopup, _bgList);

std::vector<ProfileTopBgEditUnitData> ProfileTopBgEditPopup::GetBgListItemData(int bgId) {
  std::vector<ProfileTopBgEditUnitData> entries;
  // This reference is good only until the next emplace_back, which may move the entries, so the
  // common entry is completed before the loop.
  ProfileTopBgEditUnitData& common = entries.emplace_back(0);
  common.profileBgId = 0;
  common.isLocked = bgId == 0;
  for (const auto& owned : ServerData::userProfileBg->All()) {
    ProfileTopBgEditUnitData& entry = entries.emplace_back(static_cast<int>(entries.size()));
    entry.profileBgId = owned->itemId;
    entry.isLocked = bgId == owned->itemId;
  }
  return entries;
}

Task<> ProfileTopBgEditPopup::OnCreate() {
  _bgListItemList = GetBgListItemData(ServerData::userInfo->user->bgId);
  for (auto& entry : _bgListItemList) entry.onClick = Bind(this, &Self::OnClickListBg);
  _bgList->SetPrefabCellSize();
  UpdateBgList();
  _bgList->ScrollToTop();
  SetPositiveButtonEnable(false);
  return {};
}

void ProfileTopBgEditPopup::UpdateBgList() {
  _bgList->SetItems(_bgListItemList);
}

void ProfileTopBgEditPopup::OnClickListBg(int profileBgId) {
  for (auto& entry : _bgListItemList) entry.isSelected = entry.profileBgId == profileBgId;
  UpdateBgList();
  SetPositiveButtonEnable(true);
}

Task<> ProfileTopBgEditPopup::OnClickPositive() {
  // With nothing selected the loop runs out and no request is sent.
  for (const auto& entry : _bgListItemList) {
    if (!entry.isSelected) continue;
    co_await PostTellingRefusal<ProfileEditBgRequest>({.bgId = entry.profileBgId});
    co_return;
  }
}

void ProfileTopBgEditUnit::Show(const Data& data) {
  // The list is set again after each tap, so the picture is loaded only when the id differs. The
  // initial -1 lets background 0 load too.
  if (data.profileBgId != _shownBgId) {
    _shownBgId = data.profileBgId;
    _bgImage->Load(SpriteLoader::profile.LoadProfileBg(data.profileBgId, _bgImage->image()));
  }
  _seletedObj->SetActive(data.isSelected);
  _lockObj->SetActive(data.isLocked);
}

void ProfileTopBgEditUnit::OnClick() {
  // The background in use stops here, so it can neither be selected nor enable the positive
  // button.
  if (item().isLocked || !item().onClick) return;
  item().onClick(item().profileBgId);
}

}  // namespace ostrel
