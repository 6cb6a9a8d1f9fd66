// The beginner panels: a tab for each group of missions. Shown, a panel receives by itself every
// mission that is reached, completes once all are, and opens the next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/api/models/reward_models.h"
#include "data/master/master_accessor.h"
#include "data/rules/challenge_data_util.h"
#include "engine/core/completion_source.h"
#include "shell/page/base_prefab_scene_controller.h"
#include "shell/popup/base_popup.h"
#include "shell/view/base_prefab_view_controller.h"

namespace ostrel {

class AnimationController;
class BaseAsyncImage;
class BaseRichText;
class CanvasGroup;
class CommonGauge;
class IconUnitComponent;
class TabController;
struct ChallengeBeginnerSceneContext;
struct DTOChallengeBeginnerGroup;

// One mission of a panel.
class ChallengeBeginnerUnit : public Component {
  OSTREL_COMPONENT(ChallengeBeginnerUnit, Component)

 public:
  struct Data {
    ChallengeDataUtil::ChallengeData challengeData;
    bool isCleared = false;
    bool showAnimation = false;
  };

  int ChallengeId() const { return _data ? _data->challengeData.id : 0; }
  bool IsCleared() const { return _data && _data->isCleared; }
  // What a tap on a mission that is reached but not received does in place of the way to it.
  void SetOnClickReached(std::function<void()> onClickReached) {
    _onClickReached = std::move(onClickReached);
  }
  Task<> UpdateData(Data data);
  Task<> OnClick();

 private:
  Ref<BaseRichText> _descriptionText;
  Ref<IconUnitComponent> _rewardIcon;
  Ref<CommonGauge> _gauge;
  Ref<Node> _disable;
  Ref<AnimationController> _clear;
  std::optional<Data> _data;
  std::function<void()> _onClickReached;
};

// Offers the way to where an open mission can be done.
class ChallengeBeginnerTransitionPopup : public BasePopup {
  OSTREL_COMPONENT(ChallengeBeginnerTransitionPopup, BasePopup)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/challenge/beginner/popup/challengebeginnertransitionpopup_prefab";

  struct Data {
    ChallengeDataUtil::ChallengeData challengeData;
  };

  void SetData(Data data);

 private:
  Task<> OnClickPositive() override;

  Ref<BaseRichText> _descriptionText;
  std::optional<Data> _data;
};

// Celebrates a completed panel.
class ChallengeBeginnerCompleteViewController : public BasePrefabViewController {
  OSTREL_COMPONENT(ChallengeBeginnerCompleteViewController, BasePrefabViewController)

 public:
  static constexpr char kPrefab[] =
      "misc/prefabs/page/challenge/beginner/view/challengebeginnercompleteview_prefab";

  // Ends when the animation has ended and the view closes, or when the view was closed before.
  Task<> ShowAnimation();

 protected:
  Task<> OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<AnimationController> _animationController;
  CompletionSource<> _ended;
};

class ChallengeBeginnerPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(ChallengeBeginnerPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr char CHALLENGE_LIST_DISABLE_TEXT_FORMAT[] =
      "{0}パネルをコンプリートすると解放されます";
  static constexpr char GROUP_RELEASE_MESSAGE_FORMAT[] = "{0}つ目のパネルが解放されました";
  static constexpr float CLEAR_ANIM_WAIT_TIME = 3.0f;
  static constexpr char CLEAR_SE[] = "se_get_1";

  // The records of a group's missions, in table order.
  static std::vector<ChallengeDataUtil::ChallengeData> GetChallengeDataList(int groupId);

  bool IsTabReleased(int tabIndex) const;
  Task<> OnClickTab(int index, bool showReleaseMessage);
  Task<> CheckReceiveCurrentGroupReward();
  int CurrentTabIndex() const { return _currentTabIndex; }

 private:
  Task<> OnCreate() override;
  void OnApplicationPause(bool isPaused) override;
  Task<> ShowCurrentGroup(bool showReleaseMessage);
  Task<> UpdateCompleteReward(bool showAnimation);
  Task<> UpdateChallengeList(std::optional<std::vector<int>> showAnimationDetailIdList);
  Task<> ShowRewardList(Rows<RewardModel> rewards);
  int CurrentGroupId() const;
  void SetTouchable(bool isTouchable);

  Ref<TabController> _tabController;
  Ref<BaseAsyncImage> _completeBannerImage;
  Ref<AnimationController> _completeClear;
  std::vector<Ref<ChallengeBeginnerUnit>> _challengeUnitList;
  Ref<Node> _challengeListDisable;
  Ref<BaseRichText> _challengeListDisableText;
  Ref<CanvasGroup> _canvasGroup;
  DtoVector<DTOChallengeBeginnerGroup> _allDtoGroup;
  int _currentTabIndex = 0;
  std::shared_ptr<ChallengeBeginnerSceneContext> _context;
  Rows<RewardModel> _rewardStackList;
};

}  // namespace ostrel
