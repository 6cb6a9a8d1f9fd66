/*
 * Shows the song under the wheel's selection and opens the popups about it. UpdateView sets texts,
 * marks and buttons at once, then starts the ranking mark and the jacket as two separate loads
 * that share one cancellation token. It also stores the song's id and difficulty, which the button
 * handlers read later. Favourites are read from the player's released songs each time, so the icon
 * follows that store.
 */
#include "music/select/selected_music_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/api/requests/quest_requests.h"
#include "data/rules/music_util.h"
#include "data/stores/quest_stores.h"
#include "data/stores/server_data.h"
#include "data/stores/temp_data.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "music/attribute_meter.h"
#include "music/song/favorite_popup.h"
#include "music/song/music_attribute_info_popup.h"
#include "music/song/music_info_popup.h"
#include "shell/loaders/picture_load.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/animation_controller.h"
#include "widgets/button/base_button.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

// A song without a release record counts as being in no list.
std::vector<int> FavoriteListsOf(int musicId) {
  const auto released = ServerData::userMusicReleased->GetByMasterId(musicId);
  return released ? released->favorite : std::vector<int>();
}

}  // namespace

OSTREL_REGISTER(SelectedMusicInfo, _questType, _animCtrl, _arrowAnimCtrl, _mainInfoObj, _noneObj,
                _selectedMusic, _imageJacketOnList, _textSinger, _favoriteButton, _iconFavoriteOn,
                _musicInfoIcon, _imageJacket, _unknownJacket, _unknownText, _rankingObj,
                _rankingBaseImage, _rankingMonthText, _todayObj, _attributeInfoObj, _attributeMeter,
                _notOpenTextObj, OnClickFavorite, OnClickMusicInfo, OnClickAttributeInfo);

// Three cases are told apart: no data, a record without a song, and a record with one. A record
// without a song keeps the main display only on the daily panel; elsewhere it shows the same empty
// state as null.
void SelectedMusicInfo::UpdateView(const MusicCell::DataPtr& data, int versionId) {
  const DtoPtr<DTOMusic> music = data ? data->dtoMusic : nullptr;
  const bool hasSong = music != nullptr;
  const bool isDaily = _questType == AppliEnum::QuestType::DAILY;
  // With no song both values fall back to 0, so nothing of the previous selection stays behind for
  // the handlers.
  _musicId = hasSong ? music->id : 0;
  _difficult = hasSong ? data->difficult : 0;

  // A daily chapter is shown even while its song is a secret.
  const bool hasDetails = hasSong || (isDaily && data);
  _mainInfoObj->SetActive(hasDetails);
  _noneObj->SetActive(!hasDetails);
  // The version must exist for this song, since the result of the lookup is dereferenced directly.
  _textSinger->SetText(hasSong ? MusicUtil::GetSinger(*MasterDataAccessor::musicDetailVersion.Find(
                                     _musicId, versionId))
                               : "???");
  UpdateFavoriteIcon(_musicId);
  _favoriteButton->SetEnable(hasSong);
  _musicInfoIcon->SetEnable(hasSong);
  _todayObj->SetActive(hasSong && isDaily);
  _attributeInfoObj->SetActive(hasSong);
  _notOpenTextObj->SetActive(!hasSong);
  if (hasSong) _attributeMeter->UpdateView(*music);
  _arrowAnimCtrl->SetTrigger("arrow");

  // Renewed before the null check, so that a change to an empty list replaces the token too.
  const CancellationToken cancellation = _cancellation.Renew({DestroyToken()});
  if (!data) return;
  // Neither load is awaited: the ranking picture and the jacket arrive in whatever order they
  // finish.
  UpdateRankingMark(cancellation);
  UpdateJacket(data, cancellation);
}

// The mark is hidden first and comes back only once its picture is there, so the previous song's
// rank never stands beside the new song. For month 5 and rank 3 the text is "5月の" and the picture
// name ends in rank_03_png.
Task<> SelectedMusicInfo::UpdateRankingMark(CancellationToken cancellation) {
  _rankingObj->SetActive(false);
  const auto chart = TempData::questRankingInfoResponse;
  if (_questType != AppliEnum::QuestType::MAIN || !chart) co_return;
  const auto place =
      std::ranges::find(chart->oricon_ranking, _musicId, &OriconRankingData::musicId);
  // A month below 1 means there is no chart to name, so the mark stays hidden even for a song in
  // the ranking.
  if (chart->oricon_ranking_info.month < 1 || place == chart->oricon_ranking.end()) co_return;

  _rankingMonthText->SetFormatText("{0}月の", chart->oricon_ranking_info.month);
  const auto picture = co_await SpriteLoader::LoadImageFromAssetBundlePath(
      fmt::format("misc/textures/page/quest/ranking/quest_base_slice_rank_{:02}_png",
                  place->ranking),
      _rankingBaseImage, true, cancellation);
  _rankingObj->SetActive(picture != nullptr);
}

// One load serves both pictures: the list cell fetches the jacket, and its sprite is then copied
// to the large image. Copying before the wait would take the sprite of the song shown before.
// `data` is passed by value because it is still needed after the wait.
Task<> SelectedMusicInfo::UpdateJacket(MusicCell::DataPtr data, CancellationToken cancellation) {
  _selectedMusic->SetData(data);
  co_await _selectedMusic->UpdateView(data, cancellation);
  // A secret song leaves the old sprite in place, and the cover for unknown jackets is switched on
  // instead.
  if (data->dtoMusic) _imageJacket->SetSprite(_imageJacketOnList->GetSprite());
  _unknownJacket->SetActive(!data->dtoMusic);
  _unknownText->SetText(data->chapterTitle);
}

void SelectedMusicInfo::InAnimation() {
  _animCtrl->SetTrigger("in");
}

void SelectedMusicInfo::UpdateFavoriteIcon(int musicId) {
  _iconFavoriteOn->SetActive(!FavoriteListsOf(musicId).empty());
}

Task<> SelectedMusicInfo::OnClickFavorite() {
  // Fixed here because the selection may move before the player confirms; the lists must go to the
  // song the popup was opened for.
  const int musicId = _musicId;
  co_await ShowPopup<FavoritePopup>(FavoriteListsOf(musicId),
                                    Bind(this, [this, musicId](std::vector<int> favorite) {
                                      PostFavorite(musicId, std::move(favorite));
                                    }));
}

Task<> SelectedMusicInfo::PostFavorite(int musicId, std::vector<int> favorite) {
  co_await PostRequest<MusicFavoriteRequest>({.musicId = musicId, .favorite = std::move(favorite)});
  // Uses the current song rather than the posted one, so the icon matches what is on display now.
  UpdateFavoriteIcon(_musicId);
}

Task<> SelectedMusicInfo::OnClickMusicInfo() {
  co_await ShowPopup<MusicInfoPopup>(_musicId);
}

Task<> SelectedMusicInfo::OnClickAttributeInfo() {
  co_await ShowPopup<MusicAttributeInfoPopup>(_musicId, _difficult);
}

}  // namespace ostrel
