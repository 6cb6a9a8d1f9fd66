// One mission of the chain: achieved, current or locked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/master/quest_tables.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseRichText;
class IconUnitComponent;

enum class ScoreMissionType { AnySong = 1, Milestone, GivenSong };

// The text of the mission's type, with its score and its song.
std::string ScoreMissionText(const DTOScoreMissionDetail& mission);

struct ScoreMissionCellData : ScrollRectViewItemData {
  DtoPtr<DTOScoreMissionDetail> master;
  bool isClear = false;
  bool isLock = false;
  // It waits for that animation.
  bool isClearAnimation = false;
  bool isOpenAnimation = false;
  std::function<void(const DTOScoreMissionDetail&)> onClick;
};

class ScoreMissionCell : public ListCell<ScoreMissionCellData> {
  OSTREL_COMPONENT(ScoreMissionCell, ScrollRectViewCell)

 public:
  using Data = ScoreMissionCellData;

  // 0 before it has a record.
  int MissionId() const { return _missionId; }
  void ClearAnimation();
  void OpenAnimation();

 private:
  void Show(const Data& data) override;
  void ShowRewards(const std::string& rewards);
  void OnClickChallenge() { item().onClick(*item().master); }

  Ref<Node> _frameRect;
  Ref<Node> _gradationBgObj;
  Ref<BaseRichText> _textId;
  Ref<BaseRichText> _textMission;
  std::vector<Ref<IconUnitComponent>> _iconUnitList;
  Ref<Node> _currentFrame;
  Ref<Node> _buttonChallenge;
  Ref<Node> _lock;
  Ref<Node> _clear;
  // These play when they are shown.
  Ref<Node> _clearAnimationGo;
  Ref<Node> _openAnimationGo;

  int _missionId = 0;
};

}  // namespace ostrel
