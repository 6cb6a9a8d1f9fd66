/*
 * Fills the rows of the episode list. EpisodeCell::Show reads the player's row from the store,
 * turns the artist story and then its side and profile stories into EpisodeUnit::Data through
 * MakeEpisodeUnitData, and hands them to the units in slot order while it colours the lines
 * between them. A unit keeps its own copy of that data, and its click handlers work from the copy.
 * The songs a story releases are found by walking the release conditions of the music versions.
 */
#include "story/lists/episode_cell.h"

#include "data/api/requests/story_requests.h"
#include "data/common/id_list.h"
#include "data/master/member_tables.h"
#include "data/master/music_tables.h"
#include "data/rules/release_conditions_util.h"
#include "data/rules/story_chapter.h"
#include "data/stores/story_stores.h"
#include "engine/core/cancellation.h"
#include "engine/core/scoped.h"
#include "engine/scene/register.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "shell/loaders/sprite_loader.h"
#include "shell/popup/appli_ui_popup_manager.h"
#include "story/story_detail_popup.h"
#include "story/story_play_scheduler.h"
#include "widgets/button/base_button.h"
#include "widgets/card/card_marks.h"
#include "widgets/text/base_rich_text.h"

namespace ostrel {
namespace {

using AppliEnum::StoryType;

bool Has(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

OSTREL_REGISTER(LineParts, _lineImageList);
OSTREL_REGISTER(EpisodeUnit, _button, _btnImage, _spriteArtist, _spriteSide, _spriteProfile,
                _iconMain, _iconSide, _iconProfile, _iconProfileMemberImage, _textStoryType,
                _textTitle, _movieIcon, _musicIcon, _newIcon, _profileBlackBase, _buttonFavorite,
                OnClickEpisode, OnClickDisableEpisode, OnClickFavorite, OnClickDetail);
OSTREL_REGISTER(EpisodeCell, _prevLine, _nextLine, _horizontalLineList, _verticalLineList,
                _episodeUnitArtist, _episodeUnitList);

// The colour is touched only while the line is shown, so isEnable means nothing when isActive is
// false.
void LineParts::SetView(bool isActive, bool isEnable) {
  for (const Ref<ImageColorSetting>& piece : _lineImageList) {
    piece->SetActive(isActive);
    if (isActive) piece->SetColor(isEnable ? _activeColor : _disableColor);
  }
}

// Goes through the version conditions of the whole music table on each call and keeps nothing
// between calls, so a caller with many stories to check should fetch the list once.
std::vector<SongReleasingStory> GetSongReleasingStories() {
  std::vector<SongReleasingStory> songs;
  for (const auto& music : MasterDataAccessor::music.All()) {
    for (const auto& version : MasterDataAccessor::musicDetailVersion.All(music->id)) {
      for (const auto& group :
           ReleaseConditionsUtil::GetReleaseConditionDataList(version->releaseConditions)) {
        for (const auto& one : group.releaseConditionSubDatas) {
          if (one.releaseConditionType != AppliEnum::ReleaseConditionType::Story) continue;
          // The story is the third number of the condition.
          const auto pieces = Split(one.releaseCondition, "-");
          // With "2-1-305" the pieces are 2, 1 and 305, and the song is paired with story 305. A
          // condition of fewer than three pieces is passed over, and a third piece that is no
          // number gives story 0.
          if (pieces.size() > 2) songs.push_back({music->id, ParseInt(pieces[2]).value_or(0)});
        }
      }
    }
  }
  return songs;
}

// Duplicates stay in: a song with two versions that wait for this story is returned twice.
std::vector<int> GetReleasedMusicIds(int storyId) {
  std::vector<int> musicIds;
  for (const SongReleasingStory& song : GetSongReleasingStories()) {
    if (song.storyId == storyId) musicIds.push_back(song.musicId);
  }
  return musicIds;
}

// Draws a unit from scratch, since the same unit is filled again for other stories. The data is
// taken by value and moved into the unit, where the click handlers find it later.
Task<> EpisodeUnit::UpdateContent(Data data) {
  SetActive(true);
  _data = std::move(data);
  // This refers into _data, which a later call replaces, so nothing after the wait for the
  // thumbnail may read it.
  const StoryUtil::StoryCommonData& story = *_data.storyCommonData;
  _episodeId = story.id;

  _button->SetEnable(_data.isReleased);
  _buttonFavorite->SetOnOff(_data.isFavorite);
  _newIcon->SetActive(_data.isNew);
  _musicIcon->SetActive(_data.isMusicIcon);
  // Each kind below turns on just its own marks, so those left by the story shown before have to
  // go first.
  for (const Ref<Node>& mark :
       {_iconMain, _iconSide, _iconProfile, _movieIcon, _profileBlackBase}) {
    mark->SetActive(false);
  }
  // The member's picture stays hidden until its load has ended, or the face of the member shown
  // before would be seen meanwhile.
  _iconProfileMemberImage->SetActive(false);
  // Done for every kind, not just profiles: a load begun for an earlier profile story must not
  // bring its picture up on a side story.
  _thumbnailLoad.Cancel();

  switch (_data.storyType) {
    case StoryType::ARTIST:
      _iconMain->SetActive(true);
      _textStoryType->SetText("main");
      _btnImage->SetSprite(_spriteArtist);
      // Chapter 3 and story 5 give "3章5話". The other kinds name the story number alone.
      _textTitle->SetFormatText("{0}章{1}話", _data.dtoStoryMainChapter->chapter, story.storyNo);
      break;
    case StoryType::PROFILE: {
      _iconProfile->SetActive(true);
      _textStoryType->SetText("profile");
      _btnImage->SetSprite(_spriteProfile);
      _textTitle->SetFormatText("{0}話", story.storyNo);
      _profileBlackBase->SetActive(true);
      // Renewed for this load and tied to the unit's destruction, so that the check after the wait
      // can tell whether the picture is still wanted.
      const CancellationToken token = _thumbnailLoad.Renew({DestroyToken()});
      co_await SpriteLoader::member.LoadImageThumbnail(_data.memberId, _iconProfileMemberImage,
                                                       token);
      if (!token.IsCancelled()) _iconProfileMemberImage->SetActive(true);
      break;
    }
    case StoryType::SIDE:
      _iconSide->SetActive(true);
      _textStoryType->SetText("side");
      _btnImage->SetSprite(_spriteSide);
      _textTitle->SetFormatText("{0}話", story.storyNo);
      break;
    default:
      break;
  }
}

void EpisodeUnit::OnClickEpisode() {
  GoToStoryPlay(true);
}

// The page gets ids from the unit's copy of the data. memberId is 0 unless the story is a profile
// story, as EpisodeCell::Show fills it.
void EpisodeUnit::GoToStoryPlay(bool isVoice) {
  OpenPage<StoryPlayScheduler>([&](StoryPlaySceneContext& context) {
    context.typeId = static_cast<int>(_data.storyType);
    context.partId = _data.partId;
    context.chapterId = _data.dtoStoryMainChapter->id;
    context.episodeId = _episodeId;
    context.isVoice = isVoice;
    context.memberId = _data.memberId;
  });
}

Task<> EpisodeUnit::OnClickDisableEpisode() {
  co_await AppliUiPopupManager::ShowReleaseConditionPopup(_data.storyCommonData->releaseConditions);
}

Task<> EpisodeUnit::OnClickFavorite() {
  // A second tap while the first is on its way would send the old mark before the answer.
  if (_isFavoriteSending) co_return;
  // Holds until the coroutine ends, by whichever way it leaves, so the button takes taps again
  // after a failed request too.
  const ScopedFlag sending(_isFavoriteSending);
  const bool isFavorite = !_data.isFavorite;
  // The new mark is shown before the request goes out, so the player doesn't wait for the server
  // to see it.
  SetFavorite(isFavorite);
  // The server keeps the old mark unless it takes the new one, and so does the unit.
  Rollback putBack([this, isFavorite] { SetFavorite(!isFavorite); });
  const auto request = std::make_shared<StoryMainFavoriteRequest>();
  request->requestBody = {
      .typeId = static_cast<int>(_data.storyType),
      .partId = _data.partId,
      .chapterId = _data.dtoStoryMainChapter->id,
      .storyId = _episodeId,
      .isFavorite = isFavorite ? 1 : 0,
  };
  co_await request->Post();
  // Without this, leaving the function puts the old mark back. putBack was made after sending, so
  // it runs first, and the mark is settled before another tap is let in.
  if (request->ok) putBack.Keep();
}

// The data and the button change together, because the next tap takes the opposite of
// _data.isFavorite.
void EpisodeUnit::SetFavorite(bool isFavorite) {
  _data.isFavorite = isFavorite;
  _buttonFavorite->SetOnOff(isFavorite);
}

// For chapter 3, story 5, an artist story reads "「3章5話 title」" and the other kinds "「5話 title」".
std::string EpisodeUnit::DetailTitle() const {
  const StoryUtil::StoryCommonData& story = *_data.storyCommonData;
  if (_data.storyType == StoryType::ARTIST) {
    return fmt::format("「{0}章{1}話 {2}」", _data.dtoStoryMainChapter->chapter, story.storyNo,
                       story.title);
  }
  return fmt::format("「{0}話 {1}」", story.storyNo, story.title);
}

Task<> EpisodeUnit::OnClickDetail() {
  const Ref<StoryDetailPopup> popup =
      co_await AppliUiPopupManager::Show<StoryDetailPopup>(StoryDetailPopup::kPrefab);
  if (!popup) co_return;
  StoryDetailPopup::Data detail;
  // Taken after the wait for the popup, so it refers to what the unit holds now.
  const StoryUtil::StoryCommonData& story = *_data.storyCommonData;
  detail.storyTitle = DetailTitle();
  detail.memberIds = story.memberIds;
  detail.season = story.season;
  detail.rewards = story.rewards;
  // The icon already tells whether there are songs to find, which spares the walk through the
  // music table for other stories. Their musicIds stay as the popup data has them by default.
  if (_data.isMusicIcon) detail.musicIds = GetReleasedMusicIds(_episodeId);
  popup->Initialize(std::move(detail));
}

EpisodeUnit::Data MakeEpisodeUnitData(int partId, DtoPtr<DTOStoryMainChapter> chapter,
                                      const UserStoryMainModel& row,
                                      const StoryUtil::StoryCommonData& story, int memberId,
                                      bool isMusicIcon) {
  EpisodeUnit::Data unit;
  unit.partId = partId;
  unit.dtoStoryMainChapter = std::move(chapter);
  unit.storyType = story.storyType;
  unit.storyCommonData = story;
  unit.memberId = memberId;
  unit.isReleased = StoryUtil::IsReleased(row, story.id);
  unit.isFavorite = StoryUtil::IsFavorite(row, story.id);
  // A locked story is unread too, but is not marked as new.
  unit.isNew = unit.isReleased && !StoryUtil::IsRead(row, story.id);
  // Side and profile stories never carry the music icon, even when their id is in the caller's
  // list.
  unit.isMusicIcon = story.storyType == StoryType::ARTIST && isMusicIcon;
  return unit;
}

void EpisodeCell::Show(const Data& data) {
  // A favourite's answer replaces the row in the store, and this cell may have been made before.
  const auto row = ServerData::userStoryMain->GetByPartChapter(data.dtoStoryMainPart->id,
                                                               data.dtoStoryMainChapter->id);
  // UpdateEpisodeUnit counts on from these two, so they go back to their start before the first
  // story is placed. Slots and lines are hidden as well, and only those that get a story come
  // back.
  _updateIndex = 0;
  _maxReleasedIndex = -1;
  for (const Ref<EpisodeUnit>& unit : _episodeUnitList) unit->SetActive(false);
  for (const Ref<LineParts>& line : _verticalLineList) line->SetView(false, false);
  for (const Ref<LineParts>& line : _horizontalLineList) line->SetView(false, false);

  const StoryUtil::StoryCommonData artist(*data.dtoStoryMainArtist);
  const auto unitOf = [&](const StoryUtil::StoryCommonData& story, int memberId) {
    return MakeEpisodeUnitData(data.dtoStoryMainPart->id, data.dtoStoryMainChapter, *row, story,
                               memberId, Has(*data.releasedMusicStoryIdList, story.id));
  };
  const EpisodeUnit::Data artistUnit = unitOf(artist, 0);
  // The line up to this row is lit by this row's own artist story, the line down by the next
  // row's, so the two halves of one connection agree.
  _prevLine->SetView(!data.isFirstCell, artistUnit.isReleased);
  _nextLine->SetView(!data.isLastCell, data.isNextStoryReleased);
  _episodeUnitArtist->UpdateContent(artistUnit);

  // The table holds the side stories of all artist stories, hence the filter. This loop has to
  // stay ahead of the profile loop, because the lines count on side stories having the first
  // slots.
  for (const auto& side : MasterDataAccessor::storyMainSideEpisode.All()) {
    if (side->artistStoryId != artist.id) continue;
    UpdateEpisodeUnit(unitOf(StoryUtil::StoryCommonData(*side), 0));
  }
  for (const auto& member : MemberMasterAccessor::GetAvailableList()) {
    if (!MasterDataAccessor::storyMainProfile.IsExists(member->id)) continue;
    for (const auto& profile : MasterDataAccessor::storyMainProfile.All(member->id)) {
      if (profile->artistStoryId != artist.id) continue;
      UpdateEpisodeUnit(unitOf(StoryUtil::StoryCommonData(*profile), member->id));
    }
  }
  for (int i = 0; i <= _maxReleasedIndex && i < std::ssize(_verticalLineList); ++i) {
    _verticalLineList[i]->SetView(true, true);
  }
}

// Side stories take the first slots, and are joined by lines; profile stories follow.
void EpisodeCell::UpdateEpisodeUnit(const EpisodeUnit::Data& data) {
  // Stories beyond the last slot are dropped without a sign.
  if (_updateIndex >= _episodeUnitList.size()) return;
  const bool isSide = data.storyType == StoryType::SIDE;
  _episodeUnitList[_updateIndex]->UpdateContent(data);
  // The line lists may be shorter than the slot list, so each has its own check.
  if (_updateIndex < _verticalLineList.size()) {
    // Grey for now: how far the vertical run is lit is known only after the last story, and Show
    // colours it then.
    _verticalLineList[_updateIndex]->SetView(isSide, false);
  }
  if (_updateIndex < _horizontalLineList.size()) {
    _horizontalLineList[_updateIndex]->SetView(isSide, data.isReleased);
  }
  // Slots are filled in rising order, so the last assignment is the highest. Released profile
  // stories don't count, as no line leads to them.
  if (isSide && data.isReleased) _maxReleasedIndex = static_cast<int>(_updateIndex);
  ++_updateIndex;
}

}  // namespace ostrel
