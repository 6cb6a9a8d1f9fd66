// The rows of a chapter's episode list: one artist story each, with the side and profile stories
// that are listed with it, tied together by lines that light up as they are released.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/api/models/story_models.h"
#include "data/common/appli_enum/stories.h"
#include "data/master/story_tables.h"
#include "data/rules/story_util.h"
#include "engine/core/asset.h"
#include "engine/core/cancellation.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseButton;
class BaseImageButton;
class BaseRichText;
class Image;
class ImageColorSetting;
class Sprite;

// A connector, grey until what it leads to is released.
class LineParts : public Component {
  OSTREL_COMPONENT(LineParts, Component)

 public:
  void SetView(bool isActive, bool isEnable);

 private:
  std::vector<Ref<ImageColorSetting>> _lineImageList;
  std::uint32_t _activeColor = 0x32DBFF;
  std::uint32_t _disableColor = 0xC6C6C6;
};

// One story: its kind and number, its marks, and the favourite toggle.
class EpisodeUnit : public Component {
  OSTREL_COMPONENT(EpisodeUnit, Component)

 public:
  struct Data {
    int partId = 0;
    DtoPtr<DTOStoryMainChapter> dtoStoryMainChapter;
    AppliEnum::StoryType storyType = AppliEnum::StoryType::ARTIST;
    std::optional<StoryUtil::StoryCommonData> storyCommonData;
    int memberId = 0;
    bool isReleased = false;
    bool isFavorite = false;
    bool isNew = false;
    bool isMusicIcon = false;
  };

  Task<> UpdateContent(Data data);

  void OnClickEpisode();
  Task<> OnClickDisableEpisode();
  Task<> OnClickFavorite();
  Task<> OnClickDetail();
  void GoToStoryPlay(bool isVoice);

 private:
  std::string DetailTitle() const;
  void SetFavorite(bool isFavorite);

  Ref<BaseButton> _button;
  Ref<Image> _btnImage;
  AssetPtr<Sprite> _spriteArtist;
  AssetPtr<Sprite> _spriteSide;
  AssetPtr<Sprite> _spriteProfile;
  Ref<Node> _iconMain;
  Ref<Node> _iconSide;
  Ref<Node> _iconProfile;
  Ref<Image> _iconProfileMemberImage;
  Ref<BaseRichText> _textStoryType;
  Ref<BaseRichText> _textTitle;
  Ref<Node> _movieIcon;
  Ref<Node> _musicIcon;
  Ref<Node> _newIcon;
  Ref<Node> _profileBlackBase;
  Ref<BaseImageButton> _buttonFavorite;

  Data _data;
  int _episodeId = 0;
  CancellationSource _thumbnailLoad;
  bool _isFavoriteSending = false;
};

// How a unit shows a story of the chapter, by the player's row of that chapter.
EpisodeUnit::Data MakeEpisodeUnitData(int partId, DtoPtr<DTOStoryMainChapter> chapter,
                                      const UserStoryMainModel& row,
                                      const StoryUtil::StoryCommonData& story, int memberId,
                                      bool isMusicIcon);

// A song, and a story whose reading releases one of its versions: one for each such condition.
struct SongReleasingStory {
  int musicId = 0;
  int storyId = 0;
};
std::vector<SongReleasingStory> GetSongReleasingStories();
// The songs whose versions a story's reading releases, once for each such condition.
std::vector<int> GetReleasedMusicIds(int storyId);

struct EpisodeCellData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;

  DtoPtr<DTOStoryMainPart> dtoStoryMainPart;
  DtoPtr<DTOStoryMainChapter> dtoStoryMainChapter;
  DtoPtr<DTOStoryMainArtist> dtoStoryMainArtist;
  // As the list was made. The cell reads the store's row when it draws, because an answer may have
  // replaced it since.
  Row<UserStoryMainModel> userStoryMainModel;
  bool isNextStoryReleased = false;
  bool isFirstCell = false;
  bool isLastCell = false;
  std::shared_ptr<const std::vector<int>> releasedMusicStoryIdList =
      std::make_shared<std::vector<int>>();
};

class EpisodeCell : public ListCell<EpisodeCellData> {
  OSTREL_COMPONENT(EpisodeCell, ScrollRectViewCell)

 public:
  using Data = EpisodeCellData;

 private:
  void Show(const Data& data) override;
  void UpdateEpisodeUnit(const EpisodeUnit::Data& data);

  Ref<LineParts> _prevLine;
  Ref<LineParts> _nextLine;
  std::vector<Ref<LineParts>> _horizontalLineList;
  std::vector<Ref<LineParts>> _verticalLineList;
  Ref<EpisodeUnit> _episodeUnitArtist;
  std::vector<Ref<EpisodeUnit>> _episodeUnitList;

  std::size_t _updateIndex = 0;
  int _maxReleasedIndex = -1;
};

}  // namespace ostrel
