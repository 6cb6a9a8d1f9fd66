// The first tab of the missions page: the daily, weekly and guide missions, one sub-tab each, with
// a receive button on each reached mission, a try button that leads to where it can be done, and
// a receive-all button for the sub-tab.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/rules/challenge_data_util.h"
#include "engine/core/observable.h"
#include "mission/challenge/base_challenge_top_content.h"
#include "widgets/scroll/focus_on_scroll_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BadgeUnit;
class BaseFocusOnScrollView;
class BaseRichText;
class BaseButton;
class CommonGauge;
class IconUnitComponent;

using ChallengeDataUtil::ChallengeData;
using ChallengeDataUtil::ChallengeType;

// A sub-tab in the scroller, and the one beside it that always shows the selected sub-tab.
class ChallengeTopCommonTabUnit : public FocusOnCell {
  OSTREL_COMPONENT(ChallengeTopCommonTabUnit, FocusOnCell)

 public:
  struct Data : FocusOnCellItemData {
    ChallengeType type = ChallengeType::DAILY;
    bool showBadge = false;
    std::function<void(ChallengeType)> onClick;
  };

  void UpdateContent(const std::shared_ptr<CellItemData>& itemData) override;
  void OnClick();
  // In the wheel, the name fades out as the tab slides in under the selected tab at the centre,
  // which names it there once and passes its taps to it.
  void UpdatePosition(float position) override;

 private:
  Ref<BaseRichText> _text;
  Ref<BadgeUnit> _badgeObj;
  std::shared_ptr<const Data> _data;
};

struct ChallengeTopCommonUnitData : ScrollRectViewItemData {
  ChallengeTopCommonUnitData(ChallengeData challengeData,
                             std::function<void(ChallengeData)> receive,
                             std::function<void(ChallengeData)> tryIt)
      : challengeData(std::move(challengeData)),
        onClickReceive(std::move(receive)),
        onClickTry(std::move(tryIt)) {}

  ChallengeData challengeData;
  std::function<void(ChallengeData)> onClickReceive;
  std::function<void(ChallengeData)> onClickTry;
};

// One mission: its rewards, its text, its progress and its button.
class ChallengeTopCommonUnit : public ListCell<ChallengeTopCommonUnitData> {
  OSTREL_COMPONENT(ChallengeTopCommonUnit, ScrollRectViewCell)

 public:
  using Data = ChallengeTopCommonUnitData;

  void OnClickReceive();
  void OnClickTry();

 private:
  void Show(const Data& data) override;

  std::vector<Ref<IconUnitComponent>> _rewardIconList;
  Ref<BaseRichText> _description;
  Ref<CommonGauge> _gauge;
  Ref<Node> _receiveButton;
  Ref<Node> _tryButton;
  Ref<Node> _receivedObj;
  Ref<Node> _disable;
};

class ChallengeTopCommonContent : public BaseChallengeTopContent {
  OSTREL_COMPONENT(ChallengeTopCommonContent, BaseChallengeTopContent)

 public:
  // The sub-tab of a kind: GUIDE 2, WEEKLY 1, any other 0; and the kind of a sub-tab.
  static int GetTabIndex(ChallengeType type);
  static ChallengeType GetTabType(int index);
  // The open missions of a kind, receivable first, then in progress, then completed.
  static std::vector<ChallengeData> GetChallengeDataList(ChallengeType type);

  ChallengeType GetChallengeType() const override { return GetTabType(_currentTabIndex); }
  bool CanReceiveAny() const override;
  Signal<ChallengeType>& OnTabChangeSubject() { return _onTabChangeSubject; }

  Task<> ReceiveReward(ChallengeType type, std::vector<int> challengeDetailIdList);
  Task<> OnClickReceiveAllButton();

  ChallengeType InitType = ChallengeType::DAILY;

 private:
  Task<> Initialize() override;
  void UpdateTab();
  void UpdateSelectedTab();
  void OnTabChanged(int index);
  void UpdateScroll();
  void UpdateReceiveAllButton();
  void OnChallengeChanged(ChallengeType type);
  const std::vector<ChallengeData>& ListOf(ChallengeType type) const;

  std::vector<ChallengeType> _challengeTypeList;
  Ref<BaseFocusOnScrollView> _tabScroll;
  std::vector<ChallengeTopCommonTabUnit::Data> _tabDataList;
  Ref<ChallengeTopCommonTabUnit> _selectedTab;
  Ref<ScrollRectView> _challengeListScroll;
  Ref<Node> _disableReceiveAllButton;
  int _currentTabIndex = 0;
  // Filled once; each later list of a kind replaces its entry.
  ObservableMap<ChallengeType, std::vector<ChallengeData>> _challengeDataMap;
  Signal<ChallengeType> _onTabChangeSubject;
};

}  // namespace ostrel
