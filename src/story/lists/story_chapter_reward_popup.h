// The rewards of a chapter for the number of its stories read: one cell per count along a gauge,
// each received by a tap, or all that are due at once.
#pragma once

#include <vector>

#include "data/api/endpoints/story_endpoints.h"
#include "data/api/models/reward_models.h"
#include "data/api/models/story_models.h"
#include "data/master/story_tables.h"
#include "shell/popup/base_popup.h"
#include "widgets/icon/icon_unit_component.h"

namespace ostrel {

class BadgeUnit;
class BaseRichText;
class CommonGauge;

// One reward on the gauge. It decides nothing itself: the popup sets its status, and a tap goes
// back to the popup through onClick.
class StoryChapterRewardCell : public Component {
  OSTREL_COMPONENT(StoryChapterRewardCell, Component)

 public:
  enum class ReceiveStatus { None = 0, CanReceive = 1, Received = 2 };

  struct Data {
    IconUnitComponent::Data rewardData;
    ReceiveStatus receiveStatus = ReceiveStatus::None;
    int missionNum = 0;
    // Receives the tapped cell, so one handler can serve all cells. It may be empty.
    std::function<void(Ref<StoryChapterRewardCell>)> onClick;
  };

  void SetData(Data data);
  void OnClick();
  void OnClickItemIcon();
  void ChangeReceived();
  void SetAnchorPosition(float x, float y);

  // Public because the popup reads the status and the count straight from the cell.
  Data data;

 private:
  Ref<IconUnitComponent> _icon;
  Ref<BadgeUnit> _badge;
  Ref<BaseRichText> _numText;
  Ref<Node> _receiveImage;
};

// Opened from the episode list, which passes in the counts it has already made, so the popup does
// not count stories itself.
class StoryChapterRewardPopup : public BasePopup {
  OSTREL_COMPONENT(StoryChapterRewardPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "common/prefabs/popup/storychapterreward/storychapterrewardpopup_prefab";

  struct Data {
    int episodeTotalCount = 0;
    int episodeReadCount = 0;
    int partId = 0;
    int chapterId = 0;
  };

  // Once the popup is shown.
  void Initialize(Data data);
  Task<> OnClickRewardIcon(Ref<StoryChapterRewardCell> cell);

 private:
  Task<> OnClickPositive() override;
  void CreateCell();
  void UpdateView();
  void UpdateReceiveButton();
  std::vector<int> ReceivableMissions() const;
  Task<std::shared_ptr<BaseAppliResponse>> PostReceive(std::vector<int> receiveList);
  void RewardReceivePopup(Rows<RewardModel> rewards);

  Ref<BaseRichText> _progressText;
  Ref<StoryChapterRewardCell> _cellPrefab;
  Ref<Node> _cellRoot;
  Ref<CommonGauge> _gauge;

  // A copy taken in Initialize; the read count in it does not change while the popup is open.
  Data _data;
  DtoPtr<DTOStoryMainChapter> _dtoStoryMainChapter;
  // Fetched again in each UpdateView, while the master chapter above is looked up once.
  Row<UserStoryMainModel> _userStoryMainModel;
  // The clones made by CreateCell, in the order of the chapter's counts.
  std::vector<Ref<StoryChapterRewardCell>> _rewardCells;
};

}  // namespace ostrel
