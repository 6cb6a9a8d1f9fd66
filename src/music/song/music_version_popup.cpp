/*
 * Lets the player pick a version of a song and unlock the ones still locked. UpdateList rebuilds
 * the rows from the master data, the stored choice and the player's releases, and runs again after
 * each pick or release. A tap travels from the cell through the record's callback to
 * OnClickListItem, which either selects or offers the release. The choice stays inside the popup
 * until the positive button passes it on.
 */
#include "music/song/music_version_popup.h"

#include "data/common/appli_date_time_util.h"
#include "data/rules/music_util.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "engine/scene/register.h"
#include "music/song/offer_release.h"
#include "widgets/button/base_toggle_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {

OSTREL_REGISTER(MusicVersionCell, _versionNameText, _vocalNameText, _toggleButton, _selectedObj,
                _lockObj, OnClick);
OSTREL_REGISTER(MusicVersionPopup, _scrollRectView);

void MusicVersionCell::Show(const Data& data) {
  _versionNameText->SetText(data.master->description);
  _vocalNameText->SetText(MusicUtil::GetSinger(*data.master));
  _toggleButton->SetOnOff(data.isSelected);
  _selectedObj->SetActive(data.isSelected);
  _lockObj->SetActive(data.isLock);
}

// A copy, since the callback replaces the records.
void MusicVersionCell::OnClick() {
  const Data data = item();
  // Called without a check, so each row must carry a callback; UpdateList sets it for all of them.
  data.onClickCallback(data);
}

void MusicVersionPopup::Initialize(int musicId, int selectedVersionId,
                                   std::function<void(int)> onChanged) {
  _musicId = musicId;
  _selectedVersionId = selectedVersionId;
  _onChanged = std::move(onChanged);
  UpdateList();
}

void MusicVersionPopup::UpdateList() {
  std::vector<MusicVersionCell::Data> rows;
  for (const auto& version : MasterDataAccessor::musicDetailVersion.All(_musicId)) {
    // Versions whose release time has not passed yet are left out altogether, not shown as locked.
    if (!AppliDateTimeUtil::IsOver(version->releaseAt)) continue;
    rows.push_back({.musicId = _musicId,
                    .master = version,
                    .isSelected = version->id == _selectedVersionId,
                    .isLock = !ServerData::userMusicReleased->IsReleased(_musicId, version->id),
                    .onClickCallback = Bind(this, &MusicVersionPopup::OnClickListItem)});
  }
  _scrollRectView->SetItems(std::move(rows));
}

void MusicVersionPopup::OnClickListItem(const MusicVersionCell::Data& data) {
  const int versionId = data.master->id;
  // A locked version is never selected by this tap. Even after a successful release the earlier
  // choice stands, and a second tap is needed to pick the new version.
  if (data.isLock) {
    OfferRelease(data.master->releaseConditions,
                 Bind(this, [this, versionId] { Release(versionId); }));
    return;
  }
  _selectedVersionId = versionId;
  // The rows hold their own selection flags, so moving the tick means building them again.
  UpdateList();
}

Task<> MusicVersionPopup::Release(int versionId) {
  co_await MusicUtil::PostMusicRelease(_musicId, versionId);
  // Comes after the wait because the locks are read anew from the player's releases.
  UpdateList();
}

Task<> MusicVersionPopup::OnClickPositive() {
  if (_onChanged) _onChanged(_selectedVersionId);
  return {};
}

}  // namespace ostrel
