// One song on the wheel. The display of the selected song holds one more, in another layout.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/music_tables.h"
#include "data/master/quest_records.h"
#include "widgets/scroll/focus_on_scroll_view.h"

namespace ostrel {

class AnimationController;
class Animator;
class AutoScrollText;
class BaseRichText;
class IconUnitComponent;
class Image;
class PlayRankIconUnit;

class MusicCell : public FocusOnCell {
  OSTREL_COMPONENT(MusicCell, FocusOnCell)

 public:
  struct Data;
  using DataPtr = std::shared_ptr<Data>;

  struct Data : FocusOnCellItemData {
    int chapterId = 0;
    // Null for a chapter whose song is not known yet.
    DtoPtr<DTOMusic> dtoMusic;
    int difficult = 0;
    bool isNew = false;
    bool isLock = false;
    // Shown in place of the ranks.
    std::string rewards;
    // Shown when there is no song.
    std::string chapterTitle;
    std::function<void(DataPtr)> onClick;
    bool isForceUpdate = false;
    std::optional<EventLiveData> eventLiveData;

    int MusicId() const { return dtoMusic ? dtoMusic->id : 0; }
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void UpdatePosition(float position) override;

  // Ends when the jacket is there, and is cancelled by a later update.
  Task<> UpdateView(DataPtr data, CancellationToken cancellation = {});
  void SetData(DataPtr data) { _data = std::move(data); }
  void OnClick();

  float GetFrameY() const;
  // Hides the cell until its InAnimation.
  void AwaitInAnimation();
  void InAnimation();
  void ShowImmediate();

 private:
  // What the texts, ranks and rewards were last drawn for. Records change in place, and a short
  // list that loops shows one record in several cells, so the record itself cannot tell.
  struct Content {
    int musicId = 0;
    int difficult = 0;
    std::string rewards;
    bool operator==(const Content&) const = default;
  };

  void UpdateRankInfo(int musicId, int difficult);
  void UpdateMarks(const Data& data);
  Task<> UpdateJacket(int musicId, CancellationToken cancellation);

  OptionalRef<Animator> _scrollAnimator;
  OptionalRef<AnimationController> _frameAnimCtrl;
  Ref<Image> _imageJacket;
  Ref<Node> _unknownJacket;
  Ref<AutoScrollText> _textTitle;
  Ref<BaseRichText> _textLvel;
  OptionalRef<Node> _rankInfo;
  OptionalRef<PlayRankIconUnit> _scoreRank;
  OptionalRef<PlayRankIconUnit> _comboRank;
  OptionalRef<PlayRankIconUnit> _clearRank;
  OptionalRef<Node> _rewardInfo;
  std::vector<Ref<IconUnitComponent>> _rewardIconUnitList;
  OptionalRef<Node> _iconNew;
  OptionalRef<Node> _iconEventLive;
  OptionalRef<Node> _iconEventSpecialLive;
  OptionalRef<Node> _iconLock;

  DataPtr _data;
  Content _drawn;
  // The song whose jacket has really arrived.
  int _currentJacketImageId = 0;
  CancellationSource _jacketLoad;
};

// Shows one reward of a reward string in each slot, and hides the slots that are left.
void UpdateRewardInfo(const std::vector<Ref<IconUnitComponent>>& slots, const std::string& rewards);

}  // namespace ostrel
