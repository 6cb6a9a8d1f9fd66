// The display of the selected song: its jacket, title and singer, its marks, and the buttons that
// tell more about it.
#pragma once

#include <vector>

#include "data/common/appli_enum/lives.h"
#include "music/select/music_cell.h"

namespace ostrel {

class AttributeMeter;
class BaseButton;

class SelectedMusicInfo : public Component {
  OSTREL_COMPONENT(SelectedMusicInfo, Component)

 public:
  // `data` is null when the list is empty.
  void UpdateView(const MusicCell::DataPtr& data, int versionId);
  void InAnimation();

  Task<> OnClickFavorite();
  Task<> OnClickMusicInfo();
  Task<> OnClickAttributeInfo();

 private:
  void UpdateFavoriteIcon(int musicId);
  Task<> PostFavorite(int musicId, std::vector<int> favorite);
  Task<> UpdateRankingMark(CancellationToken cancellation);
  Task<> UpdateJacket(MusicCell::DataPtr data, CancellationToken cancellation);

  AppliEnum::QuestType _questType = AppliEnum::QuestType::MAIN;
  Ref<AnimationController> _animCtrl;
  Ref<AnimationController> _arrowAnimCtrl;
  Ref<Node> _mainInfoObj;
  Ref<Node> _noneObj;
  Ref<MusicCell> _selectedMusic;
  Ref<Image> _imageJacketOnList;
  Ref<BaseRichText> _textSinger;
  Ref<BaseButton> _favoriteButton;
  Ref<Node> _iconFavoriteOn;
  Ref<BaseButton> _musicInfoIcon;
  // Keeps the last song's picture until the next has arrived, so that it never flickers.
  Ref<Image> _imageJacket;
  Ref<Node> _unknownJacket;
  Ref<BaseRichText> _unknownText;
  Ref<Node> _rankingObj;
  Ref<Image> _rankingBaseImage;
  Ref<BaseRichText> _rankingMonthText;
  Ref<Node> _todayObj;
  Ref<Node> _attributeInfoObj;
  Ref<AttributeMeter> _attributeMeter;
  Ref<Node> _notOpenTextObj;

  int _musicId = 0;
  int _difficult = 0;
  CancellationSource _cancellation;
};

}  // namespace ostrel
