// The standings of one "basic" event, a tab for each loader: a sample, the player's surroundings,
// the player's circle and each border of the ranking rewards.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "mission/event/event_basic_ranking_loaders.h"
#include "mission/event/event_tab_unit.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseAsyncImage;
class BaseFocusOnScrollView;
class CardUnit;
class EmblemUnit;
class Image;
class Panel;
class Text;

class EventBasicRankingRankUnit : public ListCell<EventBasicRankingRankUnitData> {
  OSTREL_COMPONENT(EventBasicRankingRankUnit, ScrollRectViewCell)

 public:
  using Data = EventBasicRankingRankUnitData;
  static constexpr char RANK_OTHER_FORMAT[] = "{0}位";
  static constexpr char POINT_FORMAT[] = "{0:#,0}pt";

  static Color GetRankBaseColor(int rank);
  void SetData(const Data& row);
  void OnClickProfileButton();

 private:
  void Show(const Data& data) override { SetData(data); }

  Ref<Panel> _rankBaseImage;
  Ref<Node> _currentPlayerLabel;
  std::vector<Ref<Node>> _topRankObjects;
  Ref<Text> _otherRankText;
  Ref<Text> _pointText;
  // The row carries no card, so this stays as the template has it.
  Ref<CardUnit> _cardUnit;
  Ref<BaseAsyncImage> _artistRankImage;
  Ref<Text> _nameText;
  std::vector<Ref<EmblemUnit>> _emblemUnits;
  std::vector<Ref<Node>> _emblemNotSetObjects;
  Ref<Node> _profileButton;
  CancellationSource _loads;
};

// Feeds the one list of the page from the loader of the selected tab.
class EventBasicRankingRankListController : public Component {
  OSTREL_COMPONENT(EventBasicRankingRankListController, Component)

 public:
  void Initialize(RankingLoaderPtr loader);
  void ChangeLoader(RankingLoaderPtr loader);
  Task<> UpdateList(CancellationToken cancel);

 private:
  Ref<ScrollRectView> _scrollView;
  Ref<Text> _emptyText;
  RankingLoaderPtr _loader;
  CancellationSource _updateCancellation;
};

class EventBasicRankingPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(EventBasicRankingPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr char RANKING_FORMAT[] = "{0}位";

  void OnClickTab(int index);

 private:
  Task<> OnCreate() override;
  void InitializeTab();
  void OnTabChanged(int index);
  void UpdateSelectedTab();
  void UpdateCurrentRank();

  Ref<Image> _bgImage;
  Ref<Text> _currentRankText;
  Ref<BaseFocusOnScrollView> _tabScrollView;
  Ref<EventBasicRankingTabUnit> _selectedTabUnit;
  Ref<EventBasicRankingRankListController> _rankListController;
  EventTabs _tabs;
  std::vector<RankingLoaderPtr> _loaderList;
  int _eventId = 0;
};

}  // namespace ostrel
