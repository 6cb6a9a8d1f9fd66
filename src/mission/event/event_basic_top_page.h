// The entrance to one "basic" event: its pictures, its end, the player's point, the next point
// reward and rank, and the ways to its rewards, ranking, bonus cards and lives.
#pragma once

#include "shell/page/base_prefab_scene_controller.h"

namespace ostrel {

class IconUnitComponent;
class Image;
class Text;

class EventBasicTopUserStatusUI : public Component {
  OSTREL_COMPONENT(EventBasicTopUserStatusUI, Component)

 public:
  static constexpr char EVENT_POINT_FORMAT[] = "{0:#,0} pt";
  static constexpr char RANKING_FORMAT[] = "{0:#,0} 位";

  // Filled once; the page does not follow later changes.
  void Initialize(int eventId);

 private:
  Ref<Text> _eventPointText;
  Ref<Node> _nextRewardRoot;
  Ref<Node> _eventFinishedObject;
  Ref<Node> _nextRewardObject;
  Ref<IconUnitComponent> _rewardIcon;
  Ref<Text> _needPointText;
  Ref<Node> _rewardCompletedObject;
  // Left as the template shows them.
  Ref<Node> _storyRoot;
  Ref<Text> _nextStoryPointText;
  Ref<Node> _storyCompletedObject;
  Ref<Text> _rankingText;
};

class EventBasicTopPrefabSceneController : public BasePrefabSceneController {
  OSTREL_COMPONENT(EventBasicTopPrefabSceneController, BasePrefabSceneController)

 public:
  static constexpr char TERM_FORMAT[] = "yyyy年MM月dd日 HH:mmまで";

  void OnClickHowToPlayButton();
  void OnClickBonusButton();
  void OnClickRewardButton();
  void OnClickRankingButton();
  void OnClickEventShopButton();
  void OnClickStoryButton();
  void OnClickEventLive();

 private:
  Task<> OnCreate() override;
  int EventId() const;

  Ref<Image> _bgImage;
  Ref<Image> _memberImage;
  Ref<Image> _logoImage;
  Ref<Text> _termText;
  Ref<EventBasicTopUserStatusUI> _userStatus;
  Ref<Node> _rewardBadge;
  Ref<Node> _storyButton;
  // The room that the status column leaves, where the page's toasts stand.
  Ref<Node> _stage;
};

}  // namespace ostrel
