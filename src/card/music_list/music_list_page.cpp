/*
 * Builds the full song list once, when the page is created, and fills the grid from that list
 * after each filter choice, so a new filter never narrows an earlier result. A tap on a jacket
 * opens the credits popup, which is given only the song's id and reads the tables itself. There
 * SetData settles whether the singer is a group, and the member line, the button's label and the
 * page it opens follow from that.
 */
#include "card/music_list/music_list_page.h"

#include <algorithm>

#include "card/card_screens.h"
#include "data/common/appli_date_time_util.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/master/quest_tables.h"
#include "data/rules/music_util.h"
#include "engine/scene/register.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "widgets/button/base_rich_text_button.h"
#include "widgets/button/switching_button.h"
#include "widgets/image/base_async_image.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

std::string ReleaseDateText(DateTime date, std::string_view format) {
  return AppliDateTimeUtil::DateTimeTostring(date, format);
}

}  // namespace

OSTREL_REGISTER(MusicListUnit, _jacketImage, _nameText, _singerText, _releaseDateText,
                OnClickJacket);
OSTREL_REGISTER(MusicListPrefabSceneController, _filterButton, _gridView, OnClickFilterButton);
OSTREL_REGISTER(MusicListInfoPopup, _scrollRect, _jacketImage, _musicNameText, _musicDetailText,
                _artistNameText, _artistMemberText, _releaseDateText, _artistInfoButton,
                OnClickArtistInfoButton);

std::vector<MusicListUnitData> MusicListPrefabSceneController::GenerateScrollListData() {
  std::vector<MusicListUnitData> songs;
  const auto chapters = MasterDataAccessor::questMainChapter.All();
  int position = 0;
  for (const auto& music : MasterDataAccessor::music.All()) {
    // Advanced before any song is skipped, so the index is the row's place in the table: if the
    // second of three songs is left out, the others keep 0 and 2.
    const int index = position++;
    const auto version = MusicDetailVersionMasterAccessor::GetOriginal(music->id);
    // A song without its original version has nobody to credit; it is left out, not guessed at.
    if (!version) continue;
    // A song that no main chapter names passes this test; otherwise the first chapter found with
    // it decides.
    const auto chapter = chapters.First([&](const auto& row) { return row.musicId == music->id; });
    if (chapter && !AppliDateTimeUtil::IsOver(chapter->startAt)) continue;
    MusicListUnitData& song = songs.emplace_back(index);
    song.musicId = music->id;
    song.name = music->name;
    song.singer = MusicUtil::GetSinger(*version);
    song.releaseDate = AppliDateTimeUtil::StringToDateTime(version->releaseAt);
  }
  return songs;
}

std::vector<MusicListUnitData> MusicListPrefabSceneController::FilterByMembers(
    const std::vector<MusicListUnitData>& songs, const std::vector<int>& memberIds) {
  std::vector<MusicListUnitData> kept;
  for (const auto& song : songs) {
    const auto version = MusicDetailVersionMasterAccessor::GetOriginal(song.musicId);
    // Songs from GenerateScrollListData have an original version already; this covers lists that
    // come from elsewhere.
    if (!version) continue;
    const auto singers = MusicUtil::GetSingerMemberIdList(*version);
    // One shared id is enough: a song by members 3 and 5 stays for a choice of 5 and 8.
    if (std::ranges::any_of(
            singers, [&](int id) { return std::ranges::find(memberIds, id) != memberIds.end(); })) {
      kept.push_back(song);
    }
  }
  return kept;
}

Task<> MusicListPrefabSceneController::OnCreate() {
  // The list has to exist before UpdateScroll reads it, and the grid has to be filled before it is
  // sent to the top.
  _allItemList = GenerateScrollListData();
  UpdateScroll();
  _gridView->ScrollToTop();
  return {};
}

void MusicListPrefabSceneController::UpdateScroll() {
  _filterButton->SetFilterState(IsFiltered(_filterInfo));
  _gridView->SetPrefabCellSize();
  // Until the popup has handed back a choice there is no filter info, and the whole list is shown.
  const std::vector<MusicListUnitData> kept =
      _filterInfo ? FilterByMembers(_allItemList,
                                    _filterInfo->GetSelectedIdList(FilterCategory::MAIN_MEMBER))
                  : _allItemList;
  CellItems items;
  // Each cell item is a copy, so _allItemList stays untouched by the grid. The copy keeps its
  // index from the full list, also when filtered.
  for (const auto& song : kept) items.push_back(std::make_shared<MusicListUnitData>(song));
  _gridView->UpdateContents(std::move(items));
}

Task<> MusicListPrefabSceneController::OnClickFilterButton() {
  // The choice arrives through the callback, not as the awaited result, and is stored before
  // UpdateScroll reads it. The last argument passes the present choice in.
  co_await AppliUiPopupManager::ShowFilterPopup({FilterCategory::MAIN_MEMBER},
                                                Bind(this,
                                                     [this](FilterInfo chosen) {
                                                       _filterInfo = std::move(chosen);
                                                       UpdateScroll();
                                                     }),
                                                _filterInfo);
}

void MusicListUnit::Show(const Data& data) {
  _jacketImage->Load(SpriteLoader::music.LoadJacket(data.musicId, _jacketImage->image()));
  _nameText->SetText(data.name);
  _singerText->SetText(data.singer);
  _releaseDateText->SetText(ReleaseDateText(data.releaseDate, RELEASE_DATE_FORMAT));
}

Task<> MusicListUnit::OnClickJacket() {
  const auto popup =
      co_await AppliUiPopupManager::Show<MusicListInfoPopup>(MusicListInfoPopup::kPrefab);
  // Show can end without a popup, and then the tap has no effect.
  if (popup) popup->SetData({.musicId = item().musicId});
}

void MusicListInfoPopup::SetData(Data data) {
  // Scrolling waits for the popup to have opened.
  _scrollRect->SetDraggable(false);
  const auto music = MasterDataAccessor::music.Find(data.musicId);
  const auto version = MusicDetailVersionMasterAccessor::GetOriginal(data.musicId);
  if (!music || !version) return;
  _memberId = version->memberId;
  // The version's memberId can name a single member or a group, and a row in memberGroup tells
  // which. _memberId therefore means something only together with _isGroup.
  _isGroup = MasterDataAccessor::memberGroup.IsExistsId(_memberId);
  _jacketImage->Load(SpriteLoader::music.LoadJacket(data.musicId, _jacketImage->image()));
  _musicNameText->SetText(music->name + " " + music->subtitle);
  const std::string singer = MusicUtil::GetSinger(*version);
  _musicDetailText->SetText("歌：" + singer + "\n作詞：" + music->writer + "\n作曲：" +
                            music->composer + "\n編曲：" + music->arrangement);
  _artistNameText->SetText(singer);
  std::string members;
  if (_isGroup) {
    for (const int memberId : MusicUtil::GetSingerMemberIdList(*version)) {
      const auto member = MasterDataAccessor::member.Find(memberId);
      if (!member) continue;
      // The slash goes before each name but the first, giving A/B/C. A member missing from the
      // table is skipped above and leaves no stray slash.
      if (!members.empty()) members += "/";
      members += member->name;
    }
  }
  // For a single singer the text is still empty here, which blanks the line.
  _artistMemberText->SetText(members);
  _artistInfoButton->SetText(_isGroup ? "ユニット資料" : "武将資料");
  _releaseDateText->SetText(ReleaseDateText(AppliDateTimeUtil::StringToDateTime(version->releaseAt),
                                            RELEASE_DATE_FORMAT));
}

Task<> MusicListInfoPopup::OnOpen() {
  co_await BasePopup::OnOpen();
  _scrollRect->SetDraggable(true);
}

void MusicListInfoPopup::OnClickArtistInfoButton() {
  // The id goes in one place and 0 in the other: group 7 opens with (0, 7), member 7 with (7, 0).
  if (_isGroup) {
    OpenDocumentTop(0, _memberId);
  } else {
    OpenDocumentTop(_memberId, 0);
  }
}

}  // namespace ostrel
