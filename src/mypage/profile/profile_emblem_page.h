// The emblem page: chooses the emblem of one of the two places of the player's profile. Category
// tabs narrow a grid of emblem groups; a group lists its emblems, owned ones first, and a tap on
// one sets it at once. The remove unit at the head of the grid empties the place.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mypage/profile_top_scheduler.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "widgets/scroll/base_focus_on_scroll_view.h"
#include "widgets/scroll/grid_view.h"
#include "widgets/scroll/scroll_rect_view.h"

namespace ostrel {

class BaseButton;
class BaseRichText;
class EmblemUnit;

using EmblemTuple = std::pair<int, int>;  // An emblem id and its ranking.

struct ProfileEmblemTabUnitData : FocusOnCellItemData {
  std::string text;
  int category = 0;  // 0 for all of them.
  std::function<void(int)> onClick;
};

class ProfileEmblemTabUnit : public PagerCell<ProfileEmblemTabUnitData> {
  OSTREL_COMPONENT(ProfileEmblemTabUnit, FocusOnCell)

 public:
  using Data = ProfileEmblemTabUnitData;
  void Initialize() override;
  void UpdatePosition(float position) override;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<BaseRichText> _text;
  Ref<Node> _rectTransform;
};

struct ProfileEmblemGroupUnitData : GridViewItemData {
  using GridViewItemData::GridViewItemData;
  int group = 0;     // 0 for the remove unit.
  int category = 0;  // 0 for the remove unit.
  std::vector<EmblemTuple> releasedEmblemTuples;
  std::vector<int> lockedEmblemIds;
  bool isSelected = false;
  std::function<void(int)> onClick;
};

class ProfileEmblemGroupUnit : public GridCell<ProfileEmblemGroupUnitData> {
  OSTREL_COMPONENT(ProfileEmblemGroupUnit, GridViewCell)

 public:
  using Data = ProfileEmblemGroupUnitData;
  // The owned emblem of the highest number, or else the first locked one; -1 without a record.
  static int GetTargetEmblemId(const Data* data, int& ranking);
  void OnClick();
  Task<> OnLongTap();

 private:
  void Show(const Data& data) override;

  Ref<EmblemUnit> _emblemUnit;
  Ref<Node> _lockObj;
  Ref<Node> _removeObj;
  Ref<Node> _selectedObj;
  Ref<BaseButton> _button;
  int _shownEmblemId = -1;
};

struct ProfileEmblemEmblemUnitData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int emblemId = 0;
  int ranking = 0;
  bool isLockedAsNotReleased = false;  // Not owned.
  bool isLockedAsAssigned = false;     // In the other place.
  bool isSelected = false;             // In the place being edited.
  std::function<void(int)> onClick;
};

class ProfileEmblemEmblemUnit : public ListCell<ProfileEmblemEmblemUnitData> {
  OSTREL_COMPONENT(ProfileEmblemEmblemUnit, ScrollRectViewCell)

 public:
  using Data = ProfileEmblemEmblemUnitData;
  void OnClick();

 private:
  void Show(const Data& data) override;

  Ref<EmblemUnit> _emblemUnit;
  Ref<Node> _lockObj;
  Ref<Node> _lockIconObj;
  Ref<Node> _lockTextObj;
  Ref<Node> _selectedObj;
  int _shownEmblemId = 0;
};

class ProfileEmblemPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ProfileEmblemPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr int EMBLEM_LIST_SHOW_COUNT = 3;

  // The remove unit, then a unit for each group that has an owned emblem, or a locked one to show.
  static std::vector<ProfileEmblemGroupUnitData> MakeGroupDataList();
  static int GetEmblemIdFromData(const std::string& emblemData);

  void InitializeTabScroll();
  void InitializeGroupList();
  void UpdateGroupList();
  void InitializeEmblemList();
  void UpdateEmblemList(bool scrollToLastEmblem);
  void UpdateSelectedTab();
  int GetTargetEmblemId() const;
  int GetAnotherEmblemId() const;
  // False when the server refused it.
  Task<bool> SetCurrentSelectedEmblemId(int emblemId);
  void OnTabChanged(int index);
  Task<> OnClickGroupListUnit(int group);
  Task<> OnClickEmblemListUnit(int emblemId);
  void OnClickEmblemListNextButton();
  void OnClickEmblemListPrevButton();
  int GetCurrentEmblemListIndex() const;

  Task<> OnClickBack() override;

 private:
  Task<> OnCreate() override;

  Ref<BaseFocusOnScrollView> _tabScroll;
  Ref<BaseRichText> _selectedTabText;
  Ref<GridView> _groupListScroll;
  Ref<ScrollRectView> _emblemListScroll;
  Ref<Node> _emblemListScrollArea;
  Ref<Node> _emblemListButtonRoot;
  Ref<Node> _groupNotSelectedObj;

  std::shared_ptr<ProfileEmblemSceneContext> _context;
  int _currentTabIndex = 0;
  std::vector<ProfileEmblemTabUnitData> _tabDataList;
  std::vector<ProfileEmblemGroupUnitData> _groupDataList;
  std::vector<ProfileEmblemEmblemUnitData> _emblemDataList;
  int _currentSelectedEmblemId = 0;
};

struct ProfileEmblemDetailUnitData : ScrollRectViewItemData {
  using ScrollRectViewItemData::ScrollRectViewItemData;
  int emblemId = 0;
  int ranking = 0;
  std::string description;
  bool isLocked = false;
};

class ProfileEmblemDetailUnit : public ListCell<ProfileEmblemDetailUnitData> {
  OSTREL_COMPONENT(ProfileEmblemDetailUnit, ScrollRectViewCell)

 public:
  using Data = ProfileEmblemDetailUnitData;

 private:
  void Show(const Data& data) override;

  Ref<EmblemUnit> _emblemUnit;
  Ref<BaseRichText> _descriptionText;
  Ref<Node> _lockObj;
};

// The descriptions of one group's emblems, for a long tap on it.
class ProfileEmblemDetailPopup : public BasePopup {
  OSTREL_COMPONENT(ProfileEmblemDetailPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/profile/emblem/popup/profileemblemdetailpopup_prefab";

  struct Data {
    std::vector<EmblemTuple> releasedEmblemTuples;
    std::vector<int> lockedEmblemIds;
  };

  void SetData(Data data);

 private:
  Ref<ScrollRectView> _scroll;
};

}  // namespace ostrel
