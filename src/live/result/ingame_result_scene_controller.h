// The result screen: it reports a live to the server, and leads through its pages tap by tap.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "live/result/ingame_result_scene_context.h"

namespace ostrel {

class AnimationController;
class CardCUnit;
class CardResult;
class IngameEventResultController;
class MusicResult;
class MusicRewardPopup;
class UserResult;

class IngameResultSceneController : public Component {
  OSTREL_COMPONENT(IngameResultSceneController, Component)

 public:
  enum class Judge { Clear, Failed };
  enum class ResultSchedule { Score, Item, Card };
  enum class ButtonType { Next, OK };

  // At the start of the live: the card whose member will present the result.
  void SetInitCard(std::shared_ptr<const UserCardModel> cardModel);
  Task<> Initialize(std::shared_ptr<IngameResultSceneContext> resultData);

 private:
  Task<> ReadPreData();
  Task<> Report();
  Task<> FillPages();
  Task<> ResultVoice();
  void OnMusicPageShown();
  void ShowButtonPicture(ButtonType type);

  void NextButton();
  void TapInfo();

  void ItemPage();
  Rows<RewardModel> ChallengeRewards() const;
  Task<> InfoButton(std::optional<MusicPreData> preData);
  Task<> ShowRewardListPopup();
  void CloseCallBack();
  Task<> CardPage();

  const InGameSceneContext& Live() const { return *_context->_ingameContext; }

  Ref<Node> _ingameParent;
  Ref<Node> _nextButton;
  Ref<MusicResult> _musicPage;
  Ref<UserResult> _userPage;
  Ref<CardResult> _cardPage;
  Ref<Node> _musicInfoButton;
  Ref<Node> _card;
  // By Judge, and by ButtonType.
  std::vector<Ref<Node>> _gameJudges;
  std::vector<Ref<Node>> _nextButtonImages;
  Ref<AnimationController> _musicResult;
  Ref<CardCUnit> _cardCUnit;
  Ref<IngameEventResultController> _eventResult;

  ResultSchedule _currentResult = ResultSchedule::Score;
  std::shared_ptr<IngameResultSceneContext> _context;
  int _pageCount = 0;
  bool _isInitDropAnim = false;
  bool _isInitRewardList = false;
  // Only after a success.
  std::shared_ptr<const QuestEndResponse> _response;
  Ref<MusicRewardPopup> _rewardPopup;
  int _memberId = 0;
  bool _isEvent = false;
};

}  // namespace ostrel
