// The rewards of one "basic" event in three tabs: the point rewards, which come by themselves, the
// special rewards of the event's cards, received by hand, and the ranking rewards.
#pragma once

#include <string>
#include <vector>

#include "data/master/event_tables.h"
#include "data/rules/data_convert_util.h"
#include "mission/event/event_tab_unit.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseButton;
class BaseFocusOnScrollView;
class CanvasGroup;
class CardUnit;
class CommonGauge;
class IconUnitComponent;
class Image;
class Text;

// One tab's content. The page calls Initialize once with the event's id, then SetVisible after
// every change of tab. A derived class must name its tab type and overrides Initialize only if it
// has something to fill.
class BaseEventBasicRewardContent : public Component {
  OSTREL_COMPONENT(BaseEventBasicRewardContent, Component)

 public:
  enum class TabType { Point, Special, Ranking };

  virtual TabType GetTabType() const = 0;
  virtual Task<> Initialize(int eventId, CancellationToken cancel);
  // Hidden, it neither shows nor takes touches.
  void SetVisible(bool isVisible);

 private:
  // On the content's own node.
  Ref<CanvasGroup> _canvasGroup;
};

// One row of the point list, worked out in full by MakeRecords so that the cell makes no lookups
// or comparisons apart from choosing the point format.
struct EventBasicRewardPointUnitData : ScrollRectViewItemData {
  DataConvertUtil::RewardData rewardData;
  // The point at which the reward is earned, or the interval between rewards when isLoop is set.
  int point = 0;
  bool isLoop = false;
  std::string name;
  bool isPickup = false;
  // Set for a single reward that the player has already reached. It stays false on repeating rows.
  bool disable = false;
};

class EventBasicRewardPointUnit : public ListCell<EventBasicRewardPointUnitData> {
  OSTREL_COMPONENT(EventBasicRewardPointUnit, ScrollRectViewCell)

 public:
  using Data = EventBasicRewardPointUnitData;
  static constexpr char POINT_FORMAT[] = "{0:#,0}pt";
  static constexpr char POIMT_LOOP_FORMAT[] = "{0:#,0}pt毎に";

 private:
  void Show(const Data& data) override;

  Ref<IconUnitComponent> _rewardIcon;
  Ref<Text> _pointText;
  Ref<Text> _nameText;
  Ref<Node> _pickupMark;
  Ref<Node> _disableCover;
};

// Shows the next pickup reward above the full list of point rewards. Both parts work from the same
// stored rows and point, so they agree with each other until the page is opened again.
class EventBasicRewardPointContent : public BaseEventBasicRewardContent {
  OSTREL_COMPONENT(EventBasicRewardPointContent, BaseEventBasicRewardContent)

 public:
  static constexpr char NEED_POINT_FORMAT[] = "あと{0:#,0}pt";
  static constexpr char PICKUP_CARD_NAME_FORMAT[] = "【{0}】<br>{1}";
  // The series stands in small type on a line of its own. The wide space before the closing tag is
  // small too, and it indents the member's name on the second line.
  static constexpr char SCROLL_CARD_NAME_FORMAT[] = "<size=16>【{0}】<br>　</size>{1}";

  TabType GetTabType() const override { return TabType::Point; }
  Task<> Initialize(int eventId, CancellationToken cancel) override;

  // A card by its series and member, with `cardFormat`; anything else by its name.
  static std::string GetRewardNameString(const DataConvertUtil::RewardData& reward,
                                         std::string_view cardFormat);
  // The records of the list, one per row.
  static std::vector<EventBasicRewardPointUnit::Data> MakeRecords(
      const DtoVector<BaseDtoEventRewardPoint>& rows, int currentPoint);

 private:
  void UpdatePickupReward();
  void UpdateRewardListScroll();

  // This and _pickupCompletedObject take turns: after an update exactly one of them is active.
  Ref<Node> _nextPickupRoot;
  Ref<Text> _needPointText;
  Ref<IconUnitComponent> _nextPickupIcon;
  Ref<Text> _nextPickupNameText;
  Ref<Node> _pickupCompletedObject;
  Ref<ScrollRectView> _scrollView;

  int _eventId = 0;
  DtoVector<BaseDtoEventRewardPoint> _rewardPoints;
  int _currentPoint = 0;
};

struct EventBasicRewardSpecialUnitData : ScrollRectViewItemData {
  // Must be set before the record reaches a cell, which reads the card id and the needed point
  // through it without a check.
  DtoPtr<BaseDtoEventRewardSpecial> dtoEventRewardSpecial;
  bool isCardLocked = false;
  std::string name;
  int currentPoint = 0;
  // Independent of isGet: the first enables the button, the second replaces it with the received
  // mark.
  bool canReceive = false;
  bool isGet = false;
  std::function<void(int)> onClickReceive;  // Takes the card id.
};

class EventBasicRewardSpecialUnit : public ListCell<EventBasicRewardSpecialUnitData> {
  OSTREL_COMPONENT(EventBasicRewardSpecialUnit, ScrollRectViewCell)

 public:
  using Data = EventBasicRewardSpecialUnitData;
  static constexpr char POINT_FORMAT[] = "あと {0:#,0}pt";

  void OnClickReceiveButton();

 private:
  void Show(const Data& data) override;

  Ref<CardUnit> _cardUnit;
  Ref<Node> _cardDisableCover;
  Ref<Text> _nameText;
  Ref<CommonGauge> _gauge;
  Ref<BaseButton> _receiveButton;
  Ref<Node> _receivedMark;
};

// Shows the event's gacha banner and a list with one row per special reward. Unlike the point
// list, this one is rebuilt while the page is open.
class EventBasicRewardSpecialContent : public BaseEventBasicRewardContent {
  OSTREL_COMPONENT(EventBasicRewardSpecialContent, BaseEventBasicRewardContent)

 public:
  // Series and member share one line here, with only the series in its own size.
  static constexpr char SCROLL_CARD_NAME_FORMAT[] = "<size=20>【{0}】</size>{1}";

  TabType GetTabType() const override { return TabType::Special; }
  Task<> Initialize(int eventId, CancellationToken cancel) override;
  void OnClickGachaBanner();

  // Reads the current state of the stores on every call and leaves onClickReceive empty for the
  // caller to attach.
  static std::vector<EventBasicRewardSpecialUnit::Data> MakeRecords(int eventId);

 private:
  Task<> GachaBannerSetting();
  void UpdateRewardListScroll();
  Task<> PostSpecialReceive(int cardId);

  Ref<Image> _gachaBannerImage;
  Ref<ScrollRectView> _scrollView;
  // Set at the start of Initialize, before the banner, the list and the request make use of it.
  int _eventId = 0;
};

// Only names its tab. It fills nothing from code and keeps the Initialize of the base, yet it is
// shown and hidden like the other contents.
class EventBasicRewardRankingContent : public BaseEventBasicRewardContent {
  OSTREL_COMPONENT(EventBasicRewardRankingContent, BaseEventBasicRewardContent)

 public:
  TabType GetTabType() const override { return TabType::Ranking; }
};

// Owns the selection, while the contents know nothing of each other or of the tabs.
class EventBasicRewardPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(EventBasicRewardPrefabSceneController, BasePrefabSceneController)

 public:
  using TabType = BaseEventBasicRewardContent::TabType;
  static constexpr char POINT_FORMAT[] = "{0:#,0}pt";

  static std::string TabName(TabType type);

 private:
  Task<> OnCreate() override;
  void InitializeTab();
  void OnTabChanged(int index);
  void UpdateSelectedTab();
  void UpdateCurrentPoint();
  void UpdateTabContent();

  Ref<Image> _bgImage;
  Ref<Text> _currentPointText;
  Ref<BaseFocusOnScrollView> _tabScrollView;
  Ref<EventBasicRewardTabUnit> _selectedTabUnit;
  // The order matters: a position here is also the index of the tab, for its name as well as for
  // its visibility.
  std::vector<Ref<BaseEventBasicRewardContent>> _contentList;
  // Holds the selected index, which decides both the highlighted tab and the visible content.
  EventTabs _tabs;
  int _eventId = 0;
};

}  // namespace ostrel
